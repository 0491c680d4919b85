#pragma once
// Driving pop-up menus. A menu runs its own event loop inside the press or key that
// opens it, so what a test does in the menu is queued before that press.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace ui {

// The menu open now, or nullptr.
QMenu* OpenMenu();

// Runs Step once a menu is open, with that menu (nullptr when none opened within two
// seconds). Call it before the press or key that opens the menu.
void WhenMenuOpen(std::function<void(QMenu*)> Step);

// Points at an item of the open menu and waits until it is highlighted and the
// idle-time hint feed has run.
void Highlight(QMenu* Menu, QAction* Item);

// Waits up to a second until Menu has an item highlighted and returns it; nullptr if none.
QAction* WaitForHighlight(QMenu* Menu);

// While it lives, any menu still open after Ms milliseconds is closed, so that a broken
// test cannot hang in the menu's loop.
class MenuGuard {
 public:
  explicit MenuGuard(int Ms = 8000);
  // Whether it had to close a menu.
  bool Fired() const { return m_fired; }

 private:
  QTimer m_timer;
  bool m_fired = false;
};

// Saves Window with the open Menu drawn where it stands on the screen, as
// build/screenshots/<Name>.png.
void ScreenshotWithMenu(QWidget* Window, QMenu* Menu, const QString& Name);

}  // namespace ui
