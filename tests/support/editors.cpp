/*
 * Drives combo boxes and spin boxes with synthesized mouse and key events, so the widgets' own
 * handlers run as they would for a person. Waits for a list to open or close end after two seconds
 * with a warning, not a test failure. StepTo reduces a target value to a signed count for Step.
 */
#include "editors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

namespace ui {

void Pick(QComboBox* Combo, int Index) {
  // Eight pixels in from the right edge lies on the drop-down arrow; in an editable box a click
  // further left would only place the cursor. A box of 97 by 21 is clicked at (89, 10).
  QTest::mouseClick(Combo, Qt::LeftButton, {}, QPoint(Combo->width() - 8, Combo->height() / 2));
  QAbstractItemView* view = Combo->view();
  if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) {
    qWarning("the list of %s did not open", qPrintable(Combo->objectName()));
    return;
  }
  // visualRect answers in viewport coordinates, which is why the clicks go to the viewport and not
  // to the view.
  const QRect item = view->visualRect(Combo->model()->index(Index, 0));
  QTest::mouseMove(view->viewport(), item.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  // A list opened by a press ignores releases for a double-click time.
  for (int attempt = 0; attempt < 3 && view->isVisible(); ++attempt) {
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  }
  if (!QTest::qWaitFor([view] { return !view->isVisible(); }, 2000)) qWarning("the list did not close");
}

void Type(QComboBox* Combo, const QString& Text) {
  Combo->setFocus();
  QLineEdit* edit = Combo->lineEdit();
  edit->selectAll();
  // Needed for an empty Text, where keyClicks sends nothing and the old text would stay.
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, Text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void Step(QSpinBox* Spin, int Times) {
  Spin->setFocus();
  for (int i = 0; i < std::abs(Times); ++i) QTest::keyClick(Spin, Times > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// The difference is a number of presses, so it fits a single step of 1: from 5 to 2 it is -3,
// three presses of Down.
void StepTo(QSpinBox* Spin, int Value) { Step(Spin, Value - Spin->value()); }

void ClickSpinButton(QSpinBox* Spin, bool Up) {
  QStyleOptionSpinBox option;
  option.initFrom(Spin);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
  // Both directions count as enabled whatever the value, as the option serves only to find the
  // button's rectangle.
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  option.buttonSymbols = Spin->buttonSymbols();
  option.frame = Spin->hasFrame();
  const QRect button = Spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                     Up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, Spin);
  QTest::mouseClick(Spin, Qt::LeftButton, {}, button.center());
}

}  // namespace ui
