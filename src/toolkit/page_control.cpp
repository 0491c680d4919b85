#include "toolkit/page_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QTabBar>

#include <vector>

namespace {

// Desktop tabs are as wide as their captions with a narrow padding; the theme's own
// padding would push them under a control standing beside the tab row.
class TabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// A tab bar whose tabs are TabHeight high (0: the style's own height).
class TabBar : public QTabBar {
 public:
  explicit TabBar(QWidget* parent) : QTabBar(parent) {
    auto* style = new TabStyle;
    style->setParent(this);
    setStyle(style);
  }
  int height = 0;

 protected:
  QSize tabSizeHint(int index) const override {
    QSize s = QTabBar::tabSizeHint(index);
    if (height > 0) s.setHeight(height);
    return s;
  }
};


// A screen reader hears the tabs as page tabs, the shown one selected.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}
  bool isValid() const override { return m_bar && m_index < m_bar->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? m_bar->tabText(m_index) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = m_bar->tabRect(m_index);
    return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.selectable = true;
    s.focusable = true;
    s.selected = m_bar->currentIndex() == m_index;
    s.focused = s.selected && m_bar->hasFocus();
    s.invisible = !m_bar->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (isValid() && name == pressAction()) m_bar->setCurrentIndex(m_index);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> m_bar;
  int m_index;
};

class TabBarAccessible : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabBarAccessible() override {
    for (QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
  }
  QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
  int childCount() const override { return bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (int(m_ids.size()) <= index)
      m_ids.push_back(QAccessible::registerAccessibleInterface(new TabAccessible(bar(), int(m_ids.size()))));
    return QAccessible::accessibleInterface(m_ids[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < m_ids.size(); ++i)
      if (QAccessible::accessibleInterface(m_ids[i]) == child) return int(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }

 private:
  mutable std::vector<QAccessible::Id> m_ids;
};

QAccessibleInterface* tabBarFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QTabBar") && qobject_cast<TPageControl*>(object->parent()))
    return new TabBarAccessible(static_cast<QTabBar*>(object));
  return nullptr;
}

void notifySelection(QTabBar* bar, int index) {
  if (!QAccessible::isActive() || index < 0) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
  if (QAccessibleInterface* tab = iface ? iface->child(index) : nullptr) {
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent ev(tab, changed);
    QAccessible::updateAccessibility(&ev);
  }
}

}  // namespace

TTabSheet::TTabSheet(TPageControl* PageControl) : QWidget(PageControl), m_pageControl(PageControl) {
  PageControl->AddSheet(this);
}

void TTabSheet::SetCaption(const String& Value) {
  m_caption = Value;
  m_pageControl->setTabText(PageIndex(), Value);
}

int TTabSheet::PageIndex() const { return m_pageControl->indexOf(const_cast<TTabSheet*>(this)); }

void TTabSheet::Show() { m_pageControl->SetActivePage(this); }

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(tabBarFactory), true);
  (void)factoryInstalled;
  setTabBar(new TabBar(this));
  connect(this, &QTabWidget::currentChanged, this, [this](int index) { PageShown(index); });
}

TTabSheet* TPageControl::Pages(int Index) const { return qobject_cast<TTabSheet*>(widget(Index)); }

TTabSheet* TPageControl::ActivePage() const { return qobject_cast<TTabSheet*>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet* Sheet) {
  if (!Sheet || Sheet == currentWidget()) return;
  m_fromCode = true;
  setCurrentWidget(Sheet);
  m_fromCode = false;
}

void TPageControl::SetTabHeight(int Value) {
  m_tabHeight = Value;
  static_cast<TabBar*>(tabBar())->height = Value;
  // Setting the elide mode makes the tab bar measure its tabs afresh.
  tabBar()->setElideMode(Qt::ElideNone);
  updateGeometry();
}

void TPageControl::AddSheet(TTabSheet* Sheet) {
  m_fromCode = true;
  addTab(Sheet, QString());
  m_fromCode = false;
}

void TPageControl::PageShown(int Index) {
  notifySelection(tabBar(), m_shownIndex);
  notifySelection(tabBar(), Index);
  m_shownIndex = Index;
  const bool byUser = !m_fromCode;
  if (TTabSheet* sheet = Pages(Index)) Fire(sheet->OnShow, sheet);
  if (byUser) Fire(OnChange, this);
}
