// The desktop's measures a program gives the toolkit: with none given, a check box, a
// tab and a combo box's text look as the style has them; given, they hold in every style.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/look.h"
#include "toolkit/page_control.h"
#include "toolkit/std_ctrls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>

#include <memory>

class DesktopMetricsTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    Application->SetMetrics({});
    UseStyle("Fusion");
  }

  void measuresHoldInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("given");
    for (const char* style : {"Fusion", "Windows", "Adwaita"}) {
      QTest::addRow("%s, its own", style) << QString(style) << false;
      QTest::addRow("%s, the desktop's", style) << QString(style) << true;
    }
  }
  void measuresHoldInEveryStyle() {
    QFETCH(QString, style);
    QFETCH(bool, given);
    if (!UseStyle(style)) QSKIP("the style is not installed");
    // A mark smaller than any style's, so that it shows.
    const TDesktopMetrics desktop{
        .MaxIndicator = 10, .CheckBoxSpacing = 3, .TabPadding = 12, .ComboTextMargins = TMargins{.Left = -2, .Right = -1}};
    Application->SetMetrics(given ? desktop : TDesktopMetrics{});
    TForm form;
    form.resize(320, 200);
    auto* box = Create<TCheckBox>(&form, "Box", {.Width = 120, .Height = 17, .Caption = "Caption"});
    auto* pages = Create<TPageControl>(&form, "Pages", {.Top = 30, .Width = 300, .Height = 100});
    Create<TTabSheet>(pages, "Sheet", {.Caption = "Caption"});
    auto* combo = Create<TComboBox>(&form, "Combo", {.Top = 140, .Width = 100, .Height = 21});
    // The same tab row with the style alone, and a plain box that the style polishes.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(style));
    QTabBar plain(&form);
    plain.setStyle(base.get());
    plain.setFont(pages->tabBar()->font());
    plain.setElideMode(Qt::ElideNone);
    plain.addTab("Caption");
    QComboBox plainCombo(&form);
    plainCombo.setGeometry(combo->geometry());
    plainCombo.setEditable(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int tab = pages->tabBar()->tabRect(0).width();
    if (given) {
      QCOMPARE(mark.size().boundedTo(QSize(10, 10)), mark.size());
      QCOMPARE(caption.left(), mark.right() + 1 + 3);
      QCOMPARE(tab, pages->tabBar()->fontMetrics().size(Qt::TextShowMnemonic, "Caption").width() + 12);
      QCOMPARE(combo->lineEdit()->textMargins(), QMargins(-2, 0, -1, 0));
    } else {
      QCOMPARE(mark, base->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box));
      QCOMPARE(caption, base->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
      QCOMPARE(tab, plain.tabRect(0).width());
      QCOMPARE(combo->lineEdit()->textMargins(), plainCombo.lineEdit()->textMargins());
    }
  }
};

BARDEMO_TEST_MAIN(DesktopMetricsTest)
#include "desktop_metrics.moc"
