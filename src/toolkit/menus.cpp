#include "toolkit/menus.h"

TMenuItem::TMenuItem(TPopupMenu* Menu) : QAction(Menu) {
  Menu->addAction(this);
  connect(this, &QAction::triggered, this, [this] { Fire(OnClick, this); });
}

void TMenuItem::SetCaption(const String& Value) {
  setSeparator(Value == QLatin1String("-"));
  setText(Value);
}

TPopupMenu::TPopupMenu(QWidget* Owner) : QMenu(Owner) {}

TMenuItem* TPopupMenu::Items(int Index) const {
  const auto list = actions();
  return Index >= 0 && Index < list.size() ? qobject_cast<TMenuItem*>(list[Index]) : nullptr;
}
