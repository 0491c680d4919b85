#include "pages/long_process.h"

TTrialDivision TrialDivisions(int N) {
  // Every remainder decides a store to a volatile count, which the compiler must make,
  // so no division can be skipped or left out, even where the caller drops the verdict.
  TTrialDivision result;
  volatile int divisors = 0;
  const int half = N / 2;
  for (int d = 2; d <= half; ++d) {
    if (N % d == 0) divisors = divisors + 1;
    ++result.Divisions;
  }
  result.Divisors = divisors;
  return result;
}
