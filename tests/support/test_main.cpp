#include "test_main.h"

int RunTests(int argc, char** argv, QObject* Suite) {
  Application->Initialize(argc, argv);
  Application->SetTitle("TCoolBar/TToolBar/TStatusBar - демонстрационная программа");
  QTEST_SET_MAIN_SOURCE_PATH
  const int result = QTest::qExec(Suite, argc, argv);
  Application->Finalize();
  return result;
}
