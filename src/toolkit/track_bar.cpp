/*
 * Keeps QSlider's range, value and signals but does the drawing, keys and mouse itself. Geometry
 * is worked out as if the bar lay flat, as a distance along the channel and one across it, and
 * swapped at the end for a vertical bar. PixelOf() turns a position into a pixel for drawing and
 * hit tests, and ValueAt() turns a pixel back while dragging. Keys and mouse both end in a clamped
 * setValue(), whose valueChanged signal raises OnChange. Between press and release a drag lives in
 * the slider-down flag and m_dragOffset.
 */
#include "toolkit/track_bar.h"

#include "toolkit/events.h"
#include "toolkit/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QFrame>

#include <algorithm>

namespace {
constexpr int kThumbBreadth = 11;  // the thumb's size along the channel
constexpr int kTickRoom = 6;       // room for a row of tick marks beside the thumb
constexpr int kTickLength = 3;
}  // namespace

TTrackBar::TTrackBar(QWidget* Parent) : QSlider(Qt::Horizontal, Parent) {
  setRange(0, 10);
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setSingleStep(m_lineSize);
  setPageStep(m_pageSize);
  // setValue() emits nothing when the value stays the same, so a key pressed at the end of the
  // range raises no OnChange.
  connect(this, &QAbstractSlider::valueChanged, this, [this] { Fire(OnChange, this); });
}

void TTrackBar::SetFrequency(int Value) {
  // Zero is allowed and leaves just the marks at both ends.
  m_frequency = std::max(0, Value);
  update();
}

void TTrackBar::SetLineSize(int Value) {
  m_lineSize = Value;
  // The wheel and a screen reader's increment step as the arrow keys do.
  setSingleStep(std::max(0, Value));
}

void TTrackBar::SetPageSize(int Value) {
  m_pageSize = Value;
  setPageStep(std::max(0, Value));
}

int TTrackBar::ThumbLength() const {
  const int breadth = Vertical() ? width() : height();
  // With marks below, a bar 20 high leaves 20 - 2 - 6 = 12 for a thumb of 20. The inner max keeps
  // the upper bound at 1 or more, since std::clamp needs its bounds in order.
  return std::clamp(m_thumbLength, 1, std::max(1, breadth - ThumbCrossStart() - ThumbCrossEndRoom()));
}

void TTrackBar::SetThumbLength(int Value) {
  m_thumbLength = std::max(1, Value);
  update();
}

void TTrackBar::SetOrientation(TTrackBarOrientation Value) {
  // Without this return, setting the same orientation again would swap width and height once more.
  if (m_orientation == Value) return;
  m_orientation = Value;
  setOrientation(Value == trVertical ? Qt::Vertical : Qt::Horizontal);
  resize(height(), width());
  update();
}

void TTrackBar::SetSliderVisible(bool Value) {
  m_sliderVisible = Value;
  update();
}

void TTrackBar::SetTickMarks(TTickMark Value) {
  m_tickMarks = Value;
  update();
}

void TTrackBar::SetTickStyle(TTickStyle Value) {
  m_tickStyle = Value;
  update();
}

// Half the thumb plus a margin, 5 + 4 = 9, so at Min the thumb starts at pixel 4 and stays inside
// the control.
int TTrackBar::ChannelStart() const { return kThumbBreadth / 2 + 4; }

int TTrackBar::ChannelEnd() const {
  const int length = Vertical() ? height() : width();
  // A control too short for a channel gets one of length zero instead of a negative one.
  return std::max(ChannelStart(), length - 1 - kThumbBreadth / 2 - 4);
}

int TTrackBar::ThumbCrossStart() const {
  return (m_tickStyle != tsNone && m_tickMarks != tmBottomRight) ? kTickRoom : 2;
}

int TTrackBar::ThumbCrossEndRoom() const {
  return (m_tickStyle != tsNone && m_tickMarks != tmTopLeft) ? kTickRoom : 2;
}

// On a bar 150 wide the channel runs from 9 to 140; with a range of 0 to 10, position 3 stands at
// 9 + int(0.3 * 131 + 0.5) = 48. The span is 64 bits wide because Max - Min can exceed an int.
int TTrackBar::PixelOf(int Position) const {
  const qint64 span = qint64(maximum()) - minimum();
  if (span <= 0) return ChannelStart();
  const double share = double(qint64(std::clamp(Position, minimum(), maximum())) - minimum()) / double(span);
  return ChannelStart() + int(share * (ChannelEnd() - ChannelStart()) + 0.5);
}

int TTrackBar::ValueAt(const QPoint& Pos) const {
  const int range = ChannelEnd() - ChannelStart();
  if (range <= 0) return minimum();
  const double share = double(Along(Pos) - ChannelStart()) / range;
  const double span = double(qint64(maximum()) - minimum());
  // The cast cuts towards zero, so half is added with the sign of the share to round to the
  // nearest. In the example of PixelOf(), pixel 48 gives 2.98 + 0.5, cut to 3. A pointer beyond
  // the channel is clamped to Min or Max.
  return int(std::clamp(qint64(minimum()) + qint64(share * span + (share >= 0 ? 0.5 : -0.5)), qint64(minimum()),
                        qint64(maximum())));
}

