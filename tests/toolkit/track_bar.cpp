// The track bar: its position follows every change of range and raises OnChange, keys
// move it by LineSize and PageSize, and odd settings draw without fault.

#include "shown.h"
#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/track_bar.h"

namespace {

// A row cannot use this value as a real bound, so extremeRangesStayDefined sets it on the bar
// directly.
constexpr int kKeep = std::numeric_limits<int>::min();  // a bound the row leaves alone

// Gives each test a fresh, exposed bar with Max 50 and the slider at 0. The OnChange handler
// captures this, so a Fixture must stay where it was built.
struct Fixture {
  TForm form;
  TTrackBar* bar;
  QList<int> reported;
  Fixture() {
    form.resize(300, 200);
    bar = Create<TTrackBar>(&form, "Bar", {.Left = 10, .Top = 10, .Width = 145, .Height = 41});
    bar->SetMax(50);
    // Attached after SetMax, so the list starts empty whatever the setup raises. It stores the
    // position read back during the event, which shows that the new value is already in place when
    // OnChange runs.
    bar->OnChange = [this](TObject*) { reported << bar->Position(); };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    bar->setFocus();
  }
};

}  // namespace

// QTest runs the private slots and feeds each one from the slot of the same name ending in _data.
// Because Q_OBJECT stands in a .cpp, the moc include at the end has to stay.
class TrackBarTest : public QObject {
  Q_OBJECT
 private slots:
  void rangeChangesMoveTheSliderAndReport_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QList<int>>("bar");  // Min, Max, Position
    QTest::addColumn<QList<int>>("reported");
    // The first entry in reported comes from SetPosition. The row that starts at 0 lacks it, since
    // the slider is already there.
    QTest::newRow("Max below the slider") << 30 << 0 << 29 << QList<int>({0, 29, 29}) << QList<int>({30, 29});
    QTest::newRow("Min above the slider") << 10 << 12 << 50 << QList<int>({12, 50, 12}) << QList<int>({10, 12});
    // One call pushes Max from 50 to 60 and the slider from 10 to 60, yet a single report is
    // expected.
    QTest::newRow("Min above Max takes Max along") << 10 << 60 << kKeep << QList<int>({60, 60, 60}) << QList<int>({10, 60});
    QTest::newRow("Max below Min takes Min along") << 0 << kKeep << -5 << QList<int>({-5, -5, -5}) << QList<int>({-5});
    QTest::newRow("nothing moves") << 20 << 0 << 40 << QList<int>({0, 40, 20}) << QList<int>({20});
  }
  void rangeChangesMoveTheSliderAndReport() {
    QFETCH(int, position);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QList<int>, bar);
    QFETCH(QList<int>, reported);
    Fixture f;
    f.bar->SetPosition(position);
    if (min != kKeep) f.bar->SetMin(min);
    if (max != kKeep) f.bar->SetMax(max);
    QCOMPARE(QList<int>({f.bar->Min(), f.bar->Max(), f.bar->Position()}), bar);
    QCOMPARE(f.reported, reported);
  }

  void positionFromCodeIsClampedAndRaisesOnlyOnChange() {
    Fixture f;
    // 70 clamps to 50 and is reported; 80 clamps to 50 again and stays silent. Likewise -1 gives
    // 0, and the final 0 changes nothing.
    f.bar->SetPosition(70);
    f.bar->SetPosition(80);
    f.bar->SetPosition(-1);
    f.bar->SetPosition(0);
    QCOMPARE(f.reported, QList<int>({50, 0}));
  }

  void keysMoveByLineAndPageSize() {
    Fixture f;
    f.bar->SetLineSize(3);
    f.bar->SetPageSize(7);
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_End, Qt::Key_PageUp,
                      Qt::Key_Up, Qt::Key_Home})
      QTest::keyClick(f.bar, k);
    QCOMPARE(f.reported, QList<int>({3, 6, 13, 10, 50, 43, 40, 0}));
    // Home left the slider at 0, so a line size silently raised to 1 would show up here as
    // position 1.
    f.bar->SetLineSize(0);
    QTest::keyClick(f.bar, Qt::Key_Right);
    QCOMPARE(f.bar->Position(), 0);
  }

  void clickInTheChannelPagesTowardsIt() {
    Fixture f;
    f.bar->SetPageSize(5);
    const int y = f.bar->ThumbRect().center().y();
    // The thumb is at 0, so the click lands well to its right. One click moves one page, to 5, and
    // does not jump to 40.
    QTest::mouseClick(f.bar, Qt::LeftButton, {}, QPoint(f.bar->PixelOf(40), y));
    QCOMPARE(f.bar->Position(), 5);
  }

  void ticks_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QList<int>>("ticks");
    QTest::newRow("auto") << int(tsAuto) << 10 << QList<int>({0, 10, 20, 30, 40, 50});
    // Steps of 20 stop at 40; the tick at Max is added although 50 is no multiple.
    QTest::newRow("auto, uneven") << int(tsAuto) << 20 << QList<int>({0, 20, 40, 50});
    QTest::newRow("frequency 0") << int(tsAuto) << 0 << QList<int>({0, 50});
    QTest::newRow("frequency past the range") << int(tsAuto) << 1000 << QList<int>({0, 50});
    QTest::newRow("manual") << int(tsManual) << 10 << QList<int>({0, 50});
    QTest::newRow("none") << int(tsNone) << 10 << QList<int>();
  }
  void ticks() {
    QFETCH(int, style);
    QFETCH(int, frequency);
    QFETCH(QList<int>, ticks);
    Fixture f;
    f.bar->SetTickStyle(TTickStyle(style));
    f.bar->SetFrequency(frequency);
    QCOMPARE(f.bar->TickPositions(), ticks);
    // TickPositions holds slider values, while these are pixel columns, so the mapping to pixels
    // is checked as well.
    QCOMPARE(shown::Ticks(f.bar), shown::TickColumns(f.bar));
  }

  void thumbLengthIsWhatFits() {
    Fixture f;
    f.bar->SetThumbLength(20);
    QCOMPARE(f.bar->ThumbLength(), 20);
    QCOMPARE(f.bar->ThumbRect().height(), 20);
    f.bar->SetThumbLength(100);
    QVERIFY(f.bar->ThumbLength() < 41);
    QVERIFY(f.bar->rect().contains(f.bar->ThumbRect()));
    // Marks on both sides leave less room.
    const int oneSide = f.bar->ThumbLength();
    f.bar->SetTickMarks(tmBoth);
    QVERIFY(f.bar->ThumbLength() < oneSide);
    QVERIFY(f.bar->rect().contains(f.bar->ThumbRect()));
  }

  void verticalSwapsWidthAndHeight() {
    Fixture f;
    // At Max the thumb sits at one end, which lets the check below tell the direction; a middle
    // position could not.
    f.bar->SetPosition(50);
    f.bar->SetOrientation(trVertical);
    QCOMPARE(f.bar->geometry(), QRect(10, 10, 41, 145));
    QVERIFY(f.bar->rect().contains(f.bar->ThumbRect()));
    QVERIFY(f.bar->ThumbRect().center().y() > f.bar->height() / 2);  // Max at the bottom
    f.bar->SetOrientation(trVertical);  // no change: no second turn
    QCOMPARE(f.bar->size(), QSize(41, 145));
    f.bar->SetOrientation(trHorizontal);
    QCOMPARE(f.bar->size(), QSize(145, 41));
  }

  void extremeRangesStayDefined() {
    Fixture f;
    // The full int range spans 4294967295, more than an int holds, so plain int arithmetic on Max
    // - Min would overflow. With frequency 1 the ticks must be limited by the width, not by the
    // range.
    f.bar->SetMin(std::numeric_limits<int>::min());
    f.bar->SetMax(std::numeric_limits<int>::max());
    f.bar->SetFrequency(1);
    QVERIFY(f.bar->TickPositions().size() <= f.bar->width());
    QCOMPARE(shown::Ticks(f.bar), shown::TickColumns(f.bar));
    f.bar->SetPosition(std::numeric_limits<int>::max());
    QVERIFY(f.bar->rect().contains(f.bar->ThumbRect()));
    f.bar->SetLineSize(std::numeric_limits<int>::max());
    // The slider is already at the largest int, so adding the line size must saturate instead of
    // wrapping.
    QTest::keyClick(f.bar, Qt::Key_Right);
    QCOMPARE(f.bar->Position(), std::numeric_limits<int>::max());
    QTest::keyClick(f.bar, Qt::Key_Left);
    QCOMPARE(f.bar->Position(), 0);
    // Read only now, because the Left key has just moved the thumb back to 0, near the middle of
    // the bar.
    const QPoint thumb = f.bar->ThumbRect().center();
    QTest::mousePress(f.bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(f.bar, QPoint(f.bar->width() + 50, thumb.y()));
    QTest::mouseRelease(f.bar, Qt::LeftButton, {}, QPoint(f.bar->width() + 50, thumb.y()));
    QCOMPARE(f.bar->Position(), std::numeric_limits<int>::max());
  }

  void degenerateBarsDraw() {
    Fixture f;
    // Min meets Max, leaving a span of zero that a scale from value to pixel must not divide by.
    f.bar->SetMin(50);
    QCOMPARE(f.bar->Max(), 50);
    QCOMPARE(f.bar->PixelOf(50), f.bar->PixelOf(0));
    QCOMPARE(shown::Ticks(f.bar), QList<int>({f.bar->PixelOf(50)}));  // one tick, under the thumb
    QVERIFY(shown::Thumb(f.bar));
    f.bar->resize(1, 1);
    f.bar->SetTickMarks(tmBoth);
    QCOMPARE(f.bar->grab().size(), QSize(1, 1));
    const QPoint centre = f.bar->rect().center();
    QTest::mouseClick(f.bar, Qt::LeftButton, {}, centre);
    QCOMPARE(f.bar->Position(), 50);
  }
};

BARDEMO_TEST_MAIN(TrackBarTest)
#include "track_bar.moc"
