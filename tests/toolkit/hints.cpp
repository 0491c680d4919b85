// The hint convention: where a hint splits, what the tooltip and the status bar get,
// and which hint a control without one takes.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/hints.h"
#include "toolkit/std_ctrls.h"

#include <QHelpEvent>
#include <QToolTip>

// Checks how a hint string becomes a tooltip and a status text, first through TooltipText and
// GetLongHint alone, then through a tooltip event sent to a check box on a shown form. The last
// test covers ResolveHint, which takes a control's own hint or else that of the nearest enclosing
// control that has one.
class HintTest : public QObject {
  Q_OBJECT
 private slots:
  void split_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");
    QTest::newRow("no bar is both") << "Пример" << "Пример" << "Пример";
    // The second bar belongs to the status part, which therefore begins with it.
    QTest::newRow("only the first bar splits") << "ToolButton6||Style tbsSeparator1" << "ToolButton6"
                                               << "|Style tbsSeparator1";
    QTest::newRow("empty tooltip part") << "|Закрытие окна" << "" << "Закрытие окна";
    QTest::newRow("empty status part") << "Tip|" << "Tip" << "";
    // Just the tooltip gets its CR LF pairs turned into plain line feeds; the status part keeps
    // them as they came.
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

  // What the pointer resting on a control shows as its tooltip.
  void tooltipShowsTheTooltipPart_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Картинка" << "Картинка";
    QTest::newRow("lines") << "ToolButton5\r\nStyle: tbsCheck" << "ToolButton5\nStyle: tbsCheck";
    QTest::newRow("empty tooltip part shows none") << "|Закрытие окна" << "";
    QTest::newRow("no hint shows none") << "" << "";
  }
  void tooltipShowsTheTooltipPart() {
    QFETCH(QString, hint);
    QFETCH(QString, shown);
    TForm form;
    // Set on the form alone; the box is given a hint but no setting of its own.
    form.SetShowHint(true);
    auto* box = Create<TCheckBox>(&form, "Box", {.Left = 10, .Top = 10, .Width = 97, .Height = 17, .Hint = hint});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QToolTip::hideText();
    // Tooltips are shared by the whole program and may fade late, so one left by an earlier row
    // must be gone before this row looks.
    QTRY_VERIFY(!QToolTip::isVisible());
    // Sent by hand in place of a resting pointer, so the test does not depend on the hover delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shown);
    QToolTip::hideText();
  }

  void inheritsFromNearestEnclosingControl() {
    TForm form;
    auto* outer = Create<TGroupBox>(&form, "Outer", {.Hint = "outer"});
    auto* inner = Create<TGroupBox>(outer, "Inner");
    auto* box = Create<TCheckBox>(inner, "Box");
    auto* own = Create<TCheckBox>(inner, "Own", {.Hint = "own"});
    // Inner has no hint, so the search passes it and ends at Outer.
    QCOMPARE(ResolveHint(box), QString("outer"));
    QCOMPARE(ResolveHint(own), QString("own"));
    // With Outer emptied, no enclosing control has a hint left and the result is empty.
    outer->SetHint("");
    QCOMPARE(ResolveHint(box), QString());
  }
};

BARDEMO_TEST_MAIN(HintTest)
#include "hints.moc"
