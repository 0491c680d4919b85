#pragma once
// How long the monkey's steps took to be handled, by kind of step: kept for one run,
// written to a file so that the runs of many processes can be summed up, and shown as
// a table of median, 99th percentile and worst, with the step that was slowest. A step
// may be many inputs (a burst of typing is a key press and release per character), so
// the longest single input of each kind is shown too.

#include <QString>

#include <vector>

// No input may take longer than a frame to be handled.
constexpr double kFrameMs = 16;

// The command that replays a seed up to a step, %1 the seed and %2 the step count, in
// the plain build or the sanitizer build.
QString ReplayCommand(bool Sanitized);

struct StepTime {
  QString Kind;
  int Seed = 0;
  int Step = 0;
  qint64 Micros = 0;
  qint64 InputMicros = 0;  // the longest of the step's inputs
};

class StepTimes {
 public:
  void Add(const StepTime& Step) { m_samples.push_back(Step); }
  void Add(const StepTimes& Other);
  bool Empty() const { return m_samples.empty(); }

  // One line a step: kind, seed, step, microseconds and those of its longest input,
  // separated by tabs.
  bool Save(const QString& File) const;
  // Adds the steps of a file that Save wrote; false when it cannot be read.
  bool Load(const QString& File);

  // The table, titled Title, with the steps and the inputs slower than GoalMs counted;
  // Replay is the command that replays a step, %1 the seed and %2 the step count.
  QString Table(const QString& Title, double GoalMs, const QString& Replay) const;

 private:
  std::vector<StepTime> m_samples;
};
