// The progress bar: its range never crosses, its position stays inside it, StepIt starts
// over past Max and paints at once, and the bar draws blocks or one band.

#include "shown.h"
#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/progress_bar.h"

#include <QAccessible>
#include <QStyle>
#include <QStyleFactory>

#include <functional>
#include <memory>

namespace {

// Shows one bar on a form and counts the paint events that reach it; the tests then drive the bar
// through its setters and read back its numbers, its filled rectangle or its drawn pixels. The
// first showing paints too, so the form is exposed and pending events are handled before the count
// goes back to 0. The default 257 by 25 leaves 253 by 21 inside a frame of 2 pixels a side.
struct Fixture : QObject {
  TForm form;
  TProgressBar* bar;
  int paints = 0;
  Fixture(int width = 257, int height = 25) {
    form.resize(300, 60);
    bar = Create<TProgressBar>(&form, "Bar", {.Left = 10, .Top = 10, .Width = width, .Height = height});
    bar->installEventFilter(this);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    paints = 0;
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the bar, which still paints itself while being counted.
    return false;
  }
  // Runs of the fill colour along the middle row of the drawn bar.
  int runs() const {
    const QImage image = bar->grab().toImage();
    const QColor fill = bar->palette().color(QPalette::Highlight);
    int n = 0;
    bool in = false;
    for (int x = 0; x < image.width(); ++x) {
      const bool f = image.pixelColor(x, image.height() / 2) == fill;
      // A run counts at its first pixel, a fill pixel whose left neighbour is not one: fill, fill,
      // gap, fill gives 2.
      n += f && !in;
      in = f;
    }
    return n;
  }
};

}  // namespace

