#include "toolkit/progress_bar.h"

#include "toolkit/accessibility.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kBlockGap = 2;

}  // namespace

TProgressBar::TProgressBar(QWidget* Parent) : QWidget(Parent) {
  // The bar paints every pixel of itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TProgressBar::SetMin(int Value) {
  m_min = Value;
  m_max = std::max(m_max, Value);
  Move(m_position, false);
  update();
}

void TProgressBar::SetMax(int Value) {
  m_max = Value;
  m_min = std::min(m_min, Value);
  Move(m_position, false);
  update();
}

void TProgressBar::SetPosition(int Value) { Move(Value, false); }

void TProgressBar::SetSmooth(bool Value) {
  if (m_smooth == Value) return;
  m_smooth = Value;
  update();
}

void TProgressBar::StepIt() {
  const qint64 next = qint64(m_position) + m_step;
  if (next > m_max)
    Move(m_min, true);
  else if (next < m_min)
    Move(m_max, true);
  else
    Move(int(next), true);
}

void TProgressBar::Move(int Value, bool Now) {
  const int before = Cut();
  const int position = std::clamp(Value, m_min, m_max);
  if (position != m_position) {
    m_position = position;
    Accessibility::NotifyValue(this, m_position);
  }
  if (!Now) {
    update();
    return;
  }
  // A step paints at once, so that a caller that holds the event loop sees every step:
  // the columns the fill's end moved over and, where it moved over none, the column at
  // its end. Whatever of the bar waits to be painted is painted with them.
  const int after = Cut();
  const int from = std::min(before, after), to = std::max(before, after);
  repaint(to > from ? QRect(from, 0, to - from, height()) : QRect(std::min(after, width() - 1), 0, 1, height()));
}

int TProgressBar::Cut() const {
  const QRect filled = FilledRect();
  return filled.width() > 0 ? filled.right() + 1 : 0;
}

QRect TProgressBar::FilledRect() const {
  const QRect inner = Inner();
  const qint64 span = qint64(m_max) - m_min;
  if (span <= 0 || inner.isEmpty()) return QRect(inner.topLeft(), QSize(0, inner.height()));
  const int width = int((qint64(m_position) - m_min) * inner.width() / span);
  return QRect(inner.topLeft(), QSize(width, inner.height()));
}

// The groove as the style draws it and, when Filled, the blocks or the band over the
// whole of the inside; a paint cuts the filled part out of it.
void TProgressBar::DrawPicture(QPainter& P, bool Filled) const {
  QStyleOptionProgressBar groove;
  groove.initFrom(this);
  // The picture serves every position, so the groove is drawn as for none in particular.
  groove.minimum = 0;
  groove.maximum = 100;
  groove.progress = 0;
  P.fillRect(rect(), palette().brush(QPalette::Window));
  style()->drawControl(QStyle::CE_ProgressBarGroove, &groove, &P, this);
  if (!Filled) return;
  const QRect inner = Inner();
  const QBrush brush = palette().brush(QPalette::Highlight);
  if (m_smooth) {
    P.fillRect(inner, brush);
    return;
  }
  // Blocks of two thirds the bar's height, the last one cut where the filled part ends.
  const int block = std::max(2, inner.height() * 2 / 3);
  P.setClipRect(inner);
  for (int x = inner.left(); x <= inner.right(); x += block + kBlockGap)
    P.fillRect(x, inner.top(), block, inner.height(), brush);
}

// The one place that decides whether the pictures still fit the bar: they are drawn
// again whenever anything the style draws them from differs.
const TProgressBar::TPictures& TProgressBar::Pictures() {
  // The window is looked up once: the bar may sit deep in the window's tree, and a long
  // process asks at every step.
  const QWidget* top = window();
  const QWindow* handle = top->windowHandle();
  const TPictureKey key{.Size = size(), .Ratio = handle ? handle->devicePixelRatio() : devicePixelRatioF(),
                        .Style = style(), .Palette = palette().cacheKey(), .Enabled = isEnabled(),
                        .Active = top->isActiveWindow(), .Smooth = m_smooth};
  if (m_pictures.Key == key) return m_pictures;
  m_pictures.Key = key;
  for (bool filled : {false, true}) {
    QPixmap& picture = filled ? m_pictures.Full : m_pictures.Empty;
    picture = QPixmap(size() * key.Ratio);
    if (picture.isNull()) continue;  // a bar of no size shows nothing
    picture.setDevicePixelRatio(key.Ratio);
    QPainter p(&picture);
    DrawPicture(p, filled);
  }
  return m_pictures;
}

void TProgressBar::paintEvent(QPaintEvent* Event) {
  const TPictures& pictures = Pictures();
  QPainter p(this);
  const int cut = Cut();
  const qreal ratio = pictures.Key.Ratio;
  // Only the part to paint is taken from the pictures: a step paints a column or two.
  const QRect dirty = Event->rect();
  auto copy = [&](const QPixmap& Picture, const QRect& Part) {
    const QRect r = Part & dirty;
    if (!r.isEmpty())
      p.drawPixmap(r, Picture, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
  };
  copy(pictures.Full, QRect(0, 0, cut, height()));
  copy(pictures.Empty, QRect(cut, 0, width() - cut, height()));
}
