// The "TTrackBar" page: the editors are loaded from the demo track bar each time the page
// is shown, write to it at once, and follow its slider.

#include "editors.h"
#include "form.h"
#include "main_form.h"
#include "shown.h"
#include "test_main.h"
#include "toolkit/page_control.h"
#include "toolkit/spin_edit.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/track_bar.h"
#include "ui.h"

#include <QAccessible>

namespace {

TTrackBar* bar() { return Form1->TrackBar1; }

// The editors run in the order Frequency, LineSize, Max, Min, PageSize, Position, ThumbLength.
// Tests rely on these places, for example mid(2, 2) for Max and Min, so barValues() must keep the
// same order.
QList<int> spinValues() {
  QList<int> values;
  for (TSpinEdit* e : {Form1->SpinEdit1, Form1->SpinEdit2, Form1->SpinEdit3, Form1->SpinEdit4, Form1->SpinEdit5,
                       Form1->SpinEdit6, Form1->SpinEdit7})
    values << e->Value();
  return values;
}

// The four lists stand for Orientation, SliderVisible, TickMarks and TickStyle, in that order.
QStringList comboTexts() {
  QStringList texts;
  for (TComboBox* c : {Form1->ComboBox2, Form1->ComboBox3, Form1->ComboBox4, Form1->ComboBox5}) texts << c->Text();
  return texts;
}

// The track bar's own values, in the editors' order.
QList<int> barValues() {
  return {bar()->Frequency(), bar()->LineSize(), bar()->Max(), bar()->Min(),
          bar()->PageSize(), bar()->Position(), bar()->ThumbLength()};
}

// Grabs the thumb at its centre and moves it at constant height. PixelOf() is used as an x
// coordinate, so this works for a horizontal bar only.
void dragTo(int position) {
  const QPoint thumb = bar()->ThumbRect().center();
  QTest::mousePress(bar(), Qt::LeftButton, {}, thumb);
  QTest::mouseMove(bar(), QPoint(bar()->PixelOf(position), thumb.y()));
  QTest::mouseRelease(bar(), Qt::LeftButton, {}, QPoint(bar()->PixelOf(position), thumb.y()));
}

}  // namespace

