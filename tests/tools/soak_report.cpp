// Sums up the step times that the monkey's processes of one `make soak` wrote (see
// MONKEY_TIMES in tests/app/monkey.cpp) in one table over all their seeds.
//
//   soak_report [--asan] TITLE FILE...

#include "step_times.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int first = 1;
  const bool sanitized = argc > first && std::strcmp(argv[first], "--asan") == 0;
  if (sanitized) ++first;
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: soak_report [--asan] TITLE FILE...\n");
    return 2;
  }
  const QString title = QString::fromLocal8Bit(argv[first++]);
  StepTimes times;
  for (int i = first; i < argc; ++i)
    if (!times.Load(QString::fromLocal8Bit(argv[i]))) {
      std::fprintf(stderr, "soak_report: cannot read %s\n", argv[i]);
      return 2;
    }
  std::printf("%s", qPrintable(times.Table(title, kFrameMs, ReplayCommand(sanitized))));
  return 0;
}
