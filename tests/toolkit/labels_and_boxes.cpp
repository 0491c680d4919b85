// Labels, group boxes, check boxes and check lists as laid out by stored positions: the
// group caption sits on the frame line, fixed labels keep their size but never cut their
// caption, and check marks fit their rows.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/std_ctrls.h"

namespace {

struct Fixture {
  TForm form;
  Fixture() {
    form.resize(300, 250);
    form.SetFont({.Name = "MS Sans Serif", .Height = -11});
  }
  void show() {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
};

}  // namespace

class LabelsAndBoxesTest : public QObject {
  Q_OBJECT
 private slots:
  void fixedLabelKeepsItsStoredSize() {
    Fixture f;
    auto* label = Create<TLabel>(&f.form, "Label", {.Left = 16, .Top = 24, .Width = 70, .Height = 21, .Caption = "Max"});
    QVERIFY(label->width() < 70);  // sized to its text while it sizes itself
    label->SetAutoSize(false);
    label->SetLayout(tlCenter);
    QCOMPARE(label->geometry(), QRect(16, 24, 70, 21));
    QVERIFY(label->alignment() & Qt::AlignVCenter);
  }

  void fixedLabelWidensRatherThanCutItsCaption() {
    Fixture f;
    auto* label = Create<TLabel>(&f.form, "Label", {.Left = 16, .Top = 24, .Width = 20, .Height = 21, .Caption = "Slider Visible"});
    label->SetAutoSize(false);
    // Measured when it is shown, as the desktop shows it.
    f.show();
    QCOMPARE(label->height(), 21);
    QCOMPARE(label->pos(), QPoint(16, 24));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance("Slider Visible"));
    label->SetCaption("Ab");
    QVERIFY(label->width() >= 20);
  }

  void groupCaptionSitsOnTheFrameLine() {
    Fixture f;
    auto* box = Create<TGroupBox>(&f.form, "Box", {.Left = 8, .Top = 7, .Width = 113, .Height = 100, .Caption = "TStatusBar "});
    auto* check = Create<TCheckBox>(box, "Check", {.Left = 8, .Top = 16, .Width = 97, .Height = 17, .Caption = "SimplePanel"});
    f.show();
    const QImage image = box->grab().toImage();
    const QColor face = image.pixelColor(box->width() / 2, box->height() / 2);
    const int line = box->fontMetrics().height() / 2;
    // The frame's top line crosses the box at half the caption's height, right of the
    // caption; below it, down to the check box, the face shows.
    const int x = box->width() - 10;
    QVERIFY(image.pixelColor(x, line) != face || image.pixelColor(x, line + 1) != face);
    for (int y = line + 3; y < check->y(); ++y) QCOMPARE(image.pixelColor(x, y), face);
  }

  void checkBoxCaptionFitsItsStoredWidth() {
    Fixture f;
    auto* check = Create<TCheckBox>(&f.form, "Check", {.Left = 8, .Top = 64, .Width = 97, .Height = 17, .Caption = "Use System font"});
    f.show();
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    const QRect text = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    QVERIFY(text.left() + check->fontMetrics().horizontalAdvance(check->text()) <= check->width() + 1);
  }

  void checkMarksFitTheirRows() {
    Fixture f;
    auto* list = Create<TCheckListBox>(&f.form, "List", {.Left = 24, .Top = 96, .Width = 121, .Height = 97});
    list->SetItemHeight(13);
    list->SetItems({"0 - TStatusPanel", "1 - TStatusPanel", "2 - TStatusPanel"});
    f.show();
    QStyleOptionButton option;
    option.initFrom(list);
    const int mark = list->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, list);
    for (int i = 0; i < list->Count(); ++i) QVERIFY(list->visualItemRect(list->item(i)).height() >= mark);
    QCOMPARE(list->ItemHeight(), 13);
  }

  // Only the user's tick raises OnClickCheck; filling, marking and resizing rows from
  // code raise nothing.
  void checkListRaisesOnlyForTheUsersTick() {
    Fixture f;
    auto* list = Create<TCheckListBox>(&f.form, "List", {.Left = 24, .Top = 96, .Width = 121, .Height = 97});
    int raised = 0;
    list->OnClickCheck = [&](TObject*) { ++raised; };
    list->SetItems({"a", "b", "c"});
    list->SetChecked(1, true);
    list->SetItemHeight(20);
    f.show();
    QCOMPARE(raised, 0);
    QCOMPARE(list->visualItemRect(list->item(2)).height(), 20);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(raised, 1);
    QVERIFY(list->Checked(1) && list->Checked(2));
  }
};

BARDEMO_TEST_MAIN(LabelsAndBoxesTest)
#include "labels_and_boxes.moc"
