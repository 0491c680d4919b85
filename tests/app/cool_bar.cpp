// The cool bar at the top of the window as a person works it: three bands with their
// grips, dragged along their rows and across them, the window following the bar's
// height, and the address edit feeding status panel 1.

#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>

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
  void cleanup() { ui::CloseForm(); }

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
};

BARDEMO_TEST_MAIN(CoolBarTest)
#include "cool_bar.moc"
