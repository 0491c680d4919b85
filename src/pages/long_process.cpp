#include "pages/long_process.h"

TTrialDivision TrialDivisions(int N) {
  // Counting the divisors, not stopping at the first, needs every remainder: the
  // verdict depends on all of them, so no division can be skipped or left out.
  TTrialDivision result;
  const int half = N / 2;
  for (int d = 2; d <= half; ++d) {
    result.Divisors += N % d == 0;
    ++result.Divisions;
  }
  return result;
}
