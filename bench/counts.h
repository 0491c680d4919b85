#pragma once
// Instruction counts and peak heap, taken from outside with valgrind. Times move by 10 to
// 20 % from run to run on a shared machine; the instructions a process runs do not, so a
// goal of a few per cent can only be held by counting them (callgrind). Massif finds the
// peak of the heap the same way for the program and for its reference.
//
// Every measured process is the bench's own executable started in one of its modes, with
// the same style, locale, time zone and environment on both sides, a few at a time (the
// counts do not depend on the load). Under X11 each has an Xvfb display of its own, so
// that processes measured side by side take neither each other's focus nor pointer.
//
// The counted span is either the whole process, from exec to its exit, or the part of it
// between countBegin() and countEnd(): the process then starts with callgrind's
// instrumentation off, which also makes the part before the span run several times faster.

#include "goal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAVE_CALLGRIND 1
#endif

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// The counted span's ends; outside valgrind they do nothing.
inline void countBegin() {
#ifdef BENCH_HAVE_CALLGRIND
  CALLGRIND_START_INSTRUMENTATION;
#endif
}
inline void countEnd() {
#ifdef BENCH_HAVE_CALLGRIND
  CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

namespace counts {

enum class Measure {
  Process,  // instructions from exec to exit
  Span,     // instructions between countBegin() and countEnd()
  PeakHeap  // the heap's peak in bytes, from exec to exit
};

struct Job {
  Measure measure;
  QStringList args;
  double value = -1;
  QString failure;
};

// Why nothing can be counted here, or an empty string.
inline QString unavailable() {
  if (QStandardPaths::findExecutable("valgrind").isEmpty())
    return "valgrind is not installed (scripts/install-deps bench)";
#ifndef BENCH_HAVE_CALLGRIND
  return "built without valgrind/callgrind.h (scripts/install-deps bench, then build again)";
#else
  return {};
#endif
}

// The platform the measured processes run on: the bench's own, offscreen unless X11.
inline QString platform() {
  return qEnvironmentVariable("QT_QPA_PLATFORM") == "xcb" ? QStringLiteral("xcb") : QStringLiteral("offscreen");
}

class Runner {
 public:
  Runner(QString Self, Job& J) : self(std::move(Self)), job(J) {}

  bool start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform());
    env.insert("QT_STYLE_OVERRIDE", "Fusion");
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("LANG", "C.UTF-8");
    env.insert("TZ", "UTC");
    // No session bus: libdbus would otherwise start one for each process under X11.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (platform() == "xcb") {
      xvfb = std::make_unique<QProcess>();
      xvfb->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
      QByteArray display;
      while (!display.endsWith('\n') && xvfb->waitForReadyRead(10000)) display += xvfb->readAllStandardOutput();
      if (display.trimmed().isEmpty()) return fail("Xvfb did not start");
      env.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
    }
    QStringList args;
    switch (job.measure) {
      case Measure::Process:
        args << "--tool=callgrind" << "--callgrind-out-file=/dev/null";
        break;
      case Measure::Span:
        args << "--tool=callgrind" << "--callgrind-out-file=/dev/null" << "--instr-atstart=no";
        break;
      case Measure::PeakHeap:
        args << "--tool=massif" << "--massif-out-file=" + dir.filePath("massif.out");
        break;
    }
    args << self << job.args;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start("valgrind", args);
    if (!process.waitForStarted(10000)) return fail("valgrind did not start");
    return true;
  }

  // Ends a process that took too long.
  void abandon() {
    job.failure = "valgrind took too long";
    process.kill();
    process.waitForFinished(5000);
    done = true;
    stopXvfb();
  }

  // True once the process has ended and its figure is read.
  bool poll(int Ms) {
    if (done) return true;
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(Ms)) {
      errors += process.readAllStandardError();
      return false;
    }
    errors += process.readAllStandardError();
    finish();
    return true;
  }

 private:
  bool fail(const QString& why) {
    job.failure = why;
    done = true;
    stopXvfb();
    return false;
  }

  void stopXvfb() {
    if (!xvfb) return;
    xvfb->terminate();
    if (!xvfb->waitForFinished(5000)) xvfb->kill();
    xvfb->waitForFinished(1000);
    xvfb.reset();
  }

  void finish() {
    done = true;
    stopXvfb();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      job.failure = QString("%1 %2 ended with status %3").arg(self.section('/', -1), job.args.join(' ')).arg(process.exitCode());
      return;
    }
    if (job.measure == Measure::PeakHeap) {
      QFile out(dir.filePath("massif.out"));
      if (!out.open(QIODevice::ReadOnly)) {
        job.failure = "massif wrote no profile";
        return;
      }
      // The largest heap of any snapshot; massif's own peak snapshot is among them.
      qint64 peak = -1;
      for (const QByteArray& line : out.readAll().split('\n'))
        if (line.startsWith("mem_heap_B=")) peak = std::max(peak, line.mid(11).toLongLong());
      if (peak < 0) job.failure = "massif's profile has no snapshot";
      job.value = double(peak);
      return;
    }
    const QRegularExpressionMatch m = QRegularExpression("==\\d+== Collected : (\\d+)").match(QString::fromLatin1(errors));
    if (!m.hasMatch()) {
      job.failure = "callgrind printed no total";
      return;
    }
    job.value = m.captured(1).toDouble();
    if (job.value <= 0) job.failure = "the span was never entered";
  }

  QString self;
  Job& job;
  QProcess process;
  std::unique_ptr<QProcess> xvfb;
  QTemporaryDir dir;
  QByteArray errors;
  bool done = false;
};

