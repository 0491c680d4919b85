// What a screen reader sees of the application, its windows, their panels and pictures.

#include "toolkit/accessible_interfaces.h"

#include "toolkit/forms.h"
#include "toolkit/graphics.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QMenu>

#include <algorithm>

namespace {

std::function<QString()> applicationName;

// A screen reader names the application by its title, as the task bar does, not by the
// identifier the desktop matches windows with.
// Open menus are among its children too, after the windows, so that a reader finds a
// menu in the tree and not only through its events.
class ApplicationAccessible : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && applicationName)
      if (const QString title = applicationName(); !title.isEmpty()) return title;
    return QAccessibleApplication::text(Kind);
  }
  static QList<QWidget*> openMenus() {
    QList<QWidget*> menus;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMenu*>(w) && w->isVisible()) menus << w;
    return menus;
  }
  int childCount() const override { return QAccessibleApplication::childCount() + int(openMenus().size()); }
  QAccessibleInterface* child(int Index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (Index < windows) return QAccessibleApplication::child(Index);
    const QList<QWidget*> menus = openMenus();
    return Index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus[Index - windows]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    if (const int i = QAccessibleApplication::indexOfChild(Child); i >= 0) return i;
    const qsizetype at = Child ? openMenus().indexOf(qobject_cast<QWidget*>(Child->object())) : -1;
    return at < 0 ? -1 : QAccessibleApplication::childCount() + int(at);
  }
};

// A window or panel as a screen reader should see it. The window is a frame, which a
// reader takes for the window it presents (and which is active while it is); a panel is
// a panel, never a frame, or the reader would take it for an inactive window and keep
// silent about the focus inside it. Bevels, and controls that are hidden or lie wholly
// under a control stacked above them, are never seen, and are left out.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* W, QAccessible::Role Role) : QAccessibleWidget(W, Role) {}

  std::vector<QWidget*> shown() const {
    std::vector<QWidget*> all, out;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->isWindow() && !w->isHidden() && !qobject_cast<QMenu*>(w)) all.push_back(w);
    }
    for (size_t i = 0; i < all.size(); ++i) {
      if (qobject_cast<TBevel*>(all[i])) continue;
      // Children later in the list are stacked above the earlier ones.
      const bool covered = std::any_of(all.begin() + std::ptrdiff_t(i) + 1, all.end(),
                                       [&](QWidget* above) { return above->geometry().contains(all[i]->geometry()); });
      if (!covered) out.push_back(all[i]);
    }
    return out;
  }
  int childCount() const override { return int(shown().size()); }
  QAccessibleInterface* child(int Index) const override {
    const auto list = shown();
    return Index >= 0 && Index < int(list.size()) ? QAccessible::queryAccessibleInterface(list[size_t(Index)]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    const auto list = shown();
    for (size_t i = 0; Child && i < list.size(); ++i)
      if (Child->object() == list[i]) return int(i);
    return -1;
  }
  QString text(QAccessible::Text T) const override {
    // A window reads by its caption.
    if (T == QAccessible::Name && widget()->isWindow() && QAccessibleWidget::text(T).isEmpty())
      return widget()->windowTitle();
    return QAccessibleWidget::text(T);
  }
};

}  // namespace

namespace AccessibleInterfaces {

void SetApplicationName(std::function<QString()> Name) { applicationName = std::move(Name); }

QAccessibleInterface* ForApplication(QObject* Object) {
  return Object == qApp ? new ApplicationAccessible : nullptr;
}

QAccessibleInterface* ForForm(QObject* Object) {
  auto* form = qobject_cast<TForm*>(Object);
  return form && form->isWindow() ? new ContainerAccessible(form, QAccessible::Window) : nullptr;
}

QAccessibleInterface* ForPanel(QObject* Object) {
  auto* panel = qobject_cast<TPanel*>(Object);
  return panel ? new ContainerAccessible(panel, QAccessible::Pane) : nullptr;
}

// A picture control reads as a graphic, not as an empty pane.
QAccessibleInterface* ForImage(QObject* Object) {
  auto* image = qobject_cast<TImage*>(Object);
  return image ? new QAccessibleWidget(image, QAccessible::Graphic) : nullptr;
}

}  // namespace AccessibleInterfaces