class ProgressBarTest : public QObject {
  Q_OBJECT
 private slots:
  void stepIt_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("after");
    QTest::newRow("inside") << 0 << 100 << 10 << 5 << 15;
    QTest::newRow("onto Max") << 0 << 100 << 95 << 5 << 100;
    QTest::newRow("past Max starts at Min") << 0 << 100 << 100 << 5 << 0;
    // 98 + 5 is 103, past 100; the position becomes 0 and the 3 left over are not carried on.
    QTest::newRow("overshoot is dropped") << 0 << 100 << 98 << 5 << 0;
    QTest::newRow("range from 1") << 1 << 5000 << 5000 << 1 << 1;
    QTest::newRow("step 0") << 0 << 100 << 40 << 0 << 40;
    // 3 - 5 is -2, below Min, so a negative step starts over from the other end.
    QTest::newRow("below Min starts at Max") << 0 << 100 << 3 << -5 << 100;
    QTest::newRow("Min equal to Max") << 7 << 7 << 7 << 5 << 7;
    // The sum of these two does not fit an int, so the check against Max must not rest on an int
    // addition.
    QTest::newRow("no overflow") << 0 << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 10 << 0;
  }
  void stepIt() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, step);
    QFETCH(int, after);
    Fixture f;
    // The range comes before the position, which is held inside the range of the moment: set
    // first, 5000 would be cut to the 100 a new bar has as Max.
    f.bar->SetMax(max);
    f.bar->SetMin(min);
    f.bar->SetPosition(position);
    f.bar->SetStep(step);
    // Delivers the repaints the setters asked for, so the one paint counted below belongs to
    // StepIt. The "step 0" row expects that paint too, though its position stays at 40.
    QCoreApplication::processEvents();
    f.paints = 0;
    f.bar->StepIt();
    QCOMPARE(f.bar->Position(), after);
    // Painted inside the call, with no event loop in between.
    QCOMPARE(f.paints, 1);
  }

  void rangeNeverCrosses_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("maxLast");
    QTest::addColumn<QList<int>>("result");  // Min, Max, Position, with Position 50 asked for
    QTest::addColumn<double>("filled");      // the part of the bar drawn filled
    // (50 - 10) / (60 - 10) is 0.8.
    QTest::newRow("ordinary") << 10 << 60 << true << QList<int>({10, 60, 50}) << 0.8;
    // Max goes to 60 first, then Min 80 pushes Max up to 80 and takes the position along. The next
    // row is the mirror case: Max 20, set last, pulls Min down from 40.
    QTest::newRow("Min above Max") << 80 << 60 << false << QList<int>({80, 80, 80}) << 0.0;
    QTest::newRow("Max below Min") << 40 << 20 << true << QList<int>({20, 20, 20}) << 0.0;
    QTest::newRow("Min equal to Max") << 30 << 30 << true << QList<int>({30, 30, 30}) << 0.0;
    QTest::newRow("position below") << 55 << 90 << true << QList<int>({55, 90, 55}) << 0.0;
  }
  void rangeNeverCrosses() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, maxLast);
    QFETCH(QList<int>, result);
    Fixture f;
    // Set while the range is still 0 to 100, so it is the later range changes that have to move
    // it.
    f.bar->SetPosition(50);
    if (maxLast) {
      f.bar->SetMin(min);
      f.bar->SetMax(max);
    } else {
      f.bar->SetMax(max);
      f.bar->SetMin(min);
    }
    QFETCH(double, filled);
    QCOMPARE(QList<int>({f.bar->Min(), f.bar->Max(), f.bar->Position()}), result);
    const QRect fill = shown::Fill(f.bar);
    const QRect inner = f.bar->rect().adjusted(2, 2, -2, -2);  // inside the frame
    if (filled == 0) {
      QVERIFY2(fill.isEmpty(), qPrintable(QString("fill drawn at %1").arg(fill.x())));
    } else {
      // In the one filled row the inside is 253 wide and 0.8 of it is 202.4, so widths from 200 to
      // 205 pass.
      QCOMPARE(fill.left(), inner.left());
      QCOMPARE(fill.height(), inner.height());
      // The last block may end a gap short of the filled part.
      QVERIFY2(qAbs(fill.width() - filled * inner.width()) <= 3, qPrintable(QString::number(fill.width())));
    }
  }

  void positionOutsideStandsAtTheNearerEnd() {
    Fixture f;
    f.bar->SetPosition(150);
    QCOMPARE(f.bar->Position(), 100);
    // At Max the fill takes the whole width between the two 2-pixel frame sides.
    QCOMPARE(f.bar->FilledRect().width(), f.bar->width() - 4);
    f.bar->SetPosition(-3);
    QCOMPARE(f.bar->Position(), 0);
    QCOMPARE(f.bar->FilledRect().width(), 0);
  }

  void filledShareFollowsThePosition() {
    Fixture f(204, 20);  // 200 pixels inside the frame
    f.bar->SetPosition(25);
    // A quarter of 200 is 50, and 20 less the frame is 16.
    QCOMPARE(f.bar->FilledRect(), QRect(2, 2, 50, 16));
    f.bar->SetMin(std::numeric_limits<int>::min());
    // Max less Min is now 4294967295, too much for an int, so the share has to be worked out in a
    // wider type.
    f.bar->SetMax(std::numeric_limits<int>::max());
    f.bar->SetPosition(std::numeric_limits<int>::max());
    QCOMPARE(f.bar->FilledRect().width(), 200);
    f.bar->SetMin(5);
    // An empty range has no share to work out, since Max less Min is 0; the bar then draws no
    // fill.
    f.bar->SetMax(5);
    QCOMPARE(f.bar->FilledRect().width(), 0);
    QCOMPARE(f.runs(), 0);
  }

  void blocksOrOneBand() {
    Fixture f;
    f.bar->SetPosition(50);
    QVERIFY(f.runs() > 5);
    f.bar->SetSmooth(true);
    QCOMPARE(f.runs(), 1);
    f.bar->SetSmooth(false);
    QVERIFY(f.runs() > 5);
    // A bar too small for its frame shows no fill, not one spilt over the frame.
    Fixture tiny(3, 3);
    // Less its frame, a 3 by 3 bar has an inside of -1 by -1, so even the full position leaves
    // nothing to draw.
    tiny.bar->SetPosition(100);
    QVERIFY(shown::Fill(tiny.bar).isEmpty());
    Fixture thin(12, 6);
    thin.bar->SetPosition(100);
    const QRect inner = thin.bar->rect().adjusted(2, 2, -2, -2);
    QVERIFY(inner.contains(shown::Fill(thin.bar)));
    QVERIFY(shown::Fill(thin.bar).width() >= inner.width() - 2);  // up to the last gap
  }

  // The bar keeps pictures of itself between paints; after each change it must look as a
  // bar made new in that state looks.
  void drawnAsNewAfterAChange_data() {
    QTest::addColumn<std::function<void(TProgressBar*)>>("change");
    QTest::newRow("palette") << std::function<void(TProgressBar*)>([](TProgressBar* b) {
      QPalette p = b->palette();
      p.setColor(QPalette::Highlight, Qt::red);
      p.setColor(QPalette::Base, Qt::yellow);
      b->setPalette(p);
    });
    QTest::newRow("size") << std::function<void(TProgressBar*)>([](TProgressBar* b) { b->resize(150, 12); });
    QTest::newRow("style") << std::function<void(TProgressBar*)>([](TProgressBar* b) {
      // setStyle does not take ownership, so the style is static and outlives the bars that use
      // it.
      static const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
      b->setStyle(windows.get());
    });
    QTest::newRow("disabled") << std::function<void(TProgressBar*)>([](TProgressBar* b) { b->setEnabled(false); });
    QTest::newRow("smooth") << std::function<void(TProgressBar*)>([](TProgressBar* b) { b->SetSmooth(true); });
  }
  void drawnAsNewAfterAChange() {
    QFETCH(std::function<void(TProgressBar*)>, change);
    Fixture f;
    f.bar->SetPosition(50);
    QCoreApplication::processEvents();
    // Draws the bar in its old state first; without this there would be no kept picture that could
    // be out of date after the change.
    f.bar->grab();
    change(f.bar);
    QCoreApplication::processEvents();
    auto* fresh = Create<TProgressBar>(&f.form, "Fresh", {.Left = 10, .Top = 10, .Width = 257, .Height = 25});
    // The new bar gets the change before the position, the old one after it: the look must not
    // depend on the order.
    change(fresh);
    fresh->SetPosition(50);
    const QImage drawn = f.bar->grab().toImage();
    QCOMPARE(drawn.size(), fresh->size());
    QCOMPARE(drawn, fresh->grab().toImage());
    // The change shows: the bar does not look as it did before.
    Fixture before;
    // An untouched third bar keeps the test from passing when a change has no effect on either of
    // the other two.
    before.bar->SetPosition(50);
    QVERIFY(drawn != before.bar->grab().toImage());
  }

  void screenReaderReadsValueAndRange() {
    Fixture f;
    f.bar->SetMin(1);
    f.bar->SetMax(5000);
    // Comes after SetMax, since with Max still 100 it would be cut to 100.
    f.bar->SetPosition(250);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.bar);
    QCOMPARE(a->role(), QAccessible::ProgressBar);
    QCOMPARE(a->valueInterface()->currentValue().toInt(), 250);
    QCOMPARE(a->valueInterface()->minimumValue().toInt(), 1);
    QCOMPARE(a->valueInterface()->maximumValue().toInt(), 5000);
    // The text is the position itself, not a percentage, which would be about 5 here.
    QCOMPARE(a->text(QAccessible::Value), QString("250"));
  }
};

BARDEMO_TEST_MAIN(ProgressBarTest)
#include "progress_bar.moc"
