// The "TProgressBar" page: the editors of the demo bar, the step button, and the long
// process that holds the event loop while it steps the second bar 5000 times.

#include "editors.h"
#include "form.h"
#include "main_form.h"
#include "pages/long_process.h"
#include "shown.h"
#include "test_main.h"
#include "toolkit/page_control.h"
#include "toolkit/progress_bar.h"
#include "toolkit/spin_edit.h"
#include "toolkit/std_ctrls.h"
#include "ui.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>

namespace {

TProgressBar* bar() { return Form1->ProgressBar1; }

QList<int> editors() {
  return {Form1->SpinEdit8->Value(), Form1->SpinEdit9->Value(), Form1->SpinEdit10->Value(), Form1->SpinEdit11->Value()};
}

void stepIt() { QTest::mouseClick(Form1->ButtonStepIt, Qt::LeftButton); }

// How many separate runs of highlight colour a row through the middle of the bar shows.
int filledRuns(TProgressBar* b) {
  const QImage image = b->grab().toImage();
  const QColor fill = b->palette().color(QPalette::Highlight);
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < image.width(); ++x) {
    const bool filled = image.pixelColor(x, image.height() / 2) == fill;
    if (filled && !inRun) ++runs;
    inRun = filled;
  }
  return runs;
}

// Watches the second bar during the click handler of the long process: its paints,
// with the position each one shows, and whether the event loop ran or a posted key was
// handled meanwhile. At the 100th paint it posts a key press to Target, as if the user
// pressed a key during the run, and starts a zero timer.
struct RunWatch : QObject {
  TProgressBar* watched;
  TSpinEdit* target;
  QList<int> painted;
  int loopsDuringRun = 0;
  bool running = false;
  bool keyHandledDuringRun = false;
  bool timerRan = false, timerRanDuringRun = false;
  int targetValue = 0;
  RunWatch(TProgressBar* bar, TSpinEdit* keyTarget) : watched(bar), target(keyTarget) {
    bar->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (running) ++loopsDuringRun;
    });
    TNotifyEvent original = Form1->ButtonLongProcess->OnClick;
    Form1->ButtonLongProcess->OnClick = [this, original](TObject* sender) {
      painted.clear();
      targetValue = target->Value();
      running = true;
      original(sender);
      keyHandledDuringRun = target->Value() != targetValue;
      running = false;
    };
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Paint || !running) return false;
    painted << watched->Position();
    if (painted.size() == 100) {
      QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
      QTimer::singleShot(0, this, [this] {
        timerRan = true;
        timerRanDuringRun = running;
      });
    }
    return false;
  }
};

}  // namespace

class ProgressBarPageTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ui::OpenForm();
    ui::ShowPage(4);
  }
  void cleanup() { ui::CloseForm(); }

  void firstShowLoadsTheEditorsAndLeavesTheBar() {
    ui::Screenshot(Form1, "progress_bar_page");
    QCOMPARE(editors(), QList<int>({100, 0, 10, 5}));
    QCOMPARE(Form1->ComboBox6->Text(), QString("False"));
    QCOMPARE(QList<int>({bar()->Max(), bar()->Min(), bar()->Position(), bar()->Step()}), QList<int>({100, 0, 10, 5}));
    QVERIFY(!bar()->Smooth());
    QCOMPARE(bar()->geometry(), QRect(240, 24, 257, 25));
    QCOMPARE(Form1->ProgressBar2->geometry(), QRect(16, 40, 265, 17));
    // The two labels of the example read as one sentence, each shown whole.
    QVERIFY(Form1->Label23->width() >= Form1->Label23->sizeHint().width());
    QVERIFY(Form1->Label27->y() > Form1->Label23->geometry().bottom() - 1);
    for (QGroupBox* box : {Form1->GroupBox7, Form1->GroupBox9})
      for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(box->rect().adjusted(2, box->fontMetrics().height(), -2, -2).contains(w->geometry()),
                 qPrintable(w->objectName()));
  }

  void stepItMovesBarAndEditor() {
    stepIt();
    QCOMPARE(bar()->Position(), 15);
    QCOMPARE(Form1->SpinEdit10->Value(), 15);
    ui::StepTo(Form1->SpinEdit11, 0);
    stepIt();
    QCOMPARE(bar()->Position(), 15);
    QCOMPARE(Form1->SpinEdit10->Value(), 15);
  }

  // Past Max the bar starts over at Min, 0; the editor, which starts at 1, shows 1 and
  // writes it back.
  void stepPastMaxStartsOver() {
    ui::StepTo(Form1->SpinEdit10, 100);
    QCOMPARE(bar()->Position(), 100);
    QCOMPARE(bar()->FilledRect().width(), bar()->width() - 4);
    stepIt();
    QCOMPARE(Form1->SpinEdit10->Value(), 1);
    QCOMPARE(bar()->Position(), 1);
  }

  void smoothDrawsOneBand() {
    ui::StepTo(Form1->SpinEdit10, 60);
    QVERIFY(filledRuns(bar()) > 5);
    ui::Pick(Form1->ComboBox6, 1);
    QVERIFY(bar()->Smooth());
    QCOMPARE(filledRuns(bar()), 1);
    QCOMPARE(bar()->Position(), 60);
    ui::Screenshot(Form1->TabSheet5, "progress_bar_page_smooth");
    ui::Pick(Form1->ComboBox6, 0);
    QVERIFY(filledRuns(bar()) > 5);
    QCOMPARE(bar()->Position(), 60);
  }

  void typedSmoothOnlyTakesItems() {
    ui::Type(Form1->ComboBox6, "maybe");
    QCOMPARE(Form1->ComboBox6->Text(), QString("False"));
    QVERIFY(!bar()->Smooth());
    ui::Type(Form1->ComboBox6, "true");
    QCOMPARE(Form1->ComboBox6->Text(), QString("True"));
    QVERIFY(bar()->Smooth());
  }

  void oddRangesStayConsistentAndDraw() {
    ui::StepTo(Form1->SpinEdit10, 80);
    ui::StepTo(Form1->SpinEdit8, 40);  // Max below the position: the bar stands at Max
    QCOMPARE(bar()->Position(), 40);
    QCOMPARE(bar()->FilledRect().width(), bar()->width() - 4);
    ui::StepTo(Form1->SpinEdit9, 60);  // Min above Max takes Max along
    QCOMPARE(bar()->Min(), 60);
    QCOMPARE(bar()->Max(), 60);
    QCOMPARE(bar()->Position(), 60);
    // Min equal to Max: an empty bar, drawn without fault, and stepping stays put.
    QCOMPARE(bar()->FilledRect().width(), 0);
    QVERIFY(shown::Fill(bar()).isEmpty());
    stepIt();
    QCOMPARE(bar()->Position(), 60);
    ui::StepTo(Form1->SpinEdit10, 90);  // outside the range: at the nearer end
    QCOMPARE(bar()->Position(), 60);
    ui::ShowPage(3);
    ui::ShowPage(4);
    QCOMPARE(editors(), QList<int>({60, 60, 60, 5}));
  }

  void trialDivisionsPerNumber_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<bool>("prime");
    QTest::newRow("1") << 1 << 0 << true;
    QTest::newRow("2") << 2 << 0 << true;
    QTest::newRow("3") << 3 << 0 << true;
    QTest::newRow("4") << 4 << 1 << false;
    QTest::newRow("5") << 5 << 1 << true;
    QTest::newRow("6") << 6 << 2 << false;
    QTest::newRow("7") << 7 << 2 << true;
    QTest::newRow("4999") << 4999 << 2498 << true;
    QTest::newRow("5000") << 5000 << 2499 << false;
    QTest::newRow("negative") << -7 << 0 << true;
  }
  void trialDivisionsPerNumber() {
    QFETCH(int, n);
    QFETCH(int, divisions);
    QFETCH(bool, prime);
    QCOMPARE(TrialDivisions(n).Divisions, divisions);
    QCOMPARE(TrialDivisions(n).Prime(), prime);
  }

  // 5000 steps, each painted at once, with every division made and no return to the
  // event loop until the end; a key pressed meanwhile is handled afterwards.
  void longProcessHoldsTheLoopAndStepsEveryNumber() {
    TProgressBar* bar2 = Form1->ProgressBar2;
    TSpinEdit* step = Form1->SpinEdit11;
    RunWatch watch(bar2, step);
    step->setFocus();
    const int stepBefore = step->Value();
    QCOMPARE(bar2->Position(), 1);
    QTest::mouseClick(Form1->ButtonLongProcess, Qt::LeftButton);

    QCOMPARE(watch.painted.size(), 5000);
    QCOMPARE(watch.painted.first(), 2);
    QCOMPARE(watch.painted.at(4998), 5000);  // full after 4999 steps
    QCOMPARE(watch.painted.last(), 1);       // the last step starts over
    QCOMPARE(watch.loopsDuringRun, 0);
    QTRY_VERIFY(watch.timerRan);
    QVERIFY(!watch.timerRanDuringRun);
    QVERIFY(!watch.keyHandledDuringRun);
    QTRY_COMPARE(step->Value(), stepBefore + 1);
    QCOMPARE(bar2->Position(), 1);

    // A second run starts where the first left the bar, and ends there again.
    QTest::mouseClick(Form1->ButtonLongProcess, Qt::LeftButton);
    QCOMPARE(watch.painted.size(), 5000);
    QCOMPARE(bar2->Position(), 1);
  }

  void screenReaderReadsBarsAndEditors() {
    QAccessibleInterface* bar1 = QAccessible::queryAccessibleInterface(bar());
    QCOMPARE(bar1->role(), QAccessible::ProgressBar);
    QCOMPARE(bar1->valueInterface()->currentValue().toInt(), 10);
    QCOMPARE(bar1->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(bar1->valueInterface()->maximumValue().toInt(), 100);
    QCOMPARE(bar1->text(QAccessible::Description),
             QString("Отображает свойство Position в процентах (по ширине ProgressBar'а)"));
    QAccessibleInterface* bar2 = QAccessible::queryAccessibleInterface(Form1->ProgressBar2);
    QCOMPARE(bar2->valueInterface()->maximumValue().toInt(), 5000);
    QCOMPARE(bar2->valueInterface()->minimumValue().toInt(), 1);
    QAccessibleInterface* step = QAccessible::queryAccessibleInterface(Form1->SpinEdit11);
    QCOMPARE(step->text(QAccessible::Name), QString("Step"));
    QCOMPARE(step->valueInterface()->currentValue().toInt(), 5);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Form1->ButtonStepIt);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QString("Вызов метода StepIt"));
    stepIt();
    QCOMPARE(bar1->valueInterface()->currentValue().toInt(), 15);
  }
};

BARDEMO_TEST_MAIN(ProgressBarPageTest)
#include "progress_bar_page.moc"
