// The demo tool bar: its nine buttons in every style, the grey pictures that turn
// coloured under the pointer, the multi-line tooltips and the status texts, the groups,
// the push button held down, and the two drop-down arrows.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QToolTip>

#include <algorithm>


namespace {

QString panel0() { return Form1->StatusBar1->Panels()[0]->Text(); }
// The index counts from 0 in the bar's own order, gaps included: demo(3) and demo(6) are the two
// gaps, and demo(8) is the button named ToolButton9.
TToolButton* demo(int i) { return Form1->ToolBar2->Buttons(i); }

// How many pixels of the button show a colour that only the colour picture has.
int colourPixels(TToolButton* b) {
  const QImage colour = Form1->ImageList2->Picture(b->ImageIndex());
  // Opaque pixels count only if their red, green and blue differ: (200, 200, 200) is left out,
  // (200, 0, 0) goes in. Otherwise greys of the button's face or of the grey picture would be
  // counted too.
  QSet<QRgb> only;
  for (int y = 0; y < colour.height(); ++y)
    for (int x = 0; x < colour.width(); ++x)
      if (qAlpha(colour.pixel(x, y)) == 255 && (qRed(colour.pixel(x, y)) != qGreen(colour.pixel(x, y)) || qGreen(colour.pixel(x, y)) != qBlue(colour.pixel(x, y))))
        only.insert(colour.pixel(x, y) | 0xff000000);
  const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Position is not checked, so the result is a measure of how much colour shows, not proof that
  // the picture is whole. The forced alpha makes both sides comparable as plain RGB.
  int n = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) n += only.contains(shown.pixel(x, y) | 0xff000000);
  return n;
}

// Whether the button's picture holds Picture, pixel for pixel where Picture is opaque.
bool showsPicture(TToolButton* b, const QImage& picture) {
  // The picture's place in the button depends on style and arrow, so each offset at which it fits
  // entirely is tried. A picture larger than the button gives false; one without an opaque pixel
  // matches at the first offset.
  const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage pic = picture.convertToFormat(QImage::Format_ARGB32);
  for (int oy = 0; oy + pic.height() <= shown.height(); ++oy)
    for (int ox = 0; ox + pic.width() <= shown.width(); ++ox) {
      bool same = true;
      for (int y = 0; same && y < pic.height(); ++y)
        for (int x = 0; same && x < pic.width(); ++x)
          same = qAlpha(pic.pixel(x, y)) < 255 || (shown.pixel(ox + x, oy + y) | 0xff000000) == (pic.pixel(x, y) | 0xff000000);
      if (same) return true;
    }
  return false;
}

}  // namespace

// No slot here opens the form, so Form1 has to be ready through ui::MenuFormTest before a test
// runs.
class DemoToolBarTest : public ui::MenuFormTest {
  Q_OBJECT

 private slots:
  // The row as it looks from left to right: which grey picture each button shows (none
  // on the two gaps), the drop-down arrows, nothing held down, no gaps between buttons.
  void buttonsShowTheirPicturesInARow() {
    QList<TToolButton*> shown;
    for (TToolButton* b : Form1->ToolBar2->findChildren<TToolButton*>())
      if (b->isVisible()) shown << b;
    // Child order says nothing about the place on screen. Sorting by x lets the comparison with
    // demo(i) prove that the bar's index order is also the order from left to right.
    std::sort(shown.begin(), shown.end(), [](TToolButton* a, TToolButton* b) { return a->x() < b->x(); });
    QCOMPARE(shown.size(), 9);
    // These are image list indexes, not button indexes: button 2 shows picture 3, for instance.
    const int pictures[] = {0, 1, 3, -1, 5, 6, -1, 9, 10};  // -1: a gap, no picture
    const bool arrows[] = {true, true, false, false, false, false, false, false, false};
    for (int i = 0; i < 9; ++i) {
      TToolButton* b = shown[i];
      QCOMPARE(b, demo(i));
      if (pictures[i] >= 0)
        QVERIFY2(showsPicture(b, Form1->ImageList1->Picture(pictures[i])), qPrintable(b->objectName()));
      else
        QVERIFY(!showsPicture(b, Form1->ImageList1->Picture(5)) && !showsPicture(b, Form1->ImageList1->Picture(9)));
      QCOMPARE(!b->ArrowRect().isEmpty(), arrows[i]);
      QVERIFY(!b->Down());
      // QRect::right() is the last pixel inside, so a button at x 0 with width 23 ends at 22 and
      // the next must start at 23.
      if (i > 0) QCOMPARE(b->x(), shown[i - 1]->geometry().right() + 1);
    }
    QCOMPARE(demo(2)->size(), QSize(23, 22));
    QCOMPARE(demo(3)->width(), 8);
    QCOMPARE(demo(6)->width(), 8);
    QVERIFY(demo(0)->width() > 23);
    QCOMPARE(Form1->ToolBar2->height(), 26);
    QCOMPARE(Form1->ToolBar2->Images(), Form1->ImageList1);
    QCOMPARE(Form1->ToolBar2->HotImages(), Form1->ImageList2);
  }

