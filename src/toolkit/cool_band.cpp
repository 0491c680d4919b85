#include "toolkit/cool_band.h"

#include "toolkit/accessibility.h"
#include "toolkit/cool_bar.h"
#include "toolkit/tool_bar.h"

#include <QEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// Across the row: the room above and below a band's content. Along the row: where the
// content starts after the grip, and the room left after the control.
constexpr int kMargin = 2;
constexpr int kGripLength = 15;
constexpr int kImageGap = 4;
constexpr int kTextGap = 6;
constexpr int kEndGap = 4;
// How far in from a band's end a style may stop or shade an etched line.
constexpr int kLineEndInset = 6;
// The least room a squeezed band keeps for its control, so it stays findable.
constexpr int kMinControl = 24;

}  // namespace

TCoolBand::TCoolBand(TCoolBar* Bar) : QWidget(Bar), m_bar(Bar) {
  // The bar shows the drag cursor over the header as the pointer moves.
  setMouseTracking(true);
  // The band paints every pixel it covers, so nothing under it is painted first; and
  // Place() says what a resize changes, so a band dragged longer repaints only its end.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  hide();
}

int TCoolBand::Index() const { return m_bar->Bands().IndexOf(this); }

void TCoolBand::SetControl(TControl* Value) {
  QWidget* w = Value ? Value->Widget() : nullptr;
  if (w == m_controlWidget) return;
  if (m_controlWidget) {
    m_controlWidget->removeEventFilter(this);
    if (m_controlWidget->parentWidget() == this) {
      m_controlWidget->hide();
      m_controlWidget->setParent(m_bar);
    }
  }
  // A control sits in one band at most.
  for (int i = 0; w && i < m_bar->Bands().Count(); ++i)
    if (TCoolBand* other = m_bar->Bands()[i]; other != this && other->m_controlWidget == w) other->ReleaseControl();
  m_control = Value;
  m_controlWidget = w;
  if (w) {
    const bool hidden = w->isHidden();
    w->setParent(this);
    if (!hidden) w->show();
    m_controlHeight = w->height();
    w->installEventFilter(this);
    if (auto* bar = dynamic_cast<TToolBar*>(Value)) bar->SetVertical(m_bar->Vertical());
  }
  Changed();
}

void TCoolBand::ReleaseControl() {
  m_controlWidget->removeEventFilter(this);
  m_controlWidget = nullptr;
  m_control = nullptr;
  update();
}

// Placing the band repaints what a new break or width changes.
void TCoolBand::SetBreak(bool Value) {
  if (m_break == Value) return;
  m_break = Value;
  m_bar->Relayout();
}

void TCoolBand::SetImageIndex(int Value) {
  if (m_imageIndex == Value) return;
  m_imageIndex = Value;
  Changed();
}

void TCoolBand::SetMinHeight(int Value) {
  m_minHeight = std::max(0, Value);
  Changed();
}

void TCoolBand::SetWidth(int Value) {
  Value = std::max(0, Value);
  if (m_width == Value) return;
  m_width = Value;
  m_bar->Relayout();
}

void TCoolBand::SetBorderStyle(TBorderStyle Value) {
  m_borderStyle = Value;
  Changed();
}

void TCoolBand::SetText(const String& Value) {
  if (m_text == Value) return;
  m_text = Value;
  m_textLength = -1;
  Changed();
  Accessibility::NotifyNameChanged(this);
}

void TCoolBand::SetFixedSize(bool Value) {
  if (m_fixedSize == Value) return;
  m_fixedSize = Value;
  update(GripRect());
}

void TCoolBand::SetHorizontalOnly(bool Value) {
  if (m_horizontalOnly == Value) return;
  m_horizontalOnly = Value;
  Changed();
}

void TCoolBand::SetParentBitmap(bool Value) {
  m_parentBitmap = Value;
  update();
}

void TCoolBand::SetBitmap(const TBitmap* Value) {
  m_bitmap.Assign(Value);
  update();
}

