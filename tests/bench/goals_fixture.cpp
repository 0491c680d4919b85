// A stand-in benchmark for bench/run's summary test: it prints its goals through the
// benchmarks' own goal.h, one met, one missed and one not measured. Started under a name
// that ends in "_failing", it prints one met goal and ends with an error before the rest.

#include "goal.h"

#include <cstring>

int main(int, char** argv) {
  const char* name = std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0];
  const bool failing = std::strstr(name, "_failing") != nullptr;
  std::printf("a figure that is not a goal: 12.5 ms\n");
  printGoal("a met goal", 0.5, 1.0);
  if (failing) return 3;
  printGoal("a missed goal", 1.5, 1.0);
  printGoalNotMeasured("a goal that could not be measured", 0.85, "no counter here");
  return 0;
}
