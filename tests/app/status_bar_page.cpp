// The "TStatusBar" page: its check boxes change the status bar at once, and a bevel
// chosen in the combo box goes to the panels checked in the list at that moment.

#include "editors.h"
#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "ui.h"

#include <QAccessible>
#include <QSizeGrip>

namespace {

const QString kSimplePanelHint = "Определяет, может ли иметь StatusBar несколько панелей или одну";
const QString kSizeGripHint = "Определяет, можно ли изменять размер StatusBar'а в ходе работы программы";

TStatusBar* bar() { return Form1->StatusBar1; }

// The bevels of the three panels as letters: L lowered, N none, R raised.
QString bevels() {
  QString s;
  for (int i = 0; i < 3; ++i) s += QString("NLR")[bar()->Panels()[i]->Bevel()];
  return s;
}

// Ticks exactly the entries named in Checked ("02": entries 0 and 2), as a user does:
// a click on the entry, then Space.
void checkOnly(const QString& checked) {
  TCheckListBox* list = Form1->CheckListBoxSB1;
  for (int i = 0; i < list->Count(); ++i) {
    if (list->Checked(i) == checked.contains(QChar('0' + i))) continue;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    QTest::keyClick(list, Qt::Key_Space);
  }
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

}  // namespace

class StatusBarPageTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ui::OpenForm();
    ui::ShowPage(2);
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet3);
  }
  void cleanup() { ui::CloseForm(); }

  void startsMatchingTheBar() {
    ui::Screenshot(Form1, "status_bar_page");
    QCOMPARE(Form1->ComboBoxSB1->Text(), QString("Lowered"));
    for (int i = 0; i < 3; ++i) QVERIFY(Form1->CheckListBoxSB1->Checked(i));
    QVERIFY(!Form1->CheckBoxSB1->Checked());
    QVERIFY(Form1->CheckBoxSB2->Checked());
    QVERIFY(!Form1->CheckBox4->Checked());
    QCOMPARE(bevels(), QString("LLL"));
    QVERIFY(!bar()->SimplePanel());
    // Every label and editor lies inside its group box, and the list shows all three
    // entries whole, each as tall as its check mark needs.
    for (QGroupBox* box : {Form1->GroupBox3, Form1->GroupBox8})
      for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(box->rect().adjusted(2, box->fontMetrics().height(), -2, -2).contains(w->geometry()),
                 qPrintable(w->objectName()));
    // Captions show whole: the text ends inside the box, bar its last glyph's right bearing.
    for (TCheckBox* box : {Form1->CheckBoxSB1, Form1->CheckBoxSB2, Form1->CheckBox4}) {
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = box->text();
      const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
      QVERIFY2(text.left() + box->fontMetrics().horizontalAdvance(box->text()) <= box->width() + 1,
               qPrintable(box->text()));
    }
    TCheckListBox* list = Form1->CheckListBoxSB1;
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(2))));
    QStyleOptionButton indicator;
    indicator.initFrom(list);
    QVERIFY(list->visualItemRect(list->item(0)).height() >=
            list->style()->pixelMetric(QStyle::PM_IndicatorHeight, &indicator, list));
  }

  void checkBoxesChangeTheBarAtOnce() {
    QSizeGrip* grip = bar()->findChild<QSizeGrip*>();
    click(Form1->CheckBoxSB2);
    QVERIFY(!bar()->SizeGrip());
    QVERIFY(!grip->isVisible());
    click(Form1->CheckBoxSB2);
    QVERIFY(grip->isVisible());

    const QFont own = bar()->font();
    click(Form1->CheckBox4);
    QVERIFY(bar()->UseSystemFont());
    QVERIFY(bar()->font() != own);
    click(Form1->CheckBox4);
    QVERIFY(!bar()->UseSystemFont());
    QCOMPARE(bar()->font(), own);

    click(Form1->CheckBoxSB1);
    QVERIFY(bar()->SimplePanel());
    QCOMPARE(QAccessible::queryAccessibleInterface(bar())->childCount(), 1);
    click(Form1->CheckBoxSB1);
    QVERIFY(!bar()->SimplePanel());
    QCOMPARE(QAccessible::queryAccessibleInterface(bar())->childCount(), 3);
  }

  // The check box's hint went to panel 0 before the tick and is not delivered again, so
  // the single line stays empty, and the clock stays silent, until another hint comes.
  void singleLineWaitsForTheNextHint() {
    ui::PointAt(Form1->CheckBoxSB1);
    QCOMPARE(bar()->Panels()[0]->Text(), kSimplePanelHint);
    click(Form1->CheckBoxSB1);
    bar()->Panels()[2]->SetText("stale");
    ui::Idle(1200);
    QVERIFY(bar()->SimplePanel());
    QCOMPARE(bar()->SimpleText(), QString());
    QCOMPARE(bar()->Panels()[2]->Text(), QString("stale"));

    ui::PointAt(Form1->CheckBoxSB2);
    QCOMPARE(bar()->SimpleText(), kSizeGripHint);
    QCOMPARE(bar()->Panels()[0]->Text(), kSimplePanelHint);

    ui::PointAt(Form1->CheckBoxSB1);
    click(Form1->CheckBoxSB1);
    QVERIFY(!bar()->SimplePanel());
    QCOMPARE(bar()->Panels()[1]->Text(), QString("about:blank"));
    QTRY_VERIFY_WITH_TIMEOUT(bar()->Panels()[2]->Text() != "stale", 1500);
  }

  void bevelGoesToTheCheckedPanels_data() {
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("bevels");
    // Item 1 is "None" and item 2 "Raised": the items are not in the bevels' own order.
    QTest::newRow("all, None") << "012" << 1 << "NNN";
    QTest::newRow("all, Raised") << "012" << 2 << "RRR";
    QTest::newRow("only entry 1, Raised") << "1" << 2 << "LRL";
    QTest::newRow("entries 0 and 2, None") << "02" << 1 << "NLN";
    QTest::newRow("none checked, Raised") << "" << 2 << "LLL";
  }
  void bevelGoesToTheCheckedPanels() {
    QFETCH(QString, checked);
    QFETCH(int, item);
    QFETCH(QString, bevels);
    checkOnly(checked);
    QCOMPARE(::bevels(), QString("LLL"));  // ticking an entry changes nothing by itself
    ui::Pick(Form1->ComboBoxSB1, item);
    QCOMPARE(Form1->ComboBoxSB1->ItemIndex(), item);
    QCOMPARE(::bevels(), bevels);
  }

  void bevelReachesOnlyEntriesCheckedAtTheMomentOfChoice() {
    ui::Pick(Form1->ComboBoxSB1, 1);
    QCOMPARE(bevels(), QString("NNN"));
    checkOnly("1");
    ui::Pick(Form1->ComboBoxSB1, 2);
    QCOMPARE(bevels(), QString("NRN"));
    checkOnly("12");
    QCOMPARE(bevels(), QString("NRN"));
    ui::Pick(Form1->ComboBoxSB1, 0);
    QCOMPARE(bevels(), QString("NLL"));
  }

  void bevelChosenInSingleLineModeShowsWhenThePanelsReturn() {
    click(Form1->CheckBoxSB1);
    const QImage single = bar()->grab().toImage();
    ui::Pick(Form1->ComboBoxSB1, 2);
    QCOMPARE(bevels(), QString("RRR"));
    QCOMPARE(bar()->grab().toImage(), single);  // hidden panels do not show through
    click(Form1->CheckBoxSB1);
    // A raised edge is light at the panel's top-left corner.
    const QImage panels = bar()->grab().toImage();
    const QRect r = bar()->PanelRect(1);
    QVERIFY(panels.pixelColor(r.topLeft()).lightness() > panels.pixelColor(r.bottomRight()).lightness());
  }

  // With no item chosen (only code can do that) the handler reads no bevel: the table
  // refuses the index, the message says so and the panels keep theirs.
  void bevelHandlerWithNoItemChosenReportsTheIndex() {
    QStringList caught;
    Application->OnException = [&](const std::exception& e) { caught << QString::fromUtf8(e.what()); };
    Form1->ComboBoxSB1->SetItemIndex(-1);
    Fire(Form1->ComboBoxSB1->OnChange, Form1->ComboBoxSB1);
    Application->OnException = nullptr;
    QCOMPARE(caught, QStringList({"Table index -1 is out of range 0..2"}));
    QCOMPARE(bevels(), QString("LLL"));
  }

  void screenReaderReadsThePage() {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Form1->CheckBoxSB2);
    QCOMPARE(box->role(), QAccessible::CheckBox);
    QCOMPARE(box->text(QAccessible::Name), QString("SizeGrip"));
    QVERIFY(box->state().checked);
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(Form1->ComboBoxSB1);
    QCOMPARE(combo->role(), QAccessible::ComboBox);
    QCOMPARE(combo->text(QAccessible::Value), QString("Lowered"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form1->CheckListBoxSB1);
    QCOMPARE(list->childCount(), 3);
    QAccessibleInterface* entry = list->child(1);
    QCOMPARE(entry->text(QAccessible::Name), QString("1 - TStatusPanel"));
    QVERIFY(entry->state().checkable);
    QVERIFY(entry->state().checked);
    checkOnly("02");
    QVERIFY(!list->child(1)->state().checked);
  }
};

BARDEMO_TEST_MAIN(StatusBarPageTest)
#include "status_bar_page.moc"
