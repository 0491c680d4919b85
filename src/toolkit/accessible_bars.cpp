// What a screen reader sees of the bars: a cool bar's bands in the order the user sees
// them, tool bars with their buttons and chevrons, and each status panel as a text.

#include "toolkit/accessible_interfaces.h"

#include "toolkit/cool_bar.h"
#include "toolkit/tool_bar.h"
#include "toolkit/status_bar.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

class CoolBarAccessible : public QAccessibleWidget {
 public:
  explicit CoolBarAccessible(TCoolBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
  TCoolBar* bar() const { return static_cast<TCoolBar*>(widget()); }
  // Bands in the order the user sees them, not in the order they were made.
  std::vector<TCoolBand*> shown() const {
    std::vector<TCoolBand*> out;
    for (int i = 0; i < bar()->Bands().Count(); ++i)
      if (bar()->Bands()[i]->Shown()) out.push_back(bar()->Bands()[i]);
    return out;
  }
  int childCount() const override { return int(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto bands = shown();
    if (index < 0 || index >= int(bands.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(bands[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto bands = shown();
    for (size_t i = 0; i < bands.size(); ++i)
      if (child && child->object() == bands[i]) return int(i);
    return -1;
  }
};

class BandAccessible : public QAccessibleWidget {
 public:
  explicit BandAccessible(TCoolBand* band) : QAccessibleWidget(band, QAccessible::Grouping) {}
  QString text(QAccessible::Text t) const override {
    auto* band = static_cast<TCoolBand*>(widget());
    if (t == QAccessible::Name) {
      // Named by its text, or else by its control, never by its place: a drag moves it.
      if (!band->Text().isEmpty()) return band->Text();
      if (TControl* control = band->Control())
        if (QAccessibleInterface* c = QAccessible::queryAccessibleInterface(control->Widget()))
          return c->text(QAccessible::Name);
      return QString();
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (static_cast<TCoolBand*>(widget())->Highlighted()) s.focused = true;
    return s;
  }
};

// The toolkit's own words for a bar that no label names, after what it is: a row of
// buttons that all drop menus is the window's menu, any other a bar of buttons.
constexpr char kMenuBarName[] = QT_TRANSLATE_NOOP("TToolBar", "Menu");
constexpr char kButtonBarName[] = QT_TRANSLATE_NOOP("TToolBar", "Tool bar");

// A bar reads by the label in front of it, its band's text, or else by what it is; its
// caption is never shown, so a person would not know it by that.
class ToolBarAccessible : public QAccessibleWidget {
 public:
  explicit ToolBarAccessible(TToolBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !own.isEmpty()) return own;
    auto* bar = static_cast<TToolBar*>(widget());
    if (auto* band = qobject_cast<TCoolBand*>(bar->parentWidget()); band && !band->Text().isEmpty())
      return band->Text();
    bool menus = false, others = false;
    for (int i = 0; i < bar->ButtonCount(); ++i) {
      const TToolButton* b = bar->Buttons(i);
      if (b->IsGap()) continue;
      (b->IsMenuButton() ? menus : others) = true;
    }
    return QCoreApplication::translate("TToolBar", menus && !others ? kMenuBarName : kButtonBarName);
  }
};

// Highlighted, the chevron is what a screen reader takes for the focus, as a button is.
class ChevronAccessible : public QAccessibleWidget {
 public:
  explicit ChevronAccessible(QToolButton* chevron) : QAccessibleWidget(chevron, QAccessible::ButtonMenu) {}
  QToolButton* chevron() const { return static_cast<QToolButton*>(widget()); }
  bool highlighted() const {
    const auto* bar = qobject_cast<const TToolBar*>(chevron()->parentWidget());
    return bar && bar->ChevronHighlighted();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.hasPopup = true;
    s.expanded = chevron()->menu() && chevron()->menu()->isVisible();
    s.pressed = chevron()->isDown();
    s.hotTracked = chevron()->underMouse() || highlighted();
    if (highlighted()) s.focused = true;
    return s;
  }
  QStringList actionNames() const override { return {showMenuAction()}; }
  void doAction(const QString& name) override {
    if (name != showMenuAction()) return;
    // The menu runs its own event loop; do not hold the screen reader's call meanwhile.
    QPointer<QToolButton> c = chevron();
    QTimer::singleShot(0, c, [c] {
      if (c) c->showMenu();
    });
  }
};

class ToolButtonAccessible : public QAccessibleWidget {
 public:
  explicit ToolButtonAccessible(TToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}
  TToolButton* button() const { return static_cast<TToolButton*>(widget()); }

  QAccessible::Role role() const override {
    const TToolButton* b = button();
    if (b->IsGap()) return QAccessible::Separator;
    if (b->Style() == tbsDropDown) return QAccessible::ButtonDropDown;
    if (b->IsMenuButton()) return QAccessible::ButtonMenu;
    // The screen reader's bridge knows no toggle-button role; a check box is how it says
    // "stays down until pressed again", with the pressed state as checked.
    if (b->Style() == tbsCheck) return QAccessible::CheckBox;
    return QAccessible::Button;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
      return button()->IsGap() ? QString() : StripAccelerator(button()->Caption());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const TToolButton* b = button();
    if (b->Style() == tbsCheck) {
      s.checkable = true;
      s.checked = b->Down();
    }
    s.pressed = b->Down() || b->isDown() || b->MenuOpen();
    s.hasPopup = b->DropdownMenu() && (b->Style() == tbsDropDown || b->IsMenuButton());
    s.expanded = b->MenuOpen();
    s.hotTracked = b->Hot() || b->Highlighted();
    if (b->Highlighted()) s.focused = true;
    return s;
  }
  QStringList actionNames() const override {
    const TToolButton* b = button();
    if (b->IsGap() || !b->isEnabled()) return {};
    if (b->IsMenuButton()) return {showMenuAction()};
    QStringList names{b->Style() == tbsCheck ? toggleAction() : pressAction()};
    if (b->Style() == tbsDropDown && b->DropdownMenu()) names << showMenuAction();
    return names;
  }
  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    // A menu runs its own event loop; do not hold the screen reader's call meanwhile.
    QPointer<TToolButton> b = button();
    const bool menu = name == showMenuAction();
    QTimer::singleShot(0, b, [b, menu] {
      if (!b) return;
      if (menu)
        b->DropMenu();
      else
        b->click();
    });
  }
};

// A screen reader sees each panel as its own text child of the bar.
class PanelAccessible : public TPartAccessible {
 public:
  using TPartAccessible::TPartAccessible;
  TStatusBar* bar() const { return static_cast<TStatusBar*>(Owner()); }
  bool isValid() const override { return bar() && Index() < bar()->Panels().Count(); }
  QString text(QAccessible::Text t) const override {
    if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value)) return {};
    return bar()->SimplePanel() ? bar()->SimpleText() : bar()->Panels()[Index()]->Text();
  }
  QRect LocalRect() const override { return bar()->SimplePanel() ? bar()->rect() : bar()->PanelRect(Index()); }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
};

class StatusBarAccessible : public TPartsOwnerAccessible {
 public:
  explicit StatusBarAccessible(TStatusBar* bar) : TPartsOwnerAccessible(bar, QAccessible::StatusBar) {}
  TStatusBar* bar() const { return static_cast<TStatusBar*>(widget()); }
  int childCount() const override { return bar()->SimplePanel() ? 1 : bar()->Panels().Count(); }

 protected:
  QAccessibleInterface* CreatePart(int index) const override { return new PanelAccessible(bar(), index); }
};

}  // namespace

namespace AccessibleInterfaces {

QAccessibleInterface* ForCoolBar(QObject* Object) {
  auto* bar = qobject_cast<TCoolBar*>(Object);
  return bar ? new CoolBarAccessible(bar) : nullptr;
}

QAccessibleInterface* ForCoolBand(QObject* Object) {
  auto* band = qobject_cast<TCoolBand*>(Object);
  return band ? new BandAccessible(band) : nullptr;
}

QAccessibleInterface* ForToolBar(QObject* Object) {
  auto* bar = qobject_cast<TToolBar*>(Object);
  return bar ? new ToolBarAccessible(bar) : nullptr;
}

QAccessibleInterface* ForChevron(QObject* Object) {
  auto* button = qobject_cast<QToolButton*>(Object);
  const auto* bar = button ? qobject_cast<TToolBar*>(button->parentWidget()) : nullptr;
  return bar && bar->IsChevron(button) ? new ChevronAccessible(button) : nullptr;
}

QAccessibleInterface* ForToolButton(QObject* Object) {
  auto* button = qobject_cast<TToolButton*>(Object);
  return button ? new ToolButtonAccessible(button) : nullptr;
}

QAccessibleInterface* ForStatusBar(QObject* Object) {
  auto* bar = qobject_cast<TStatusBar*>(Object);
  return bar ? new StatusBarAccessible(bar) : nullptr;
}

}  // namespace AccessibleInterfaces
