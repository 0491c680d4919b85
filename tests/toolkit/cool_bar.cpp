// The cool bar's own rules, on a small bar of three bands: pictures and background
// under the bands, texts, orientation, auto-size and what bad input does.

#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"
#include "toolkit/look.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "toolkit/tool_button.h"
#include "ui.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace {

QImage solid(QColor c) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(c);
  return image;
}

// A picture of two colours in 8 x 8 checks, to see where a tiling starts.
TBitmap checks(QColor a, QColor b) {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) image.setPixelColor(x, y, ((x / 8 + y / 8) % 2) ? b : a);
  return TBitmap(image);
}

// Empty when each button of Tools stands whole where the user sees it, inside the bar,
// its band and the cool bar, or is listed in the chevron, which then stands whole there.
QString wholeOrInChevron(TToolBar* Tools) {
  auto* band = static_cast<QWidget*>(Tools->parentWidget());
  QWidget* bar = band->parentWidget();
  const QRect seen = QRect(Tools->mapTo(bar, QPoint(0, 0)), Tools->size()) & band->geometry() & bar->rect();
  auto inView = [&](QWidget* w) { return seen.contains(QRect(w->mapTo(bar, QPoint(0, 0)), w->size())); };
  for (int i = 0; i < Tools->ButtonCount(); ++i) {
    TToolButton* b = Tools->Buttons(i);
    if (Tools->InChevron(b)) {
      if (b->isVisible()) return b->objectName() + " is shown and in the chevron";
      if (!Tools->Chevron() || !inView(Tools->Chevron())) return b->objectName() + " is in no chevron in sight";
    } else if (!b->isVisible() || !inView(b)) {
      return b->objectName() + " is cut off";
    }
  }
  return {};
}

// A window with a cool bar at the top and a panel filling the rest, as the program has.
struct Fixture {
  TForm form;
  TCoolBar* bar;
  TPanel* rest;
  TToolBar* tools;
  TButton* button;
  TEdit* edit;
  TImageList images;
  Fixture() {
    form.resize(400, 300);
    bar = Create<TCoolBar>(&form, "Bar", {.Width = 400, .Height = 60});
    bar->SetAutoSize(true);
    rest = Create<TPanel>(&form, "Rest", {.Top = 60, .Width = 400, .Height = 240, .Align = alClient});
    tools = Create<TToolBar>(bar, "Tools", {.Width = 300, .Height = 22});
    tools->SetTransparent(true);
    button = Create<TButton>(bar, "Button", {.Width = 300, .Height = 24});
    edit = Create<TEdit>(bar, "Edit", {.Width = 300, .Height = 21, .Text = "text"});
    TControl* controls[] = {tools, button, edit};
    const char* texts[] = {"", "", "Address"};
    const int heights[] = {22, 24, 21};
    for (int i = 0; i < 3; ++i) {
      TCoolBand* band = bar->Bands().Add();
      band->SetControl(controls[i]);
      band->SetMinHeight(heights[i]);
      band->SetImageIndex(i);
      band->SetText(texts[i]);
    }
    for (QColor c : {Qt::red, Qt::green, Qt::blue}) images.Add(solid(c));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
  TCoolBand* band(int i) const { return bar->Bands()[i]; }
  QImage picture() const { return bar->grab().toImage(); }
  // The bar as the window shows it now, and as a full repaint would show it.
  QImage shown() const {
    QCoreApplication::processEvents();
    const QPoint at = bar->mapTo(&form, QPoint(0, 0));
    const QPixmap screen = form.screen()->grabWindow(form.winId(), at.x(), at.y(), bar->width(), bar->height());
    return screen.toImage().convertToFormat(QImage::Format_RGB32);
  }
  QImage fresh() const { return picture().convertToFormat(QImage::Format_RGB32); }
  // The colour at a point of band i, in the band's coordinates.
  QColor at(int i, QPoint p) const { return picture().pixelColor(band(i)->mapTo(bar, p)); }
  // Drags band i by its grip through points in the bar's coordinates.
  void drag(int i, const QList<QPoint>& path) const {
    TCoolBand* b = band(i);
    QTest::mousePress(b, Qt::LeftButton, {}, b->GripRect().center());
    for (const QPoint& p : path) QTest::mouseMove(b, b->mapFrom(bar, p));
    QTest::mouseRelease(b, Qt::LeftButton, {}, b->mapFrom(bar, path.back()));
  }
};

}  // namespace