// Measures every job, at most Parallel at a time, in the order given; gives up on a
// process after TimeoutMs.
inline void run(const QString& Self, std::vector<Job*> Jobs, int Parallel = 4, int TimeoutMs = 600000) {
  if (const QString why = unavailable(); !why.isEmpty()) {
    for (Job* j : Jobs) j->failure = why;
    return;
  }
  struct Running {
    std::unique_ptr<Runner> runner;
    QElapsedTimer since;
  };
  std::vector<Running> running;
  size_t next = 0;
  while (next < Jobs.size() || !running.empty()) {
    while (next < Jobs.size() && int(running.size()) < Parallel) {
      Running r{std::make_unique<Runner>(Self, *Jobs[next++]), {}};
      r.since.start();
      if (r.runner->start()) running.push_back(std::move(r));
    }
    for (auto it = running.begin(); it != running.end();) {
      if (it->runner->poll(50)) {
        it = running.erase(it);
      } else if (it->since.elapsed() > TimeoutMs) {
        it->runner->abandon();
        it = running.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// The least of the jobs' figures, for counts that depend on the state of the heap; the
// first failure when none was taken.
inline double least(const std::vector<Job>& Jobs, QString* Failure) {
  double best = -1;
  for (const Job& j : Jobs)
    if (j.failure.isEmpty() && (best < 0 || j.value < best)) best = j.value;
  if (best < 0 && Failure)
    for (const Job& j : Jobs)
      if (!j.failure.isEmpty()) {
        *Failure = j.failure;
        break;
      }
  return best;
}

// How far apart the jobs' figures lie, in per cent of the least.
inline double spread(const std::vector<Job>& Jobs) {
  double lo = -1, hi = -1;
  for (const Job& j : Jobs)
    if (j.failure.isEmpty()) {
      lo = lo < 0 ? j.value : std::min(lo, j.value);
      hi = std::max(hi, j.value);
    }
  return lo > 0 ? (hi / lo - 1) * 100 : 0;
}

// A figure in Unit with Suffix ("103.4 M"), or "not measured".
inline QByteArray figure(const Job& J, double Unit, const char* Suffix, int Decimals = 1) {
  if (!J.failure.isEmpty()) return "not measured";
  return QByteArray::number(J.value / Unit, 'f', Decimals) + Suffix;
}

// A ratio goal of two measured figures, or the reason it was not measured.
inline void printRatioGoal(const char* what, const Job& Ours, const Job& Theirs, double limit) {
  if (!Ours.failure.isEmpty() || !Theirs.failure.isEmpty())
    printGoalNotMeasured(what, limit, qPrintable(Ours.failure.isEmpty() ? Theirs.failure : Ours.failure));
  else
    printGoal(what, Ours.value / Theirs.value, limit);
}

}  // namespace counts
