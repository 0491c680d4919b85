// Dragging the address edit's band by its grip, in one run against
//   - the floor of the work: the same pointer moves over the dragged band, which only
//     repaints itself (opaque, with its edit) at each move, nothing laid out;
//   - Qt's own movable tool bars: the same window built from plain Qt widgets
//     (plain_window.h), its address QToolBar dragged by its handle along the same
//     pointer path between the tool bar rows of its QMainWindow (not animated, so that
//     each move shows its result at once, as the cool bar's does).
// Every move is followed by the paint it causes. Along the row the band and its
// neighbour change length; across rows the bar gains and loses a row, so the page area
// below moves.
//
//   bench_cool_bar          runs the comparison and prints the figures
//   bench_cool_bar profile  only drags the band across the rows, for a profiler

#include "bench_support.h"
#include "plain_window.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QLayout>
#include <QStyle>
#include <QToolBar>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMoves = 100;
constexpr int kRuns = 30;

// Counts the paint events of every widget, and those of the page area's widgets apart.
class PaintCounter : public QObject {
 public:
  int paints = 0, pagePaints = 0, pageResizes = 0;
  QWidget* page = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints;
      if (o->isWidgetType() && page && (o == page || page->isAncestorOf(static_cast<QWidget*>(o)))) ++pagePaints;
    }
    if (e->type() == QEvent::Resize && o == page) ++pageResizes;
    return false;
  }
};

// A draggable thing: what receives the pointer, where a drag starts on it, and the
// frame whose coordinates the pointer path is given in.
struct Subject {
  QWidget* target;
  QWidget* frame;
  std::function<QPoint()> grip;  // in Target's coordinates
  std::function<int()> height;   // of the bar or tool bar area, which moves the page area
};

// Through global coordinates: a QToolBar being dragged out of its row is a window of
// its own for a while.
QPoint local(const Subject& s, QPoint at) { return s.target->mapFromGlobal(s.frame->mapToGlobal(at)); }
void press(const Subject& s) { QTest::mousePress(s.target, Qt::LeftButton, {}, s.grip()); }
void release(const Subject& s, QPoint at) { QTest::mouseRelease(s.target, Qt::LeftButton, {}, local(s, at)); }
void moveTo(const Subject& s, QPoint at) {
  QTest::mouseMove(s.target, local(s, at));
  QCoreApplication::processEvents();
}

// Along the row: from x 100 to 600 and back, each way timed; the mean of the two.
double along(const Subject& s) {
  press(s);
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < kMoves; ++i) moveTo(s, QPoint(100 + 500 * i / (kMoves - 1), 12));
  for (int i = 0; i < kMoves; ++i) moveTo(s, QPoint(600 - 500 * i / (kMoves - 1), 12));
  release(s, QPoint(100, 12));
  return t.nsecsElapsed() / 2e6;
}

