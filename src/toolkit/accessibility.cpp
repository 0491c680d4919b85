#include "toolkit/accessibility.h"

#include <QAccessibleInterface>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

namespace {

// What a window says by notification: one per window, made when it first speaks. A
// screen reader presents a notification as it shows, so each message shows it anew.
class Announcer : public QObject {
 public:
  explicit Announcer(QWidget* Window);
  ~Announcer() override { QAccessible::deleteAccessibleInterface(m_id); }
  QWidget* Window() const { return static_cast<QWidget*>(parent()); }
  const QString& Message() const { return m_message; }
  void Say(const QString& Message);

 private:
  QString m_message;
  QAccessible::Id m_id = 0;
};

class AnnouncementAccessible : public QAccessibleInterface {
 public:
  explicit AnnouncementAccessible(Announcer* Owner) : m_owner(Owner) {}
  bool isValid() const override { return m_owner; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_owner ? m_owner->Window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner->Window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text T) const override {
    return T == QAccessible::Name && m_owner ? m_owner->Message() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<Announcer> m_owner;
};

Announcer::Announcer(QWidget* Window) : QObject(Window) {
  m_id = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(this));
}

void Announcer::Say(const QString& Message) {
  m_message = Message;
  if (QAccessibleInterface* iface = QAccessible::accessibleInterface(m_id)) {
    QAccessibleEvent shown(iface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

void notify(QObject* Object, QAccessible::Event Event) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent ev(Object, Event);
  QAccessible::updateAccessibility(&ev);
}

}  // namespace

namespace Accessibility {

void NotifyNameChanged(QObject* Object) { notify(Object, QAccessible::NameChanged); }

void NotifyReorder(QObject* Object) { notify(Object, QAccessible::ObjectReorder); }

void NotifyState(QObject* Object, QAccessible::State Changed) {
  if (!QAccessible::isActive()) return;
  QAccessibleStateChangeEvent ev(Object, Changed);
  QAccessible::updateAccessibility(&ev);
}

void NotifyFocus(QObject* Object) { notify(Object, QAccessible::Focus); }

void NotifyHighlight(QObject* Object, bool On) {
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.focused = true;
  NotifyState(Object, changed);
  if (On) NotifyFocus(Object);
}

void NotifyValue(QObject* Object, const QVariant& Value) {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent ev(Object, Value);
  QAccessible::updateAccessibility(&ev);
}

void NotifyPartChanged(QWidget* Owner, int Index, QAccessible::Event Event) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(Owner);
  QAccessibleInterface* part = owner && Index >= 0 ? owner->child(Index) : nullptr;
  QAccessibleEvent ev(part ? part : owner, Event);
  if (part || owner) QAccessible::updateAccessibility(&ev);
}

void NotifyPartState(QWidget* Owner, int Index, QAccessible::State Changed) {
  if (!QAccessible::isActive() || Index < 0) return;
  QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(Owner);
  if (QAccessibleInterface* part = owner ? owner->child(Index) : nullptr) {
    QAccessibleStateChangeEvent ev(part, Changed);
    QAccessible::updateAccessibility(&ev);
  }
}

// Qt's own editors send these whether or not a reader listens; so do the toolkit's.
void NotifyTextInserted(QObject* Editor, int Position, const QString& Text) {
  QAccessibleTextInsertEvent e(Editor, Position, Text);
  QAccessible::updateAccessibility(&e);
}

void NotifyTextRemoved(QObject* Editor, int Position, const QString& Text) {
  QAccessibleTextRemoveEvent e(Editor, Position, Text);
  QAccessible::updateAccessibility(&e);
}

void NotifyTextSelection(QObject* Editor, int Start, int End, int Caret) {
  QAccessibleTextSelectionEvent e(Editor, Start, End);
  e.setCursorPosition(Caret);
  QAccessible::updateAccessibility(&e);
}

void NotifyCaret(QObject* Editor, int Position) {
  QAccessibleTextCursorEvent e(Editor, Position);
  QAccessible::updateAccessibility(&e);
}

void Announce(QWidget* Window, const QString& Message) {
  if (!Window || !QAccessible::isActive()) return;
  Window = Window->window();
  Announcer* announcer = nullptr;
  for (QObject* child : Window->children())
    if ((announcer = dynamic_cast<Announcer*>(child))) break;
  if (!announcer) announcer = new Announcer(Window);
  announcer->Say(Message);
}

// Asking Qt for the list would build it, and a box builds it only when the list first
// opens.
bool ComboListOpen(const QComboBox* Box) {
  const auto* list = Box->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
  return list && list->isWindow() && list->isVisible();
}

bool ComboItemHasFocus(const QComboBox* Box) {
  return Box->hasFocus() && !Box->isEditable() && !ComboListOpen(Box);
}

void NotifyComboItemShown(QComboBox* Box) {
  if (!QAccessible::isActive() || Box->currentIndex() < 0 || !ComboItemHasFocus(Box)) return;
  QAccessibleEvent focus(Box, QAccessible::Focus);
  focus.setChild(Box->currentIndex());
  QAccessible::updateAccessibility(&focus);
}

void NotifyCheckEntryChanged(QListWidget* List, int Row) {
  if (!QAccessible::isActive() || Row < 0) return;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(List, changed);
  event.setChild(Row);
  QAccessible::updateAccessibility(&event);
}

void NotifyComboEditFocus(QComboBox* Box) {
  // The box takes the focus for its edit, so the edit gains and loses it with no event of
  // its own, and a reader keeps the state it first read: an edit it took for unfocused
  // has its caret moves dropped, one it took for focused speaks for a box left long ago.
  // Qt 6.4 passes on no change of the focused state but the focus itself; it does pass
  // on a change of selection, as a change of state, and a reader told of one reads the
  // edit's state afresh.
  QLineEdit* edit = Box->isEditable() ? Box->lineEdit() : nullptr;
  if (!QAccessible::isActive() || !edit) return;
  QAccessibleEvent event(edit, QAccessible::Selection);
  QAccessible::updateAccessibility(&event);
}

}  // namespace Accessibility