// The form is opened before and closed after each test, so tests may leave the bar and the editors
// in any state.
class TrackBarPageTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ui::OpenForm();
    // Pages count from 0, so 3 is the track bar page. Showing it is what loads the editors, and
    // every test starts from those loaded values.
    ui::ShowPage(3);
  }
  void cleanup() { ui::CloseForm(); }

  void firstShowLoadsTheEditorsAndLeavesTheBar() {
    ui::Screenshot(Form1, "track_bar_page");
    QCOMPARE(spinValues(), QList<int>({5, 1, 50, 0, 5, 0, 20}));
    QCOMPARE(comboTexts(), QStringList({"trHorizontal", "True", "tmBottomRight", "tsAuto"}));
    // Filling the editors must not change the bar through their own write-back, so the bar is read
    // as well and has to hold the same seven values.
    QCOMPARE(barValues(), QList<int>({5, 1, 50, 0, 5, 0, 20}));
    QCOMPARE(bar()->Orientation(), trHorizontal);
    QVERIFY(bar()->SliderVisible());
    QCOMPARE(bar()->TickMarks(), tmBottomRight);
    QCOMPARE(bar()->TickStyle(), tsAuto);
    QCOMPARE(bar()->geometry(), QRect(376, 96, 145, 41));
    // Every row lies inside the group box, its label level with its editor.
    for (QWidget* w : Form1->GroupBox6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(Form1->GroupBox6->rect().adjusted(2, Form1->GroupBox6->fontMetrics().height(), -2, -2).contains(w->geometry()),
               qPrintable(w->objectName()));
    QCOMPARE(Form1->Label13->pos(), QPoint(16, 160));
    QCOMPARE(Form1->Label13->height(), 21);
    QCOMPARE(Form1->Label13->Layout(), tlCenter);
    // Each caption shows whole, and no label runs into an editor.
    for (TLabel* label : Form1->GroupBox6->findChildren<TLabel*>()) {
      // sizeHint() is the width the whole caption needs; a narrower label would cut it off.
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
      for (QWidget* w : Form1->GroupBox6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<TLabel*>(w))
          QVERIFY2(!label->geometry().intersects(w->geometry()), qPrintable(label->objectName() + " " + w->objectName()));
    }
  }

  void tabOrderRunsAsStored() {
    QStringList order;
    QWidget* w = Form1->SpinEdit2;
    w->setFocus();
    // Seven spin edits and four combo boxes make eleven stops. The walk starts at SpinEdit2, and
    // SpinEdit1 comes last in the order.
    for (int i = 0; i < 11; ++i) {
      // The name is taken from the control that ControlOf() finds for the focused widget, not from
      // the focused widget itself.
      order << ControlOf(QApplication::focusWidget())->Widget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEdit5", "SpinEdit6", "SpinEdit7",
                                 "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "SpinEdit1"}));
  }

  void sliderAndPositionEditorFollowEachOther() {
    dragTo(20);
    QCOMPARE(bar()->Position(), 20);
    QCOMPARE(Form1->SpinEdit6->Value(), 20);
    // One step up writes 21 to the bar at once, which shows the way from editor to bar after the
    // drag showed the way from bar to editor.
    ui::ClickSpinButton(Form1->SpinEdit6, true);
    QCOMPARE(bar()->Position(), 21);
    ui::StepTo(Form1->SpinEdit6, 30);
    QCOMPARE(bar()->Position(), 30);
    // The editor takes no typed digits: it only steps.
    QTest::keyClicks(Form1->SpinEdit6, "7");
    QCOMPARE(Form1->SpinEdit6->Value(), 30);
  }

  void keysMoveByLineAndPageSize() {
    bar()->setFocus();
    // Right adds LineSize, 0 + 1 = 1, and Page Down then adds PageSize, 1 + 5 = 6.
    QTest::keyClick(bar(), Qt::Key_Right);
    QCOMPARE(Form1->SpinEdit6->Value(), 1);
    QTest::keyClick(bar(), Qt::Key_PageDown);
    QCOMPARE(Form1->SpinEdit6->Value(), 6);
    // A line size of 0 is accepted and makes the arrow keys do nothing, so the slider stays at 6.
    ui::StepTo(Form1->SpinEdit2, 0);
    QCOMPARE(bar()->LineSize(), 0);
    bar()->setFocus();
    QTest::keyClick(bar(), Qt::Key_Right);
    QCOMPARE(bar()->Position(), 6);
    // With a page size of 10, Page Up from 6 would reach -4; the slider stops at Min, which is 0.
    ui::StepTo(Form1->SpinEdit5, 10);
    bar()->setFocus();
    QTest::keyClick(bar(), Qt::Key_PageUp);
    QCOMPARE(bar()->Position(), 0);
    QCOMPARE(Form1->SpinEdit6->Value(), 0);
  }

  void rangeCascadesBringThePositionEditorAlong() {
    ui::StepTo(Form1->SpinEdit6, 30);
    // The slider stands at 30, so a Max of 29 is the first value that pushes it. The position
    // editor has to follow although nobody touched it.
    ui::Step(Form1->SpinEdit3, -21);  // Max 50 down to 29
    QCOMPARE(bar()->Max(), 29);
    QCOMPARE(bar()->Position(), 29);
    QCOMPARE(Form1->SpinEdit6->Value(), 29);
    ui::StepTo(Form1->SpinEdit6, 10);
    // Min passes the slider at 10 and takes it along to 12, and again the editor follows.
    ui::StepTo(Form1->SpinEdit4, 12);  // Min up past the slider
    QCOMPARE(bar()->Position(), 12);
    QCOMPARE(Form1->SpinEdit6->Value(), 12);
  }

  void positionEditorAboveMaxLeavesTheSliderAtMax() {
    // The editor itself is not limited by Max. It keeps 55 while the bar stops at 50, and the two
    // differ until the page is shown again.
    ui::StepTo(Form1->SpinEdit6, 55);
    QCOMPARE(bar()->Position(), 50);
    QCOMPARE(Form1->SpinEdit6->Value(), 55);
    // Coming back to the page shows what the track bar took.
    ui::ShowPage(2);
    ui::ShowPage(3);
    QCOMPARE(Form1->SpinEdit6->Value(), 50);
  }

  void minAboveMaxKeepsTheBarConsistent() {
    // Max 10 and Position 8 are set first, so that a Min of 15 has to move both of them.
    ui::StepTo(Form1->SpinEdit3, 10);
    ui::StepTo(Form1->SpinEdit6, 8);
    ui::StepTo(Form1->SpinEdit4, 15);  // Min above Max takes Max along
    QCOMPARE(bar()->Min(), 15);
    QCOMPARE(bar()->Max(), 15);
    QCOMPARE(bar()->Position(), 15);
    // A range of a single value has one mark, at 15, and PixelOf() must still give a usable place
    // for it.
    QCOMPARE(shown::Ticks(bar()), QList<int>({bar()->PixelOf(15)}));
    QVERIFY(shown::Thumb(bar()));
    // With Min equal to Max nothing moves the slider, and drawing copes.
    dragTo(20);
    bar()->setFocus();
    QTest::keyClick(bar(), Qt::Key_End);
    QCOMPARE(bar()->Position(), 15);
    QCOMPARE(bar()->TickPositions(), QList<int>({15}));
    ui::ShowPage(2);
    ui::ShowPage(3);
    // mid(2, 2) takes the Max and Min editors out of the seven values.
    QCOMPARE(spinValues().mid(2, 2), QList<int>({15, 15}));
    QCOMPARE(Form1->SpinEdit6->Value(), 15);
  }

  void tickStylesAndFrequencyShowOnTheBar() {
    // A frequency of 5 over 0 to 50 gives eleven marks, both ends included.
    QCOMPARE(bar()->TickPositions(), QList<int>({0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    // The picture with automatic marks is kept: it must differ once the marks are gone and match
    // exactly when they return.
    const QImage autoTicks = bar()->grab().toImage();
    ui::Pick(Form1->ComboBox5, 0);
    QCOMPARE(bar()->TickStyle(), tsNone);
    QVERIFY(bar()->TickPositions().isEmpty());
    QVERIFY(bar()->grab().toImage() != autoTicks);
    // The rows are tsNone, tsAuto and tsManual. The manual style starts with the marks at both
    // ends only.
    ui::Pick(Form1->ComboBox5, 2);
    QCOMPARE(bar()->TickPositions(), QList<int>({0, 50}));
    ui::Pick(Form1->ComboBox5, 1);
    QCOMPARE(bar()->grab().toImage(), autoTicks);
    ui::StepTo(Form1->SpinEdit1, 10);
    QCOMPARE(bar()->TickPositions(), QList<int>({0, 10, 20, 30, 40, 50}));
    // A frequency of 0 has no step to walk by; the marks at Min and Max remain.
    ui::StepTo(Form1->SpinEdit1, 0);
    QCOMPARE(bar()->TickPositions(), QList<int>({0, 50}));
    QCOMPARE(shown::Ticks(bar()), QList<int>({bar()->PixelOf(0), bar()->PixelOf(50)}));
  }

  void tickSidesSliderAndThumbChangeTheLook() {
    const int thumbTop = bar()->ThumbRect().top();
    ui::Pick(Form1->ComboBox4, 1);  // tmTopLeft: the marks go above, the thumb moves down
    QCOMPARE(bar()->TickMarks(), tmTopLeft);
    QVERIFY(bar()->ThumbRect().top() > thumbTop);
    ui::Pick(Form1->ComboBox4, 2);
    QCOMPARE(bar()->TickMarks(), tmBoth);

    // Taken with the slider visible, so that hiding it must change the picture and showing it
    // again must restore every pixel.
    const QImage withSlider = bar()->grab().toImage();
    ui::Pick(Form1->ComboBox3, 0);
    QVERIFY(!bar()->SliderVisible());
    QVERIFY(bar()->grab().toImage() != withSlider);
    ui::Pick(Form1->ComboBox3, 1);
    QCOMPARE(bar()->grab().toImage(), withSlider);

    ui::StepTo(Form1->SpinEdit7, 12);
    // On a horizontal bar the thumb length is measured across the bar, so it is the height of the
    // thumb.
    QCOMPARE(bar()->ThumbRect().height(), 12);
    // A thumb longer than the bar is broad is drawn, and reported, as long as fits.
    ui::StepTo(Form1->SpinEdit7, 60);
    // The bar is 41 pixels high, so the 60 asked for cannot fit. The property reports the
    // shortened length.
    QVERIFY(bar()->ThumbLength() < 41);
    QVERIFY(bar()->rect().contains(bar()->ThumbRect()));
    ui::ShowPage(2);
    ui::ShowPage(3);
    // Showing the page again loads the length the bar really uses, so editor and bar agree.
    QCOMPARE(Form1->SpinEdit7->Value(), bar()->ThumbLength());
  }

  void verticalTurnsTheBar() {
    ui::Pick(Form1->ComboBox2, 1);
    QCOMPARE(bar()->Orientation(), trVertical);
    // Turning swaps width and height, 145 by 41 to 41 by 145, while the top left corner stays
    // where it was.
    QCOMPARE(bar()->geometry(), QRect(376, 96, 41, 145));
    QVERIFY(Form1->TabSheet4->rect().contains(bar()->geometry()));
    ui::Screenshot(Form1->TabSheet4, "track_bar_page_vertical");
    // Min stands at the top; Down moves towards Max.
    bar()->setFocus();
    QTest::keyClick(bar(), Qt::Key_Down);
    QCOMPARE(Form1->SpinEdit6->Value(), 1);
    // For a vertical bar PixelOf() gives a y coordinate. One step may move the thumb by very
    // little, so one pixel of slack is allowed.
    QVERIFY(bar()->ThumbRect().center().y() > bar()->PixelOf(0) - 1);
    ui::Pick(Form1->ComboBox2, 0);
    QCOMPARE(bar()->geometry(), QRect(376, 96, 145, 41));
  }

  // Typed text that names no item never reaches the track bar; the last choice returns.
  void typedTextChoosesOnlyItems_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("style");
    QTest::newRow("an item") << "tsManual" << "tsManual" << int(tsManual);
    QTest::newRow("an item in other case") << "TSNONE" << "tsNone" << int(tsNone);
    QTest::newRow("no item") << "tsDotted" << "tsAuto" << int(tsAuto);
    QTest::newRow("empty") << "" << "tsAuto" << int(tsAuto);
  }
  void typedTextChoosesOnlyItems() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, style);
    ui::Type(Form1->ComboBox5, typed);
    // For the two rows that name no item this is still tsAuto, the style the bar had before
    // anything was typed.
    QCOMPARE(int(bar()->TickStyle()), style);
    QCOMPARE(Form1->ComboBox5->Text(), shown);
    QVERIFY(Form1->ComboBox5->ItemIndex() >= 0);
    // An editable QComboBox by default adds entered text to its list. The count of 3 shows that
    // this one does not.
    QCOMPARE(Form1->ComboBox5->count(), 3);
  }

  void leavingTheFieldWithUnknownTextRestoresTheChoice() {
    TComboBox* combo = Form1->ComboBox2;
    combo->setFocus();
    // Selecting everything first makes the typed word replace the old text instead of joining it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "sideways");
    // While the unknown word stands in the field no item is chosen. Leaving the field, here by
    // Tab, is what brings the last choice back.
    QCOMPARE(combo->ItemIndex(), -1);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
    QCOMPARE(combo->Text(), QString("trHorizontal"));
    QCOMPARE(bar()->Orientation(), trHorizontal);
  }

  void screenReaderReadsEditorsAndBar() {
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(Form1->SpinEdit3);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QCOMPARE(spin->valueInterface()->currentValue().toInt(), 50);
    QCOMPARE(spin->text(QAccessible::Name), QString("Max"));
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(Form1->ComboBox4);
    QCOMPARE(combo->role(), QAccessible::ComboBox);
    QCOMPARE(combo->text(QAccessible::Value), QString("tmBottomRight"));
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(bar());
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->valueInterface()->maximumValue().toInt(), 50);
    dragTo(20);
    // The interface was fetched before the drag, so this checks that it reads the live position
    // and not a stored copy.
    QCOMPARE(slider->valueInterface()->currentValue().toInt(), 20);
  }
};

BARDEMO_TEST_MAIN(TrackBarPageTest)
#include "track_bar_page.moc"
