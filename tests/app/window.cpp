// The main window as a person meets it: caption, layout when resized, the status bar
// fed with hints and the clock, page switching by tabs, keys and the small track bar.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/sysutils.h"
#include "toolkit/track_bar.h"
#include "ui.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QToolTip>

namespace {

// QString decodes a plain literal as UTF-8, so this source has to stay saved in UTF-8 or the
// comparison with the title fails.
const QString kTitle = "TCoolBar/TToolBar/TStatusBar - демонстрационная программа";
const QString kTrackBarHint = "Пример использования TrackBar'а в программе (переключает странички)";

// Panel 0 takes the hints, panel 1 shows "about:blank" and panel 2 shows the clock.
QString panel(int i) { return Form1->StatusBar1->Panels()[i]->Text(); }

// Counts the runs of a sheet's show handler, keeping the handler itself.
struct ShowCounter {
  int count = 0;
  // The new handler holds a pointer to this counter and is never taken off again. The counter must
  // therefore stay in place, uncopied, for as long as the sheet can still be shown. A log that is
  // passed in has to live as long.
  explicit ShowCounter(TTabSheet* sheet, QStringList* log = nullptr) {
    // The old handler is copied before OnShow is overwritten; read later, it would be the counting
    // handler calling itself.
    TNotifyEvent original = sheet->OnShow;
    sheet->OnShow = [this, original, sheet, log](TObject* s) {
      ++count;
      // The caption is logged before the sheet's own handler runs, so the log keeps the order in
      // which the events arrived.
      if (log) *log << sheet->Caption();
      // A sheet may have no handler of its own, and then only the count changes.
      if (original) original(s);
    };
  }
};

// The point is in the tab bar's coordinates, so it must be sent to the tab bar and not to the page
// control.
QPoint tabCentre(int index) { return Form1->PageControl1->tabBar()->tabRect(index).center(); }

}  // namespace

