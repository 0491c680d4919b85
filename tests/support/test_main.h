#pragma once
// The main function of a test executable: the toolkit's application object is set up
// as the program sets it up, so hints, tooltips and the exception handler are live.

#include "toolkit/application.h"

#include <QtTest>

int RunTests(int argc, char** argv, QObject* Suite);

#define BARDEMO_TEST_MAIN(Suite)           \
  int main(int argc, char** argv) {        \
    Suite suite;                           \
    return RunTests(argc, argv, &suite);   \
  }