QRect TTrackBar::ThumbRect() const {
  const int along = PixelOf(value()) - kThumbBreadth / 2;
  const QRect r(along, ThumbCrossStart(), kThumbBreadth, ThumbLength());
  return Vertical() ? QRect(r.y(), r.x(), r.height(), r.width()) : r;
}

QList<int> TTrackBar::TickPositions() const {
  QList<int> ticks;
  if (m_tickStyle == tsNone) return ticks;
  ticks << minimum();
  if (m_tickStyle == tsAuto && m_frequency > 0) {
    // More marks than pixels along the channel would only draw a solid line, slowly;
    // beyond that, every so many of them stand for the rest.
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 pixels = std::max(1, ChannelEnd() - ChannelStart());
    qint64 step = m_frequency;
    // Rounding the factor up keeps the count within the pixels, and the step stays a multiple of
    // the frequency. For a span of 1000, frequency 1 and 131 pixels the factor is 1130 / 131 = 8,
    // which leaves a mark every 8 positions.
    if (span / step > pixels) step *= (span / step + pixels - 1) / pixels;
    // Stops short of Max, which is added below, so it is not listed twice. A 64-bit counter cannot
    // wrap when Max is near the int limit.
    for (qint64 p = qint64(minimum()) + step; p < maximum(); p += step) ticks << int(p);
  }
  if (maximum() != minimum()) ticks << maximum();
  return ticks;
}

void TTrackBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool vertical = Vertical();
  auto oriented = [vertical](const QRect& r) { return vertical ? QRect(r.y(), r.x(), r.height(), r.width()) : r; };

  const int cross = ThumbCrossStart();
  const int thumbLength = ThumbLength();
  const int centre = cross + thumbLength / 2;
  const QRect channel = oriented(QRect(ChannelStart() - 2, centre - 2, ChannelEnd() - ChannelStart() + 4, 4));
  look::DrawBevel(p, this, channel, QFrame::Panel, true, 2);

  p.setPen(palette().color(QPalette::WindowText));
  const bool before = m_tickMarks != tmBottomRight, after = m_tickMarks != tmTopLeft;
  for (int t : TickPositions()) {
    const int x = PixelOf(t);
    auto tick = [&](int from) {
      const QLine l = vertical ? QLine(from, x, from + kTickLength - 1, x) : QLine(x, from, x, from + kTickLength - 1);
      p.drawLine(l);
    };
    if (before) tick(cross - kTickRoom + 1);
    // With marks below and a thumb of 20, the thumb covers 2 to 21 across and the marks 24 to 26,
    // which fits the room ThumbLength() keeps free.
    if (after) tick(cross + thumbLength + 2);
  }

  if (m_sliderVisible) {
    QStyleOptionSlider thumb;
    thumb.initFrom(this);
    thumb.rect = ThumbRect();
    thumb.orientation = orientation();
    // With marks on one side only, the thumb points towards them.
    thumb.tickPosition = m_tickStyle == tsNone || m_tickMarks == tmBoth ? QSlider::NoTicks
                         : m_tickMarks == tmTopLeft                    ? QSlider::TicksAbove
                                                                       : QSlider::TicksBelow;
    thumb.state |= isSliderDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(look::PE_TrackBarThumb, &thumb, &p, this);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

void TTrackBar::keyPressEvent(QKeyEvent* Event) {
  // Held in 64 bits, so a step near the int limits cannot wrap before it is clamped.
  qint64 target = value();
  switch (Event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: target -= m_lineSize; break;
    case Qt::Key_Right:
    case Qt::Key_Down: target += m_lineSize; break;
    case Qt::Key_PageUp: target -= m_pageSize; break;
    case Qt::Key_PageDown: target += m_pageSize; break;
    case Qt::Key_Home: target = minimum(); break;
    case Qt::Key_End: target = maximum(); break;
    // Goes to QWidget past QSlider, so that QSlider's own key handling does not move the thumb.
    default: QWidget::keyPressEvent(Event); return;
  }
  setValue(int(std::clamp(target, qint64(minimum()), qint64(maximum()))));
  Event->accept();
}

void TTrackBar::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) return QWidget::mousePressEvent(Event);
  setFocus(Qt::MouseFocusReason);
  const QPoint pos = Event->position().toPoint();
  if (m_sliderVisible && ThumbRect().contains(pos)) {
    // Remembers where the thumb was gripped, so it does not jump under the pointer. Gripped at 51
    // with its centre at 48, the offset is 3, and a move to 61 is read as pixel 58.
    m_dragOffset = Along(pos) - PixelOf(value());
    setSliderDown(true);
  } else {
    // A click in the channel moves by one page towards the click, as on the desktop.
    const qint64 step = Along(pos) < PixelOf(value()) ? -m_pageSize : m_pageSize;
    setValue(int(std::clamp(value() + step, qint64(minimum()), qint64(maximum()))));
  }
  update();
  Event->accept();
}

void TTrackBar::mouseMoveEvent(QMouseEvent* Event) {
  // Without a grip on the thumb, as after a page step, moving the pointer changes nothing.
  if (!isSliderDown()) return;
  QPoint pos = Event->position().toPoint();
  if (Vertical())
    pos.ry() -= m_dragOffset;
  else
    pos.rx() -= m_dragOffset;
  setValue(ValueAt(pos));
  Event->accept();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* Event) {
  if (isSliderDown()) {
    setSliderDown(false);
    update();
  }
  Event->accept();
}
