#include "toolkit/menus.h"

#include "toolkit/events.h"
#include "toolkit/hints.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

TMenuItem::TMenuItem(TPopupMenu* Menu) : QAction(Menu) {
  Menu->addAction(this);
  connect(this, &QAction::triggered, this, [this] {
    if (!isSeparator()) Fire(OnClick, this);
  });
}

void TMenuItem::SetCaption(const String& Value) {
  const bool separator = Value == QLatin1String("-");
  setSeparator(separator);
  // A separator with a text would be drawn as a titled section.
  setText(separator ? String() : Value);
}

void TMenuItem::SetHint(const String& Value) {
  m_hint = Value;
  // A screen reader gives the status part as the item's description.
  setStatusTip(GetLongHint(Value));
}

TPopupMenu::TPopupMenu(QWidget* Owner) : QMenu(Owner) {}

TMenuItem* TPopupMenu::Items(int Index) const {
  const auto list = actions();
  return qobject_cast<TMenuItem*>(
      list[CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Menu item index"), Index, int(list.size()))]);
}

void TPopupMenu::Popup(int X, int Y) { exec(QPoint(X, Y)); }

void TPopupMenu::mouseReleaseEvent(QMouseEvent* E) {
  // A separator cannot be chosen: a click on it leaves the menu open.
  if (QAction* a = actionAt(E->position().toPoint()); a && a->isSeparator()) {
    E->accept();
    return;
  }
  QMenu::mouseReleaseEvent(E);
}

void HighlightFirstItem(QMenu* Menu) {
  if (!Menu || Menu->activeAction()) return;
  // As the Down key does: setActiveAction() would also open the submenu of an item that
  // has one, which a menu opened from the keyboard leaves closed until Right or Enter.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(Menu, &down);
  // Highlighting from code raises no input event of the window; the status bar must still follow.
  InvalidateHint();
}
