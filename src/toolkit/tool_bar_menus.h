#pragma once
// The tool bar as a desktop menu bar. The button that drops a menu tracks it; pointing
// at or pressing another menu button while one is open moves to its menu, Left and
// Right step to the neighbours' menus, and Esc or a click elsewhere closes it. The
// keyboard mode that reaches the bars is the window's (TKeyboardMode).

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <vector>

class QKeyEvent;
class QMenu;
class TToolBar;
class TToolButton;

class TToolBarMenus : public QObject {
 public:
  explicit TToolBarMenus(TToolBar* Bar);

  // Drops Button's menu and follows the user from menu to menu until one closes for good.
  void Track(TToolButton* Button, bool ByKeyboard);
  // The button whose menu is open now, if any.
  TToolButton* Tracking() const { return m_tracking; }
  // A button leaves the bar: forget it.
  void Forget(const TToolButton* Button);

 protected:
  bool eventFilter(QObject* Watched, QEvent* E) override;

 private:
  TToolButton* ButtonAt(QPoint Global) const;
  // The visible buttons that drop a menu on press, in their order.
  std::vector<TToolButton*> MenuButtons() const;
  TToolButton* Neighbour(TToolButton* From, int Step) const;
  bool MoveTo(QMenu* Menu, TToolButton* To, bool ByKeyboard);

  TToolBar* m_bar;
  // While a menu is tracked: the button whose menu is open and where to go next.
  TToolButton* m_tracking = nullptr;
  TToolButton* m_next = nullptr;
  bool m_nextByKeyboard = false;
};
