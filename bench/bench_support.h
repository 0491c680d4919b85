#pragma once
// What the benchmarks share: the window started as the program starts it, a stopwatch,
// the median of a set of timings and the line that reports a goal (goal.h).

#include "goal.h"
#include "main_form.h"
#include "toolkit/application.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

inline constexpr char kTitle[] = "TCoolBar/TToolBar/TStatusBar - демонстрационная программа";

// Starts the application and Form1 as main() does, then shows the window instead of
// running its loop; false when the window was never exposed.
inline bool openForm(int& argc, char** argv) {
  Application->SetMetrics(StoredMetrics);
  Application->Initialize(argc, argv);
  Application->SetTitle(kTitle);
  Application->CreateForm(Form1);
  Form1->Show();
  return QTest::qWaitForWindowExposed(Form1);
}

template <class F>
double timeMs(F&& work) {
  QElapsedTimer t;
  t.start();
  work();
  return t.nsecsElapsed() / 1e6;
}

// The middle of the sorted timings (the upper one of an even count); 0 for none.
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
