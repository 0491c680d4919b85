#include "test_main.h"

#include "toolkit/look.h"

#include <ctime>

namespace {

int Run(int argc, char** argv, QObject* Suite) {
  Application->Initialize(argc, argv);
  UseStyle("Fusion");
  // Error boxes are captioned with the title; a test of the program gives it the program's.
  Application->SetTitle("Toolkit test");
  QTEST_SET_MAIN_SOURCE_PATH
  const int result = QTest::qExec(Suite, argc, argv);
  Application->Finalize();
  return result;
}

}  // namespace

int RunTests(int argc, char** argv, QObject* Suite) {
  // The same results on every machine, run by ctest or by hand: the locale, the time
  // zone and the style are fixed; the fonts are the toolkit's stand-ins.
  qputenv("LC_ALL", "C.UTF-8");
  // Qt takes the languages of its texts from LANGUAGE before the locale.
  qunsetenv("LANGUAGE");
  qputenv("TZ", "UTC");
  tzset();
  return Run(argc, argv, Suite);
}

int RunTestsInDesktopLocale(int argc, char** argv, QObject* Suite) {
  qputenv("TZ", "UTC");
  tzset();
  return Run(argc, argv, Suite);
}

void StyleRows() {
  QTest::addColumn<QString>("style");
  for (const char* style : kStyles) QTest::newRow(style) << QString(style);
}
