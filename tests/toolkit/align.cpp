// Alignment that cannot settle: a control that resizes itself against its place is
// placed four times and then left, and a debug build says so instead of looping on.
// A container destroyed while it lays out its controls leaves nothing behind that
// could hold up a widget made later at its address.

#include "test_main.h"
#include "toolkit/forms.h"

#include <QPointer>
#include <QResizeEvent>

#include <memory>
#include <utility>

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

// At its first placement while armed, leaves its container and destroys it.
class Saboteur : public QWidget, public TControl {
 public:
  using QWidget::QWidget;
  bool armed = false;

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (!std::exchange(armed, false)) return;
    QWidget* container = parentWidget();
    setParent(nullptr);
    delete container;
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

  void containerDestroyedInItsLayoutLeavesNoTrace() {
    TForm form;
    form.resize(200, 100);
    auto* doomed = Create<TPanel>(&form, "Doomed", {.Align = alClient});
    auto* saboteur = Create<Saboteur>(doomed, "Saboteur", {.Left = 0, .Top = 0, .Width = 50, .Height = 20});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPointer<QWidget> watched(doomed);
    const void* freed = doomed;
    saboteur->armed = true;
    saboteur->SetAlign(alTop);
    QVERIFY(!watched);
    std::unique_ptr<QWidget> escaped(saboteur);

    // The allocator tends to hand the freed block to the next panel of the same size.
    TPanel* reborn = nullptr;
    for (int i = 0; i < 100 && !reborn; ++i) {
      auto* panel = Create<TPanel>(&form, "Reborn");
      if (panel == freed) reborn = panel;
    }
    if (!reborn) QSKIP("no panel took the destroyed one's address");
    auto* inner = Create<TPanel>(reborn, "Inner", {.Align = alClient});
    reborn->show();
    reborn->SetAlign(alClient);
    QCOMPARE(reborn->geometry(), QRect(0, 0, 200, 100));
    QCOMPARE(inner->geometry(), reborn->contentsRect());
    form.resize(260, 120);
    QCOMPARE(reborn->geometry(), QRect(0, 0, 260, 120));
    QCOMPARE(inner->geometry(), reborn->contentsRect());
  }
};

BARDEMO_TEST_MAIN(AlignTest)
#include "align.moc"
