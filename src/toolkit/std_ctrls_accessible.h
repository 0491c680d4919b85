#pragma once
// How the combo box and the check list box tell a screen reader what changed.

class QComboBox;
class QListWidget;

// Makes screen readers see combo boxes and check list boxes through the toolkit's own
// interfaces; each control calls it when it is made.
void InstallStandardControlsAccessible();

// Whether the item the box shows holds the reader's focus: a pick-only box with the
// focus and its list closed.
bool ComboItemHasFocus(const QComboBox* Box);
// The box shows another item: a reader hears the item, as if the focus went to it.
void NotifyComboItemShown(QComboBox* Box);
// The box gained or lost the focus, and with it the edit that takes its keys.
void NotifyComboEditFocus(QComboBox* Box);
// The mark of a check list entry changed, by the user or by code.
void NotifyCheckEntryChanged(QListWidget* List, int Row);
