// The bars fitting the window as it changes: a band always as high as its tool bar
// needs, the grip only where a band can be dragged, and a window that cannot shrink
// into overlapping bars.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QTabBar>

namespace {

TCoolBand* band(int i) { return Form1->CoolBar1->Bands()[i]; }

void tick(TCheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  QVERIFY(box->Checked());
}

// Every shown button of the bar lies whole inside the band that holds it, and the
// bands tile the bar: nothing is hidden behind another band.
void checkBarsWhole() {
  TCoolBar* bar = Form1->CoolBar1;
  int area = 0;
  for (int b = 0; b < bar->Bands().Count(); ++b) {
    area += band(b)->width() * band(b)->height();
    QWidget* control = band(b)->Control()->Widget();
    QVERIFY2(band(b)->rect().contains(control->geometry()), qPrintable(control->objectName()));
    if (auto* tools = dynamic_cast<TToolBar*>(band(b)->Control()))
      for (int i = 0; i < tools->ButtonCount(); ++i) {
        TToolButton* button = tools->Buttons(i);
        if (button->isHidden()) continue;
        QVERIFY2(band(b)->rect().contains(QRect(button->mapTo(band(b), QPoint(0, 0)), button->size())),
                 qPrintable(button->objectName()));
      }
  }
  QCOMPARE(area, bar->width() * bar->height());
  QCOMPARE(Form1->Bevel1->y(), bar->height());
}

}  // namespace

class BarFittingTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { ui::OpenForm(); }
  void cleanup() { ui::CloseForm(); }

  // Captions and wrapping on, then the window narrowed and widened again: the demo
  // tool bar's band grows and shrinks with its rows, and the window's layout follows.
  void wrappedRowsStayInTheirBand() {
    ui::ShowPage(1);
    tick(Form1->CheckBoxTB4);
    tick(Form1->CheckBoxTB5);
    TToolBar* tools = Form1->ToolBar2;
    const int oneRow = band(1)->height();
    QCOMPARE(tools->RowCount(), 1);
    checkBarsWhole();
    int rows = 1;
    for (int width : {400, 300, 632}) {
      Form1->resize(width, Form1->height());
      QCoreApplication::processEvents();
      QVERIFY2(width == 632 ? tools->RowCount() == 1 : tools->RowCount() > rows, qPrintable(QString::number(width)));
      rows = tools->RowCount();
      QCOMPARE(band(1)->height(), tools->height() + 4);
      checkBarsWhole();
      if (width == 400) ui::Screenshot(Form1, "coolbar-wrapped-after-resize");
    }
    QCOMPARE(band(1)->height(), oneRow);
  }

  // Shrunk as far as it goes, the window keeps the cool bar, the tab row and the
  // status bar whole, one below the other, also when the bar wraps into more rows.
  void leastWindowKeepsTheBarsWhole_data() {
    QTest::addColumn<bool>("wrapping");
    QTest::newRow("stored bars") << false;
    QTest::newRow("captions wrapping") << true;
  }
  void leastWindowKeepsTheBarsWhole() {
    QFETCH(bool, wrapping);
    if (wrapping) {
      ui::ShowPage(1);
      tick(Form1->CheckBoxTB4);
      tick(Form1->CheckBoxTB5);
    }
    Form1->resize(100, 80);
    QCoreApplication::processEvents();
    QVERIFY(Form1->width() > 100 && Form1->height() > 80);
    checkBarsWhole();
    QTabBar* tabs = Form1->PageControl1->tabBar();
    const QRect tabRow(tabs->mapTo(Form1, QPoint(0, 0)), tabs->size());
    QCOMPARE(tabRow.height(), 25);
    QVERIFY(tabRow.top() >= Form1->CoolBar1->geometry().bottom());
    QVERIFY(tabRow.bottom() < Form1->StatusBar1->y());
    QVERIFY(QRect(QPoint(0, 0), Form1->size()).contains(tabRow));
    QCOMPARE(Form1->StatusBar1->geometry(), QRect(0, Form1->height() - 19, Form1->width(), 19));
    ui::Screenshot(Form1, wrapping ? "least-window-wrapped" : "least-window");
  }

  // Found by the monkey: with all bands in one row, their pictures shown and the
  // window at its least width, showing the band texts again lengthened the address
  // edit's band while the window kept its width, so the last band lay past the bar's
  // end, out of sight.
  void bandTextsShownAgainWidenTheLeastWindow() {
    TCoolBar* bar = Form1->CoolBar1;
    auto dragIntoFirstRow = [bar](TCoolBand* b, int x) {
      QTest::mousePress(b, Qt::LeftButton, {}, b->GripRect().center());
      for (const QPoint& p : {QPoint(6, 40), QPoint(x, 20), QPoint(x, 12)}) QTest::mouseMove(b, b->mapFrom(bar, p));
      QTest::mouseRelease(b, Qt::LeftButton, {}, b->mapFrom(bar, QPoint(x, 12)));
    };
    TCoolBand* edit = band(2);
    TCoolBand* tools = band(1);
    dragIntoFirstRow(edit, 200);
    dragIntoFirstRow(tools, 400);
    QCOMPARE(bar->RowCount(), 1);
    ui::ShowPage(0);
    tick(Form1->CheckBox1);
    QTest::mouseClick(Form1->CheckBox3, Qt::LeftButton, {}, QPoint(6, Form1->CheckBox3->height() / 2));
    QVERIFY(!bar->ShowText());
    Form1->resize(100, 80);
    QCoreApplication::processEvents();
    const int least = Form1->width();
    tick(Form1->CheckBox3);
    QCoreApplication::processEvents();
    QVERIFY(Form1->width() > least);
    checkBarsWhole();
    QVERIFY(Form1->Edit1->width() > 0);
  }
};

BARDEMO_TEST_MAIN(BarFittingTest)
#include "bar_fitting.moc"
