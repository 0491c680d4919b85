#pragma once
// The work of the long process, apart so that the tests and the benchmark reach it.

// Tries every divisor from 2 to N / 2 of N, none skipped, and drops the verdict.
// Returns the number of divisions made.
int TrialDivisions(int N);

// The trial divisions that the last run of the long process made.
extern long long LongProcessDivisions;
