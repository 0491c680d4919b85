// The hint convention: where a hint splits, what the tooltip and the status bar get,
// and which hint a control without one takes.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/hints.h"
#include "toolkit/std_ctrls.h"

class HintTest : public QObject {
  Q_OBJECT
 private slots:
  void split_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");
    QTest::newRow("no bar is both") << "Пример" << "Пример" << "Пример";
    QTest::newRow("only the first bar splits") << "ToolButton6||Style tbsSeparator1" << "ToolButton6"
                                               << "|Style tbsSeparator1";
    QTest::newRow("empty tooltip part") << "|Закрытие окна" << "" << "Закрытие окна";
    QTest::newRow("empty status part") << "Tip|" << "Tip" << "";
    QTest::newRow("CR LF gives lines") << "ToolButton5\r\nStyle: tbsCheck\r\nGrouped: True"
                                       << "ToolButton5\nStyle: tbsCheck\nGrouped: True"
                                       << "ToolButton5\r\nStyle: tbsCheck\r\nGrouped: True";
    QTest::newRow("empty") << "" << "" << "";
  }
  void split() {
    QFETCH(QString, hint);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    QCOMPARE(TooltipText(hint), tooltip);
    QCOMPARE(GetLongHint(hint), status);
  }

  void inheritsFromNearestEnclosingControl() {
    TForm form;
    auto* outer = Create<TGroupBox>(&form, "Outer", {.Hint = "outer"});
    auto* inner = Create<TGroupBox>(outer, "Inner");
    auto* box = Create<TCheckBox>(inner, "Box");
    auto* own = Create<TCheckBox>(inner, "Own", {.Hint = "own"});
    QCOMPARE(ResolveHint(box), QString("outer"));
    QCOMPARE(ResolveHint(own), QString("own"));
    outer->SetHint("");
    QCOMPARE(ResolveHint(box), QString());
  }
};

BARDEMO_TEST_MAIN(HintTest)
#include "hints.moc"