void TCoolBand::SetVisible(bool Value) {
  if (m_visible == Value) return;
  m_visible = Value;
  Changed();
}

bool TCoolBand::Shown() const { return m_visible && !(m_horizontalOnly && m_bar->Vertical()); }

void TCoolBand::Changed() {
  update();
  m_bar->Relayout();
}

namespace {
bool hasImage(const TCoolBand* band) {
  const TImageList* images = band->CoolBar()->Images();
  return images && band->ImageIndex() >= 0 && band->ImageIndex() < images->Count();
}
bool hasText(const TCoolBand* band) { return band->CoolBar()->ShowText() && !band->Text().isEmpty(); }
}  // namespace

int TCoolBand::HeaderLength() const {
  const bool vertical = m_bar->Vertical();
  int length = kGripLength;
  if (hasImage(this)) length += (vertical ? m_bar->Images()->Height() : m_bar->Images()->Width()) + kImageGap;
  if (hasText(this))
    length += vertical ? fontMetrics().height() + kImageGap : TextLength() + kTextGap;
  return length;
}

int TCoolBand::TextLength() const {
  // Measured once per text and font: a drag asks for it on every move.
  if (m_textLength < 0) m_textLength = fontMetrics().horizontalAdvance(m_text);
  return m_textLength;
}

namespace {
// The control's length along a column: a tool bar's own layout of its buttons, any
// other control its own height.
int verticalControlLength(QWidget* w, int controlHeight) {
  if (!w) return kMinControl;
  if (dynamic_cast<TToolBar*>(w)) {
    const QSize hint = w->sizeHint();
    return hint.isValid() ? hint.height() : std::max(controlHeight, kMinControl);
  }
  return controlHeight;
}
}  // namespace

int TCoolBand::MinLength() const {
  // A tool bar squeezed down its column shows a chevron, as it does along a row; any
  // other control keeps its height there.
  auto* tools = dynamic_cast<TToolBar*>(m_controlWidget.data());
  const bool squeezable = !m_bar->Vertical() || !m_controlWidget || tools;
  int control = squeezable ? kMinControl : verticalControlLength(m_controlWidget, m_controlHeight);
  // Squeezed to its chevron, a tool bar still shows the chevron whole, however large the
  // style draws it.
  if (tools) control = std::max(control, tools->LeastLength());
  return HeaderLength() + control + kEndGap;
}

int TCoolBand::ControlCross(int ControlLength) const {
  if (m_controlWidget && m_controlWidget->hasHeightForWidth())
    return m_controlWidget->heightForWidth(std::max(0, ControlLength));
  return m_controlHeight;
}

int TCoolBand::CrossSize(int Length) const {
  int size = m_minHeight;
  if (m_bar->Vertical()) {
    if (m_controlWidget) {
      const QSize hint = m_controlWidget->sizeHint();
      if (hint.isValid()) size = std::max(size, hint.width());
    }
    if (hasImage(this)) size = std::max(size, m_bar->Images()->Width());
    // The text stands across the column: the column is as wide as the text.
    if (hasText(this)) size = std::max(size, TextLength() + 2);
  } else {
    size = std::max(size, ControlCross(Length - HeaderLength() - kEndGap));
    if (hasImage(this)) size = std::max(size, m_bar->Images()->Height());
    if (hasText(this)) size = std::max(size, fontMetrics().height());
  }
  return size + 2 * kMargin;
}

