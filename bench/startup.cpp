// Start-up, idle cost and hint latency of the program, measured in the same run against
//   - a minimal Qt window: a QMainWindow with a tab widget and a status bar;
//   - the same window as the program's built from plain Qt widgets (plain_window.h);
//   - at idle, a plain window doing the same visible work: a focused line edit with its
//     caret blinking and a label showing the clock.
// Each is timed, and counted with callgrind (counts.h): a start from exec to the first
// paint and the exit that follows it, the whole process on both sides; sixty ticks of the
// clock (TickSpan). Massif gives the peak heap of the same starts.
//
//   bench_startup                  runs the comparison and prints the figures
//   bench_startup app|plain|widgets  one start of the program, the minimal window or the
//                                  plain-widgets window (internal)
//   bench_startup describe         prints the program's window as plain_window.h reads it (internal)
//   bench_startup idle|idle-plain  3 s of idle time of the program or of the plain window (internal)
//   bench_startup ticks|ticks-plain  sixty clock ticks of either, counted (internal)

#include "bench_support.h"
#include "counts.h"
#include "plain_window.h"
#include "toolkit/status_bar.h"
#include "toolkit/timer.h"
#include "toolkit/track_bar.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {


qint64 monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

long peakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Reports the time from the parent's exec to the first paint of a window, then quits.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done) {
      done = true;
      const qint64 start = qEnvironmentVariable("BENCH_EXEC_NS").toLongLong();
      QTimer::singleShot(0, [start, now = monotonicNs()] {
        std::printf("%lld %ld\n", (long long)(now - start), peakRssKb());
        std::fflush(stdout);
        QApplication::closeAllWindows();
        QApplication::quit();
      });
    }
    return QObject::eventFilter(o, e);
  }
  bool done = false;
};

int startApp(int argc, char** argv) {
  Application->SetMetrics(StoredMetrics);
  Application->Initialize(argc, argv);
  Application->SetTitle(kTitle);
  FirstPaint first;
  qApp->installEventFilter(&first);
  Application->CreateForm(Form1);
  return Application->Run();
}

int startPlain(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint first;
  app.installEventFilter(&first);
  QMainWindow window;
  auto* tabs = new QTabWidget;
  for (const char* t : {"TCoolBar", "TToolBar", "TStatusBar", "TTrackBar", "TProgressBar"}) tabs->addTab(new QWidget, t);
  window.setCentralWidget(tabs);
  window.statusBar()->showMessage("about:blank");
  window.resize(632, 424);
  window.show();
  return app.exec();
}

int startWidgets(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint first;
  app.installEventFilter(&first);
  QFile description(qEnvironmentVariable("BENCH_PLAIN_WINDOW"));
  if (!description.open(QIODevice::ReadOnly)) return 1;
  QMainWindow* window = plain::BuildPlainWindow(description.readAll());
  window->show();
  const int result = app.exec();
  delete window;
  return result;
}

int describe(int argc, char** argv) {
  openForm(argc, argv);
  std::fwrite(plain::DescribeWindow().constData(), 1, plain::DescribeWindow().size(), stdout);
  Application->Finalize();
  return 0;
}

// Prints the CPU time that 3 s of the event loop cost, and the seconds it ran.
void idleCost() {
  QEventLoop settle;
  QTimer::singleShot(500, &settle, &QEventLoop::quit);
  settle.exec();
  const double before = cpuMs();
  QElapsedTimer wall;
  wall.start();
  QEventLoop loop;
  QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  const double used = cpuMs() - before;
  std::printf("%.3f %.3f\n", used, wall.elapsed() / 1000.0);
}

// The plain window of the idle comparison, its caret blinking and its clock running.
struct PlainIdleWindow {
  QWidget window;
  QLineEdit* edit = new QLineEdit(QStringLiteral("about:blank"), &window);
  QLabel* clock = new QLabel(&window);
  QTimer timer;
  std::function<void()> ticked;

