#pragma once
// The cool bar: a container of bands, each holding one control.

#include "toolkit/classes.h"

#include <QWidget>

class TCoolBar : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TCoolBar(QWidget* Parent = nullptr);
};