// Each test gets a form of its own, opened in init() and closed in cleanup(), so replaced handlers
// and switched pages do not reach the next test.
class WindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { ui::OpenForm(); }
  void cleanup() { ui::CloseForm(); }

  void opensAsStored() {
    QCOMPARE(Form1->windowTitle(), kTitle);
    QCOMPARE(Form1->size(), QSize(632, 424));
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet2);
    QCOMPARE(Form1->PageControl1->tabBar()->tabText(1), QString("TToolBar"));
    // The small track bar counts pages from 0: position 1 belongs to TabSheet2, the page that is
    // active at the start.
    QCOMPARE(Form1->TrackBar2->Position(), 1);
    QCOMPARE(panel(1), QString("about:blank"));
    // The clock has not ticked yet, so its panel is still empty right after opening.
    QCOMPARE(panel(2), QString());
    const QStringList tabs = {"TCoolBar", "TToolBar", "TStatusBar", "TTrackBar", "TProgressBar"};
    for (int i = 0; i < tabs.size(); ++i) {
      QCOMPARE(Form1->PageControl1->tabBar()->tabText(i), tabs[i]);
      QCOMPARE(Form1->PageControl1->tabBar()->tabRect(i).height(), 25);
    }
    // QFontInfo tells which font is really in use, not which one was asked for. The pixel sizes
    // checked in these tests depend on it.
    QCOMPARE(QFontInfo(Form1->PageControl1->font()).family(), QString("Liberation Sans"));
    QCOMPARE(Form1->PageControl1->font().pixelSize(), 11);
    // The tabs leave the right part of the row free for the page switcher.
    QVERIFY(Form1->PageControl1->tabBar()->tabRect(4).right() < Form1->TrackBar2->x());
    ui::Screenshot(Form1, "start");
  }

  void captionIsTheTitleBeforeTheFirstShow() {
    // The form that init() opened is already visible, so it is closed and a new one is created
    // without being shown.
    ui::CloseForm();
    Application->CreateForm(Form1);
    QCOMPARE(Form1->windowTitle(), kTitle);
    QVERIFY(!Form1->isVisible());
  }

  void layoutFollowsTheWindowSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("stored") << QSize(632, 424);
    QTest::newRow("enlarged") << QSize(900, 640);
    QTest::newRow("shrunk") << QSize(300, 150);
    // The window stops at its least size, where the bars stay whole.
    QTest::newRow("shrunk to nothing") << QSize(1, 1);
  }
  void layoutFollowsTheWindowSize() {
    QFETCH(QSize, size);
    Form1->resize(size);
    // The window does not go below its minimum size, so the expected size is raised to it: for 1
    // by 1 exactly the minimum is expected.
    size = size.expandedTo(Form1->minimumSize());
    QCOMPARE(Form1->size(), size);
    // The height of the cool bar is read and not assumed, as the rest of the layout is stacked
    // below it.
    const int barHeight = Form1->CoolBar1->height();
    QCOMPARE(Form1->CoolBar1->geometry(), QRect(0, 0, size.width(), barHeight));
    QCOMPARE(Form1->Bevel1->geometry(), QRect(0, barHeight, size.width(), 4));
    QCOMPARE(Form1->StatusBar1->geometry(), QRect(0, size.height() - 19, size.width(), 19));
    // With the stored size of 632 by 424 and a cool bar of 82, top is 82 + 4 = 86. The panel then
    // gets 424 - 19 - 86 = 319 pixels, which the next test checks as fixed numbers.
    const int top = barHeight + 4;
    QCOMPARE(Form1->Panel1->geometry(), QRect(0, top, size.width(), std::max(0, size.height() - 19 - top)));
    // The frame takes two pixels on each side; the page control fills what is inside.
    const QRect inside = Form1->Panel1->contentsRect();
    // In a very low window the inside of the frame could come out with a negative size;
    // expandedTo() holds the expected size at 0.
    QCOMPARE(Form1->Panel3->geometry(), QRect(inside.topLeft(), inside.size().expandedTo(QSize(0, 0))));
    QCOMPARE(Form1->PageControl1->geometry(), Form1->Panel3->rect());
    // The page switcher keeps its place for every window size; it does not move with the right
    // edge.
    QCOMPARE(Form1->TrackBar2->geometry(), QRect(365, -1, 65, 27));
  }

  void storedLayoutLeavesThePageAreaItsRoom() {
    QCOMPARE(Form1->Panel1->geometry(), QRect(0, 86, 632, 319));
    // The frame takes two pixels on each side, so 632 by 319 becomes 628 by 315.
    QCOMPARE(Form1->PageControl1->size(), QSize(628, 315));
  }

  void layoutFollowsTheTopBarsHeight() {
    // An auto-sized bar keeps the height of its rows; this pins the height itself.
    Form1->CoolBar1->SetAutoSize(false);
    Form1->CoolBar1->SetHeight(120);
    QCOMPARE(Form1->Bevel1->y(), 120);
    // The bevel keeps its 4 pixels below the bar, so the panel starts at 124 and has 281 pixels
    // left above the status bar.
    QCOMPARE(Form1->Panel1->geometry(), QRect(0, 124, 632, 424 - 19 - 124));
  }

  void hintUnderThePointerGoesToPanel0AndTheTooltip() {
    ui::PointAt(Form1->TrackBar2);
    QCOMPARE(panel(0), kTrackBarHint);
    // The panel is filled at once, but a tooltip appears only after a delay, so this check waits
    // for up to three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), kTrackBarHint, 3000);
    // Over the tabs, which have no hint, panel 0 empties.
    ui::PointAt(Form1->PageControl1->tabBar(), tabCentre(0));
    QCOMPARE(panel(0), QString());
  }

  void hintIsDeliveredOnlyWhenItChanges() {
    ui::PointAt(Form1->TrackBar2);
    QCOMPARE(panel(0), kTrackBarHint);
    // The same hint is not delivered again: the single line entered now stays empty.
    Form1->StatusBar1->SetSimplePanel(true);
    // The pointer moves but stays on the same control, so the hint does not change.
    ui::PointAt(Form1->TrackBar2, QPoint(5, 5));
    QCOMPARE(Form1->StatusBar1->SimpleText(), QString());
    // Over the tabs the hint turns empty. Coming back is then a change, so the hint is delivered
    // again, this time to the single line.
    ui::PointAt(Form1->PageControl1->tabBar(), tabCentre(0));
    ui::PointAt(Form1->TrackBar2);
    QCOMPARE(Form1->StatusBar1->SimpleText(), kTrackBarHint);
    // Panel 0 kept the last hint delivered while the panels showed.
    QCOMPARE(panel(0), kTrackBarHint);
  }

  void clockWritesPanel2OnlyWhilePanelsShow() {
    QTRY_VERIFY_WITH_TIMEOUT(!panel(2).isEmpty(), 2500);
    // The clock ticks once a second: what it shows may lag the time read here by a tick.
    const TDateTime now = Time();
    // Three times are accepted, now and one and two seconds earlier, because the second may change
    // between the last tick and this reading.
    const QStringList recent = {TimeToStr(now), TimeToStr(now.addSecs(-1)), TimeToStr(now.addSecs(-2))};
    QVERIFY2(recent.contains(panel(2)), qPrintable(panel(2) + " at " + recent.first()));
    // The hour may have one or two digits and an AM or PM may follow, so both 12-hour and 24-hour
    // formats pass.
    QVERIFY2(QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d( [AP]M)?$").match(panel(2)).hasMatch(), qPrintable(panel(2)));

    Form1->StatusBar1->SetSimplePanel(true);
    // The marker text would be overwritten by any tick that still wrote to the panel.
    Form1->StatusBar1->Panels()[2]->SetText("stale");
    // The wait is longer than the one second between ticks, so at least one tick falls into it.
    ui::Idle(1200);
    QCOMPARE(panel(2), QString("stale"));
    Form1->StatusBar1->SetSimplePanel(false);
    QTRY_VERIFY_WITH_TIMEOUT(panel(2) != "stale", 1500);
  }

  void tabClickShowsThePageAndMovesTheThumb() {
    // Sheet names count from 1 and tab indexes from 0: TabSheet5 is tab 4.
    ShowCounter shows4(Form1->TabSheet4), shows5(Form1->TabSheet5);
    QTest::mouseClick(Form1->PageControl1->tabBar(), Qt::LeftButton, {}, tabCentre(4));
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet5);
    QCOMPARE(Form1->TrackBar2->Position(), 4);
    QCOMPARE(shows5.count, 1);
    // A click goes straight to its page. The page in between is not shown, unlike when the thumb
    // is dragged across it.
    QCOMPARE(shows4.count, 0);
    // A click on the tab already shown changes nothing.
    QTest::mouseClick(Form1->PageControl1->tabBar(), Qt::LeftButton, {}, tabCentre(4));
    QCOMPARE(shows5.count, 1);
    QCOMPARE(Form1->TrackBar2->Position(), 4);
  }

  void pageControlRaisesShowBeforeChange() {
    QStringList log;
    ShowCounter shows4(Form1->TabSheet4, &log);
    // The test's handler replaces the form's own, so it has to pass the event on; otherwise the
    // thumb would no longer follow the page.
    Form1->PageControl1->OnChange = [&](TObject* s) {
      log << "change";
      Form1->PageControl1Change(s);
    };
    QTest::mouseClick(Form1->PageControl1->tabBar(), Qt::LeftButton, {}, tabCentre(3));
    QCOMPARE(log, QStringList({"TTrackBar", "change"}));
    // Showing a sheet from code raises its show event only.
    Form1->TabSheet1->Show();
    Form1->TabSheet4->Show();
    // TabSheet4 adds its caption again but no "change" follows, and TabSheet1 leaves no trace
    // because it has no counter.
    QCOMPARE(log, QStringList({"TTrackBar", "change", "TTrackBar"}));
    // Without a change event the thumb is not moved, so it still stands where the tab click put
    // it.
    QCOMPARE(Form1->TrackBar2->Position(), 3);
  }

  void draggingTheThumbShowsEveryPageOnTheWay() {
    QStringList log;
    ShowCounter shows3(Form1->TabSheet3, &log), shows4(Form1->TabSheet4, &log), shows5(Form1->TabSheet5, &log);
    TTrackBar* bar = Form1->TrackBar2;
    const int y = bar->ThumbRect().center().y();
    // The press is made at position 1, where the thumb stands when the form opens.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->PixelOf(1), y));
    // The first move stays on page 1 and shows nothing new; the other three show pages 2, 3 and 4,
    // one entry each in the log.
    for (int p = 1; p <= 4; ++p) {
      QTest::mouseMove(bar, QPoint(bar->PixelOf(p), y));
      QCOMPARE(Form1->PageControl1->ActivePageIndex(), p);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->PixelOf(4), y));
    QCOMPARE(log, QStringList({"TStatusBar", "TTrackBar", "TProgressBar"}));
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet5);
  }

  void trackBarKeysSwitchPages_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");
    QTest::newRow("Home") << 2 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 2 << int(Qt::Key_End) << 4;
    QTest::newRow("Right") << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("Down") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << 3;
    QTest::newRow("Left") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Page Up") << 2 << int(Qt::Key_PageUp) << 1;
    // At either end the key has no further page to go to, so position and page both stay. Arrow
    // keys do not wrap round, unlike Ctrl+Tab.
    QTest::newRow("Right at the end") << 4 << int(Qt::Key_Right) << 4;
    QTest::newRow("Left at the start") << 0 << int(Qt::Key_Left) << 0;
  }
  void trackBarKeysSwitchPages() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, page);
    // Setting the position from code switches the page too, which gives each row its starting
    // page.
    Form1->TrackBar2->SetPosition(start);
    QCOMPARE(Form1->PageControl1->ActivePageIndex(), start);
    Form1->TrackBar2->setFocus();
    QTest::keyClick(Form1->TrackBar2, Qt::Key(key));
    QCOMPARE(Form1->TrackBar2->Position(), page);
    QCOMPARE(Form1->PageControl1->ActivePageIndex(), page);
  }

  void ctrlTabMovesThroughThePages() {
    ShowCounter shows4(Form1->TabSheet4);
    Form1->TabSheet3->Show();
    QCOMPARE(Form1->TrackBar2->Position(), 1);  // shown from code: the thumb stays
    // Show() has left the thumb one page behind, so it is brought level with the page before the
    // keys are tried.
    Form1->TrackBar2->SetPosition(2);
    Form1->PageControl1->tabBar()->setFocus();
    QTest::keyClick(Form1->PageControl1->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet4);
    QCOMPARE(Form1->TrackBar2->Position(), 3);
    QCOMPARE(shows4.count, 1);
    // Shift+Tab reaches a widget as Key_Backtab, so the test has to send that key and not Tab with
    // Shift.
    QTest::keyClick(Form1->PageControl1->tabBar(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet3);
    QCOMPARE(Form1->TrackBar2->Position(), 2);
  }

  void ctrlTabSwitchesPagesFromEveryKindOfControl_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("check box") << 1 << "CheckBoxTB1";
    QTest::newRow("push button") << 1 << "ButtonTBtn1";
    QTest::newRow("check list") << 1 << "CheckListBoxTBtn1";
    QTest::newRow("pick-only combo box") << 1 << "ComboBoxTBtn1";
    QTest::newRow("pick-only combo box of the first page") << 0 << "ComboBox1";
    QTest::newRow("spin edit") << 3 << "SpinEdit2";
    QTest::newRow("editable combo box") << 3 << "ComboBox2";
    QTest::newRow("track bar") << 3 << "TrackBar1";
    // An empty name stands for the tab row, which the test takes from the page control instead of
    // looking it up by name.
    QTest::newRow("the tab row") << 2 << "";
    QTest::newRow("the last page, round to the first") << 4 << "ButtonStepIt";
  }
  void ctrlTabSwitchesPagesFromEveryKindOfControl() {
    QFETCH(int, page);
    QFETCH(QString, control);
    ui::ShowPage(page);
    QWidget* start = control.isEmpty() ? Form1->PageControl1->tabBar() : Form1->findChild<QWidget*>(control);
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    // The pages form a ring: from page 4 the next is (4 + 1) % 5 = 0.
    const int next = (page + 1) % Form1->PageControl1->PageCount();
    // The key goes to the widget that really has the focus, which for a compound control can be an
    // inner part of it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Form1->PageControl1->ActivePageIndex(), next);
    QCOMPARE(Form1->TrackBar2->Position(), next);
    // The focus goes with the page, and the keys go on from there.
    QWidget* focus = QApplication::focusWidget();
    // After the switch the focus must not stay on a control of the hidden page, or the way back by
    // keys would be lost.
    QVERIFY(focus == Form1->PageControl1->tabBar() || Form1->PageControl1->ActivePage()->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form1->PageControl1->ActivePageIndex(), page);
    QCOMPARE(Form1->TrackBar2->Position(), page);
  }

  void ctrlTabFromAnOpenListClosesItChoosingNothing() {
    ui::ShowPage(2);
    TComboBox* bevel = Form1->ComboBoxSB1;
    bevel->setFocus();
    QTRY_VERIFY(bevel->hasFocus());
    bevel->showPopup();
    QAbstractItemView* list = bevel->view();
    QTRY_VERIFY(list->isVisible());
    // Down only moves the highlight to row 1 in the open list; nothing is chosen until the user
    // confirms.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    // While the list is open it receives the keys, so the shortcut has to work from there, closing
    // the list and still moving from page 2 to page 3.
    QTest::keyClick(list, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(Form1->PageControl1->ActivePageIndex(), 3);
    QCOMPARE(Form1->TrackBar2->Position(), 3);
    // The highlighted "None" was not chosen: the panels keep their lowered bevels.
    QCOMPARE(bevel->Text(), QString("Lowered"));
    for (int i = 0; i < 3; ++i) QCOMPARE(Form1->StatusBar1->Panels()[i]->Bevel(), pbLowered);
  }

  void screenReaderReadsTheShell() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
    QCOMPARE(window->text(QAccessible::Name), kTitle);

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form1->StatusBar1);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->childCount(), 3);
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QString("about:blank"));
    QCOMPARE(bar->child(1)->role(), QAccessible::StaticText);
    Form1->StatusBar1->Panels()[0]->SetText("x");
    // The interface was fetched before the text changed, so it must read the panel anew each time.
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QString("x"));

    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(Form1->TrackBar2);
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(slider->valueInterface()->minimumValue().toInt(), 0);
    // The range of 0 to 4 matches the five pages.
    QCOMPARE(slider->valueInterface()->maximumValue().toInt(), 4);
    // The hint doubles as the description a screen reader can speak.
    QCOMPARE(slider->text(QAccessible::Description), kTrackBarHint);

    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(Form1->PageControl1->tabBar());
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QCOMPARE(tabs->child(1)->text(QAccessible::Name), QString("TToolBar"));
    QVERIFY(tabs->child(1)->state().selected);
    QVERIFY(!tabs->child(0)->state().selected);
    // Pressing a tab through the accessibility interface has to have the same effect as a mouse
    // click: the page changes and the thumb follows.
    tabs->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet4);
    QCOMPARE(Form1->TrackBar2->Position(), 3);
  }
};

BARDEMO_TEST_MAIN(WindowTest)
#include "window.moc"
