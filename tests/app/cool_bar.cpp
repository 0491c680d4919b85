// The cool bar at the top of the window as a person works it: three bands with their
// grips, dragged along their rows and across them, the window following the bar's
// height, and the address edit feeding status panel 1.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/look.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "repaint.h"
#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleHints>

namespace {

TCoolBand* band(int i) { return Form1->CoolBar1->Bands()[i]; }
QString panel1() { return Form1->StatusBar1->Panels()[1]->Text(); }

// Drags a band by its grip to points given in the bar's coordinates, as a person does:
// press on the grip, move in steps, release.
void drag(TCoolBand* b, const QList<QPoint>& path) {
  TCoolBar* bar = b->CoolBar();
  const QPoint grip = b->GripRect().center();
  QTest::mousePress(b, Qt::LeftButton, {}, grip);
  for (const QPoint& p : path) QTest::mouseMove(b, b->mapFrom(bar, p));
  QTest::mouseRelease(b, Qt::LeftButton, {}, b->mapFrom(bar, path.isEmpty() ? b->mapTo(bar, grip) : path.back()));
}

// The bands in the order the bar shows them, named by their controls.
QStringList order() {
  QStringList out;
  for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i) {
    QString name = band(i)->Control()->Widget()->objectName();
    if (i > 0 && band(i)->Break()) out << "|";
    out << name;
  }
  return out;
}

}  // namespace

class CoolBarTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { ui::OpenForm(); }
  void cleanup() {
    ui::CloseForm();
    if (StyleName() != "Fusion") UseStyle("Fusion");
  }

  void startsWithThreeRows() {
    TCoolBar* bar = Form1->CoolBar1;
    QCOMPARE(bar->geometry(), QRect(0, 0, 632, 82));
    QCOMPARE(bar->RowCount(), 3);
    QCOMPARE(order(), QStringList({"ToolBar1", "|", "ToolBar2", "|", "Edit1"}));
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(band(i)->x(), 0);
      QCOMPARE(band(i)->width(), 632);
    }
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));
    QVERIFY(Form1->Edit1->isVisible());
    QCOMPARE(Form1->Bevel1->y(), 82);
    QCOMPARE(Form1->Panel1->y(), 86);
    ui::Screenshot(bar, "coolbar-start");
  }

  // Band 2 with the address edit dragged up by its grip into the first row, dropped
  // at x 200: the first row then holds the menu tool bar and the edit, side by side.
  void dragMovesABandIntoAnotherRow() {
    TCoolBar* bar = Form1->CoolBar1;
    drag(band(2), {{6, 65}, {6, 50}, {60, 40}, {120, 30}, {200, 12}});
    QCOMPARE(order(), QStringList({"ToolBar1", "Edit1", "|", "ToolBar2"}));
    QCOMPARE(bar->RowCount(), 2);
    // The edit's band starts where it was dropped, and the menu tool bar gives it the room.
    QCOMPARE(band(1)->geometry(), QRect(194, 0, 632 - 194, 27));
    QCOMPARE(band(0)->geometry(), QRect(0, 0, 194, 27));
    QVERIFY(band(1)->geometry().contains(Form1->Edit1->geometry().translated(band(1)->pos())));
    QCOMPARE(Form1->Edit1->parentWidget(), band(1));
    // The window follows the lower bar.
    QCOMPARE(bar->height(), 27 + 30);
    QCOMPARE(Form1->Bevel1->y(), 57);
    QCOMPARE(Form1->Panel1->geometry(), QRect(0, 61, 632, 424 - 19 - 61));
    ui::Screenshot(bar, "coolbar-band2-in-row0");

    // Dragged below the bar it makes a new last row.
    drag(band(1), {{200, 40}, {200, 70}});
    QCOMPARE(order(), QStringList({"ToolBar1", "|", "ToolBar2", "|", "Edit1"}));
    QCOMPARE(bar->height(), 82);
    QCOMPARE(Form1->Panel1->y(), 86);
    // And above it, a new first row.
    drag(band(2), {{6, 50}, {6, 20}, {6, -5}});
    QCOMPARE(order(), QStringList({"Edit1", "|", "ToolBar1", "|", "ToolBar2"}));
    QCOMPARE(band(0)->Text(), QString("Статусная строка"));
    QCOMPARE(Form1->Edit1->mapTo(bar, QPoint(0, 0)).y(), 2);
  }

  void dragAlongARowResizesTheBandAndItsNeighbour() {
    drag(band(2), {{6, 50}, {6, 30}, {300, 12}});
    QCOMPARE(order(), QStringList({"ToolBar1", "Edit1", "|", "ToolBar2"}));
    QCOMPARE(band(1)->x(), 294);
    // To the left: the edit's band grows, the tool bar's shrinks; the row stays full.
    drag(band(1), {{250, 12}, {150, 12}, {100, 14}});
    QCOMPARE(band(0)->width(), 94);
    QCOMPARE(band(1)->geometry(), QRect(94, 0, 632 - 94, 27));
    QCOMPARE(band(0)->Width(), 94);
    QCOMPARE(Form1->ToolBar1->width(), 94 - 15 - 4);
    // However far it goes, each band keeps its grip and some room for its control.
    drag(band(1), {{-400, 12}});
    QCOMPARE(band(0)->width(), 15 + 24 + 4);
    drag(band(1), {{5000, 12}});
    QCOMPARE(band(1)->x() + band(1)->width(), 632);
    QVERIFY(Form1->Edit1->width() >= 24);
    // The first band of a row starts where the row starts.
    drag(band(0), {{300, 12}});
    QCOMPARE(band(0)->x(), 0);
  }

  void fixedSizeStopsResizingOnly() {
    drag(band(2), {{6, 50}, {6, 30}, {300, 12}});
    band(1)->SetFixedSize(true);
    drag(band(1), {{150, 12}});
    QCOMPARE(band(1)->x(), 294);
    // It still moves to another row.
    drag(band(1), {{300, 40}, {300, 70}});
    QCOMPARE(order(), QStringList({"ToolBar1", "|", "ToolBar2", "|", "Edit1"}));
  }

  void fixedOrderStopsMovingOnly() {
    drag(band(2), {{6, 50}, {6, 30}, {300, 12}});
    Form1->CoolBar1->SetFixedOrder(true);
    for (int i = 0; i < 3; ++i) {
      drag(band(i), {{100, -20}, {100, 40}, {100, 90}, {100, 200}});
      QCOMPARE(order(), QStringList({"ToolBar1", "Edit1", "|", "ToolBar2"}));
    }
    // Resizing along the row still works.
    drag(band(1), {{200, 12}});
    QCOMPARE(band(1)->x(), 194);
  }

  // A band dragged across the rows makes the bar gain and lose rows, and the page area
  // below moves with what it showed instead of being painted again. After every move the
  // window shows exactly what painting it afresh shows: nothing stale, nothing shifted.
  void movedPageAreaShowsWhatAFreshPaintShows_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("windowHeight");  // 0: as the window opens
    QTest::addColumn<bool>("vertical");
    for (const char* style : kStyles) {
      QTest::addRow("%s, tool bar page", style) << style << 1 << 0 << false;
      QTest::addRow("%s, cool bar page", style) << style << 0 << 0 << false;
      QTest::addRow("%s, progress bar page, taller window", style) << style << 4 << 520 << false;
      QTest::addRow("%s, upright bar", style) << style << 0 << 0 << true;
    }
  }
  void movedPageAreaShowsWhatAFreshPaintShows() {
    QFETCH(QString, style);
    QFETCH(int, page);
    QFETCH(int, windowHeight);
    QFETCH(bool, vertical);
    // The repaint code differs by style: rounded frames, gradients, grips drawn or not.
    ui::CloseForm();
    QVERIFY2(UseStyle(style), "the style is installed by scripts/install-deps");
    ui::OpenForm();
    // A caret that blinks between the two pictures would differ.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    auto restore = qScopeGuard([flash] { QGuiApplication::styleHints()->setCursorFlashTime(flash); });
    if (windowHeight) Form1->resize(Form1->width(), windowHeight);
    ui::ShowPage(page);
    QCOMPARE(repaint::Stale(Form1), QString());

    TCoolBar* bar = Form1->CoolBar1;
    if (vertical) {
      QTest::mouseClick(Form1->CheckBox5, Qt::LeftButton);
      QVERIFY(bar->Vertical());
      QCOMPARE(repaint::Stale(Form1), QString());
    }
    TCoolBand* address = band(2);
    QTest::mousePress(address, Qt::LeftButton, {}, address->GripRect().center());
    // Into the first row, then down a row and back, then above the first row and back;
    // in an upright bar into the first column, then out to the right and back.
    QList<QPoint> path{{6, 45}, {150, 20}, {300, 12}};
    for (int i = 0; i < 12; ++i) path << QPoint(300 + 8 * i, (i / 2) % 2 ? 70 : 12);
    path << QPoint(100, -5) << QPoint(100, 12) << QPoint(120, -5) << QPoint(200, 40);
    if (vertical) {
      path = {{50, 100}, {50, 150}};
      for (int i = 0; i < 12; ++i) path << QPoint((i / 2) % 2 ? 180 : 50, 150 + 8 * i);
      path << QPoint(-5, 100) << QPoint(50, 100) << QPoint(-5, 120) << QPoint(100, 200);
    }
    QList<int> heights;
    for (const QPoint& p : path) {
      QTest::mouseMove(address, address->mapFrom(bar, p));
      const int across = vertical ? bar->width() : bar->height();
      if (heights.isEmpty() || heights.back() != across) heights << across;
      if (const QString stale = repaint::Stale(Form1); !stale.isEmpty()) {
        ui::Screenshot(QPixmap::fromImage(repaint::Shown(Form1)), "coolbar-stale-" + style);
        ui::Screenshot(QPixmap::fromImage(repaint::Fresh(Form1)), "coolbar-fresh-" + style);
        QFAIL(qPrintable(QString("after the move to (%1, %2): %3").arg(p.x()).arg(p.y()).arg(stale)));
      }
    }
    QTest::mouseRelease(address, Qt::LeftButton, {}, address->mapFrom(bar, path.back()));
    // The bar did gain and lose rows on the way.
    QVERIFY2(heights.size() >= 6, qPrintable(QString::number(heights.size())));
    QCOMPARE(repaint::Stale(Form1), QString());
    // The window resized by its user: the frames of the panels and of the pages follow.
    for (QSize size : {QSize(560, 400), QSize(760, 470), QSize(760, 430), QSize(600, 430)}) {
      Form1->resize(size);
      QCOMPARE(repaint::Stale(Form1), QString());
    }
  }

  // Wild drags of every band: each band and its control stay in the bar.
  void noDragLosesABand() {
    TCoolBar* bar = Form1->CoolBar1;
    const QList<QPoint> wild = {{-3000, -3000}, {3000, 40}, {10, 3000}, {316, 41}, {-1, 0}, {631, 81},
                                {200, -1}, {5, 28}, {630, 56}, {0, 200}, {400, 10}, {100, 60}};
    for (int round = 0; round < 4; ++round)
      for (int i = 0; i < 3; ++i) {
        QList<QPoint> path;
        for (int k = 0; k < wild.size(); ++k) path << wild[(k * (round + 3) + i) % wild.size()];
        drag(band(i), path);
        QCOMPARE(bar->Bands().Count(), 3);
        QSet<QString> controls;
        int area = 0;
        for (int b = 0; b < 3; ++b) {
          QWidget* control = band(b)->Control()->Widget();
          controls << control->objectName();
          QCOMPARE(control->parentWidget(), band(b));
          QVERIFY(band(b)->isVisible());
          QVERIFY(bar->rect().contains(band(b)->geometry()));
          QVERIFY(band(b)->rect().contains(control->geometry()));
          QVERIFY(control->width() > 0);
          area += band(b)->width() * band(b)->height();
        }
        QCOMPARE(controls, QSet<QString>({"ToolBar1", "ToolBar2", "Edit1"}));
        // The bands tile the bar: no gaps, no overlaps.
        QCOMPARE(area, bar->width() * bar->height());
        QCOMPARE(Form1->Bevel1->y(), bar->height());
      }
  }

  void editFeedsPanel1OnEveryKeystroke() {
    TEdit* edit = Form1->Edit1;
    QCOMPARE(panel1(), QString("about:blank"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(panel1(), QString());
    const QString typed = "ya.ru";
    for (int i = 0; i < typed.size(); ++i) {
      QTest::keyClick(edit, typed[i].toLatin1());
      QCOMPARE(panel1(), typed.left(i + 1));
    }
    // In single-text mode the text still goes to panel 1 and shows when the panels return.
    Form1->StatusBar1->SetSimplePanel(true);
    QTest::keyClick(edit, 'x');
    QCOMPARE(panel1(), QString("ya.rux"));
    Form1->StatusBar1->SetSimplePanel(false);
    QCOMPARE(panel1(), QString("ya.rux"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(panel1(), QString("ya.ru"));
  }

  // A megabyte pasted into the address edit goes whole into panel 1, and typing at
  // its end stays quick.
  void aPastedMegabyteSlowsNothing() {
    TEdit* edit = Form1->Edit1;
    const QString big = QString("0123456789abcdef").repeated(65536);
    QApplication::clipboard()->setText(big);
    edit->setFocus();
    edit->selectAll();
    QElapsedTimer t;
    t.start();
    QTest::keySequence(edit, QKeySequence::Paste);
    QCoreApplication::processEvents();
    QCOMPARE(panel1().size(), big.size());
    QTest::keyClick(edit, Qt::Key_End);
    for (int i = 0; i < 20; ++i) QTest::keyClick(edit, 'z');
    Form1->repaint();
    QCOMPARE(panel1(), big + QString(20, 'z'));
    qInfo() << "paste and 20 keys over 1 MB:" << t.elapsed() << "ms";
#ifndef BARDEMO_NO_TIME_LIMITS
    QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
#endif
    ui::Screenshot(Form1, "coolbar-megabyte");
  }

  void screenReaderReadsTheBandsWithTheirControls() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form1->CoolBar1);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::ToolBar);
    QCOMPARE(bar->text(QAccessible::Name), QString("TCoolBar"));
    QCOMPARE(bar->childCount(), 3);
    // Named by their text, or else by their controls: the menu and the demo tool bar.
    const QStringList names = {"Меню", "TToolBar", "Статусная строка"};
    for (int i = 0; i < 3; ++i) {
      QAccessibleInterface* b = bar->child(i);
      QCOMPARE(b->role(), QAccessible::Grouping);
      QCOMPARE(b->text(QAccessible::Name), names[i]);
      QCOMPARE(b->parent()->object(), Form1->CoolBar1);
      QCOMPARE(bar->indexOfChild(b), i);
      QCOMPARE(b->childCount(), 1);
      QCOMPARE(b->child(0)->object(), band(i)->Control()->Widget());
    }
    // After a move the reader follows the new order, and each band keeps its name.
    drag(band(2), {{6, 50}, {6, 30}, {6, -5}});
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QString("Статусная строка"));
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QString("Меню"));
    QCOMPARE(bar->child(2)->text(QAccessible::Name), QString("TToolBar"));
  }
};

BARDEMO_TEST_MAIN(CoolBarTest)
#include "cool_bar.moc"
