#pragma once
// The one format of a goal's line. bench/run gathers every line that begins "  goal:"
// into the summary at the end of `make bench` and counts those that end in MISSED, so a
// goal printed any other way would never reach the summary.

#include <cstdio>

// Prints one goal as the value it holds against its limit (a ratio, or milliseconds
// against a frame), with MISSED beside a missed one.
inline bool printGoal(const char* what, double value, double limit) {
  const bool met = value <= limit;
  std::printf("  goal: %-58s %8.3f  (<= %.2f)  %s\n", what, value, limit, met ? "ok" : "MISSED");
  std::fflush(stdout);
  return met;
}

// A goal whose figure could not be taken counts as missed, with the reason.
inline void printGoalNotMeasured(const char* what, double limit, const char* why) {
  std::printf("  goal: %-58s %8s  (<= %.2f)  MISSED (not measured: %s)\n", what, "-", limit, why);
  std::fflush(stdout);
}
