#include "toolkit/page_control.h"

#include <QProxyStyle>
#include <QTabBar>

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
  const bool byUser = !m_fromCode;
  if (TTabSheet* sheet = Pages(Index)) Fire(sheet->OnShow, sheet);
  if (byUser) Fire(OnChange, this);
}
