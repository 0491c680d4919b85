/*
 * Implements the parts' link to their widget and the widget's list of parts. Parts are created on
 * demand, registered with Qt and remembered by id; the ids are what the destructor uses to delete
 * them.
 */
#include "toolkit/accessible.h"

QWindow* TPartAccessible::window() const { return m_owner ? m_owner->window()->windowHandle() : nullptr; }

QAccessibleInterface* TPartAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(m_owner.data());
}

// Only the corner is mapped: a part at (10, 0) in an owner at screen (100, 200) lands at (110,
// 200), its size unchanged.
QRect TPartAccessible::rect() const {
  if (!isValid() || !m_owner) return {};
  const QRect r = LocalRect();
  return QRect(m_owner->mapToGlobal(r.topLeft()), r.size());
}

TPartsOwnerAccessible::~TPartsOwnerAccessible() {
  for (QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TPartsOwnerAccessible::child(int Index) const {
  // Asking for part 2 first also makes 0 and 1, so m_ids[i] is always part i.
  if (Index < 0 || Index >= childCount()) return nullptr;
  while (int(m_ids.size()) <= Index) m_ids.push_back(QAccessible::registerAccessibleInterface(CreatePart(int(m_ids.size()))));
  return QAccessible::accessibleInterface(m_ids[size_t(Index)]);
}

int TPartsOwnerAccessible::indexOfChild(const QAccessibleInterface* Child) const {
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
