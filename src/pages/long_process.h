#pragma once
// The work of the long process on the progress bar page: a prime search by trial
// division, every divisor tried, as slow on purpose as the page needs it to be.

// The trial divisions of one number: every divisor from 2 to N / 2, none skipped.
struct TTrialDivision {
  int Divisions = 0;  // the divisors tried
  int Divisors = 0;   // those that divide N
  bool Prime() const { return Divisors == 0; }
};

TTrialDivision TrialDivisions(int N);
