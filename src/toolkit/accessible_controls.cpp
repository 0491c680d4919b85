// What a screen reader sees of the page tabs, the progress bar, and the combo box and
// the check list box: every item of either as a part of its own, and each change the
// user makes as a change of the item it is.

#include "toolkit/accessible_interfaces.h"

#include "toolkit/accessibility.h"
#include "toolkit/page_control.h"
#include "toolkit/progress_bar.h"
#include "toolkit/std_ctrls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <algorithm>

namespace {

// A screen reader hears the tabs as page tabs, the shown one selected.
class TabAccessible : public TPartAccessible, public QAccessibleActionInterface {
 public:
  using TPartAccessible::TPartAccessible;
  QTabBar* bar() const { return static_cast<QTabBar*>(Owner()); }
  bool isValid() const override { return bar() && Index() < bar()->count(); }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? bar()->tabText(Index()) : QString();
  }
  QRect LocalRect() const override { return bar()->tabRect(Index()); }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.selectable = true;
    s.focusable = true;
    s.selected = bar()->currentIndex() == Index();
    s.focused = s.selected && bar()->hasFocus();
    s.invisible = !bar()->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (isValid() && name == pressAction()) bar()->setCurrentIndex(Index());
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class TabBarAccessible : public TPartsOwnerAccessible {
 public:
  explicit TabBarAccessible(QTabBar* bar) : TPartsOwnerAccessible(bar, QAccessible::PageTabList) {}
  int childCount() const override { return static_cast<QTabBar*>(widget())->count(); }
  // The row reads as the page it shows, so that the reader entering it hears where it is.
  QString text(QAccessible::Text t) const override {
    const QString own = TPartsOwnerAccessible::text(t);
    auto* bar = static_cast<QTabBar*>(widget());
    if (t == QAccessible::Name && own.isEmpty() && bar->currentIndex() >= 0) return bar->tabText(bar->currentIndex());
    return own;
  }

 protected:
  QAccessibleInterface* CreatePart(int index) const override {
    return new TabAccessible(static_cast<QTabBar*>(widget()), index);
  }
};

class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ProgressBarAccessible(TProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
  TProgressBar* bar() const { return static_cast<TProgressBar*>(widget()); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                            : QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(bar()->Position());
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return bar()->Position(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return bar()->Max(); }
  QVariant minimumValue() const override { return bar()->Min(); }
  QVariant minimumStepSize() const override { return 0; }
};

QRect fieldRect(const QComboBox* Box) {
  QStyleOptionComboBox option;
  option.initFrom(Box);
  option.editable = Box->isEditable();
  return Box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Box);
}

// An item of a combo box. The one shown in the field stands there; while the box has
// the focus and its list is closed, it holds the reader's focus, so that a new choice
// by the keys is read as the item chosen.
class ComboItemAccessible : public TPartAccessible {
 public:
  using TPartAccessible::TPartAccessible;
  QComboBox* box() const { return static_cast<QComboBox*>(Owner()); }
  bool isValid() const override { return box() && Index() < box()->count(); }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? box()->itemText(Index()) : QString();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    const bool shown = box()->currentIndex() == Index();
    s.focusable = true;
    s.focused = shown && Accessibility::ComboItemHasFocus(box());
    s.invisible = !shown || !box()->isVisible();
    return s;
  }
  QRect LocalRect() const override { return box()->currentIndex() == Index() ? fieldRect(box()) : QRect(); }
};

class ComboBoxAccessible : public TPartsOwnerAccessible, public QAccessibleTextInterface {
 public:
  explicit ComboBoxAccessible(QComboBox* Box) : TPartsOwnerAccessible(Box, QAccessible::ComboBox) {}
  // A reader finds the edit of a drop-down box among its parts, shown yet or not. Qt
  // makes the interface as soon as the box tells of any change, long before a reader
  // asks, so the edit is made at the first question.
  QComboBox* box() const {
    if (auto* own = qobject_cast<TComboBox*>(widget())) own->EnsureEdit();
    return static_cast<QComboBox*>(widget());
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // An editable box is read through its edit, as a reader expects of one.
    if (t == QAccessible::TextInterface && !box()->isEditable()) return static_cast<QAccessibleTextInterface*>(this);
    return TPartsOwnerAccessible::interface_cast(t);
  }