// Across the rows: down a row and back every four moves, so the bar gains and loses a
// row many times. Returns the whole time and counts the moves that changed the height.
double across(const Subject& s, int& heightChanges, double& changingMs) {
  press(s);
  double total = 0;
  heightChanges = 0;
  changingMs = 0;
  for (int i = 0, height = s.height(); i < kMoves; ++i) {
    QElapsedTimer t;
    t.start();
    moveTo(s, QPoint(100 + i * 4, (i / 4) % 2 ? 70 : 12));
    const double ms = t.nsecsElapsed() / 1e6;
    total += ms;
    if (s.height() != height) {
      ++heightChanges;
      changingMs += ms;
    }
    height = s.height();
  }
  release(s, QPoint(100 + kMoves * 4, 12));
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  Application->SetMetrics(StoredMetrics);
  Application->Initialize(argc, argv);
  Application->SetTitle(kTitle);
  Application->CreateForm(Form1);
  Form1->Show();
  if (!QTest::qWaitForWindowExposed(Form1)) return 1;
  TCoolBar* bar = Form1->CoolBar1;

  // The plain window, described before anything is dragged, stands apart.
  std::unique_ptr<QMainWindow> window(plain::BuildPlainWindow(plain::DescribeWindow()));
  window->setAnimated(false);
  window->move(Form1->pos());
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return 1;
  QToolBar* address = window->findChildren<QToolBar*>().last();

  TCoolBand* band = bar->Bands()[2];
  Subject ours{band, bar, [band] { return band->GripRect().center(); }, [bar] { return bar->height(); }};
  Subject qt{address, window.get(),
             [address] {
               // Where the style puts a movable tool bar's handle: inside its layout's margins.
               const QMargins m = address->layout()->contentsMargins();
               const int extent = address->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, address);
               return QPoint(m.left() + extent / 2, address->height() / 2);
             },
             [&window] { return window->centralWidget()->y(); }};

  // Put the address edit into the first row, after the menu tool bar, on both sides, so
  // that a drag along the row resizes or moves both.
  for (const Subject& s : {ours, qt}) {
    press(s);
    for (QPoint p : {QPoint(6, 45), QPoint(150, 20), QPoint(300, 12)}) moveTo(s, p);
    release(s, QPoint(300, 12));
  }
  if (band->Index() != 1 || bar->RowCount() != 2) {
    std::fprintf(stderr, "the band did not go after the menu tool bar (%d)\n", band->Index());
    return 1;
  }
  if (address->y() > 5) {
    std::fprintf(stderr, "the address tool bar did not go into the first row (y %d)\n", address->y());
    return 1;
  }

  // For a profiler: only the drags across the rows of the cool bar.
  if (argc > 1 && QByteArray(argv[1]) == "profile") {
    int changes = 0;
    double changing = 0;
    for (int run = 0; run < kRuns; ++run) across(ours, changes, changing);
    window.reset();
    Application->Finalize();
    return 0;
  }

  PaintCounter counter;
  qApp->installEventFilter(&counter);
  counter.page = Form1->Panel1;
  int floorPaints = 0, alongPaints = 0, acrossPaints = 0, qtAlongPaints = 0, qtAcrossPaints = 0;
  int changes = 0, qtChanges = 0, pagePaints = 0, pageResizes = 0, qtPagePaints = 0;
  std::vector<double> floor, ourAlong, ourAcross, qtAlong, qtAcross, ourChanging, qtChanging;
  std::vector<double> alongRatio, acrossRatio, alongQt, acrossQt;
  for (int run = 0; run < kRuns; ++run) {
    // The floor: the band with its edit repainted at each move, nothing laid out.
    counter.paints = 0;
    {
      QElapsedTimer t;
      t.start();
      for (int i = 0; i < kMoves; ++i) {
        QTest::mouseMove(band, band->mapFrom(bar, QPoint(100 + i * 5, 12)));
        band->update();
        QCoreApplication::processEvents();
      }
      floor.push_back(t.nsecsElapsed() / 1e6);
    }
    floorPaints = counter.paints;

    counter.paints = 0;
    ourAlong.push_back(along(ours));
    alongPaints = counter.paints / 2;

    counter.paints = counter.pagePaints = counter.pageResizes = 0;
    double changing = 0;
    ourAcross.push_back(across(ours, changes, changing));
    ourChanging.push_back(changing);
    acrossPaints = counter.paints;
    pagePaints = counter.pagePaints;
    pageResizes = counter.pageResizes;
    if (band->Index() != 1 || bar->RowCount() != 2) {
      std::fprintf(stderr, "the band left the first row (%d, %d rows)\n", band->Index(), bar->RowCount());
      return 1;
    }

    counter.page = window->centralWidget();
    counter.paints = 0;
    qtAlong.push_back(along(qt));
    qtAlongPaints = counter.paints / 2;
    counter.paints = counter.pagePaints = 0;
    qtAcross.push_back(across(qt, qtChanges, changing));
    qtChanging.push_back(changing);
    qtAcrossPaints = counter.paints;
    qtPagePaints = counter.pagePaints;
    counter.page = Form1->Panel1;

    // Each run's ratios from figures taken back to back, then their medians.
    alongRatio.push_back(ourAlong.back() / floor.back());
    acrossRatio.push_back(ourAcross.back() / floor.back());
    alongQt.push_back(ourAlong.back() / qtAlong.back());
    acrossQt.push_back(ourAcross.back() / qtAcross.back());
  }

  // Re-layout after a height change: the bar goes from two rows to three and back;
  // each time the page area moves and is shown again.
  std::vector<double> relayout;
  for (int i = 0; i < 200; ++i)
    relayout.push_back(timeMs([&] {
      band->SetBreak(!band->Break());
      QCoreApplication::processEvents();
    }));
  qApp->removeEventFilter(&counter);

  std::printf("band drag, %d moves (median of %d), platform %s\n", kMoves, kRuns,
              qPrintable(QGuiApplication::platformName()));
  std::printf("  floor, the dragged band alone repainted:   %7.2f ms  (%d paints)\n", median(floor), floorPaints);
  std::printf("  along the row:   cool bar %7.2f ms (%d paints), QToolBar %7.2f ms (%d paints)\n", median(ourAlong),
              alongPaints, median(qtAlong), qtAlongPaints);
  std::printf("  across rows:     cool bar %7.2f ms (%d paints), QToolBar %7.2f ms (%d paints)\n", median(ourAcross),
              acrossPaints, median(qtAcross), qtAcrossPaints);
  std::printf("  moves that change the height: cool bar %d taking %.2f ms, QToolBar %d taking %.2f ms\n", changes,
              median(ourChanging), qtChanges, median(qtChanging));
  std::printf("  page area per height change: cool bar %.1f paints, %.1f resizes; QToolBar window %.1f paints\n",
              changes ? double(pagePaints) / changes : 0.0, changes ? double(pageResizes) / changes : 0.0,
              qtChanges ? double(qtPagePaints) / qtChanges : 0.0);
  std::printf("  re-layout after a height change (200 changes): median %.2f ms, worst %.2f ms\n", median(relayout),
              *std::max_element(relayout.begin(), relayout.end()));
  printGoal("drag along the row / its floor", median(alongRatio), 1.5);
  printGoal("drag across rows / its floor", median(acrossRatio), 3.0);
  printGoal("drag along the row / QToolBar", median(alongQt), 1.0);
  printGoal("drag across rows / QToolBar", median(acrossQt), 1.0);
  printGoal("page area laid out per height change", changes ? double(pageResizes) / changes : 0.0, 1.0);
  window.reset();
  Application->Finalize();
  return 0;
}
