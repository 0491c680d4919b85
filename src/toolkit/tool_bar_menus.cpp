#include "toolkit/tool_bar.h"

// The bar as a desktop menu bar: the button that drops a menu tracks it, pointing at or
// pressing another menu button while one is open moves to its menu, Left and Right step
// to the neighbours' menus, and Esc or a click elsewhere closes it.

#include "toolkit/application.h"
#include "toolkit/menus.h"

#include <QCursor>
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

}  // namespace

TToolButton* TToolBar::ButtonAt(QPoint Global) const {
  const QPoint p = mapFromGlobal(Global);
  if (!rect().contains(p)) return nullptr;
  for (TToolButton* b : m_buttons)
    if (b->isVisible() && b->geometry().contains(p)) return b;
  return nullptr;
}

std::vector<TToolButton*> TToolBar::MenuButtons() const {
  std::vector<TToolButton*> menus;
  for (TToolButton* b : m_buttons)
    if (b->isVisible() && b->IsMenuButton()) menus.push_back(b);
  return menus;
}

TToolButton* TToolBar::NeighbourMenuButton(TToolButton* From, int Step) const {
  const std::vector<TToolButton*> menus = MenuButtons();
  const auto it = std::find(menus.begin(), menus.end(), From);
  if (it == menus.end() || menus.size() < 2) return nullptr;
  const int n = int(menus.size());
  return menus[size_t(((it - menus.begin()) + Step + n) % n)];
}

void TToolBar::TrackMenu(TToolButton* Button, bool ByKeyboard) {
  if (m_tracking) return;
  QPointer<TToolBar> self(this);
  QPointer<TToolButton> button(Button);
  while (button && button->m_menu) {
    QPointer<TPopupMenu> menu = button->m_menu.data();
    m_tracking = button;
    m_next = nullptr;
    button->SetMenuOpen(true);
    // A screen reader names the menu after the button that dropped it.
    menu->setAccessibleName(StripAccelerator(button->Caption()));
    menu->installEventFilter(this);
    if (ByKeyboard) QTimer::singleShot(0, menu, [m = menu.data()] { firstItemActive(m); });
    // Below the button; beside it when the buttons stand top to bottom.
    menu->exec(button->mapToGlobal(m_vertical ? QPoint(button->width(), 0) : QPoint(0, button->height())));
    if (!self) return;
    m_tracking = nullptr;
    if (menu) {
      menu->removeEventFilter(this);
      menu->setAttribute(Qt::WA_NoMouseReplay, false);
    }
    if (button) {
      button->SetMenuOpen(false);
      // The pointer may have left while the menu held it.
      button->SetHot(button->isVisible() && button->rect().contains(button->mapFromGlobal(QCursor::pos())));
    }
    button = m_next;
    ByKeyboard = m_nextByKeyboard;
    m_next = nullptr;
  }
}

bool TToolBar::eventFilter(QObject* Watched, QEvent* E) {
  if (!m_tracking || Watched != m_tracking->m_menu) return QWidget::eventFilter(Watched, E);
  auto* menu = static_cast<QMenu*>(Watched);
  auto moveTo = [&](TToolButton* to, bool byKeyboard) {
    m_next = to;
    m_nextByKeyboard = byKeyboard;
    menu->close();
    return true;
  };
  switch (E->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(E);
      if (!m_tracking->IsMenuButton()) break;
      int step = k->key() == Qt::Key_Left ? -1 : k->key() == Qt::Key_Right ? 1 : 0;
      if (step && k->modifiers() == Qt::NoModifier) {
        if (layoutDirection() == Qt::RightToLeft) step = -step;
        if (TToolButton* to = NeighbourMenuButton(m_tracking, step)) return moveTo(to, true);
        break;
      }
      // Alt with another button's access key goes straight to that button's menu.
      if ((k->modifiers() & Qt::AltModifier) && k->key() && k->key() < Qt::Key_Escape) {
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
  return QWidget::eventFilter(Watched, E);
}
