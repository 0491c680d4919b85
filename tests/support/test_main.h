#pragma once
// The main function of a test executable: the toolkit's application object is set up
// as the program sets it up, so hints, tooltips and the exception handler are live.

#include "toolkit/application.h"

#include <QtTest>

// The four looks every style test runs in, as scripts/install-deps installs them.
inline constexpr const char* kStyles[] = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"};
// A test's data table of one "style" column, a row named after each of kStyles.
void StyleRows();

// Runs Suite in the C locale, so that Qt's texts and the toolkit's are English and
// times read the same on every machine.
int RunTests(int argc, char** argv, QObject* Suite);
// Runs Suite in the locale the environment names (LC_ALL, LANG), as a user's desktop
// would start the program.
int RunTestsInDesktopLocale(int argc, char** argv, QObject* Suite);

#define BARDEMO_TEST_MAIN(Suite)           \
  int main(int argc, char** argv) {        \
    Suite suite;                           \
    return RunTests(argc, argv, &suite);   \
  }

#define BARDEMO_TEST_MAIN_IN_DESKTOP_LOCALE(Suite)       \
  int main(int argc, char** argv) {                      \
    Suite suite;                                         \
    return RunTestsInDesktopLocale(argc, argv, &suite);  \
  }
