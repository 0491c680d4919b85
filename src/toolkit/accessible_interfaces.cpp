#include "toolkit/accessible_interfaces.h"

#include <QAccessibleInterface>

namespace AccessibleInterfaces {

namespace {

// Which class a screen reader sees through which interface. Qt asks with each class
// name of an object in turn, from its own class up to QObject, so an entry for a Qt
// class (a tab row, a combo box's edit) also reaches the toolkit's objects of a class
// without a name of its own; its maker declines the objects that are not the toolkit's.
const struct {
  const char* ClassName;
  TMaker Make;
} kInterfaces[] = {
    {"QApplication", ForApplication},
    {"TForm", ForForm},
    {"TPanel", ForPanel},
    {"TImage", ForImage},
    {"TCoolBar", ForCoolBar},
    {"TCoolBand", ForCoolBand},
    {"TToolBar", ForToolBar},
    {"QToolButton", ForChevron},
    {"TToolButton", ForToolButton},
    {"TStatusBar", ForStatusBar},
    {"QTabBar", ForTabRow},
    {"QStackedWidget", ForPageStack},
    {"TProgressBar", ForProgressBar},
    {"TComboBox", ForComboBox},
    {"QLineEdit", ForComboEdit},
    {"TCheckListBox", ForCheckList},
    {"LineEditor", ForLineEditor},
};

QAccessibleInterface* factory(const QString& ClassName, QObject* Object) {
  if (!Object) return nullptr;
  for (const auto& entry : kInterfaces)
    if (ClassName == QLatin1String(entry.ClassName)) return entry.Make(Object);
  return nullptr;
}

}  // namespace

void Install(std::function<QString()> Name) {
  SetApplicationName(std::move(Name));
  // Qt asks the factories installed last first, its own among the first; it keeps each
  // factory once, and forgets them all with its application object.
  QAccessible::installFactory(factory);
}

}  // namespace AccessibleInterfaces

QWindow* TPartAccessible::window() const { return m_owner ? m_owner->window()->windowHandle() : nullptr; }

QAccessibleInterface* TPartAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(m_owner.data());
}

QRect TPartAccessible::rect() const {
  if (!isValid() || !m_owner) return {};
  const QRect r = LocalRect();
  return QRect(m_owner->mapToGlobal(r.topLeft()), r.size());
}

TPartsOwnerAccessible::~TPartsOwnerAccessible() {
  for (QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TPartsOwnerAccessible::child(int Index) const {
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
