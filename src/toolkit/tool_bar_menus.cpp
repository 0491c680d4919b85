#include "toolkit/tool_bar_menus.h"

#include "toolkit/application.h"
#include "toolkit/keys.h"
#include "toolkit/menus.h"
#include "toolkit/tool_bar.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

void firstItemActive(QMenu* menu) {
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
      menu->setActiveAction(a);
      // Highlighting from code raises no input event; the status bar must still follow.
      if (Application) Application->InvalidateHint();
      return;
    }
}

// Hands the application's input to the keyboard mode; one per bar, installed on the
// application.
class InputWatcher : public QObject {
 public:
  explicit InputWatcher(TToolBarMenus* Menus) : QObject(Menus), m_menus(Menus) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* Watched, QEvent* E) override { return m_menus->WatchInput(Watched, E); }

 private:
  TToolBarMenus* m_menus;
};

}  // namespace

TToolBarMenus::TToolBarMenus(TToolBar* Bar) : QObject(Bar), m_bar(Bar), m_watcher(new InputWatcher(this)) {}

void TToolBarMenus::Forget(const TToolButton* Button) {
  if (m_tracking == Button) m_tracking = nullptr;
  if (m_next == Button) m_next = nullptr;
  if (m_highlight == Button) LeaveKeyboardMode();
}

bool TToolBarMenus::IsWindowMenuBar() const {
  if (MenuButtons().empty()) return false;
  for (TToolBar* bar : m_bar->window()->findChildren<TToolBar*>())
    for (int i = 0; i < bar->ButtonCount(); ++i)
      if (bar->Buttons(i)->isVisible() && bar->Buttons(i)->IsMenuButton()) return bar == m_bar;
  return false;
}

void TToolBarMenus::Highlight(TToolButton* Button) {
  if (m_highlight == Button) return;
  if (m_highlight) m_highlight->SetHighlighted(false, {});
  m_highlight = Button;
  if (Button) Button->SetHighlighted(true, {});
  // The status bar shows the highlighted button's hint, wherever the pointer is.
  if (Application) {
    Application->SetHintSource(Button);
    Application->InvalidateHint();
  }
}

void TToolBarMenus::EnterKeyboardMode() {
  const std::vector<TToolButton*> menus = MenuButtons();
  if (menus.empty() || m_tracking) return;
  Highlight(menus.front());
}

void TToolBarMenus::LeaveKeyboardMode() { Highlight(nullptr); }

bool TToolBarMenus::KeyboardKey(QKeyEvent* Key) {
  const int key = Key->key();
  const Qt::KeyboardModifiers mods = Key->modifiers() & ~Qt::KeypadModifier;
  if (key == Qt::Key_Escape || key == Qt::Key_F10) {
    LeaveKeyboardMode();
    return true;
  }
  if (mods != Qt::NoModifier) return false;
  int step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  if (step) {
    if (m_bar->layoutDirection() == Qt::RightToLeft) step = -step;
    if (TToolButton* to = Neighbour(m_highlight, step)) Highlight(to);
    return true;
  }
  TToolButton* open = nullptr;
  if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Return || key == Qt::Key_Enter ||
      key == Qt::Key_Space) {
    open = m_highlight;
  } else if (!Key->text().isEmpty() && Key->text().at(0).isPrint()) {
    // The access key alone, without Alt, as on a desktop menu bar.
    const QChar letter = Key->text().at(0).toUpper();
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode())));
    for (TToolButton* b : MenuButtons())
      if (b->shortcut() == pressed) open = b;
    // Any other character does nothing, and types nothing.
    if (!open) return true;
  } else {
    return true;
  }
  LeaveKeyboardMode();
  // As with Alt and the access key, the menu runs its loop inside the key's delivery.
  Track(open, true);
  return true;
}

bool TToolBarMenus::WatchInput(QObject* Watched, QEvent* E) {
  const QEvent::Type type = E->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
      type != QEvent::MouseButtonPress && type != QEvent::WindowDeactivate)
    return false;
  if (!Watched->isWidgetType()) return false;
  auto* target = static_cast<QWidget*>(Watched);
  if (type == QEvent::MouseButtonPress) {
    m_altAlone = false;
    if (m_highlight) LeaveKeyboardMode();
    return false;
  }
  if (type == QEvent::WindowDeactivate) {
    if (target == m_bar->window()) {
      m_altAlone = false;
      LeaveKeyboardMode();
    }
    return false;
  }
  if (target->window() != m_bar->window()) return false;
  auto* key = static_cast<QKeyEvent*>(E);
  if (type == QEvent::ShortcutOverride) {
    // In the mode every key is the mode's: no shortcut takes it first.
    if (key->key() != Qt::Key_Alt) m_altAlone = false;
    if (m_highlight && key->key() != Qt::Key_Alt) {
      key->accept();
      return true;
    }
    return false;
  }
  if (type == QEvent::KeyRelease) {
    if (key->key() != Qt::Key_Alt || key->isAutoRepeat()) return bool(m_highlight);
    const bool alone = m_altAlone;
    m_altAlone = false;
    if (!alone) return false;
    if (m_highlight)
      LeaveKeyboardMode();
    else if (IsWindowMenuBar() && !m_tracking)
      EnterKeyboardMode();
    return false;
  }
  // A key press.
  if (key->key() == Qt::Key_Alt) {
    if (!key->isAutoRepeat()) m_altAlone = (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
    return bool(m_highlight);
  }
  m_altAlone = false;
  if (m_highlight) {
    if (KeyboardKey(key)) return true;
    LeaveKeyboardMode();
    return false;
  }
  // The access key of a menu button that is in the chevron: the shortcut of a hidden
  // button is off, so the bar answers the key itself.
  if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) && m_bar->Chevron() &&
      !key->text().isEmpty() && !m_tracking) {
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->text().at(0).toUpper().unicode())));
    for (int i = 0; i < m_bar->ButtonCount(); ++i)
      if (TToolButton* b = m_bar->Buttons(i); b->IsMenuButton() && b->isHidden() && b->shortcut() == pressed) {
        Track(b, true);
        return true;
      }
  }
  if (key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && IsWindowMenuBar() &&
      !m_tracking) {
    EnterKeyboardMode();
    return true;
  }
  return false;
}

TToolButton* TToolBarMenus::ButtonAt(QPoint Global) const {
  const QPoint p = m_bar->mapFromGlobal(Global);
  if (!m_bar->rect().contains(p)) return nullptr;
  for (int i = 0; i < m_bar->ButtonCount(); ++i)
    if (TToolButton* b = m_bar->Buttons(i); b->isVisible() && b->geometry().contains(p)) return b;
  return nullptr;
}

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
  return menus[size_t(((it - menus.begin()) + Step + n) % n)];
}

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
    if (ByKeyboard) QTimer::singleShot(0, menu, [m = menu.data()] { firstItemActive(m); });
    // Below the button; beside it when the buttons stand top to bottom. A button that
    // does not fit drops its menu below the chevron that lists it.
    QWidget* anchor = !button->isVisible() && m_bar->Chevron() ? m_bar->Chevron() : button.data();
    menu->exec(anchor->mapToGlobal(m_bar->Vertical() ? QPoint(anchor->width(), 0) : QPoint(0, anchor->height())));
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
