#pragma once
// What the toolkit's controls tell a screen reader of their changes. A control calls
// these and nothing of Qt's accessibility itself, so that what a reader hears of each
// change is decided here, beside the interfaces it reads the controls through
// (accessible_interfaces.h). Each call costs nothing while no reader listens.

#include <QAccessible>
#include <QString>
#include <QVariant>

class QComboBox;
class QListWidget;
class QObject;
class QWidget;

namespace Accessibility {

// Object's name, the order of its children, or a state the reader shows changed.
void NotifyNameChanged(QObject* Object);
void NotifyReorder(QObject* Object);
void NotifyState(QObject* Object, QAccessible::State Changed);
// Object took the reader's focus.
void NotifyFocus(QObject* Object);
// Object, highlighted by the window's keyboard mode (On) or no longer, is what the
// reader takes for the focus: its focused state changes, and the focus comes to it.
void NotifyHighlight(QObject* Object, bool On);
// Object's value is now Value.
void NotifyValue(QObject* Object, const QVariant& Value);

// A part of Owner (a status panel, a tab), the Index-th of its interface's children,
// changed; with Index -1, or a part that is not there, Owner itself.
void NotifyPartChanged(QWidget* Owner, int Index, QAccessible::Event Event);
// A state of the Index-th part of Owner changed; nothing when there is no such part.
void NotifyPartState(QWidget* Owner, int Index, QAccessible::State Changed);

// An editor's text and caret: Text went in or out at Position, the selection runs from
// Start to End with the caret at Caret, the caret stands at Position.
void NotifyTextInserted(QObject* Editor, int Position, const QString& Text);
void NotifyTextRemoved(QObject* Editor, int Position, const QString& Text);
void NotifyTextSelection(QObject* Editor, int Start, int End, int Caret);
void NotifyCaret(QObject* Editor, int Position);

// Tells a screen reader Message at once, as a notification of Window: news that no move
// of the focus carries, such as where a band moved by keys now stands.
void Announce(QWidget* Window, const QString& Message);

// Whether a combo box's list is open now, found without building the list.
bool ComboListOpen(const QComboBox* Box);
// Whether the item the box shows holds the reader's focus: a pick-only box with the
// focus and its list closed.
bool ComboItemHasFocus(const QComboBox* Box);
// The box shows another item: a reader hears the item, as if the focus went to it.
void NotifyComboItemShown(QComboBox* Box);
// The box gained or lost the focus, and with it the edit that takes its keys.
void NotifyComboEditFocus(QComboBox* Box);
// The mark of a check list entry changed, by the user or by code.
void NotifyCheckEntryChanged(QListWidget* List, int Row);

}  // namespace Accessibility
