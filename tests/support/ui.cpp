/*
 * Opens, drives and closes the global Form1 and saves pictures of widgets. OpenForm has to come
 * before ShowPage, which reads Form1 directly, and CloseForm ends that span. Pointer moves are
 * followed by Idle, whose nested loop handles the events they cause.
 */
#include "ui.h"

#include "main_form.h"
#include "toolkit/application.h"
#include "toolkit/page_control.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

namespace ui {

TForm1* OpenForm() {
  Application->CreateForm(Form1);
  Form1->Show();
  if (!QTest::qWaitForWindowExposed(Form1)) qWarning("Form1 was not exposed");
  Form1->activateWindow();
  // Tooltips show only in the active window.
  if (!QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }, 2000))
    qWarning("Form1 did not become active");
  return Form1;
}

void CloseForm() {
  delete Form1;
  Form1 = nullptr;
  // Move the pointer off any window, so that the next form starts with an empty hint.
  QCursor::setPos(-100, -100);
  Idle(5);
}

void ShowPage(int Index) {
  QTabBar* tabs = Form1->PageControl1->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Index).center());
  // A mismatch marks the test as failed but returns only from this function, so the caller carries
  // on.
  QCOMPARE(Form1->PageControl1->ActivePageIndex(), Index);
}

void Idle(int Ms) {
  QEventLoop loop;
  QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void PointAt(QWidget* Widget, QPoint Pos) {
  // The point (-1, -1) stands for the centre, so it cannot itself be a target.
  if (Pos == QPoint(-1, -1)) Pos = Widget->rect().center();
  QTest::mouseMove(Widget, Pos);
  Idle();
}

void Screenshot(QWidget* Widget, const QString& Name) { Screenshot(Widget->grab(), Name); }

void Screenshot(const QPixmap& Picture, const QString& Name) {
  const QString dir = qEnvironmentVariable("BARDEMO_SCREENSHOTS", QStringLiteral("screenshots"));
  const QString file = dir + QLatin1Char('/') + Name + QStringLiteral(".png");
  // Name may hold a folder: "menus/file" also creates menus under the target directory.
  QDir().mkpath(QFileInfo(file).path());
  Picture.save(file);
}

}  // namespace ui
