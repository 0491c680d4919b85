// The bars fitting the window as it changes: a band always as high as its tool bar
// needs, the grip only where a band can be dragged, and a window that cannot shrink
// into overlapping bars.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/look.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QScopeGuard>
#include <QTabBar>

namespace {

TCoolBand* band(int i) { return Form1->CoolBar1->Bands()[i]; }

void tick(TCheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  QVERIFY(box->Checked());
}

// Every button of the bars lies whole inside the band that holds it, or is in its bar's
// chevron, which then lies whole there; and the shown bands tile the bar: nothing is
// hidden behind another band.
void checkBarsWhole() {
  TCoolBar* bar = Form1->CoolBar1;
  int area = 0;
  auto inBand = [](TCoolBand* b, QWidget* w) { return b->rect().contains(QRect(w->mapTo(b, QPoint(0, 0)), w->size())); };
  for (int b = 0; b < bar->Bands().Count(); ++b) {
    if (!band(b)->Shown()) continue;
    area += band(b)->width() * band(b)->height();
    QWidget* control = band(b)->Control()->Widget();
    QVERIFY2(band(b)->rect().contains(control->geometry()), qPrintable(control->objectName()));
    if (auto* tools = dynamic_cast<TToolBar*>(band(b)->Control()))
      for (int i = 0; i < tools->ButtonCount(); ++i) {
        TToolButton* button = tools->Buttons(i);
        if (tools->InChevron(button)) {
          QVERIFY2(!button->isVisible() && tools->Chevron() && inBand(band(b), tools->Chevron()),
                   qPrintable(button->objectName()));
          continue;
        }
        QVERIFY2(button->isVisible() && inBand(band(b), button), qPrintable(button->objectName()));
      }
  }
  QCOMPARE(area, bar->width() * bar->height());
  if (!bar->Vertical()) QCOMPARE(Form1->Bevel1->y(), bar->height());
}

// The band of the demo tool bar dragged into the first row, 50 px from its start: the
// menu tool bar's band keeps room for its chevron alone.
void squeezeMenuBand() {
  TCoolBar* bar = Form1->CoolBar1;
  TCoolBand* b = band(1);
  QTest::mousePress(b, Qt::LeftButton, {}, b->GripRect().center());
  for (const QPoint& p : {QPoint(50, 40), QPoint(50, 10)}) QTest::mouseMove(b, b->mapFrom(bar, p));
  QTest::mouseRelease(b, Qt::LeftButton, {}, b->mapFrom(bar, QPoint(50, 10)));
  QCOMPARE(bar->RowOf(band(1)), 0);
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

  // The bars in their harder states, in every style: upright with and without
  // captions, upright in the least window, wrapping in the least window, and the menu
  // band squeezed to its chevron, turned upright and back (found by the monkey: a part
  // of "Файл" showed and no chevron). Each state is saved to screenshots/bars/.
  void hardStatesInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("state");
    for (const char* style : kStyles)
      for (const char* state : {"upright", "upright-captions", "upright-least", "wrapped-least", "squeezed-turned"})
        QTest::addRow("%s, %s", style, state) << QString(style) << QString(state);
  }
  void hardStatesInEveryStyle() {
    QFETCH(QString, style);
    QFETCH(QString, state);
    ui::CloseForm();
    QVERIFY(UseStyle(style));
    auto restore = qScopeGuard([] { UseStyle("Fusion"); });
    ui::OpenForm();
    if (state.contains("captions") || state.startsWith("wrapped")) {
      ui::ShowPage(1);
      tick(Form1->CheckBoxTB4);
      if (state.startsWith("wrapped")) tick(Form1->CheckBoxTB5);
    }
    if (state == "squeezed-turned") squeezeMenuBand();
    ui::ShowPage(0);
    if (state.startsWith("upright") || state == "squeezed-turned") tick(Form1->CheckBox5);
    if (state == "squeezed-turned") QTest::mouseClick(Form1->CheckBox5, Qt::LeftButton, {}, QPoint(6, 8));
    if (state.endsWith("least")) Form1->resize(1, 1);
    QCoreApplication::processEvents();
    checkBarsWhole();
    if (state == "squeezed-turned") {
      QVERIFY(Form1->ToolBar1->Chevron());
      QVERIFY(!Form1->ToolButton101->isVisible());
    }
    if (state == "upright-least") QVERIFY(Form1->ToolBar2->Chevron());
    const QString scale = Form1->devicePixelRatio() > 1 ? "-2x" : "";
    ui::Screenshot(Form1, "bars/" + style + scale + "-" + state);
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
