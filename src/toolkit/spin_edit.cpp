#include "toolkit/spin_edit.h"

#include "toolkit/events.h"

#include <QEvent>
#include <QLineEdit>

#include <limits>

TSpinEdit::TSpinEdit(QWidget* Parent) : QSpinBox(Parent) {
  setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setValue(0);
  setAccelerated(false);
  connect(this, &QSpinBox::valueChanged, this, [this] { Fire(OnChange, this); });
}

bool TSpinEdit::EditorEnabled() const { return !lineEdit()->isReadOnly(); }

void TSpinEdit::SetEditorEnabled(bool Value) {
  // Only the text is locked: the spin box itself stays writable, so that its buttons
  // and the arrow keys still step it.
  lineEdit()->setReadOnly(!Value);
}

bool TSpinEdit::event(QEvent* Event) {
  // Some styles give the number wide margins of their own, which leave a stored narrow
  // editor no room for three digits; the desktop's editor has none.
  if (Event->type() == QEvent::ChildPolished && lineEdit()) lineEdit()->setTextMargins(0, 0, 0, 0);
  return QSpinBox::event(Event);
}

void TSpinEdit::stepBy(int Steps) { QSpinBox::stepBy(Steps > 0 ? 1 : Steps < 0 ? -1 : 0); }
