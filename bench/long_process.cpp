// The long process of the progress bar page against the floor of its work, in one run:
//   1. the whole ButtonLongProcessClick: 5000 numbers divided, and a step of ProgressBar2
//      repainted at once after each;
//   2. the floor: the same divisions, written out here, and after each number a
//      synchronous repaint of an opaque plain widget of ProgressBar2's size, standing
//      where it stands, that fills the part of itself that the step reaches;
//   3. the divisions alone, through the program's TrialDivisions and as the plain loop.
// 1 and 2 are timed, and counted with callgrind (counts.h), each in a process of its own
// from the click's start to its end: the least of a few processes, since the count moves
// by about 1 % with the state of the heap. Goals: 1 runs at most 1.10 x the instructions
// of 2; TrialDivisions takes at most 1.10 x the time of the plain loop.
//
//   bench_long_process          runs the comparison and prints the figures
//   bench_long_process profile  only runs the long process, 50 times, for a profiler
//   bench_long_process count|count-floor  one long process, or one pass of its floor,
//                               counted (internal)

#include "bench_support.h"
#include "counts.h"
#include "pages/long_process.h"
#include "toolkit/page_control.h"
#include "toolkit/progress_bar.h"
#include "toolkit/std_ctrls.h"

#include <QApplication>
#include <QPainter>
#include <QProgressBar>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kLast = 5000;

struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The least a step can show: the reached part in one colour, the rest in another.
class FloorBar : public QWidget {
 public:
  explicit FloorBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  int position = 1;
  void stepIt() {
    position = position >= kLast ? 1 : position + 1;
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int filled = (position - 1) * width() / (kLast - 1);
    p.fillRect(0, 0, filled, height(), palette().highlight());
    p.fillRect(filled, 0, width() - filled, height(), palette().base());
  }
};

// The divisions of one number as the program must make them, written out here: the
// count of divisors found needs every remainder, so none can be left out, and the
// optimiser may not tailor a copy of it to the callers that use only the verdict.
__attribute__((noipa)) TTrialDivision plainDivisions(int n) {
  TTrialDivision result;
  for (int d = 2; d <= n / 2; ++d) {
    result.Divisors += n % d == 0;
    ++result.Divisions;
  }
  return result;
}

// One pass of the floor: the divisions of every number and a step of Bar after each.
int floorPass(FloorBar* Bar) {
  int found = 0;
  for (int n = 1; n <= kLast; ++n) {
    found += plainDivisions(n).Prime();
    Bar->stepIt();
  }
  return found;
}

