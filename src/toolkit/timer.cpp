#include "toolkit/timer.h"

#include "toolkit/events.h"

#include <QTimer>

TTimer::TTimer(QObject* Owner) : QObject(Owner), m_timer(new QTimer(this)) {
  m_timer->setInterval(1000);
  // A coarse timer lets the system batch wake-ups; the clock needs no better.
  m_timer->setTimerType(Qt::CoarseTimer);
  connect(m_timer, &QTimer::timeout, this, [this] { Fire(OnTimer, this); });
  m_timer->start();
}

int TTimer::Interval() const { return m_timer->interval(); }
void TTimer::SetInterval(int Milliseconds) { m_timer->setInterval(Milliseconds); }
bool TTimer::Enabled() const { return m_timer->isActive(); }
void TTimer::SetEnabled(bool Value) {
  if (Value)
    m_timer->start();
  else
    m_timer->stop();
}
