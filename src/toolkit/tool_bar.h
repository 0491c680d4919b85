#pragma once
// The tool bar and its buttons.

#include "toolkit/classes.h"

#include <QWidget>

class TToolBar : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TToolBar(QWidget* Parent = nullptr);

  // Set by a vertical cool bar: the buttons then stand top to bottom, and sizeHint()
  // gives the size of that layout.
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool Value);

 private:
  bool m_vertical = false;
};
