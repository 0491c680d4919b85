/*
 * Speaks messages to a screen reader and gives parts that a widget draws itself a place in the
 * accessible tree. A message goes from Announce to an announcer kept among the window's children,
 * which stores the text and raises a show event; the text is then read back as the name of the
 * announcer's interface. Parts are registered with Qt on demand and remembered by id, so lookup by
 * index, by point and for change events reaches the same interface.
 */
#include "toolkit/accessible.h"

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
  // Registered by hand because the interface has no QObject through which Qt could find it; the id
  // kept here is what Say and the destructor use.
  m_id = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(this));
}

void Announcer::Say(const QString& Message) {
  // Stored before the event goes out, since a listener may ask for the name while handling it.
  m_message = Message;
  if (QAccessibleInterface* iface = QAccessible::accessibleInterface(m_id)) {
    QAccessibleEvent shown(iface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

}  // namespace

QWindow* TPartAccessible::window() const { return m_owner ? m_owner->window()->windowHandle() : nullptr; }

QAccessibleInterface* TPartAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(m_owner.data());
}

QRect TPartAccessible::rect() const {
  // Validity comes first: LocalRect may look the part up by an index that is no longer there.
  if (!isValid() || !m_owner) return {};
  const QRect r = LocalRect();
  // Only the corner is mapped; a 40 by 16 part at (10, 2) in a widget at screen (300, 500) gives
  // (310, 502), still 40 by 16.
  return QRect(m_owner->mapToGlobal(r.topLeft()), r.size());
}

TPartsOwnerAccessible::~TPartsOwnerAccessible() {
  for (QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TPartsOwnerAccessible::child(int Index) const {
  // Parts are made in order up to Index, so that a position in m_ids is the part's index: with
  // none made, child(2) makes 0, 1 and 2.
  if (Index < 0 || Index >= childCount()) return nullptr;
  while (int(m_ids.size()) <= Index) m_ids.push_back(QAccessible::registerAccessibleInterface(CreatePart(int(m_ids.size()))));
  return QAccessible::accessibleInterface(m_ids[size_t(Index)]);
}

int TPartsOwnerAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  // Searches the parts already made and creates none.
  for (size_t i = 0; i < m_ids.size(); ++i)
    if (QAccessible::accessibleInterface(m_ids[i]) == Child) return int(i);
  return -1;
}

QAccessibleInterface* TPartsOwnerAccessible::childAt(int X, int Y) const {
  for (int i = 0; i < childCount(); ++i)
    if (QAccessibleInterface* c = child(i); c && c->rect().contains(X, Y)) return c;
  return nullptr;
}

void NotifyPartChanged(QWidget* Widget, int Index, QAccessible::Event Event) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(Widget);
  QAccessibleInterface* part = owner && Index >= 0 ? owner->child(Index) : nullptr;
  QAccessibleEvent ev(part ? part : owner, Event);
  if (part || owner) QAccessible::updateAccessibility(&ev);
}

void Announce(QWidget* Window, const QString& Message) {
  if (!Window || !QAccessible::isActive()) return;
  // Any widget of a window leads to the same top-level one, and so to one announcer.
  Window = Window->window();
  Announcer* announcer = nullptr;
  for (QObject* child : Window->children())
    if ((announcer = dynamic_cast<Announcer*>(child))) break;
  if (!announcer) announcer = new Announcer(Window);
  announcer->Say(Message);
}
