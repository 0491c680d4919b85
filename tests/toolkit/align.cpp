// Alignment that cannot settle: a control that resizes itself against its place is
// placed four times and then left, and a debug build says so instead of looping on.

#include "test_main.h"
#include "toolkit/forms.h"

#include <QResizeEvent>

namespace {

// Shrinks itself back to 10 pixels whenever it is made taller.
class Restless : public QWidget, public TControl {
 public:
  using QWidget::QWidget;
  int resizes = 0;

 protected:
  void resizeEvent(QResizeEvent* Event) override {
    ++resizes;
    if (Event->size().height() > 10) resize(width(), 10);
  }
};

}  // namespace

class AlignTest : public QObject {
  Q_OBJECT
 private slots:
  void layoutThatNeverSettlesGivesUpAndSaysSo() {
#ifdef NDEBUG
    QSKIP("only debug builds report it");
#endif
    TForm form;
    form.resize(200, 100);
    form.setObjectName("Form");
    QTest::ignoreMessage(QtWarningMsg, "Aligned controls of Form did not settle after 4 passes");
    auto* restless = Create<Restless>(&form, "Restless", {.Align = alClient});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Each pass places it, and each placement is undone.
    QVERIFY2(restless->resizes >= 8 && restless->resizes < 40, qPrintable(QString::number(restless->resizes)));
    QCOMPARE(restless->width(), 200);
  }
};

BARDEMO_TEST_MAIN(AlignTest)
#include "align.moc"
