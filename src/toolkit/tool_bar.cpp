#include "toolkit/tool_bar.h"

TToolBar::TToolBar(QWidget* Parent) : QWidget(Parent) {}

void TToolBar::SetVertical(bool Value) {
  m_vertical = Value;
  updateGeometry();
}
