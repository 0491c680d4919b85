/*
 * Steps for a menu are queued on a timer and run inside the menu's own event loop, with waits that
 * give up after a limit. QApplication's active popup tells both the helpers and the guard what is
 * open.
 */
#include "menus.h"

#include "ui.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QtTest>

namespace ui {

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

void WhenMenuOpen(std::function<void(QMenu*)> Step) {
  QTimer::singleShot(0, qApp, [Step] {
    (void)QTest::qWaitFor([] { return OpenMenu() && OpenMenu()->isVisible(); }, 2000);
    Step(OpenMenu());
  });
}

void Highlight(QMenu* Menu, QAction* Item) {
  QTest::mouseMove(Menu, Menu->actionGeometry(Item).center());
  (void)QTest::qWaitFor([&] { return Menu->activeAction() == Item || Item->isSeparator(); }, 1000);
  Idle(40);
}

QAction* WaitForHighlight(QMenu* Menu) {
  (void)QTest::qWaitFor([Menu] { return Menu->activeAction() != nullptr; }, 1000);
  return Menu->activeAction();
}

MenuGuard::MenuGuard(int Ms) {
  m_timer.setSingleShot(true);
  QObject::connect(&m_timer, &QTimer::timeout, [this] {
    // Closing a submenu leaves its parent as the active popup, so this repeats until none is left.
    while (QWidget* w = QApplication::activePopupWidget()) {
      m_fired = true;
      w->close();
    }
  });
  m_timer.start(Ms);
}

void ScreenshotWithMenu(QWidget* Window, QMenu* Menu, const QString& Name) {
  QPixmap canvas = Window->grab();
  QPainter p(&canvas);
  // A menu's position is in screen coordinates: at 130,90 over a window whose origin is 100,50 it
  // is drawn at 30,40.
  p.drawPixmap(Menu->pos() - Window->mapToGlobal(QPoint(0, 0)), Menu->grab());
  p.end();
  Screenshot(canvas, Name);
}

}  // namespace ui