// A window of Form1's size with Bar where ProgressBar2 stands.
std::unique_ptr<QWidget> windowAround(QWidget* bar) {
  auto window = std::make_unique<QWidget>();
  window->resize(Form1->size());
  window->move(Form1->pos());
  bar->setParent(window.get());
  bar->setGeometry(QRect(Form1->ProgressBar2->mapTo(Form1, QPoint(0, 0)), Form1->ProgressBar2->size()));
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) std::fprintf(stderr, "a baseline window was not exposed\n");
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (!openForm(argc, argv)) std::fprintf(stderr, "the window was not exposed\n");
  Form1->TabSheet5->Show();
  if (argc > 1 && QByteArray(argv[1]) == "profile") {
    for (int i = 0; i < 50; ++i) Form1->ButtonLongProcessClick(Form1->ButtonLongProcess);
    Application->Finalize();
    return 0;
  }
  if (argc > 1 && (QByteArray(argv[1]) == "count" || QByteArray(argv[1]) == "count-floor")) {
    const bool floor = QByteArray(argv[1]) == "count-floor";
    std::unique_ptr<QWidget> window;
    FloorBar* bar = nullptr;
    if (floor) {
      bar = new FloorBar(nullptr);
      window = windowAround(bar);
    }
    QTest::qWait(200);
    countBegin();
    if (floor)
      floorPass(bar);
    else
      Form1->ButtonLongProcessClick(Form1->ButtonLongProcess);
    countEnd();
    window.reset();
    Application->Finalize();
    return 0;
  }

  auto* floor = new FloorBar(nullptr);
  auto floorWindow = windowAround(floor);
  // Qt's own bar, drawn by the style at every step, for comparison only.
  auto* stock = new QProgressBar;
  stock->setRange(1, kLast);
  stock->setTextVisible(false);
  auto stockWindow = windowAround(stock);
  QTest::qWait(200);

  PaintCounter appPaints, floorPaints;
  Form1->ProgressBar2->installEventFilter(&appPaints);
  floor->installEventFilter(&floorPaints);

  std::vector<double> app, base, qt, work, loop, ratios;
  long long divisions = 0, plainCount = 0;
  int primes = 0, plainPrimes = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Taken in turn, so that a noisy neighbour hits each alike.
    QCoreApplication::processEvents();
    appPaints.paints = 0;
    app.push_back(timeMs([] { Form1->ButtonLongProcessClick(Form1->ButtonLongProcess); }));

    QCoreApplication::processEvents();
    floorPaints.paints = 0;
    base.push_back(timeMs([&] { plainPrimes = floorPass(floor); }));
    ratios.push_back(app.back() / base.back());

    QCoreApplication::processEvents();
    qt.push_back(timeMs([&] {
      for (int n = 1; n <= kLast; ++n) {
        stock->setValue(stock->value() >= kLast ? 1 : stock->value() + 1);
        stock->repaint();
      }
    }));

    work.push_back(timeMs([&] {
      long long count = 0;
      int found = 0;
      for (int n = 1; n <= kLast; ++n) {
        const TTrialDivision t = TrialDivisions(n);
        count += t.Divisions;
        found += t.Prime();
      }
      divisions = count;
      primes = found;
    }));
    loop.push_back(timeMs([&] {
      long long count = 0;
      int found = 0;
      for (int n = 1; n <= kLast; ++n) {
        const TTrialDivision t = plainDivisions(n);
        count += t.Divisions;
        found += t.Prime();
      }
      plainCount = count;
      plainPrimes = found;
    }));
  }

  const double a = median(app), f = median(base), q = median(qt), w = median(work), l = median(loop);
  // Each round's ratio of the two, taken back to back, then their median: steadier on
  // a busy machine than the ratio of the medians.
  const double r = median(ratios);
  std::printf("long process, medians of %d rounds (platform %s)\n", kRounds, qPrintable(QGuiApplication::platformName()));
  std::printf("  1. ButtonLongProcessClick        %8.2f ms  (%d paints of ProgressBar2)\n", a, appPaints.paints);
  std::printf("  2. floor: divisions + plain bar  %8.2f ms  (%d paints)\n", f, floorPaints.paints);
  std::printf("     QProgressBar steps alone      %8.2f ms  (for comparison)\n", q);
  std::printf("  3. TrialDivisions, 1..5000       %8.2f ms  (%lld divisions, %d primes)\n", w, divisions, primes);
  std::printf("     plain loop, same divisions    %8.2f ms  (%lld divisions, %d primes)\n", l, plainCount, plainPrimes);
  std::printf("     ratio 1 / 2 (median of each round's)  %.3f\n", r);
  printGoal("TrialDivisions / the plain loop, time", w / l, 1.10);
  stockWindow.reset();
  floorWindow.reset();
  std::fflush(stdout);

  constexpr int kCounts = 3;
  std::vector<counts::Job> ours, floors;
  for (int i = 0; i < kCounts; ++i) {
    ours.push_back({counts::Measure::Span, {"count"}});
    floors.push_back({counts::Measure::Span, {"count-floor"}});
  }
  std::vector<counts::Job*> jobs;
  for (int i = 0; i < kCounts; ++i) jobs.insert(jobs.end(), {&ours[i], &floors[i]});
  counts::run(QString::fromLocal8Bit(argv[0]), jobs);
  counts::Job least{counts::Measure::Span, {}}, leastFloor{counts::Measure::Span, {}};
  least.value = counts::least(ours, &least.failure);
  leastFloor.value = counts::least(floors, &leastFloor.failure);
  std::printf("instructions (callgrind, %s), one long process, least of %d processes: ButtonLongProcessClick %s, "
              "floor %s (each side's processes within %.2f %% and %.2f %%)\n",
              qPrintable(counts::platform()), kCounts, counts::figure(least, 1e6, " M", 2).constData(),
              counts::figure(leastFloor, 1e6, " M", 2).constData(), counts::spread(ours), counts::spread(floors));
  counts::printRatioGoal("long process instructions / its floor", least, leastFloor, 1.10);
  Application->Finalize();
  return 0;
}
