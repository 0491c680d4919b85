#pragma once
// Driving the page editors as a person does: a pick from a combo box's list, steps of
// a spin editor with its buttons or keys, text typed into an editable combo box.

#include <QString>

class QComboBox;
class QSpinBox;

namespace ui {

// Opens the combo box's list with a click and clicks the item Index.
void Pick(QComboBox* Combo, int Index);
// Types Text into an editable combo box, replacing its text, and confirms it with Enter.
void Type(QComboBox* Combo, const QString& Text);
// Steps a spin editor Times times (down when negative) with the Up and Down keys.
void Step(QSpinBox* Spin, int Times);
// Steps a spin editor to Value with the keys.
void StepTo(QSpinBox* Spin, int Value);
// Clicks a spin editor's up or down button once.
void ClickSpinButton(QSpinBox* Spin, bool Up);

}  // namespace ui
