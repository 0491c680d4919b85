// The "TCoolBar" page as a person uses it: its boxes change the cool bar at once, and
// "Apply" gives the checked bands the three band options.

#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

namespace {

TCoolBar* bar() { return Form1->CoolBar1; }
TCoolBand* band(int i) { return Form1->CoolBar1->Bands()[i]; }

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// Ticks or clears entry i of the band list by clicking its check mark.
void tickEntry(int i) {
  TCheckListBox* list = Form1->CheckListBoxCBnd1;
  list->setCurrentRow(i);
  QTest::keyClick(list->viewport(), Qt::Key_Space);
}

struct BandState {
  bool fixedSize, horizontalOnly, parentBitmap;
  bool operator==(const BandState&) const = default;
};
BandState state(int i) { return {band(i)->FixedSize(), band(i)->HorizontalOnly(), band(i)->ParentBitmap()}; }

}  // namespace

class CoolBarPageTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ui::OpenForm();
    QTest::mouseClick(Form1->PageControl1->tabBar(), Qt::LeftButton, {},
                      Form1->PageControl1->tabBar()->tabRect(0).center());
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
  }
  void cleanup() { ui::CloseForm(); }

  void pageAsStored() {
    QCOMPARE(Form1->ComboBox1->Text(), QString("None"));
    QCOMPARE(Form1->ComboBox1->ItemCount(), 3);
    QVERIFY(!Form1->ComboBox1->isEditable());
    QCOMPARE(Form1->GroupBox1->title(), QString(" TCoolBar "));
    QCOMPARE(Form1->GroupBox5->title(), QString(" TCoolBand "));
    QVERIFY(Form1->CheckBox3->Checked());
    QVERIFY(!Form1->CheckBox1->Checked() && !Form1->CheckBox2->Checked() && !Form1->CheckBox5->Checked());
    QCOMPARE(Form1->CheckListBoxCBnd1->Count(), bar()->Bands().Count());
    for (int i = 0; i < 3; ++i) QVERIFY(!Form1->CheckListBoxCBnd1->Checked(i));
    // Keyboard order through the page.
    const QList<QWidget*> chain = {Form1->ComboBox1, Form1->CheckBox1, Form1->CheckBox2, Form1->CheckBox3,
                                   Form1->CheckBox5, Form1->CheckBoxCBnd1, Form1->CheckBoxCBnd2,
                                   Form1->CheckBoxCBnd3, Form1->CheckListBoxCBnd1, Form1->ButtonCBnd1};
    chain[0]->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), chain[i]);
    }
    // Every control lies inside its group box, nothing cut off.
    for (QWidget* w : chain) QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->objectName()));
    ui::Screenshot(Form1, "coolbar-page");
  }

  void showTextHidesTheBandTexts() {
    TEdit* edit = Form1->Edit1;
    const int withText = edit->x();
    QVERIFY(withText > 60);
    click(Form1->CheckBox3);
    QVERIFY(!bar()->ShowText());
    QCOMPARE(edit->x(), 15);
    QCOMPARE(edit->width(), 632 - 15 - 4);
    click(Form1->CheckBox3);
    QCOMPARE(edit->x(), withText);
  }

  void verticalStandsTheBarAtTheLeft() {
    const QRect barTop = bar()->geometry();
    const QRect panelTop = Form1->Panel1->geometry();
    const QRect editTop = Form1->Edit1->geometry();
    click(Form1->CheckBox5);
    QVERIFY(bar()->Vertical());
    QCOMPARE(bar()->Align(), alLeft);
    const QRect v = bar()->geometry();
    QCOMPARE(v.left(), 0);
    QCOMPARE(v.bottom(), Form1->StatusBar1->y() - 1);
    QVERIFY(v.top() <= 4);
    QVERIFY(v.width() > 40 && v.width() < 316);
    // The columns fill the bar's width; the spacer and the page area take the rest.
    int columns = 0;
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(band(i)->y(), 0);
      QCOMPARE(band(i)->height(), v.height());
      columns += band(i)->width();
    }
    QCOMPARE(columns, v.width());
    QCOMPARE(Form1->Panel1->x(), v.width());
    QCOMPARE(Form1->Panel1->geometry().right(), 631);
    QVERIFY(static_cast<TToolBar*>(Form1->ToolBar1)->Vertical());
    QVERIFY(Form1->Edit1->isVisible() && Form1->Edit1->width() > 40);
    ui::Screenshot(Form1, "coolbar-vertical");

    click(Form1->CheckBox5);
    QCOMPARE(bar()->Align(), alTop);
    QCOMPARE(bar()->geometry(), barTop);
    QCOMPARE(Form1->Panel1->geometry(), panelTop);
    QCOMPARE(Form1->Edit1->geometry(), editTop);
    QVERIFY(!static_cast<TToolBar*>(Form1->ToolBar1)->Vertical());
  }

  void fixedOrderBoxSetsTheBar() {
    click(Form1->CheckBox2);
    QVERIFY(bar()->FixedOrder());
    click(Form1->CheckBox2);
    QVERIFY(!bar()->FixedOrder());
  }

  void applyTouchesOnlyTheCheckedBands_data() {
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QList<bool>>("boxes");  // FixedSize, HorizontalOnly, ParentBitmap
    QTest::newRow("no entry") << QList<int>{} << QList<bool>{true, true, false};
    QTest::newRow("entry 1, boxes clear") << QList<int>{1} << QList<bool>{false, false, false};
    QTest::newRow("entries 0 and 2, all boxes") << QList<int>{0, 2} << QList<bool>{true, true, true};
    QTest::newRow("all entries, mixed") << QList<int>{0, 1, 2} << QList<bool>{true, false, true};
  }
  void applyTouchesOnlyTheCheckedBands() {
    QFETCH(QList<int>, entries);
    QFETCH(QList<bool>, boxes);
    const BandState stored{false, false, true};
    for (int i : entries) tickEntry(i);
    TCheckBox* boxWidgets[] = {Form1->CheckBoxCBnd1, Form1->CheckBoxCBnd2, Form1->CheckBoxCBnd3};
    for (int b = 0; b < 3; ++b)
      if (boxes[b]) click(boxWidgets[b]);
    // The boxes alone change no band.
    for (int i = 0; i < 3; ++i) QCOMPARE(state(i), stored);
    click(Form1->ButtonCBnd1);
    const BandState applied{boxes[0], boxes[1], boxes[2]};
    for (int i = 0; i < 3; ++i) QCOMPARE(state(i), entries.contains(i) ? applied : stored);
    // The page keeps its state, and a second press gives the same bands.
    for (int i = 0; i < 3; ++i) QCOMPARE(Form1->CheckListBoxCBnd1->Checked(i), entries.contains(i));
    for (int b = 0; b < 3; ++b) QCOMPARE(boxWidgets[b]->Checked(), boxes[b]);
    click(Form1->ButtonCBnd1);
    for (int i = 0; i < 3; ++i) QCOMPARE(state(i), entries.contains(i) ? applied : stored);
  }

  // HorizontalOnly on band 2 hides the address edit only while the bar is vertical.
  void horizontalOnlyHidesTheBandWhileVertical() {
    tickEntry(2);
    click(Form1->CheckBoxCBnd2);
    click(Form1->CheckBoxCBnd3);  // keep ParentBitmap as stored
    click(Form1->ButtonCBnd1);
    QVERIFY(band(2)->HorizontalOnly());
    QVERIFY(Form1->Edit1->isVisible());
    click(Form1->CheckBox5);
    QVERIFY(!band(2)->isVisible());
    QVERIFY(!Form1->Edit1->isVisible());
    QVERIFY(band(0)->isVisible() && band(1)->isVisible());
    click(Form1->CheckBox5);
    QVERIFY(band(2)->isVisible());
    QVERIFY(Form1->Edit1->isVisible());
    QCOMPARE(bar()->height(), 82);
  }
};

BARDEMO_TEST_MAIN(CoolBarPageTest)
#include "cool_bar_page.moc"
