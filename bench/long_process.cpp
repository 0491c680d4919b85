// The long process of the progress bar page, side by side in one run:
//   1. the whole ButtonLongProcessClick: 5000 steps of ProgressBar2, each repainted at once;
//   2. the same 5000 steps of a plain QProgressBar of the same size (setValue + repaint),
//      without the divisions;
//   3. the trial divisions alone, through the program's TrialDivisions, and the same
//      divisions as a plain loop compiled here.
// Goals: 1 costs at most 1.1 x (2 + 3); 3 is within 10 % of the plain loop.

#include "bench_support.h"
#include "pages/long_process.h"
#include "toolkit/page_control.h"
#include "toolkit/progress_bar.h"
#include "toolkit/std_ctrls.h"

#include <QApplication>
#include <QProgressBar>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 7;

struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The same divisions as the program makes, written out here.
__attribute__((noinline)) long long plainDivisions() {
  long long divisions = 0;
  for (int n = 1; n <= 5000; ++n) {
    bool prime = true;
    for (int d = 2; d <= n / 2; ++d) {
      const int remainder = n % d;
      asm volatile("" : : "r"(remainder));
      if (remainder == 0) prime = false;
      ++divisions;
    }
    asm volatile("" : : "r"(prime));
  }
  return divisions;
}

__attribute__((noinline)) long long programDivisions() {
  long long divisions = 0;
  for (int n = 1; n <= 5000; ++n) divisions += TrialDivisions(n).Divisions;
  return divisions;
}

}  // namespace

int main(int argc, char** argv) {
  if (!openForm(argc, argv)) std::fprintf(stderr, "the window was not exposed\n");
  Form1->TabSheet5->Show();

  // The plain bar stands where ProgressBar2 stands, in a window of the same size.
  auto plainWindowOwner = std::make_unique<QWidget>();
  QWidget& plainWindow = *plainWindowOwner;
  plainWindow.resize(Form1->size());
  plainWindow.move(Form1->pos());
  auto* plain = new QProgressBar(&plainWindow);
  plain->setGeometry(QRect(Form1->ProgressBar2->mapTo(Form1, QPoint(0, 0)), Form1->ProgressBar2->size()));
  plain->setRange(1, 5000);
  plain->setValue(1);
  plain->setTextVisible(false);
  plainWindow.show();
  if (!QTest::qWaitForWindowExposed(&plainWindow)) std::fprintf(stderr, "the plain window was not exposed\n");
  QTest::qWait(200);

  PaintCounter appPaints, plainPaints;
  Form1->ProgressBar2->installEventFilter(&appPaints);
  plain->installEventFilter(&plainPaints);

  std::vector<double> app, bar, work, loop;
  int appPaintsPerRun = 0, plainPaintsPerRun = 0;
  long long divisions = 0, plainCount = 0;
  for (int round = 0; round < kRounds; ++round) {
    QCoreApplication::processEvents();
    appPaints.paints = 0;
    app.push_back(timeMs([] { Form1->ButtonLongProcessClick(Form1->ButtonLongProcess); }));
    appPaintsPerRun = appPaints.paints;

    QCoreApplication::processEvents();
    plainPaints.paints = 0;
    bar.push_back(timeMs([&] {
      for (int i = 0; i < 5000; ++i) {
        plain->setValue(plain->value() >= plain->maximum() ? plain->minimum() : plain->value() + 1);
        plain->repaint();
      }
    }));
    plainPaintsPerRun = plainPaints.paints;

    work.push_back(timeMs([&] { divisions = std::max(divisions, programDivisions()); }));
    loop.push_back(timeMs([&] { plainCount = plainDivisions(); }));
  }

  const double a = median(app), b = median(bar), w = median(work), l = median(loop);
  std::printf("long process, medians of %d rounds (platform %s)\n", kRounds, qPrintable(QGuiApplication::platformName()));
  std::printf("  1. ButtonLongProcessClick       %8.2f ms  (%d paints of ProgressBar2, %lld divisions)\n", a,
              appPaintsPerRun, divisions);
  std::printf("  2. plain QProgressBar steps     %8.2f ms  (%d paints)\n", b, plainPaintsPerRun);
  std::printf("  3. TrialDivisions, 1..5000      %8.2f ms\n", w);
  std::printf("     plain loop, same divisions   %8.2f ms  (%lld divisions)\n", l, plainCount);
  std::printf("  ratio 1 / (2 + 3)               %8.3f   goal <= 1.10 %s\n", a / (b + w), a / (b + w) <= 1.10 ? "ok" : "MISSED");
  std::printf("  ratio 3 / plain loop            %8.3f   goal <= 1.10 %s\n", w / l, w / l <= 1.10 ? "ok" : "MISSED");
  std::fflush(stdout);
  plainWindowOwner.reset();
  Application->Finalize();
  return 0;
}
