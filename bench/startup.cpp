// Start-up, idle cost and hint latency of the program, against a minimal Qt window (a
// QMainWindow with a tab widget and a status bar) measured in the same run.
//
//   bench_startup            runs the comparison and prints the figures
//   bench_startup app|plain  one start of the program or of the plain window (internal)
//   bench_startup idle       10 s of idle time with the clock running (internal)

#include "bench_support.h"
#include "toolkit/status_bar.h"
#include "toolkit/track_bar.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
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

int idle(int argc, char** argv) {
  openForm(argc, argv);
  QEventLoop settle;
  QTimer::singleShot(500, &settle, &QEventLoop::quit);
  settle.exec();
  const double before = cpuMs();
  QElapsedTimer wall;
  wall.start();
  QEventLoop loop;
  QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  const double used = cpuMs() - before;
  std::printf("%.3f %.3f\n", used, wall.elapsed() / 1000.0);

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
  std::printf("%d %.3f\n", deliveredPass - arrival.pass, deliveredPass >= 0 ? (delivered - arrival.ns) / 1e6 : -1.0);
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
  if (mode == "idle") return idle(argc, argv);

  const QString self = QString::fromLocal8Bit(argv[0]);
  constexpr int kRuns = 15;
  std::vector<double> appMs, plainMs, appRss, plainRss;
  runOnce(self, "app");  // warms the file cache for both
  runOnce(self, "plain");
  for (int i = 0; i < kRuns; ++i) {
    // Alternate, so that a noisy neighbour hits both alike.
    const Start a = runOnce(self, "app"), b = runOnce(self, "plain");
    appMs.push_back(a.ms);
    plainMs.push_back(b.ms);
    appRss.push_back(a.rssKb);
    plainRss.push_back(b.rssKb);
  }
  const double am = median(appMs), pm = median(plainMs), ar = median(appRss), pr = median(plainRss);
  std::printf("start-up to first paint (median of %d): program %.1f ms, plain Qt window %.1f ms, ratio %.2f (goal <= 1.5)\n",
              kRuns, am, pm, am / pm);
  std::printf("peak RSS: program %.1f MiB, plain Qt window %.1f MiB, ratio %.2f (goal <= 1.3)\n", ar / 1024, pr / 1024,
              ar / pr);

  QProcess p;
  p.start(self, {"idle"});
  p.waitForFinished(60000);
  double used = 0, seconds = 1;
  int passes = 0;
  double latency = 0;
  std::sscanf(p.readAllStandardOutput().constData(), "%lf %lf %d %lf", &used, &seconds, &passes, &latency);
  std::printf("idle with the clock running: %.2f ms CPU per second over %.1f s (goal < 1)\n", used / seconds, seconds);
  std::printf(
      "hint latency: panel 0 shows the hint %d pass(es) of the loop after the one that handles the pointer's arrival "
      "(0: the same pass), %.3f ms after it\n",
      passes, latency);
  return 0;
}