class CoolBarToolkitTest : public QObject {
  Q_OBJECT
 private slots:
  void rowsAndAutoSize() {
    Fixture f;
    QCOMPARE(f.bar->RowCount(), 3);
    QCOMPARE(f.bar->height(), (22 + 4) + (24 + 4) + (21 + 4));
    QCOMPARE(f.rest->y(), f.bar->height());
    // A band without Break joins the row before it: the bar gets lower, the panel follows.
    f.band(1)->SetBreak(false);
    QCOMPARE(f.bar->RowCount(), 2);
    QCOMPARE(f.bar->height(), (24 + 4) + (21 + 4));
    QCOMPARE(f.rest->y(), f.bar->height());
    QCOMPARE(f.band(1)->y(), 0);
    // The first band's Break changes nothing.
    f.band(0)->SetBreak(false);
    QCOMPARE(f.bar->RowCount(), 2);
    // A control that grows by itself makes its row taller.
    f.tools->SetHeight(40);
    QCOMPARE(f.bar->height(), (40 + 4) + (21 + 4));
    QCOMPARE(f.rest->y(), f.bar->height());
  }

  void imagesShowAtTheBandStartAndTravelWithTheirBands() {
    Fixture f;
    const QPoint picture(15 + 8, 12);
    QCOMPARE(f.tools->x(), 15);
    f.bar->SetImages(&f.images);
    QCOMPARE(f.tools->x(), 15 + 16 + 4);
    QCOMPARE(f.at(0, picture), QColor(Qt::red));
    QCOMPARE(f.at(1, picture), QColor(Qt::green));
    QCOMPARE(f.at(2, picture), QColor(Qt::blue));
    // Band 2 moved to the top: its picture goes with it.
    f.drag(2, {{5, 30}, {5, 5}, {5, -10}});
    QCOMPARE(f.band(0)->Control(), static_cast<TControl*>(f.edit));
    QCOMPARE(f.at(0, picture), QColor(Qt::blue));
    QCOMPARE(f.at(1, picture), QColor(Qt::red));
    // An index the list does not have shows nothing and takes no room.
    f.band(1)->SetImageIndex(7);
    QCOMPARE(f.tools->x(), 15);
    f.bar->SetImages(nullptr);
    QCOMPARE(f.edit->x(), f.band(0)->ControlRect().x());
    QVERIFY(f.at(0, picture) != QColor(Qt::blue));
    ui::Screenshot(f.bar, "toolkit-coolbar-moved");
  }

  void backgroundUnderTheBandsThatTakeIt() {
    Fixture f;
    const TBitmap a = checks(Qt::yellow, Qt::magenta), b = checks(Qt::cyan, Qt::black);
    const QImage plain = f.picture();
    const QColor face = plain.pixelColor(200, 1);
    f.bar->SetBitmap(&a);
    const QImage first = f.picture();
    // Tiled from the bar's corner on across the bands: the checks run on unbroken.
    for (QPoint p : {QPoint(200, 1), QPoint(395, 27), QPoint(8, 52), QPoint(250, f.bar->height() - 1)})
      QCOMPARE(first.pixelColor(p), a.Image().pixelColor(p.x() % 16, p.y() % 16));
    // Transparent controls show it through; the button paints its own face.
    QCOMPARE(first.pixelColor(f.tools->mapTo(f.bar, QPoint(150, 10))), a.Image().pixelColor((15 + 150) % 16, (2 + 10) % 16));
    f.bar->SetBitmap(&b);
    QCOMPARE(f.picture().pixelColor(200, 1), b.Image().pixelColor(200 % 16, 1));
    f.bar->SetBitmap(&a);
    QCOMPARE(f.picture(), first);
    // A band with ParentBitmap False shows the plain face.
    f.band(1)->SetParentBitmap(false);
    QCOMPARE(f.at(1, QPoint(200, 0)), face);
    QCOMPARE(f.at(0, QPoint(200, 0)), a.Image().pixelColor(200 % 16, 0));
    f.bar->SetBitmap(nullptr);
    f.band(1)->SetParentBitmap(true);
    QCOMPARE(f.picture(), plain);
    f.bar->SetBitmap(&a);
    ui::Screenshot(f.bar, "toolkit-coolbar-bitmap");
  }

