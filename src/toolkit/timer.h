/*
 * A repeating timer that starts on construction, one second by default, and raises OnTimer at each
 * tick.
 */
#pragma once

#include "toolkit/classes.h"

#include <QObject>

class QTimer;

class TTimer : public QObject {
  Q_OBJECT
 public:
  explicit TTimer(QObject* Owner = nullptr);

  int Interval() const;
  void SetInterval(int Milliseconds);
  bool Enabled() const;
  void SetEnabled(bool Value);

  TNotifyEvent OnTimer;

 private:
  QTimer* m_timer;
};
