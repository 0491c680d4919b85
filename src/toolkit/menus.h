#pragma once
// Pop-up menus and their items. A caption "-" makes a separator, which cannot be chosen;
// an item's hint follows the hint convention and feeds the status bar while the item
// is highlighted (TApplication::UpdateHint).

#include "toolkit/classes.h"

#include <QAction>
#include <QMenu>

class TPopupMenu;

class TMenuItem : public QAction {
  Q_OBJECT
 public:
  explicit TMenuItem(TPopupMenu* Menu);

  String Caption() const { return isSeparator() ? QStringLiteral("-") : text(); }
  void SetCaption(const String& Value);
  const String& Hint() const { return m_hint; }
  void SetHint(const String& Value);

  // Raised when the user chooses the item; the menu has closed by then.
  TNotifyEvent OnClick;

 private:
  String m_hint;
};

class TPopupMenu : public QMenu {
  Q_OBJECT
 public:
  explicit TPopupMenu(QWidget* Owner = nullptr);
  int Count() const { return int(actions().size()); }
  // The item at Index, dividing lines included.
  TMenuItem* Items(int Index) const;
  // Shows the menu with its top left corner at the screen point X, Y and returns when it closes.
  void Popup(int X, int Y);

 protected:
  void mouseReleaseEvent(QMouseEvent* E) override;
};

// Highlights the first item that can be chosen, as a menu opened from the keyboard has it;
// the status bar follows.
void HighlightFirstItem(QMenu* Menu);
