/*
 * Samples gather in one flat list, from single steps, other lists or tab-separated files, and are
 * grouped by kind only when the table is built. Table makes one summary per kind and one over all
 * samples, then sorts each summary's times to read percentiles and slow steps from them. Times
 * stay in whole microseconds until they are printed as milliseconds.
 */
#include "step_times.h"

#include <QFile>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cmath>

// The placeholders are left in the text for Table to fill with the slowest step's numbers.
QString ReplayCommand(bool Sanitized) {
  return Sanitized ? QStringLiteral("make soak SEEDS=%1 EVENTS=%2 ASAN=1") : QStringLiteral("make soak SEEDS=%1 EVENTS=%2");
}

void StepTimes::Add(const StepTimes& Other) {
  m_samples.insert(m_samples.end(), Other.m_samples.begin(), Other.m_samples.end());
}

bool StepTimes::Save(const QString& File) const {
  QFile file(File);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&file);
  for (const StepTime& s : m_samples)
    out << s.Kind << '\t' << s.Seed << '\t' << s.Step << '\t' << s.Micros << '\t' << s.InputMicros << '\n';
  return out.status() == QTextStream::Ok;
}

bool StepTimes::Load(const QString& File) {
  QFile file(File);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split('\t');
    // A line cut short or blank is skipped and the rest still load; a field that is not a number
    // reads as 0.
    if (fields.size() != 5) continue;
    m_samples.push_back({fields[0], fields[1].toInt(), fields[2].toInt(), fields[3].toLongLong(), fields[4].toLongLong()});
  }
  return true;
}

namespace {

struct Summary {
  QString Kind;
  std::vector<qint64> Micros;
  // Worst and WorstInput point into m_samples, so they hold only while that vector is unchanged.
  const StepTime* Worst = nullptr;
  const StepTime* WorstInput = nullptr;
  qint64 SlowInputs = 0;  // steps with an input over the goal
};

// The nearest-rank percentile of sorted times.
qint64 Percentile(const std::vector<qint64>& Sorted, double P) {
  // Of 200 times, the 99th percentile has rank 198 and index 197; of 10, rank ceil(9.9) = 10, the
  // largest. Sorted must not be empty.
  const auto rank = size_t(std::ceil(P / 100.0 * double(Sorted.size())));
  return Sorted[std::clamp<size_t>(rank, 1, Sorted.size()) - 1];
}

QString Ms(qint64 Micros) { return QString::number(double(Micros) / 1000.0, 'f', 2); }

}  // namespace

QString StepTimes::Table(const QString& Title, double GoalMs, const QString& Replay) const {
  if (m_samples.empty()) return Title + ": no steps\n";
  const qint64 goal = qint64(GoalMs * 1000.0);
  QMap<QString, Summary> byKind;
  Summary all{QStringLiteral("every step")};
  for (const StepTime& s : m_samples) {
    for (Summary* summary : {&byKind[s.Kind], &all}) {
      summary->Micros.push_back(s.Micros);
      // The strict comparison keeps the earliest sample among equals.
      if (!summary->Worst || s.Micros > summary->Worst->Micros) summary->Worst = &s;
      if (!summary->WorstInput || s.InputMicros > summary->WorstInput->InputMicros) summary->WorstInput = &s;
      if (s.InputMicros > goal) ++summary->SlowInputs;
    }
    byKind[s.Kind].Kind = s.Kind;
  }
  std::vector<Summary*> rows;
  for (Summary& summary : byKind) rows.push_back(&summary);
  // Kinds with the most steps come first, and ties keep the map's alphabetical order. The total is
  // added after the sort so that it stays last.
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Micros.size() > b->Micros.size(); });
  rows.push_back(&all);

  QString out;
  QTextStream text(&out);
  text << Title << ", handling time per step in ms:\n";
  text << QString("  %1 %2 %3 %4 %5  %6  %7\n")
              .arg("kind", -14).arg("steps", 8).arg("median", 8).arg("p99", 8).arg("worst", 8)
              .arg("worst at", -22).arg("worst input");
  QStringList over, overInput;
  for (Summary* row : rows) {
    // Percentile, back() and upper_bound below all rely on this order.
    std::sort(row->Micros.begin(), row->Micros.end());
    text << QString("  %1 %2 %3 %4 %5  %6  %7 (seed %8 step %9)\n")
                .arg(row->Kind, -14)
                .arg(row->Micros.size(), 8)
                .arg(Ms(Percentile(row->Micros, 50)), 8)
                .arg(Ms(Percentile(row->Micros, 99)), 8)
                .arg(Ms(row->Micros.back()), 8)
                .arg(QString("seed %1 step %2").arg(row->Worst->Seed).arg(row->Worst->Step), -22)
                .arg(Ms(row->WorstInput->InputMicros), 6)
                .arg(row->WorstInput->Seed)
                .arg(row->WorstInput->Step);
    if (row == &all) continue;
    // A step exactly at the goal is not slow: with a goal of 16 ms, 16000 microseconds passes and
    // 16001 counts.
    const auto slow = row->Micros.end() - std::upper_bound(row->Micros.begin(), row->Micros.end(), goal);
    if (slow > 0) over << QString("%1 %2").arg(row->Kind).arg(slow);
    if (row->SlowInputs > 0) overInput << QString("%1 %2").arg(row->Kind).arg(row->SlowInputs);
  }
  const StepTime& worst = *all.Worst;
  auto list = [](const QStringList& Kinds) { return Kinds.isEmpty() ? QStringLiteral("none") : Kinds.join(", "); };
  text << QString("  steps over %1 ms: %2\n").arg(GoalMs).arg(list(over));
  text << QString("  steps with an input over %1 ms: %2\n").arg(GoalMs).arg(list(overInput));
  // The replay takes a count of steps, so a slowest step numbered 41 is replayed with 42.
  text << QString("  slowest: %1 at seed %2 step %3, %4 ms (%5 MONKEY_TRACE=1 replays it)\n")
              .arg(worst.Kind)
              .arg(worst.Seed)
              .arg(worst.Step)
              .arg(Ms(worst.Micros))
              .arg(Replay.arg(worst.Seed).arg(worst.Step + 1));
  return out;
}
