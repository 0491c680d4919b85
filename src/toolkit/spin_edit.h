#pragma once
// The spin editor: a number within MinValue..MaxValue, stepped one unit at a time with
// its buttons or the Up and Down keys. A value set from code is clamped into the range
// first; whenever the shown value changes, by the user or by code, OnChange is raised.

#include "toolkit/classes.h"

#include <QSpinBox>

class TSpinEdit : public QSpinBox, public TControl {
  Q_OBJECT
 public:
  explicit TSpinEdit(QWidget* Parent = nullptr);

  int MinValue() const { return minimum(); }
  void SetMinValue(int Value) { setMinimum(Value); }
  int MaxValue() const { return maximum(); }
  void SetMaxValue(int Value) { setMaximum(Value); }
  int Value() const { return value(); }
  void SetValue(int Value) { setValue(Value); }
  // False: the number cannot be typed, only stepped.
  bool EditorEnabled() const;
  void SetEditorEnabled(bool Value);

  TNotifyEvent OnChange;

 protected:
  // Page keys and accelerated wheel turns would jump; every step is one unit.
  void stepBy(int Steps) override;
  bool event(QEvent* Event) override;
};