  // A band of fixed size shows no grip, in either orientation; clearing it brings the grip back.
  void fixedSizeBandShowsNoGrip() {
    Fixture f;
    auto colours = [&](int i) {
      const QImage shown = f.band(i)->grab(f.band(i)->GripRect()).toImage();
      QSet<QRgb> seen;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) seen << shown.pixel(x, y);
      return seen.size();
    };
    for (bool vertical : {false, true}) {
      f.bar->SetVertical(vertical);
      QVERIFY(colours(1) > 1);
      f.band(1)->SetFixedSize(true);
      QCOMPARE(colours(1), 1);
      QVERIFY(colours(0) > 1);
      f.band(1)->SetFixedSize(false);
      QVERIFY(colours(1) > 1);
    }
  }

  void textsShowOnlyWithShowText() {
    Fixture f;
    const int withText = f.edit->x();
    QVERIFY(withText > 15 + QFontMetrics(f.band(2)->font()).horizontalAdvance("Address"));
    f.bar->SetShowText(false);
    QCOMPARE(f.edit->x(), 15);
    QCOMPARE(f.edit->width(), 400 - 15 - 4);
    f.bar->SetShowText(true);
    QCOMPARE(f.edit->x(), withText);
  }

  void verticalTurnsRowsIntoColumns() {
    Fixture f;
    const QRect top = f.bar->geometry();
    const QRect editTop = f.edit->geometry();
    f.band(2)->SetHorizontalOnly(true);
    QVERIFY(f.band(2)->isVisible());
    f.bar->SetVertical(true);
    QCOMPARE(f.bar->Align(), alLeft);
    QVERIFY(f.tools->Vertical());
    QVERIFY(!f.band(2)->isVisible());
    QVERIFY(!f.edit->isVisible());
    QCOMPARE(f.bar->RowCount(), 2);
    QCOMPARE(f.bar->geometry(), QRect(0, 0, f.band(0)->width() + f.band(1)->width(), 300));
    QCOMPARE(f.rest->geometry(), QRect(f.bar->width(), 0, 400 - f.bar->width(), 300));
    QCOMPARE(f.band(1)->x(), f.band(0)->width());
    QCOMPARE(f.band(1)->height(), 300);
    // The button stays usable: its own height, the column's width.
    QCOMPARE(f.button->height(), 24);
    QVERIFY(f.button->width() >= f.button->sizeHint().width());
    f.band(2)->SetHorizontalOnly(false);
    QVERIFY(f.edit->isVisible());
    f.band(2)->SetHorizontalOnly(true);
    f.bar->SetVertical(false);
    QVERIFY(!f.tools->Vertical());
    QCOMPARE(f.bar->Align(), alTop);
    QCOMPARE(f.bar->geometry(), top);
    QCOMPARE(f.edit->geometry(), editTop);
    QVERIFY(f.edit->isVisible());
  }

  // A band squeezed so short that its tool bar shows only the chevron, then the bar
  // turned upright and back: the tool bar shows whole buttons or none, never a part of
  // one, and its chevron lists the rest, in both orientations.
  // In every style: the chevrons some draw larger than others still show whole.
  void shortBandThroughBothOrientations_data() {
    StyleRows();
  }
  void shortBandThroughBothOrientations() {
    QFETCH(QString, style);
    if (!UseStyle(style)) QSKIP("the style is not installed");
    auto restore = qScopeGuard([] { UseStyle("Fusion"); });
    Fixture f;
    f.tools->SetShowCaptions(true);
    f.tools->SetList(true);
    f.tools->SetWrapable(false);
    f.tools->SetAutoSize(true);
    for (const char* caption : {"&First", "&Second", "&Third", "&Fourth"}) {
      auto* b = Create<TToolButton>(f.tools, caption, {.Caption = caption});
      b->SetAutoSize(true);
      b->show();
    }
    f.drag(1, {{50, 40}, {50, 10}, {5, 10}});
    QCOMPARE(f.bar->RowOf(f.band(1)), 0);
    QCOMPARE(f.band(0)->width(), f.band(0)->MinLength());
    QVERIFY(f.tools->Chevron());
    QVERIFY(!f.tools->Buttons(0)->isVisible());
    for (bool vertical : {true, false, true, false}) {
      f.bar->SetVertical(vertical);
      QVERIFY2(wholeOrInChevron(f.tools).isEmpty(), qPrintable(wholeOrInChevron(f.tools)));
    }
    QVERIFY(f.tools->Chevron());
    QVERIFY(!f.tools->Buttons(0)->isVisible());
    // Upright in a column too short for it, the bar shows its chevron at the foot.
    f.bar->SetVertical(true);
    f.form.resize(400, 60);
    QVERIFY(f.tools->Chevron());
    QVERIFY2(wholeOrInChevron(f.tools).isEmpty(), qPrintable(wholeOrInChevron(f.tools)));
  }

  // Turned upright and back, the bar takes back its rank among the controls of its edge:
  // nearest the edge or behind another control there, at the top or the bottom.
  void turnedBackTakesBackItsRank_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("behindAnother");
    QTest::newRow("top, nearest the edge") << int(alTop) << false;
    QTest::newRow("top, below another bar") << int(alTop) << true;
    QTest::newRow("bottom, nearest the edge") << int(alBottom) << false;
    QTest::newRow("bottom, above a status line") << int(alBottom) << true;
  }
  void turnedBackTakesBackItsRank() {
    QFETCH(int, edge);
    QFETCH(bool, behindAnother);
    const auto align = TAlign(edge);
    const bool top = align == alTop;
    TForm form;
    form.resize(400, 300);
    // Stacked from the edge: maybe another control, then the bar, then one more.
    auto at = [top](int fromEdge, int height) { return top ? fromEdge : 300 - fromEdge - height; };
    TPanel* nearer = nullptr;
    if (behindAnother) nearer = Create<TPanel>(&form, "Nearer", {.Top = at(0, 20), .Width = 400, .Height = 20, .Align = align});
    auto* bar = Create<TCoolBar>(&form, "Bar", {.Top = at(30, 30), .Width = 400, .Height = 30});
    bar->SetAlign(align);
    bar->SetAutoSize(true);
    auto* button = Create<TButton>(bar, "Button", {.Width = 100, .Height = 24});
    bar->Bands().Add()->SetControl(button);
    auto* beyond = Create<TPanel>(&form, "Beyond", {.Top = at(100, 10), .Width = 400, .Height = 10, .Align = align});
    auto* rest = Create<TPanel>(&form, "Rest", {.Top = 150, .Width = 400, .Height = 10, .Align = alClient});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QWidget*> all = {bar, beyond, rest};
    if (nearer) all << nearer;
    QList<QRect> before;
    for (QWidget* w : all) before << w->geometry();
    const int fromEdge = top ? bar->y() : 300 - bar->geometry().bottom() - 1;
    QCOMPARE(fromEdge, behindAnother ? 20 : 0);

    bar->SetVertical(true);
    QCOMPARE(bar->Align(), top ? alLeft : alRight);
    QCOMPARE(top ? bar->x() : 400 - bar->geometry().right() - 1, 0);
    bar->SetVertical(false);
    QCOMPARE(bar->Align(), align);
    for (int i = 0; i < all.size(); ++i) QCOMPARE(all[i]->geometry(), before[i]);
    // Once more, after the others were laid out again in between.
    bar->SetVertical(true);
    form.resize(420, 320);
    bar->SetVertical(false);
    form.resize(400, 300);
    for (int i = 0; i < all.size(); ++i) QCOMPARE(all[i]->geometry(), before[i]);
  }

  // While vertical, dragging across moves a band to another column, and along resizes.
  void verticalDragsGoAcrossColumns() {
    Fixture f;
    f.bar->SetVertical(true);
    const int columns = f.bar->RowCount();
    QCOMPARE(columns, 3);
    f.drag(1, {{f.band(0)->width() / 2, 20}, {f.band(0)->width() / 2, 120}});
    QCOMPARE(f.bar->RowCount(), 2);
    QCOMPARE(f.band(1)->Control(), static_cast<TControl*>(f.button));
    QCOMPARE(f.band(1)->x(), 0);
    QCOMPARE(f.band(1)->y(), 120 - f.band(1)->GripRect().center().y());
    QCOMPARE(f.band(0)->height(), f.band(1)->y());
    QCOMPARE(f.bar->width(), f.band(0)->width() + f.band(2)->width());
    f.drag(1, {{5, 160}});
    QCOMPARE(f.band(1)->y(), 160 - f.band(1)->GripRect().center().y());
    QCOMPARE(f.band(1)->y() + f.band(1)->height(), 300);
  }

  // A drag repaints only what it changes: what the window shows after every move,
  // background pictures and band pictures included, is what a full repaint shows.
  void dragsLeaveNoStalePixels_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QList<QList<QPoint>>>("drags");
    QTest::newRow("rows") << false << "Edit"
                          << QList<QList<QPoint>>{{{5, 60}, {5, 40}, {150, 30}, {160, 30}},  // beside the button
                                                  {{170, 30}, {250, 30}, {330, 31}, {200, 29}, {90, 30}},  // along
                                                  {{90, 10}, {120, 10}, {60, 70}, {300, 75}}};  // up, then below
    QTest::newRow("columns") << true << "Button"
                             << QList<QList<QPoint>>{{{10, 20}, {10, 120}, {10, 160}, {10, 100}, {10, 60}, {50, 60}}};
  }
  void dragsLeaveNoStalePixels() {
    QFETCH(bool, vertical);
    QFETCH(QString, control);
    QFETCH(QList<QList<QPoint>>, drags);
    Fixture f;
    const TBitmap a = checks(Qt::yellow, Qt::magenta);
    f.bar->SetBitmap(&a);
    f.bar->SetImages(&f.images);
    f.band(2)->SetParentBitmap(false);
    f.bar->SetVertical(vertical);
    for (const auto& path : drags) {
      TCoolBand* b = nullptr;
      for (int i = 0; i < 3; ++i)
        if (f.band(i)->Control()->Widget()->objectName() == control) b = f.band(i);
      QTest::mousePress(b, Qt::LeftButton, {}, b->GripRect().center());
      for (const QPoint& p : path) {
        QTest::mouseMove(b, b->mapFrom(f.bar, p));
        QCOMPARE(f.shown(), f.fresh());
      }
      QTest::mouseRelease(b, Qt::LeftButton, {}, b->mapFrom(f.bar, path.back()));
    }
    QCOMPARE(f.bar->Bands().Count(), 3);
  }

  void badInputHasASoundResult() {
    Fixture f;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.bar->Bands()[3]);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, f.bar->Bands()[-1]);
    // One control sits in one band: given to another, it leaves the first.
    f.band(0)->SetControl(f.edit);
    QCOMPARE(f.band(2)->Control(), nullptr);
    QCOMPARE(f.edit->parentWidget(), f.band(0));
    // A band whose control is destroyed stays, empty; so does a bar whose image list goes.
    f.bar->SetImages(&f.images);
    delete f.edit;
    f.edit = nullptr;
    QCOMPARE(f.band(0)->Control(), nullptr);
    {
      TImageList gone;
      gone.Add(solid(Qt::red));
      f.bar->SetImages(&gone);
    }
    QCOMPARE(f.bar->Images(), nullptr);
    f.picture();
    // Squeezed to nothing and back, every band is still there.
    f.form.resize(1, 1);
    f.form.resize(400, 300);
    QCOMPARE(f.band(1)->width(), 400);
    f.band(1)->SetWidth(-5);
    f.band(1)->SetMinHeight(-5);
    QCOMPARE(f.band(1)->MinHeight(), 0);
    QVERIFY(f.band(1)->height() >= f.button->height());
  }

  // A band that is not shown keeps its place in Bands when the user moves the others.
  void hiddenBandKeepsItsPlace() {
    Fixture f;
    f.band(1)->SetVisible(false);
    QCOMPARE(f.bar->RowCount(), 2);
    f.drag(2, {{5, 10}, {5, -10}});
    QCOMPARE(f.band(0)->Control(), static_cast<TControl*>(f.edit));
    QCOMPARE(f.band(2)->Control(), static_cast<TControl*>(f.button));
    QCOMPARE(f.band(1)->Control(), static_cast<TControl*>(f.tools));
    f.band(2)->SetVisible(true);
    QCOMPARE(f.bar->RowCount(), 3);
  }

  // The moves the keyboard makes refuse, with nothing changed, what no drag could do: a
  // band of another bar or none, a band not shown, a band alone in its row, a first band
  // moved earlier, a move against FixedOrder, a resize against FixedSize.
  void keyMovesRefuseWhatNoDragCouldDo() {
    Fixture f;
    Fixture other;
    auto state = [&f] {
      QString out;
      for (int i = 0; i < f.bar->Bands().Count(); ++i)
        out += QString("%1%2:%3 ")
                   .arg(f.band(i)->Break())
                   .arg(f.band(i)->Control() ? f.band(i)->Control()->Name() : QString())
                   .arg(f.band(i)->Width());
      return out;
    };
    f.band(1)->SetVisible(false);
    const QString start = state();
    struct Refused {
      const char* why;
      std::function<bool()> move;
    };
    TCoolBar* bar = f.bar;
    const Refused refused[] = {
        {"no band", [&] { return bar->MoveBandInRow(nullptr, 1) || bar->ResizeBand(nullptr, 5); }},
        {"another bar's",
         [&] { return bar->MoveBandAcross(other.band(0), 1) || bar->ToggleFullLength(other.band(0)); }},
        {"not shown", [&] { return bar->MoveBandAcross(f.band(1), -1) || bar->ResizeBand(f.band(1), 5); }},
        {"alone in the first row", [&] { return bar->MoveBandAcross(f.band(0), -1); }},
        {"alone in the last row", [&] { return bar->MoveBandAcross(f.band(2), 1); }},
        {"alone: no neighbour", [&] { return bar->MoveBandInRow(f.band(0), -1) || bar->MoveBandInRow(f.band(0), 1); }},
        {"alone: its row's length",
         [&] { return bar->ResizeBand(f.band(2), 16) || bar->ToggleFullLength(f.band(2)); }},
        {"no step", [&] { return bar->MoveBandInRow(f.band(0), 0) || bar->MoveBandAcross(f.band(0), 2); }},
    };
    for (const Refused& r : refused) {
      QVERIFY2(!r.move(), r.why);
      QVERIFY2(state() == start, r.why);
    }
    // Side by side in the first row: FixedOrder holds the order, FixedSize the lengths.
    QVERIFY(f.bar->MoveBandAcross(f.band(2), -1));
    const QString paired = state();
    QCOMPARE(f.bar->RowBands(0).size(), size_t(2));
    f.bar->SetFixedOrder(true);
    QVERIFY(!f.bar->MoveBandInRow(f.bar->RowBands(0)[1], -1));
    QVERIFY(!f.bar->MoveBandAcross(f.bar->RowBands(0)[1], 1));
    for (TCoolBand* b : f.bar->RowBands(0)) b->SetFixedSize(true);
    QVERIFY(!f.bar->ResizeBand(f.bar->RowBands(0)[0], 16));
    QVERIFY(!f.bar->ToggleFullLength(f.bar->RowBands(0)[0]));
    QCOMPARE(state(), paired);
    // The edit's band went in front of the tool bar's; the band not shown keeps its place
    // after the one it followed.
    QCOMPARE(f.band(0)->Control(), static_cast<TControl*>(f.edit));
    QCOMPARE(f.band(1)->Control(), static_cast<TControl*>(f.tools));
    QCOMPARE(f.band(2)->Control(), static_cast<TControl*>(f.button));
  }
};

BARDEMO_TEST_MAIN(CoolBarToolkitTest)
#include "cool_bar.moc"
