#pragma once
// Pop-up menus and their items. A caption "-" makes a separator; an item's hint follows
// the hint convention and feeds the status bar while the item is highlighted.

#include "toolkit/classes.h"

#include <QAction>
#include <QMenu>

class TPopupMenu;

class TMenuItem : public QAction {
  Q_OBJECT
 public:
  explicit TMenuItem(TPopupMenu* Menu);

  String Caption() const { return text(); }
  void SetCaption(const String& Value);
  const String& Hint() const { return m_hint; }
  void SetHint(const String& Value) { m_hint = Value; }

  TNotifyEvent OnClick;

 private:
  String m_hint;
};

class TPopupMenu : public QMenu {
  Q_OBJECT
 public:
  explicit TPopupMenu(QWidget* Owner = nullptr);
  int Count() const { return int(actions().size()); }
  TMenuItem* Items(int Index) const;
};