  PlainIdleWindow() {
    window.resize(632, 424);
    edit->setGeometry(111, 59, 517, 21);
    clock->setGeometry(500, 405, 132, 19);
    QObject::connect(&timer, &QTimer::timeout, clock, [this] {
      clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
      if (ticked) ticked();
    });
    timer.start(1000);
  }

  bool show() {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.activateWindow();
    edit->setFocus();
    return true;
  }
};

int idlePlain(int argc, char** argv) {
  QApplication app(argc, argv);
  PlainIdleWindow plain;
  if (!plain.show()) return 1;
  idleCost();
  return 0;
}

// Counts sixty ticks of a clock, then ends Loop. Qt wakes a program for its clock and its
// caret's blinks at once where it can: it moves each timer by up to 5 % of its interval onto
// whole and half seconds, so that within ten seconds the ticks and the blinks come together
// on that grid, and the ticks and blinks of one moment are painted together. The span runs
// from a quarter of a second after the tenth tick, a quiet moment, to the same moment after
// the seventieth: sixty ticks and 120 blinks with their paints, on both sides alike. The pointer is put in the screen's corner first, away from
// either window, so that no hint or tooltip comes into the span.
class TickSpan {
 public:
  explicit TickSpan(QEventLoop& Loop) : loop(Loop) {
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
  }
  void ticked() {
    ++ticks;
    if (ticks == kFirst) QTimer::singleShot(kQuiet, Qt::PreciseTimer, [] { countBegin(); });
    if (ticks == kFirst + kCounted)
      QTimer::singleShot(kQuiet, Qt::PreciseTimer, [this] {
        countEnd();
        loop.quit();
      });
  }
  static constexpr int kFirst = 10, kCounted = 60, kQuiet = 250;

 private:
  QEventLoop& loop;
  int ticks = 0;
};

int ticksPlain(int argc, char** argv) {
  QApplication app(argc, argv);
  PlainIdleWindow plain;
  QEventLoop loop;
  TickSpan span(loop);
  plain.ticked = [&] { span.ticked(); };
  if (!plain.show()) return 1;
  loop.exec();
  return 0;
}

int ticks(int argc, char** argv) {
  if (!openForm(argc, argv)) return 1;
  Form1->activateWindow();
  QEventLoop loop;
  TickSpan span(loop);
  TNotifyEvent clock = Form1->Timer1->OnTimer;
  Form1->Timer1->OnTimer = [&](TObject* Sender) {
    clock(Sender);
    span.ticked();
  };
  loop.exec();
  Application->Finalize();
  return 0;
}

int idle(int argc, char** argv) {
  openForm(argc, argv);
  Form1->activateWindow();
  idleCost();

  // Hint latency: from the pass of the loop that handles the pointer's arrival on the
  // page switcher to the one whose idle time delivers its hint to panel 0.
  struct Arrival : QObject {
    int pass = -1;
    int* passes = nullptr;
    qint64 ns = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (pass < 0 && (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)) {
        pass = *passes;
        ns = monotonicNs();
      }
      return false;
    }
  };
  // The pointer leaves the track bar first: an earlier run on the same display may have
  // left it there, and then no arrival would come.
  QTest::mouseMove(Form1, QPoint(5, Form1->height() - 5));
  QEventLoop away;
  QTimer::singleShot(200, &away, &QEventLoop::quit);
  away.exec();
  int passes = 0;
  qint64 delivered = 0;
  int deliveredPass = -1;
  Arrival arrival;
  arrival.passes = &passes;
  Form1->TrackBar2->installEventFilter(&arrival);
  const QString hint = Form1->TrackBar2->Hint();
  QEventLoop wait;
  auto connection = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
    if (deliveredPass < 0 && Form1->StatusBar1->Panels()[0]->Text() == hint) {
      delivered = monotonicNs();
      deliveredPass = passes;
      wait.quit();
    }
    ++passes;
  });
  QTimer::singleShot(2000, &wait, &QEventLoop::quit);
  QTest::mouseMove(Form1->TrackBar2, Form1->TrackBar2->rect().center());
  wait.exec();
  QObject::disconnect(connection);
  std::printf("%d %.3f\n", deliveredPass - arrival.pass,
              deliveredPass >= 0 && arrival.pass >= 0 ? (delivered - arrival.ns) / 1e6 : -1.0);
  Application->Finalize();
  return 0;
}