  void colourPictureUnderThePointer() {
    QCOMPARE(colourPixels(demo(2)), 0);
    ui::PointAt(demo(2));
    QVERIFY(colourPixels(demo(2)) > 10);
    ui::Screenshot(Form1->CoolBar1, "button_under_pointer");
    // Moving on to another button also proves that the first one drops its colours when the
    // pointer leaves.
    ui::PointAt(demo(4));
    QCOMPARE(colourPixels(demo(2)), 0);
    QVERIFY(colourPixels(demo(4)) > 10);
    // The separator and the divider show no picture.
    QCOMPARE(colourPixels(demo(3)), 0);
  }

  void dividerShowsItsLineTheSeparatorNothing() {
    // As the window shows them: both gaps are 8 pixels of the band's face, the divider's
    // with its line down the middle.
    const QImage shown = Form1->grab().toImage();
    auto marks = [&](TToolButton* gap) {
      // The gap is mapped to form coordinates because the picture is of the whole form. They match
      // image pixels only at a device pixel ratio of 1.
      const QRect r(gap->mapTo(Form1, QPoint(0, 0)), gap->size());
      // The face colour is sampled at the gap's left edge, halfway down, so a line in the middle
      // counts as different. For a gap 22 pixels high, at least 11 such pixels are required.
      const QRgb face = shown.pixel(r.left(), r.center().y());
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += shown.pixel(x, y) != face;
      return n;
    };
    QCOMPARE(marks(demo(3)), 0);
    QVERIFY2(marks(demo(6)) >= demo(6)->height() / 2, qPrintable(QString::number(marks(demo(6)))));
  }

  void tooltipsAndStatusTexts_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");
    QTest::newRow("ToolButton1") << 0 << "ToolButton1\nStyle: tbsDropDown" << "ToolButton1\r\nStyle: tbsDropDown";
    // The tooltip takes what precedes the first bar and the status text all that follows, so a
    // second bar stays as text. In the other rows both texts agree except for line ends: \n in the
    // tooltip, \r\n in the status text.
    QTest::newRow("ToolButton4, only the first bar splits") << 3 << "ToolButton6" << "|Style tbsSeparator1";
    QTest::newRow("ToolButton5, three lines") << 4 << "ToolButton5\nStyle: tbsCheck\nGrouped: True"
                                              << "ToolButton5\r\nStyle: tbsCheck\r\nGrouped: True";
    QTest::newRow("ToolButton7") << 6 << "ToolButton7" << "ToolButton7";
  }
  void tooltipsAndStatusTexts() {
    QFETCH(int, button);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    ui::PointAt(demo(button));
    QCOMPARE(panel0(), status);
    // The status text is there at once, but the tooltip appears after a delay, so it is polled for
    // up to three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), tooltip, 3000);
  }

  void groupAndIndependentChecks() {
    QTest::mouseClick(demo(4), Qt::LeftButton);
    QVERIFY(demo(4)->Down());
    QTest::mouseClick(demo(5), Qt::LeftButton);
    QVERIFY(demo(5)->Down() && !demo(4)->Down());
    // A second click on the button that is down must not release it: the group keeps one down.
    // Buttons 7 and 8 toggle singly and leave the group alone.
    QTest::mouseClick(demo(5), Qt::LeftButton);
    QVERIFY(demo(5)->Down());
    QTest::mouseClick(demo(7), Qt::LeftButton);
    QTest::mouseClick(demo(8), Qt::LeftButton);
    QVERIFY(demo(7)->Down() && demo(8)->Down() && demo(5)->Down());
    QTest::mouseClick(demo(7), Qt::LeftButton);
    QVERIFY(!demo(7)->Down() && demo(8)->Down());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(demo(8));
    QVERIFY(a->state().checkable && a->state().checked && a->state().pressed);
    QCOMPARE(a->role(), QAccessible::CheckBox);
    QCOMPARE(QAccessible::queryAccessibleInterface(demo(2))->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), QString("ToolButton9"));
  }

  void pushButtonIsDownOnlyWhileHeld() {
    QTest::mousePress(demo(2), Qt::LeftButton);
    // isDown() is the press of the moment, Down() the lasting state that check buttons keep; this
    // button must end with neither.
    QVERIFY(demo(2)->isDown());
    QTest::mouseRelease(demo(2), Qt::LeftButton);
    QVERIFY(!demo(2)->isDown() && !demo(2)->Down());
  }

  void secondArrowDropsTheAboutBlankMenu() {
    Form1->Edit1->SetText("typed");
    QStringList items;
    // The handler is set before the click that opens the menu, and picks the item itself so that
    // the menu closes. Without a menu, items stays empty and the comparison below fails.
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      for (QAction* a : m->actions()) items << a->text();
      QTest::mouseMove(m, m->actionGeometry(Form1->aboutblank2).center());
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(Form1->aboutblank2).center());
    });
    QTest::mouseClick(demo(1), Qt::LeftButton, {}, demo(1)->ArrowRect().center());
    QCOMPARE(items, QStringList{"about:blank"});
    QVERIFY(!ui::OpenMenu());
    QVERIFY(Form1->isVisible());
    // Choosing the entry must leave the typed address untouched and the window open.
    QCOMPARE(Form1->Edit1->Text(), QString("typed"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(demo(1));
    QCOMPARE(a->role(), QAccessible::ButtonDropDown);
  }
};

BARDEMO_TEST_MAIN(DemoToolBarTest)
#include "demo_tool_bar.moc"
