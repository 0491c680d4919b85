#include "toolkit/page_control.h"

#include <QTabBar>

namespace {

// A tab bar whose tabs are TabHeight high (0: the style's own height) and as wide as
// their captions need, with the narrow padding of desktop tabs.
class TabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;
  int height = 0;

 protected:
  QSize tabSizeHint(int index) const override {
    QSize s = QTabBar::tabSizeHint(index);
    if (height > 0) s.setHeight(height);
    s.setWidth(fontMetrics().horizontalAdvance(tabText(index)) + 2 * kTabPadding);
    return s;
  }

 private:
  static constexpr int kTabPadding = 6;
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
  tabBar()->setElideMode(tabBar()->elideMode());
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