struct Start {
  double ms;
  long rssKb;
};

Start runOnce(const QString& self, const QString& mode) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("BENCH_EXEC_NS", QString::number(monotonicNs()));
  p.setProcessEnvironment(env);
  p.start(self, {mode});
  p.waitForFinished(30000);
  long long ns = 0;
  long rss = 0;
  std::sscanf(p.readAllStandardOutput().constData(), "%lld %ld", &ns, &rss);
  return {ns / 1e6, rss};
}

}  // namespace

int main(int argc, char** argv) {
  const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
  if (mode == "app") return startApp(argc, argv);
  if (mode == "plain") return startPlain(argc, argv);
  if (mode == "widgets") return startWidgets(argc, argv);
  if (mode == "describe") return describe(argc, argv);
  if (mode == "idle") return idle(argc, argv);
  if (mode == "idle-plain") return idlePlain(argc, argv);
  if (mode == "ticks") return ticks(argc, argv);
  if (mode == "ticks-plain") return ticksPlain(argc, argv);

  const QString self = QString::fromLocal8Bit(argv[0]);
  QTemporaryFile description;
  {
    QProcess p;
    p.start(self, {"describe"});
    p.waitForFinished(30000);
    if (!description.open() || description.write(p.readAllStandardOutput()) <= 0) return 1;
    description.flush();
  }
  qputenv("BENCH_PLAIN_WINDOW", description.fileName().toLocal8Bit());

  constexpr int kRuns = 15;
  const char* const kinds[] = {"app", "plain", "widgets"};
  std::vector<double> ms[3], rss[3], againstPlain, againstWidgets;
  for (const char* kind : kinds) runOnce(self, kind);  // warms the file cache for each
  for (int i = 0; i < kRuns; ++i) {
    // In turn, so that a noisy neighbour hits each alike; each run's ratios are taken
    // back to back and their median reported.
    Start s[3];
    for (int k = 0; k < 3; ++k) {
      s[k] = runOnce(self, kinds[k]);
      ms[k].push_back(s[k].ms);
      rss[k].push_back(s[k].rssKb);
    }
    againstPlain.push_back(s[0].ms / s[1].ms);
    againstWidgets.push_back(s[0].ms / s[2].ms);
  }
  std::printf("start-up to first paint (median of %d): program %.1f ms, minimal Qt window %.1f ms, "
              "the same window of plain Qt widgets %.1f ms; ratios %.2f and %.2f\n",
              kRuns, median(ms[0]), median(ms[1]), median(ms[2]), median(againstPlain), median(againstWidgets));
  std::printf("peak RSS: program %.1f MiB, minimal Qt window %.1f MiB, plain Qt widgets %.1f MiB\n",
              median(rss[0]) / 1024, median(rss[1]) / 1024, median(rss[2]) / 1024);

  auto idleRun = [&](const char* mode) {
    QProcess p;
    p.start(self, {mode});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
  };
  // One after the other, since only one window of a display can have the focus and
  // blink its caret; four times each, in turn, so that both see the same machine.
  double used = 0, seconds = 0, plainUsed = 0, plainSeconds = 0;
  int passes = 0;
  double latency = 0;
  for (int round = 0; round < 4; ++round) {
    double u = 0, s = 0;
    std::sscanf(idleRun("idle").constData(), "%lf %lf %d %lf", &u, &s, &passes, &latency);
    used += u;
    seconds += s;
    u = s = 0;
    std::sscanf(idleRun("idle-plain").constData(), "%lf %lf", &u, &s);
    plainUsed += u;
    plainSeconds += s;
  }
  const double idleOurs = used / seconds, idlePlainCost = plainUsed / plainSeconds;
  std::printf("idle with the clock running: program %.2f ms CPU per second, plain window with a focused line edit "
              "and a clock %.2f ms per second, over %.1f s; ratio %.2f\n",
              idleOurs, idlePlainCost, seconds, idleOurs / idlePlainCost);
  if (latency < 0 || latency > 2000)
    std::printf("hint latency: not measured, the pointer's arrival was not seen\n");
  else
    std::printf(
        "hint latency: panel 0 shows the hint %d pass(es) of the loop after the one that handles the pointer's "
        "arrival (0: the same pass), %.3f ms after it\n",
        passes, latency);
  std::fflush(stdout);

  // The counts. The two idle spans take a minute each, so they go first, and the starts
  // are counted beside them.
  using counts::Job;
  using counts::Measure;
  std::vector<Job> idles{{Measure::Span, {"ticks"}}, {Measure::Span, {"ticks-plain"}}};
  // The heap's peak moves by a per cent or two with the order in which events arrive: the
  // least of a few starts each.
  constexpr int kHeapRuns = 5;
  std::vector<Job> starts, heapRuns[3];
  for (int k = 0; k < 3; ++k) {
    starts.push_back({Measure::Process, {kinds[k]}});
    for (int i = 0; i < kHeapRuns; ++i) heapRuns[k].push_back({Measure::PeakHeap, {kinds[k]}});
  }
  std::vector<Job*> jobs;
  for (auto* list : {&idles, &starts, &heapRuns[0], &heapRuns[1], &heapRuns[2]})
    for (Job& j : *list) jobs.push_back(&j);
  counts::run(self, jobs);
  std::vector<Job> heaps(3, Job{Measure::PeakHeap, {}});
  for (int k = 0; k < 3; ++k) heaps[k].value = counts::least(heapRuns[k], &heaps[k].failure);
  const auto mega = [](const Job& j) { return counts::figure(j, 1e6, " M"); };
  const auto mib = [](const Job& j) { return counts::figure(j, 1024.0 * 1024, " MiB", 2); };
  std::printf("instructions (callgrind, %s), exec to the first paint and exit: program %s, minimal Qt window %s, "
              "plain Qt widgets %s\n",
              qPrintable(counts::platform()), mega(starts[0]).constData(), mega(starts[1]).constData(),
              mega(starts[2]).constData());
  counts::printRatioGoal("start-up instructions / same window of plain Qt widgets", starts[0], starts[2], 0.85);
  counts::printRatioGoal("start-up instructions / minimal Qt window", starts[0], starts[1], 1.45);
  std::printf("peak heap (massif, %s), exec to exit, least of %d starts: program %s, minimal Qt window %s, plain Qt "
              "widgets %s\n",
              qPrintable(counts::platform()), kHeapRuns, mib(heaps[0]).constData(), mib(heaps[1]).constData(),
              mib(heaps[2]).constData());
  counts::printRatioGoal("peak heap / minimal Qt window", heaps[0], heaps[1], 1.5);
  if (heaps[0].failure.isEmpty() && heaps[2].failure.isEmpty())
    std::printf("  peak heap / plain Qt widgets %.3f\n", heaps[0].value / heaps[2].value);
  std::printf("instructions (callgrind, %s), %d clock ticks at idle: program %s, plain caret and clock window %s\n",
              qPrintable(counts::platform()), TickSpan::kCounted, mega(idles[0]).constData(), mega(idles[1]).constData());
  counts::printRatioGoal("idle instructions, 60 ticks / plain caret and clock window", idles[0], idles[1], 0.65);
  return 0;
}
