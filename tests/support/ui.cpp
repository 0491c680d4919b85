/*
 * Waits run a local event loop that a timer ends, and pictures are saved as PNG files in the
 * folder BARDEMO_SCREENSHOTS names, or in screenshots under the working directory.
 */
#include "ui.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QtTest>

namespace ui {

void Idle(int Ms) {
  QEventLoop loop;
  QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void PointAt(QWidget* Widget, QPoint Pos) {
  if (Pos == QPoint(-1, -1)) Pos = Widget->rect().center();
  QTest::mouseMove(Widget, Pos);
  Idle();
}

void Screenshot(QWidget* Widget, const QString& Name) { Screenshot(Widget->grab(), Name); }

void Screenshot(const QPixmap& Picture, const QString& Name) {
  const QString dir = qEnvironmentVariable("BARDEMO_SCREENSHOTS", QStringLiteral("screenshots"));
  const QString file = dir + QLatin1Char('/') + Name + QStringLiteral(".png");
  // Name may contain slashes: for menus/file the folder menus must exist before saving.
  QDir().mkpath(QFileInfo(file).path());
  Picture.save(file);
}

}  // namespace ui
