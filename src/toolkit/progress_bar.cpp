#include "toolkit/progress_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>

namespace {

constexpr int kBlockGap = 2;

class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ProgressBarAccessible(TProgressBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
  TProgressBar* bar() const { return static_cast<TProgressBar*>(widget()); }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                            : QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(bar()->Position());
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return bar()->Position(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return bar()->Max(); }
  QVariant minimumValue() const override { return bar()->Min(); }
  QVariant minimumStepSize() const override { return 0; }
};

QAccessibleInterface* progressBarFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TProgressBar"))
    if (auto* bar = qobject_cast<TProgressBar*>(object)) return new ProgressBarAccessible(bar);
  return nullptr;
}

}  // namespace

TProgressBar::TProgressBar(QWidget* Parent) : QWidget(Parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(progressBarFactory), true);
  (void)factoryInstalled;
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
  const int position = std::clamp(Value, m_min, m_max);
  if (position != m_position) {
    m_position = position;
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent event(this, m_position);
      QAccessible::updateAccessibility(&event);
    }
  }
  // A step paints at once even when the position stays, so that a caller that holds
  // the event loop sees every step.
  if (Now)
    repaint();
  else
    update();
}

QRect TProgressBar::FilledRect() const {
  const QRect inner = Inner();
  const qint64 span = qint64(m_max) - m_min;
  if (span <= 0 || inner.isEmpty()) return QRect(inner.topLeft(), QSize(0, inner.height()));
  const int width = int((qint64(m_position) - m_min) * inner.width() / span);
  return QRect(inner.topLeft(), QSize(width, inner.height()));
}

void TProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionProgressBar groove;
  groove.initFrom(this);
  groove.minimum = m_min;
  groove.maximum = m_max;
  groove.progress = m_position;
  p.fillRect(rect(), palette().brush(QPalette::Window));
  style()->drawControl(QStyle::CE_ProgressBarGroove, &groove, &p, this);

  const QRect filled = FilledRect();
  if (filled.width() <= 0) return;
  const QBrush brush = palette().brush(QPalette::Highlight);
  if (m_smooth) {
    p.fillRect(filled, brush);
    return;
  }
  // Blocks of two thirds the bar's height, the last one cut where the filled part ends.
  const int block = std::max(2, filled.height() * 2 / 3);
  p.setClipRect(filled);
  for (int x = filled.left(); x <= filled.right(); x += block + kBlockGap)
    p.fillRect(x, filled.top(), block, filled.height(), brush);
}
