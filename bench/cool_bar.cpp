// Dragging a band by its grip against the same pointer moves over a plain Qt widget of
// the bar's size that only repaints, and the window's re-layout after the bar's height
// changes, measured in one run. Every move is followed by the paint it causes.

#include "bench_support.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMoves = 100;
constexpr int kRuns = 30;

// The baseline: a widget that repaints itself on every pointer move.
class Repainter : public QWidget {
 public:
  using QWidget::QWidget;
  int x = 0;

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    x = int(e->position().x());
    update();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawLine(x, 0, x, height());
  }
};

// Counts the paint events that every widget of the process receives, so the figures
// show what each side paints per move.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// One pass of kMoves pointer moves with the button held, from (x0, y) to (x1, y) of
// Target's coordinates (Frame's coordinates when given), each move painted.
double movesMs(QWidget* Target, QWidget* Frame, int x0, int x1, int y) {
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < kMoves; ++i) {
    const QPoint p(x0 + (x1 - x0) * i / (kMoves - 1), y);
    QTest::mouseMove(Target, Frame ? Target->mapFrom(Frame, p) : p);
    QCoreApplication::processEvents();
  }
  return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  Application->SetTitle(kTitle);
  Application->CreateForm(Form1);
  Form1->Show();
  if (!QTest::qWaitForWindowExposed(Form1)) return 1;
  TCoolBar* bar = Form1->CoolBar1;

  // Put the address edit's band into the first row, after the menu tool bar, so that
  // dragging it along the row resizes both.
  TCoolBand* band = bar->Bands()[2];
  QTest::mousePress(band, Qt::LeftButton, {}, band->GripRect().center());
  for (QPoint p : {QPoint(6, 45), QPoint(150, 20), QPoint(300, 12)}) QTest::mouseMove(band, band->mapFrom(bar, p));
  QTest::mouseRelease(band, Qt::LeftButton, {}, band->mapFrom(bar, QPoint(300, 12)));
  QCoreApplication::processEvents();

  // The baseline window: the same size, the widget where the bar is.
  auto* plainWindow = new QWidget;
  plainWindow->resize(Form1->size());
  auto* plain = new Repainter(plainWindow);
  plain->setGeometry(bar->geometry());
  plainWindow->show();
  if (!QTest::qWaitForWindowExposed(plainWindow)) return 1;

  if (band->Index() != 1) {
    std::fprintf(stderr, "the band did not go after the menu tool bar (%d)\n", band->Index());
    return 1;
  }

  PaintCounter counter;
  qApp->installEventFilter(&counter);
  // Paint events per pass of kMoves, counted on the last run.
  int plainPaints = 0, wholePaints = 0, movedPaints = 0, alongPaints = 0, acrossPaints = 0;
  std::vector<double> along, across, baseline, whole, moved, acrossSteady, acrossHeight;
  int heightChanges = 0;
  for (int run = 0; run < kRuns; ++run) {
    counter.paints = 0;
    QTest::mousePress(plain, Qt::LeftButton, {}, QPoint(100, 12));
    baseline.push_back(movesMs(plain, nullptr, 100, 600, 12) / 2 + movesMs(plain, nullptr, 600, 100, 12) / 2);
    QTest::mouseRelease(plain, Qt::LeftButton, {}, QPoint(100, 12));
    plainPaints = counter.paints / 2;

    // The bar repainted whole on every move, every band with its control, and the
    // least a move along the row must show, the dragged band with its edit repainted;
    // nothing laid out.
    for (bool all : {true, false}) {
      counter.paints = 0;
      QElapsedTimer t;
      t.start();
      for (int i = 0; i < kMoves; ++i) {
        QTest::mouseMove(band, band->mapFrom(bar, QPoint(100 + i * 5, 12)));
        for (int b = 0; b < bar->Bands().Count(); ++b)
          if (all || bar->Bands()[b] == band) bar->Bands()[b]->update();
        QCoreApplication::processEvents();
      }
      (all ? whole : moved).push_back(t.nsecsElapsed() / 1e6);
      (all ? wholePaints : movedPaints) = counter.paints;
    }

    // Along the row: the band and its neighbour are resized on every move.
    counter.paints = 0;
    QTest::mousePress(band, Qt::LeftButton, {}, band->GripRect().center());
    along.push_back(movesMs(band, bar, 100, 600, 12) / 2 + movesMs(band, bar, 600, 100, 12) / 2);
    QTest::mouseRelease(band, Qt::LeftButton, {}, band->mapFrom(bar, QPoint(100, 12)));
    alongPaints = counter.paints / 2;

    // Across the rows: the band goes down a row and back up, so the bar changes its
    // height and the window is laid out again, many times in a pass.
    // The moves that change the bar's height are also timed apart: they lay out and
    // repaint the whole window below the bar.
    counter.paints = 0;
    QTest::mousePress(band, Qt::LeftButton, {}, band->GripRect().center());
    double steady = 0, changing = 0;
    for (int i = 0, height = bar->height(); i < kMoves; ++i) {
      const int y = (i / 4) % 2 ? 70 : 12;
      QElapsedTimer t;
      t.start();
      QTest::mouseMove(band, band->mapFrom(bar, QPoint(100 + i * 4, y)));
      QCoreApplication::processEvents();
      const double ms = t.nsecsElapsed() / 1e6;
      if (bar->height() != height) {
        ++heightChanges;
        changing += ms;
      } else {
        steady += ms;
      }
      height = bar->height();
    }
    across.push_back(steady + changing);
    acrossSteady.push_back(steady);
    acrossHeight.push_back(changing);
    acrossPaints = counter.paints;
    QTest::mouseRelease(band, Qt::LeftButton);
    if (band->Index() != 1 || bar->RowCount() != 2) {
      std::fprintf(stderr, "the band left the first row (%d, %d rows)\n", band->Index(), bar->RowCount());
      return 1;
    }
  }

  // Re-layout after a height change: the bar goes from two rows to three and back;
  // each time the spacer, the page area and everything in it move, and are painted.
  std::vector<double> relayout;
  for (int i = 0; i < 200; ++i) {
    QElapsedTimer t;
    t.start();
    band->SetBreak(!band->Break());
    QCoreApplication::processEvents();
    relayout.push_back(t.nsecsElapsed() / 1e6);
  }
  const double worst = *std::max_element(relayout.begin(), relayout.end());
  qApp->removeEventFilter(&counter);

  const double b = median(baseline), a = median(along), c = median(across), w = median(whole), m = median(moved);
  std::printf("band drag, %d moves (median of %d): along the row %.2f ms, across rows %.2f ms\n", kMoves, kRuns, a, c);
  std::printf("baselines: a plain widget of the bar's size repainting %.2f ms; the bar repainted whole, nothing laid out, %.2f ms\n",
              b, w);
  const int changes = heightChanges / kRuns;
  std::printf("(the bar changed its height %d times per pass across rows: those moves %.2f ms, the other %d moves %.2f ms)\n",
              changes, median(acrossHeight), kMoves - changes, median(acrossSteady));
  std::printf("the dragged band alone repainted, nothing laid out, %.2f ms (ratio to the plain widget %.2f)\n", m, m / b);
  std::printf("paint events per %d moves: plain widget %d, bar repainted whole %d, the dragged band alone %d, along the row %d, across rows %d\n",
              kMoves, plainPaints, wholePaints, movedPaints, alongPaints, acrossPaints);
  std::printf("ratio to the plain widget: along %.2f, across %.2f (goal <= 2)\n", a / b, c / b);
  std::printf("ratio to the bar repainted whole: along %.2f, across %.2f\n", a / w, c / w);
  std::printf("window re-layout after a height change (200 changes): median %.2f ms, worst %.2f ms (goal < 16)\n",
              median(relayout), worst);
  delete plainWindow;
  Application->Finalize();
  return 0;
}
