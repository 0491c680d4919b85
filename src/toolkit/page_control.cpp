#include "toolkit/page_control.h"

#include "toolkit/accessibility.h"
#include "toolkit/events.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// How wide the tab row of Control may be: up to the nearest control stacked in front of
// it that lies over the row, right of its start (a switcher over the free end of the
// row); 0 when nothing lies there.
int tabRowRoom(const QTabWidget* Control, const QTabBar* Bar, int RowHeight) {
  const QWidget* parent = Control->parentWidget();
  if (!parent || Control->tabPosition() != QTabWidget::North) return 0;
  const QRect row(Control->geometry().topLeft() + Bar->pos(), QSize(Control->width() - Bar->x(), RowHeight));
  int room = 0;
  bool inFront = false;
  for (const QObject* o : parent->children()) {
    if (o == Control) {
      inFront = true;
      continue;
    }
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!inFront || !w || w->isWindow() || w->isHidden() || !w->geometry().intersects(row)) continue;
    if (const int end = w->x() - row.left(); end > 0) room = room ? std::min(room, end) : end;
  }
  return room;
}

// A tab bar whose tabs are TabHeight high (0: the style's own height), and whose row
// ends where a control in front of it begins: tabs that do not fit there scroll, with
// their captions whole, so no tab slides under that control.
class TabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;
  int height = 0;

  QSize sizeHint() const override {
    QSize s = QTabBar::sizeHint();
    if (const auto* control = qobject_cast<const QTabWidget*>(parentWidget()))
      if (const int room = tabRowRoom(control, this, s.height()); room > 0 && s.width() > room) s.setWidth(room);
    return s;
  }

 protected:
  QSize tabSizeHint(int index) const override {
    QSize s = QTabBar::tabSizeHint(index);
    if (height > 0) s.setHeight(height);
    return s;
  }
};