  // Named by its label, like any control; its value is the text it shows.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->currentText();
    return TPartsOwnerAccessible::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = TPartsOwnerAccessible::state();
    s.expandable = true;
    s.expanded = Accessibility::ComboListOpen(box());
    s.editable = box()->isEditable();
    return s;
  }

  // The items, then the edit of an editable box.
  int childCount() const override { return box()->count() + (edit() ? 1 : 0); }
  QAccessibleInterface* child(int Index) const override {
    if (edit() && Index == box()->count()) return QAccessible::queryAccessibleInterface(edit());
    return Index < box()->count() ? TPartsOwnerAccessible::child(Index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    if (Child && edit() && Child->object() == edit()) return box()->count();
    return TPartsOwnerAccessible::indexOfChild(Child);
  }
  QAccessibleInterface* focusChild() const override {
    if (!box()->hasFocus()) return nullptr;
    if (edit()) return child(box()->count());
    return box()->currentIndex() >= 0 ? child(box()->currentIndex()) : nullptr;
  }

  // The text interface of a pick-only box: the shown item, to read, not to edit.
  void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int Start, int End) const override {
    const QString shown = box()->currentText();
    Start = std::clamp(Start, 0, int(shown.size()));
    End = std::clamp(End, Start, int(shown.size()));
    return shown.mid(Start, End - Start);
  }
  int characterCount() const override { return int(box()->currentText().size()); }
  QRect characterRect(int Offset) const override {
    const QRect field = fieldRect(box());
    const QFontMetrics metrics = box()->fontMetrics();
    const QString shown = box()->currentText();
    const int x = metrics.horizontalAdvance(shown.left(std::clamp(Offset, 0, int(shown.size()))));
    const int w = Offset >= 0 && Offset < shown.size() ? metrics.horizontalAdvance(shown.at(Offset)) : 1;
    const QRect local(field.x() + x, field.y(), std::max(1, w), field.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}
  // One run over the whole text: a reader drops the last character of a line it
  // builds from empty runs.
  QString attributes(int, int* Start, int* End) const override {
    *Start = 0;
    *End = characterCount();
    return QString();
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& Name) override {
    if (Name == showMenuAction() || Name == pressAction()) box()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  QAccessibleInterface* CreatePart(int Index) const override { return new ComboItemAccessible(box(), Index); }

 private:
  QLineEdit* edit() const { return box()->isEditable() ? box()->lineEdit() : nullptr; }
};

// The edit of an editable combo box: read and edited whole, the focus of its box being
// its own.
class ComboEditAccessible : public TEditAccessible<QLineEdit> {
 public:
  using TEditAccessible::TEditAccessible;

  QAccessible::State state() const override {
    QAccessible::State s = TEditAccessible::state();
    s.focused = edit()->hasFocus();
    return s;
  }
  QRect characterRect(int Offset) const override {
    // The field shows its text from the start whenever it fits.
    const QFontMetrics metrics = edit()->fontMetrics();
    const QString shown = edit()->text();
    const QRect room = edit()->contentsRect().marginsRemoved(edit()->textMargins());
    const int x = metrics.horizontalAdvance(shown.left(std::clamp(Offset, 0, int(shown.size()))));
    const int w = Offset >= 0 && Offset < shown.size() ? metrics.horizontalAdvance(shown.at(Offset)) : 1;
    const QRect local(room.x() + x, room.y(), std::max(1, w), room.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& Point) const override { return edit()->cursorPositionAt(edit()->mapFromGlobal(Point)); }
};

// An entry of a check list box: a check box in a list, read with its state, and told
// as one when its mark changes.
class CheckEntryAccessible : public TPartAccessible, public QAccessibleActionInterface {
 public:
  using TPartAccessible::TPartAccessible;
  QListWidget* list() const { return static_cast<QListWidget*>(Owner()); }
  QListWidgetItem* entry() const { return list() ? list()->item(Index()) : nullptr; }
  bool isValid() const override { return entry() != nullptr; }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? entry()->text() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.checkable = true;
    s.checked = entry()->checkState() == Qt::Checked;
    s.focusable = true;
    s.focused = list()->hasFocus() && list()->currentRow() == Index();
    s.selectable = true;
    s.selected = entry()->isSelected();
    s.invisible = LocalRect().isEmpty() || !list()->isVisible();
    return s;
  }
  QRect LocalRect() const override {
    const QRect shown = list()->visualItemRect(entry()) & list()->viewport()->rect();
    return shown.isEmpty() ? QRect() : shown.translated(list()->viewport()->pos());
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& Name) override {
    if (isValid() && Name == toggleAction())
      entry()->setCheckState(entry()->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The list's parts are its entries, in row order: the list view tells the focus on an
// entry by its row.
class CheckListAccessible : public TPartsOwnerAccessible {
 public:
  explicit CheckListAccessible(QListWidget* List) : TPartsOwnerAccessible(List, QAccessible::List) {}
  QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
  int childCount() const override { return list()->count(); }
  QAccessibleInterface* focusChild() const override {
    return list()->hasFocus() && list()->currentRow() >= 0 ? child(list()->currentRow()) : nullptr;
  }

 protected:
  QAccessibleInterface* CreatePart(int Index) const override { return new CheckEntryAccessible(list(), Index); }
};

}  // namespace

namespace AccessibleInterfaces {

QAccessibleInterface* ForTabRow(QObject* Object) {
  if (!qobject_cast<TPageControl*>(Object->parent())) return nullptr;
  return new TabBarAccessible(static_cast<QTabBar*>(Object));
}

// Qt's stack of pages would be read as a "layered pane" each time the focus enters a
// page; as a plain pane with no name a screen reader passes over it, to the page.
QAccessibleInterface* ForPageStack(QObject* Object) {
  if (!qobject_cast<TPageControl*>(Object->parent())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Pane);
}

QAccessibleInterface* ForProgressBar(QObject* Object) {
  auto* bar = qobject_cast<TProgressBar*>(Object);
  return bar ? new ProgressBarAccessible(bar) : nullptr;
}

QAccessibleInterface* ForComboBox(QObject* Object) {
  auto* box = qobject_cast<TComboBox*>(Object);
  return box ? new ComboBoxAccessible(box) : nullptr;
}

QAccessibleInterface* ForComboEdit(QObject* Object) {
  if (!qobject_cast<TComboBox*>(Object->parent())) return nullptr;
  return new ComboEditAccessible(static_cast<QLineEdit*>(Object));
}

QAccessibleInterface* ForCheckList(QObject* Object) {
  auto* list = qobject_cast<TCheckListBox*>(Object);
  return list ? new CheckListAccessible(list) : nullptr;
}

}  // namespace AccessibleInterfaces