void TCoolBand::Place(const QRect& Geometry, bool LastRow, bool LastInRow, PlaceKey) {
  m_placing = true;
  const bool vertical = m_bar->Vertical();
  auto length = [vertical](QRect r) { return vertical ? r.height() : r.width(); };
  auto cross = [vertical](QRect r) { return vertical ? r.width() : r.height(); };
  // Being last in the row or in the bar shows or hides the etched line along an edge.
  const QSize size = Geometry.size();
  const QRect right(size.width() - 2, 0, 2, size.height()), bottom(0, size.height() - 2, size.width(), 2);
  const QRect alongRow = vertical ? right : bottom, atEnd = vertical ? bottom : right;
  if (LastRow != m_lastRow) update(alongRow);
  if (LastInRow != m_lastInRow) update(atEnd);
  m_lastRow = LastRow;
  m_lastInRow = LastInRow;
  if (const QRect old = geometry(); old != Geometry) {
    setGeometry(Geometry);
    if (old.topLeft() != Geometry.topLeft() || cross(old) != cross(Geometry)) {
      update();
    } else {
      // Only the length changed: what lies at the far end (the etched lines, which a
      // style may end a few pixels short of the band's end, and the end of the
      // control's edge) moves with it.
      const int keep = std::min(length(old), length(Geometry)) - kEndGap - 2 - kLineEndInset;
      update(vertical ? QRect(0, keep, width(), height() - keep) : QRect(keep, 0, width() - keep, height()));
    }
  }
  const int header = HeaderLength();
  QRect r;
  if (vertical) {
    const int room = std::max(0, Geometry.height() - header - kEndGap);
    r = QRect(kMargin, header, std::max(0, Geometry.width() - 2 * kMargin),
              std::min(room, verticalControlLength(m_controlWidget, m_controlHeight)));
  } else {
    const int room = std::max(0, Geometry.height() - 2 * kMargin);
    const int length = std::max(0, Geometry.width() - header - kEndGap);
    m_controlNeed = ControlCross(length);
    const int h = std::min(room, std::max(m_minHeight, m_controlNeed));
    r = QRect(header, kMargin + (room - h) / 2, length, h);
  }
  // A control rect that only got longer or shorter ends where the band ends, which
  // the update above covers.
  if (r.topLeft() != m_controlRect.topLeft() || cross(r) != cross(m_controlRect)) update();
  m_controlRect = r;
  if (m_controlWidget && m_controlWidget->geometry() != r) m_controlWidget->setGeometry(r);
  if (m_controlWidget && vertical) m_controlHint = m_controlWidget->sizeHint();
  m_placing = false;
}

QRect TCoolBand::TextRect() const {
  if (!hasText(this)) return QRect();
  int at = kGripLength;
  if (hasImage(this)) at += (m_bar->Vertical() ? m_bar->Images()->Height() : m_bar->Images()->Width()) + kImageGap;
  if (m_bar->Vertical()) return QRect(kMargin + 1, at, std::max(0, width() - 2 * kMargin - 2), fontMetrics().height());
  return QRect(at, kMargin, TextLength(), std::max(0, height() - 2 * kMargin));
}

QRect TCoolBand::GripRect() const {
  if (m_bar->Vertical()) return QRect(kMargin + 1, 3, std::max(0, width() - 2 * kMargin - 2), 7);
  return QRect(3, kMargin + 1, 7, std::max(0, height() - 2 * kMargin - 2));
}

