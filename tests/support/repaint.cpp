#include "repaint.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QBackingStore>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace repaint {

namespace {

// A style that fades a change in, where the toolkit does not stop it, repaints a control
// for a fraction of a second after the change; the screen is read once that is over.
bool Animating(QWidget* Window) {
  QList<QAbstractAnimation*> all = QApplication::style()->findChildren<QAbstractAnimation*>();
  all += Window->findChildren<QAbstractAnimation*>();
  for (const QAbstractAnimation* a : all)
    if (a->state() == QAbstractAnimation::Running && a->loopCount() > 0) return true;
  return false;
}

// Handles what is due, then what that posted (a clock tick's repaint), so that no repaint
// is still on its way.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
}

}  // namespace

QImage Shown(QWidget* Window) {
  Settle();
  if (Animating(Window)) {
    (void)QTest::qWaitFor([Window] { return !Animating(Window); }, 2000);
    Settle();
  }
  // The window's pixels as they were put on the screen. Qt 6.4's offscreen screen grabs a
  // window at twice the scale by its logical size, which gives its top left quarter.
  if (QBackingStore* store = Window->backingStore())
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice()))
      return image->convertToFormat(QImage::Format_RGB32);
  return Window->screen()->grabWindow(Window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Fresh(QWidget* Window) { return Window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString Stale(QWidget* Window) {
  const QImage shown = Shown(Window), fresh = Fresh(Window);
  if (shown.size() != fresh.size())
    return QString("the window shows %1x%2 pixels, a fresh paint %3x%4")
        .arg(shown.width()).arg(shown.height()).arg(fresh.width()).arg(fresh.height());
  int count = 0, most = 0;
  QRect box;
  QPoint first(-1, -1);
  for (int y = 0; y < shown.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      if (a[x] == b[x]) continue;
      ++count;
      box |= QRect(x, y, 1, 1);
      if (first.x() < 0) first = QPoint(x, y);
      most = std::max({most, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                       std::abs(qBlue(a[x]) - qBlue(b[x]))});
    }
  }
  if (!count) return {};
  const qreal ratio = Window->devicePixelRatioF();
  const QPoint at(int(first.x() / ratio), int(first.y() / ratio));
  QWidget* under = Window->childAt(at);
  QString name = under ? QString::fromLatin1(under->metaObject()->className()) : QString("the window");
  for (QWidget* w = under; w && w != Window; w = w->parentWidget())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
      name += (w == under ? " " : " in ") + w->objectName();
      break;
    }
  return QString("%1 pixels differ from a fresh paint, within %2,%3 %4x%5, by up to %6; the first at %7,%8 on %9")
      .arg(count).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(most)
      .arg(at.x()).arg(at.y()).arg(name);
}

}  // namespace repaint