// Lays the tab row out again when a control beside the page control moves, shows, hides
// or comes in front of it.
class RowWatcher : public QObject {
 public:
  explicit RowWatcher(QTabWidget* Control) : QObject(Control), m_control(Control) {
    Control->installEventFilter(this);
    if (QWidget* parent = Control->parentWidget()) {
      parent->installEventFilter(this);
      for (QObject* o : parent->children())
        if (o != Control && o->isWidgetType()) o->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* E) override {
    switch (E->type()) {
      case QEvent::ChildAdded:
        if (Watched == m_control->parentWidget()) {
          QObject* child = static_cast<QChildEvent*>(E)->child();
          if (child != m_control && child->isWidgetType()) child->installEventFilter(this);
        }
        Again();
        break;
      case QEvent::ChildRemoved:
        if (Watched == m_control->parentWidget()) Again();
        break;
      case QEvent::Move:
      case QEvent::ZOrderChange:
        if (Watched != m_control->parentWidget()) Again();
        break;
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        // The control's own size leaves the room as it is.
        if (Watched != m_control->parentWidget() && Watched != m_control) Again();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Again() { m_control->tabBar()->updateGeometry(); }
  QTabWidget* m_control;
};

}  // namespace

TTabSheet::TTabSheet(TPageControl* PageControl) : QWidget(PageControl), m_pageControl(PageControl) {
  // A windowed control paints its own ground: nothing beneath it ever shows through.
  setAutoFillBackground(true);
  // Nothing it draws depends on its size.
  setAttribute(Qt::WA_StaticContents);
  PageControl->SheetChanged(this);
}

void TTabSheet::SetCaption(const String& Value) {
  m_caption = Value;
  m_pageControl->SheetChanged(this);
}

int TTabSheet::PageIndex() const { return m_pageControl->indexOf(const_cast<TTabSheet*>(this)); }

void TTabSheet::Show() { m_pageControl->SetActivePage(this); }

QSize TTabSheet::sizeHint() const {
  for (QObject* child : children())
    if (child->isWidgetType()) FitNow(static_cast<QWidget*>(child));
  const QRect held = childrenRect();
  if (held.isEmpty()) return QWidget::sizeHint();
  return QSize(held.right() + 1 + std::max(0, held.left()), held.bottom() + 1 + std::max(0, held.top()));
}

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
  setTabBar(new TabBar(this));
  tabBar()->setElideMode(Qt::ElideNone);
  new RowWatcher(this);
  setAutoFillBackground(true);
  // The page area keeps its pixels when it moves or changes height (a cool bar gaining
  // or losing a row) instead of having its pages painted again.
  setAttribute(Qt::WA_StaticContents);
  connect(this, &QTabWidget::currentChanged, this, [this](int index) { PageShown(index); });
}

TTabSheet* TPageControl::Pages(int Index) const {
  return qobject_cast<TTabSheet*>(
      widget(CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Page index"), Index, PageCount())));
}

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

void TPageControl::SheetChanged(TTabSheet* Sheet) {
  if (!Sheet || Sheet->PageControl() != this) return;
  if (const int index = indexOf(Sheet); index >= 0) {
    setTabText(index, Sheet->Caption());
    return;
  }
  m_fromCode = true;
  addTab(Sheet, Sheet->Caption());
  m_fromCode = false;
}

void TPageControl::PageShown(int Index) {
  QAccessible::State selected;
  selected.selected = true;
  Accessibility::NotifyPartState(tabBar(), m_shownIndex, selected);
  Accessibility::NotifyPartState(tabBar(), Index, selected);
  Accessibility::NotifyNameChanged(tabBar());
  m_shownIndex = Index;
  const bool byUser = !m_fromCode;
  if (auto* sheet = qobject_cast<TTabSheet*>(widget(Index))) Fire(sheet->OnShow, sheet);
  if (byUser) Fire(OnChange, this);
}

// The one place that decides whether a kept frame still fits: the frame is drawn again
// whenever anything the style draws it from differs. A frame is kept only once it is
// drawn a second time, as a cool bar gaining and losing a row draws it: the window's
// first paint draws it once and needs no picture. The picture holds the control's own
// background under the frame, so that the frame's soft edges blend with it exactly as
// when the style draws straight onto the control.
const QPixmap* TPageControl::FramePicture(const QStyleOptionTabWidgetFrame& Option) {
  const TFrameKey key{.Rect = Option.rect, .TabBarRect = Option.tabBarRect, .SelectedTabRect = Option.selectedTabRect,
                      .TabBarSize = Option.tabBarSize, .LeftCorner = Option.leftCornerWidgetSize,
                      .RightCorner = Option.rightCornerWidgetSize, .Shape = int(Option.shape),
                      .State = int(Option.state), .Direction = int(Option.direction), .Ratio = devicePixelRatioF(),
                      .Style = style(), .Palette = Option.palette.cacheKey()};
  TFramePicture* seen = nullptr;
  for (TFramePicture& kept : m_frames)
    if (kept.Seen && kept.Key == key) seen = &kept;
  if (!seen) {
    m_frames[size_t(m_nextFrame)] = {.Key = key, .Seen = true, .Picture = {}};
    m_nextFrame = 1 - m_nextFrame;
    return nullptr;
  }
  if (seen->Picture.isNull()) {
    seen->Picture = QPixmap(Option.rect.size() * key.Ratio);
    seen->Picture.setDevicePixelRatio(key.Ratio);
    QPainter p(&seen->Picture);
    p.translate(-Option.rect.topLeft());
    p.fillRect(Option.rect, palette().brush(backgroundRole()));
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &Option, &p, this);
  }
  return &seen->Picture;
}

void TPageControl::paintEvent(QPaintEvent* Event) {
  if (documentMode()) return QTabWidget::paintEvent(Event);
  QStyleOptionTabWidgetFrame frame;
  initStyleOption(&frame);
  frame.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &frame, this);
  if (frame.rect.isEmpty()) return;
  const QPixmap* picture = FramePicture(frame);
  QPainter p(this);
  // An opaque page covers the inside of the pane: only the ring of the frame shows.
  QRegion shown = Event->region() & frame.rect;
  if (QWidget* page = currentWidget(); page && page->isVisible() && page->autoFillBackground())
    shown -= QRect(page->mapTo(this, QPoint(0, 0)), page->size());
  p.setClipRegion(shown);
  if (picture)
    p.drawPixmap(frame.rect.topLeft(), *picture);
  else
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}