void TCoolBand::paintEvent(QPaintEvent* Event) {
  QPainter p(this);
  const bool vertical = m_bar->Vertical();
  // Only what meets the region to paint is drawn: a caret blinking in the control
  // repaints a sliver of the band twice a second.
  const QRegion& dirty = Event->region();
  const TBitmap* background = m_parentBitmap ? m_bar->Bitmap() : &m_bitmap;
  if (!background->Empty()) {
    // Tiled from the bar's corner, so the picture runs on across the bands unbroken.
    if (m_parentBitmap)
      p.drawTiledPixmap(rect(), m_bar->BitmapTile(), pos());
    else
      p.drawTiledPixmap(rect(), QPixmap::fromImage(background->Image()));
  } else {
    p.fillRect(rect(), palette().window());
  }

  // Etched lines between rows and between the bands of a row.
  QStyleOption line;
  line.initFrom(this);
  if (!m_lastRow) {
    line.rect = vertical ? QRect(width() - 2, 0, 2, height()) : QRect(0, height() - 2, width(), 2);
    line.state = vertical ? (line.state | QStyle::State_Horizontal) : (line.state & ~QStyle::State_Horizontal);
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, &p, this);
  }
  if (!m_lastInRow) {
    line.rect = vertical ? QRect(0, height() - 2, width(), 2) : QRect(width() - 2, 0, 2, height());
    line.state = vertical ? (line.state & ~QStyle::State_Horizontal) : (line.state | QStyle::State_Horizontal);
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, &p, this);
  }

  const QRect header = vertical ? QRect(0, 0, width(), HeaderLength()) : QRect(0, 0, HeaderLength(), height());
  if (dirty.intersects(header)) {
    // A band of fixed size shows no grip, as nothing there resizes it.
    if (!m_fixedSize) {
      QStyleOption grip;
      grip.initFrom(this);
      grip.rect = GripRect();
      if (!vertical) grip.state |= QStyle::State_Horizontal;
      style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &grip, &p, this);
    }

    int at = kGripLength;
    if (hasImage(this)) {
      const TImageList* images = m_bar->Images();
      if (vertical) {
        images->Draw(p, (width() - images->Width()) / 2, at, m_imageIndex);
        at += images->Height() + kImageGap;
      } else {
        images->Draw(p, at, (height() - images->Height()) / 2, m_imageIndex);
        at += images->Width() + kImageGap;
      }
    }
    if (hasText(this)) {
      const QRect textRect = TextRect();
      const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, textRect.width());
      style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                            isEnabled(), shown, QPalette::WindowText);
    }
  }

  if (m_highlighted && dirty.intersects(header)) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = header.adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }

  // The edge around the control, where what is painted reaches it: a caret blinking
  // inside an edit leaves it as it is. Some styles draw it two pixels deep.
  constexpr int kEdgeDepth = 2;
  const QRect inside = m_controlRect.adjusted(kEdgeDepth, kEdgeDepth, -kEdgeDepth, -kEdgeDepth);
  if (m_borderStyle == bsSingle && m_controlWidget && !m_controlRect.isEmpty() &&
      dirty.intersects(m_controlRect.adjusted(-1, -1, 1, 1)) && !(dirty - inside).isEmpty()) {
    QStyleOptionFrame edge;
    edge.initFrom(this);
    edge.rect = m_controlRect.adjusted(-1, -1, 1, 1);
    edge.lineWidth = 1;
    edge.midLineWidth = 0;
    edge.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &edge, &p, this);
  }
}

void TCoolBand::SetHighlighted(bool Value) {
  if (m_highlighted == Value) return;
  m_highlighted = Value;
  update(m_bar->Vertical() ? QRect(0, 0, width(), HeaderLength()) : QRect(0, 0, HeaderLength(), height()));
  Accessibility::NotifyHighlight(this, Value);
}

bool TCoolBand::InHeader(QPoint Pos) const {
  if (!rect().contains(Pos)) return false;
  return (m_bar->Vertical() ? Pos.y() : Pos.x()) < HeaderLength();
}

bool TCoolBand::event(QEvent* Event) {
  // A control whose size need changed (a tool bar with new buttons, captions or font)
  // asks for a new size this way; a tool bar also asks after every resize, wanted or
  // not, so the band lays out again only when the need is new.
  if (Event->type() == QEvent::LayoutRequest && m_controlWidget) {
    const bool changed = m_bar->Vertical() ? m_controlWidget->sizeHint() != m_controlHint
                                           : ControlCross(m_controlRect.width()) != m_controlNeed;
    if (changed) m_bar->Relayout();
  }
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) {
    m_textLength = -1;
    m_bar->Relayout();
  }
  return QWidget::event(Event);
}

bool TCoolBand::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == m_controlWidget && Event->type() == QEvent::Resize && !m_placing && !m_bar->Vertical()) {
    // The control sized itself (a tool bar that grew taller): the band follows it.
    const int h = static_cast<QResizeEvent*>(Event)->size().height();
    if (h != m_controlRect.height()) {
      if (!m_controlWidget->hasHeightForWidth()) m_controlHeight = h;
      m_bar->Relayout();
    }
  }
  return false;
}
