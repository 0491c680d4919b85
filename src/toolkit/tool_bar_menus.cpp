// The tool bar as a desktop menu bar: the tracking of its buttons' menus, a part of the
// tool bar. The button that drops a menu tracks it; pointing at or pressing another
// menu button while one is open moves to its menu, Left and Right step to the
// neighbours' menus, and Esc or a click elsewhere closes it. The keyboard mode that
// reaches the bars is the window's (TKeyboardMode).

#include "toolkit/tool_bar.h"

#include "toolkit/keys.h"
#include "toolkit/menus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <vector>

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

namespace {

void firstItemActive(QMenu* menu) { HighlightFirstItem(menu); }

}  // namespace

TToolBarMenus::TToolBarMenus(TToolBar* Bar) : QObject(Bar), m_bar(Bar) {}

void TToolBar::MakeMenuTracking() { m_menus = new TToolBarMenus(this); }

void TToolBar::TrackMenu(TToolButton* Button, bool ByKeyboard) { m_menus->Track(Button, ByKeyboard); }

void TToolBar::ForgetTracked(const TToolButton* Button) { m_menus->Forget(Button); }

void TToolBarMenus::Forget(const TToolButton* Button) {
  if (m_tracking == Button) m_tracking = nullptr;
  if (m_next == Button) m_next = nullptr;
}

TToolButton* TToolBarMenus::ButtonAt(QPoint Global) const {
  const QPoint p = m_bar->mapFromGlobal(Global);
  if (!m_bar->rect().contains(p)) return nullptr;
  for (int i = 0; i < m_bar->ButtonCount(); ++i)
    if (TToolButton* b = m_bar->Buttons(i); b->isVisible() && b->geometry().contains(p)) return b;
  return nullptr;
}

// Visible ones only: buttons in the chevron take no part in stepping with the arrow keys.
std::vector<TToolButton*> TToolBarMenus::MenuButtons() const {
  std::vector<TToolButton*> menus;
  for (int i = 0; i < m_bar->ButtonCount(); ++i)
    if (TToolButton* b = m_bar->Buttons(i); b->isVisible() && b->IsMenuButton()) menus.push_back(b);
  return menus;
}

TToolButton* TToolBarMenus::Neighbour(TToolButton* From, int Step) const {
  const std::vector<TToolButton*> menus = MenuButtons();
  const auto it = std::find(menus.begin(), menus.end(), From);
  if (it == menus.end() || menus.size() < 2) return nullptr;
  const int n = int(menus.size());
  // Wraps at both ends. Adding n keeps the remainder from going negative: from button 0 of 3, step
  // -1 gives (0 - 1 + 3) % 3 = 2.
  return menus[size_t(((it - menus.begin()) + Step + n) % n)];
}

// exec() blocks, and while it runs the bar, the button or the menu may be destroyed, hence the
// guarded pointers and the checks after it. One pass shows one menu: Right in the first menu sets
// m_next to the second button and closes, exec() returns, and the loop opens the second. With no
// m_next the loop ends.
void TToolBarMenus::Track(TToolButton* Button, bool ByKeyboard) {
  if (m_tracking) return;
  QPointer<TToolBarMenus> self(this);
  QPointer<TToolButton> button(Button);
  while (button && button->DropdownMenu()) {
    QPointer<TPopupMenu> menu = button->DropdownMenu();
    m_tracking = button;
    m_next = nullptr;
    button->SetMenuOpen(true, {});
    // A screen reader names the menu after the button that dropped it.
    menu->setAccessibleName(StripAccelerator(button->Caption()));
    menu->installEventFilter(this);
    // Deferred until exec() has shown the menu and runs its loop; with the menu as context, the
    // call is dropped if the menu goes first.
    if (ByKeyboard) QTimer::singleShot(0, menu, [m = menu.data()] { firstItemActive(m); });
    // Below the button; beside it when the buttons stand top to bottom. A button that
    // does not fit drops its menu below the chevron that lists it.
    QWidget* anchor = !button->isVisible() && m_bar->Chevron() ? m_bar->Chevron() : button.data();
    menu->exec(anchor->mapToGlobal(m_bar->Vertical() ? QPoint(anchor->width(), 0) : QPoint(0, anchor->height())));
    // The bar's menu handling is gone, this object included: no member may be touched.
    if (!self) return;
    m_tracking = nullptr;
    if (menu) {
      menu->removeEventFilter(this);
      menu->setAttribute(Qt::WA_NoMouseReplay, false);
    }
    if (button) button->SetMenuOpen(false, {});
    button = m_next;
    ByKeyboard = m_nextByKeyboard;
    m_next = nullptr;
  }
}

// Opens nothing itself. Track does so after exec() returns, so the loops of the menus do not nest.
// The result true serves the caller as the filter's answer.
bool TToolBarMenus::MoveTo(QMenu* Menu, TToolButton* To, bool ByKeyboard) {
  m_next = To;
  m_nextByKeyboard = ByKeyboard;
  Menu->close();
  return true;
}

bool TToolBarMenus::eventFilter(QObject* Watched, QEvent* E) {
  if (!m_tracking || Watched != m_tracking->DropdownMenu()) return false;
  auto* menu = static_cast<QMenu*>(Watched);
  auto moveTo = [&](TToolButton* to, bool byKeyboard) { return MoveTo(menu, to, byKeyboard); };
  switch (E->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(E);
      if (!m_tracking->IsMenuButton()) break;
      int step = k->key() == Qt::Key_Left ? -1 : k->key() == Qt::Key_Right ? 1 : 0;
      if (step && k->modifiers() == Qt::NoModifier) {
        if (m_bar->layoutDirection() == Qt::RightToLeft) step = -step;
        if (TToolButton* to = Neighbour(m_tracking, step)) return moveTo(to, true);
        break;
      }
      // Alt with another button's access key goes straight to that button's menu.
      if ((k->modifiers() & Qt::AltModifier) && IsPrintableKey(k->key())) {
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(k->key())));
        for (TToolButton* b : MenuButtons())
          if (b->shortcut() == pressed) return b == m_tracking || moveTo(b, true);
      }
      break;
    }
    case QEvent::MouseMove: {
      if (!m_tracking->IsMenuButton()) break;
      auto* m = static_cast<QMouseEvent*>(E);
      TToolButton* to = ButtonAt(m->globalPosition().toPoint());
      if (to && to != m_tracking && to->IsMenuButton()) return moveTo(to, false);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(E);
      const QPoint global = m->globalPosition().toPoint();
      if (menu->rect().contains(menu->mapFromGlobal(global))) break;
      TToolButton* on = ButtonAt(global);
      if (on == m_tracking) {
        // A press on the open menu's own button closes it, and must not open it again.
        menu->setAttribute(Qt::WA_NoMouseReplay);
        menu->close();
        return true;
      }
      if (on && on->IsMenuButton() && m_tracking->IsMenuButton()) {
        menu->setAttribute(Qt::WA_NoMouseReplay);
        return moveTo(on, false);
      }
      break;
    }
    default:
      break;
  }
  return false;
}
