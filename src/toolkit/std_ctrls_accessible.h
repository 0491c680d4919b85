#pragma once
// How the combo box and the check list box tell a screen reader what changed.

class QAccessibleInterface;
class QComboBox;
class QLineEdit;
class QListWidget;

// What screen readers see of a combo box, of the edit of an editable one, and of a
// check list box: the toolkit's own interfaces, which its controls' factory makes.
QAccessibleInterface* NewComboBoxAccessible(QComboBox* Box);
QAccessibleInterface* NewComboEditAccessible(QLineEdit* Edit);
QAccessibleInterface* NewCheckListAccessible(QListWidget* List);

// Whether the item the box shows holds the reader's focus: a pick-only box with the
// focus and its list closed.
bool ComboItemHasFocus(const QComboBox* Box);
// The box shows another item: a reader hears the item, as if the focus went to it.
void NotifyComboItemShown(QComboBox* Box);
// The box gained or lost the focus, and with it the edit that takes its keys.
void NotifyComboEditFocus(QComboBox* Box);
// The mark of a check list entry changed, by the user or by code.
void NotifyCheckEntryChanged(QListWidget* List, int Row);
