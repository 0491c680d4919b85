// The tool bar and its buttons: the least-size rule, styles switched both ways, groups,
// wrapping and the vertical layout, what the drawn buttons show under the pointer, the
// drop-down menus with the menu-bar moves between them, and what a screen reader reads.

#include "menus.h"
#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QStyle>

#include <functional>
#include <memory>
#include <optional>

namespace {

// One image list of solid squares in one colour, with a transparent corner pixel.
void fill(TImageList* list, QColor colour, int count = 3) {
  // Each square is 16 by 16, the size the least-size checks count on. The format needs an alpha
  // channel for the transparent corner, and that corner lies far from the centre pixel the colour
  // checks sample.
  for (int i = 0; i < count; ++i) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, Qt::transparent);
    list->Add(image);
  }
}

// One form with the bar, two image lists and three menus, all created on the form. Tests add their
// buttons through add(), demo() or menuBar(), then call show() where they need a visible, active
// window. Nothing is shared between fixtures, so a test may hold two at once.
struct Fixture {
  TForm form;
  TToolBar* bar;
  TImageList* grey;
  TImageList* colour;
  TPopupMenu* menuA;
  TPopupMenu* menuB;
  TPopupMenu* menuC;
  Fixture() {
    form.resize(400, 120);
    form.SetShowHint(true);
    grey = Create<TImageList>(&form, "Grey");
    colour = Create<TImageList>(&form, "Colour");
    fill(grey, QColor(128, 128, 128));
    fill(colour, QColor(255, 0, 0));
    // The bar starts 26 high: a 22 high button plus the 4 that the tests expect around it. With no
    // edges and a border of 1, the first button stands at (1, 2).
    bar = Create<TToolBar>(&form, "Bar", {.Left = 0, .Top = 0, .Width = 400, .Height = 26, .Caption = "Bar"});
    bar->SetEdgeBorders(0);
    bar->SetBorderWidth(1);
    bar->SetAutoSize(true);
    // Nothing starts under the pointer.
    QCursor::setPos(-100, -100);
    menuA = menu("MenuA", {"One", "-", "Two"});
    menuB = menu("MenuB", {"Three"});
    menuC = menu("MenuC", {"Four", "Five"});
  }
  // Each caption also serves as the item's object name. A caption of "-" makes a separator that
  // still counts as an item, so MenuA has three items and "Two" is at index 2.
  TPopupMenu* menu(const char* name, std::initializer_list<const char*> items) {
    auto* m = Create<TPopupMenu>(&form, name);
    for (const char* caption : items) Create<TMenuItem>(m, caption)->SetCaption(QString::fromUtf8(caption));
    return m;
  }
  // A width below 0 leaves both width and height to the bar. A given width also fixes the height
  // at 22, which is how the separators come to be 8 by 22. The name doubles as the caption.
  TToolButton* add(const char* name, TToolButtonStyle style = tbsButton, int image = 0, int width = -1) {
    auto* b = Create<TToolButton>(bar, name,
                                  {.Width = width, .Height = width < 0 ? -1 : 22, .Caption = QString::fromUtf8(name)});
    b->SetStyle(style);
    b->SetImageIndex(image);
    return b;
  }
  // Waits first for exposure, then up to two seconds for activation, so that the pointer and key
  // events a test sends next reach a window that is ready for them.
  void show() {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &form; }, 2000));
  }
  // The nine buttons of a demo bar: two drop-downs, a push button, a separator, a group of
  // two, a divider and two independent check buttons.
  void demo() {
    // Names count from 1 but indices from 0: B1 is button(0), B5 is button(4) and B9 is button(8).
    // The normal pictures are grey and the hot ones red, so one sampled pixel tells which list a
    // button drew from.
    bar->SetImages(grey);
    bar->SetHotImages(colour);
    bar->SetFlat(true);
    add("B1", tbsDropDown)->SetDropdownMenu(menuA);
    add("B2", tbsDropDown)->SetDropdownMenu(menuB);
    add("B3");
    add("B4", tbsSeparator, 0, 8);
    add("B5", tbsCheck)->SetGrouped(true);
    add("B6", tbsCheck)->SetGrouped(true);
    add("B7", tbsDivider, 0, 8);
    add("B8", tbsCheck);
    add("B9", tbsCheck);
  }
  // A browser-style menu bar: text buttons that drop their menus on press.
  void menuBar() {
    // A list bar with captions and no wrapping. The button height of 19 gives a bar 23 high, by
    // the same 4 extra pixels as the picture bar.
    bar->SetFlat(true);
    bar->SetList(true);
    bar->SetShowCaptions(true);
    bar->SetWrapable(false);
    bar->SetButtonHeight(19);
    TPopupMenu* menus[] = {menuA, menuB, menuC};
    const char* captions[] = {"&Файл", "&Правка", "Пере&ход"};
    // The buttons share one object name, so tests find them by index. The ampersand marks the
    // access key, which in the third caption falls in the middle of the word.
    for (int i = 0; i < 3; ++i) {
      auto* b = Create<TToolButton>(bar, "M", {.Caption = QString::fromUtf8(captions[i])});
      b->SetAutoSize(true);
      b->SetDropdownMenu(menus[i]);
    }
  }
  TToolButton* button(int i) const { return bar->Buttons(i); }
  // Renders the button into an image and reads its middle pixel. The result is the picture's
  // colour where one is drawn and otherwise the background or the marked fill. The button is
  // painted afresh on each call, so a change of style or picture shows at once.
  QColor centre(int i) const {
    TToolButton* b = button(i);
    return b->grab().toImage().pixelColor(b->rect().center());
  }
};

}  // namespace

// Each test builds its own fixture as a local, so forms and menus are gone before cleanup() drops
// the guard. Qt runs init() and cleanup() around every data row, so each row gets a new guard.
class ToolBarTest : public QObject {
  Q_OBJECT
  std::optional<ui::MenuGuard> m_guard;

 private slots:
  void init() { m_guard.emplace(); }
  void cleanup() { m_guard.reset(); }

  // The asked value is used for both width and height, except that 23 stands for the pair 23 by
  // 22. Asking for 1 shows the least size the content forces; asking for 40 shows that a larger
  // wish is kept.
  void leastSizeRule_data() {
    QTest::addColumn<bool>("images");
    QTest::addColumn<bool>("captions");
    QTest::addColumn<bool>("list");
    QTest::addColumn<int>("asked");
    QTest::newRow("pictures, as stored") << true << false << false << 23;
    QTest::newRow("pictures, asked 1") << true << false << false << 1;
    QTest::newRow("pictures, asked wider") << true << false << false << 40;
    QTest::newRow("captions below, asked 1") << true << true << false << 1;
    QTest::newRow("captions beside, asked 1") << true << true << true << 1;
    QTest::newRow("captions only, asked 1") << false << true << true << 1;
  }
  void leastSizeRule() {
    QFETCH(bool, images);
    QFETCH(bool, captions);
    QFETCH(bool, list);
    QFETCH(int, asked);
    Fixture f;
    if (images) f.bar->SetImages(f.grey);
    f.bar->SetShowCaptions(captions);
    f.bar->SetList(list);
    // One long and one short caption: the long one sets the cell, and the short one is checked
    // below to take the same size.
    f.add("Wide caption");
    f.add("B");
    f.bar->SetButtonWidth(asked);
    f.bar->SetButtonHeight(asked == 23 ? 22 : asked);
    const QFontMetrics fm = f.bar->fontMetrics();
    const int textW = fm.horizontalAdvance("Wide caption"), textH = fm.height();
    const QSize b = f.button(0)->size();
    // Never smaller than what it shows, never smaller than asked.
    QVERIFY(b.width() >= asked && b.height() >= std::min(asked, 22));
    // The picture is 16 square, and at least 6 more is wanted across and 5 more down. That makes
    // 22 by 21, just under the 23 by 22 that a bar of plain pictures settles on.
    if (images) QVERIFY(b.width() >= 16 + 6 && b.height() >= 16 + 5);
    if (captions) QVERIFY2(b.width() > textW, qPrintable(QString("%1 <= %2").arg(b.width()).arg(textW)));
    // Captions below stack text under the picture, so the heights add up; captions beside put the
    // text next to it, so the next check adds the widths instead.
    if (captions && !list) QVERIFY(b.height() >= 16 + textH);
    if (captions && list && images) QVERIFY(b.width() > 16 + textW);
    // Without captions, asking for 1 and asking for 23 by 22 end at the same size. The row asking
    // for 40 is left out because its buttons stay larger.
    if (!captions && asked <= 23) QCOMPARE(b, QSize(23, 22));
    // The shorter caption takes the same cell; the bar is as high as its buttons.
    QCOMPARE(f.button(1)->size(), b);
    QCOMPARE(f.bar->height(), b.height() + 4);
    // Captions off again: back to the least size the pictures need.
    f.bar->SetShowCaptions(false);
    // The size must shrink again once captions go: a cell widened for the long caption may not be
    // remembered as the width asked for.
    if (asked <= 23) QCOMPARE(f.button(0)->size(), QSize(23, 22));
  }

  // Unlike buttons that share one cell, auto-sized buttons each take their own width, and the next
  // one starts where the last ends. The bar's height follows from 19 + 4 = 23.
  void autoSizedButtonsTakeTheirCaptionsWidth() {
    Fixture f;
    f.menuBar();
    const int a = f.button(0)->width(), b = f.button(1)->width();
    QVERIFY(a < b);
    QCOMPARE(f.button(1)->x(), f.button(0)->x() + a);
    QCOMPARE(f.button(0)->height(), 19);
    QCOMPARE(f.bar->height(), 23);
    // A single ampersand is dropped wherever it stands in the word, while a doubled one becomes a
    // literal ampersand.
    QCOMPARE(StripAccelerator("Пере&ход"), QString("Переход"));
    QCOMPARE(StripAccelerator("A&&B"), QString("A&B"));
  }

  void edgesBorderAndBackground() {
    Fixture f;
    f.demo();
    f.show();
    QCOMPARE(f.button(0)->pos(), QPoint(1, 2));
    f.bar->SetEdgeBorders(ebTop | ebLeft);
    // Each drawn edge takes 2 pixels on its own side, so the first button moves from (1, 2) to (3,
    // 4). Only the top edge adds to the height: 26 + 2 = 28.
    QCOMPARE(f.button(0)->pos(), QPoint(3, 4));
    QCOMPARE(f.bar->height(), 28);
    const QImage edged = f.bar->grab().toImage();
    const QColor face = f.bar->palette().color(QPalette::Window);
    QVERIFY(edged.pixelColor(200, 0) != face);
    QCOMPARE(edged.pixelColor(200, 5), face);
    f.bar->SetEdgeBorders(0);
    QCOMPARE(f.bar->height(), 26);
    // Transparent: what lies behind shows through; otherwise the bar paints its face.
    f.form.setAutoFillBackground(true);
    QPalette red = f.form.palette();
    red.setColor(QPalette::Window, Qt::red);
    f.form.setPalette(red);
    // A child widget takes over its parent's palette unless it has its own. Without this line the
    // bar's face would be red as well, and the opaque case could not be told from the transparent
    // one.
    f.bar->setPalette(QPalette(QColor(200, 200, 200)));
    f.bar->SetTransparent(true);
    // The form is grabbed rather than the bar, because what shows through is painted by the form.
    QCOMPARE(f.form.grab().toImage().pixelColor(300, 10), QColor(Qt::red));
    f.bar->SetTransparent(false);
    QVERIFY(f.form.grab().toImage().pixelColor(300, 10) != QColor(Qt::red));
  }

  void stylesSwitchBothWays() {
    Fixture f;
    f.demo();
    // The arrow's width comes from the running style, so the drop-down widths are checked as 23
    // plus that value and not as a fixed number.
    const int arrow = f.bar->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, f.bar);
    QCOMPARE(f.button(0)->width(), 23 + arrow);
    QCOMPARE(f.button(3)->width(), 8);
    QCOMPARE(f.button(4)->x(), f.button(3)->x() + 8);
    QVERIFY(!f.button(0)->ArrowRect().isEmpty());
    f.show();
    // B5 is never restyled here, so its picture colour is the reference for the buttons that are.
    const QColor picture = f.centre(4);
    // A drop-down turned into a separator loses picture and arrow; a separator turned
    // into a button gets its picture.
    f.button(0)->SetStyle(tbsSeparator);
    QCOMPARE(f.button(0)->width(), 8);
    QVERIFY(f.button(0)->ArrowRect().isEmpty());
    QCOMPARE(f.centre(0), f.bar->palette().color(QPalette::Window));
    f.button(3)->SetStyle(tbsButton);
    // The separator was created 8 wide. As a button it must take the bar's cell width of 23, not
    // keep the 8.
    QCOMPARE(f.button(3)->width(), 23);
    QCOMPARE(f.centre(3), picture);
    f.button(0)->SetStyle(tbsDropDown);
    // Turning B1 back must restore the arrow's share of the width too, so going to a separator and
    // back loses nothing.
    QCOMPARE(f.button(0)->width(), 23 + arrow);
    QCOMPARE(f.centre(0), picture);
  }

  void checkButtonsAndGroups_data() {
    // Clicks are button indices, while the row names use the numbers in the buttons' names: "press
    // 5" clicks index 4. In the result string the places stand for indices 4, 5, 7 and 8, so
    // clicking {7, 8} gives "--DD".
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("allowAllUp");
    QTest::addColumn<QString>("down");  // buttons 4, 5, 7, 8: D down, - up
    QTest::newRow("press 5") << QList<int>{4} << false << "D---";
    QTest::newRow("5 then 6 releases 5") << QList<int>{4, 5} << false << "-D--";
    QTest::newRow("6 twice stays down") << QList<int>{5, 5} << false << "-D--";
    // The second click on the button that is down raises it only when all-up is allowed. In the
    // row above, the same two clicks leave it down.
    QTest::newRow("6 twice with all-up") << QList<int>{5, 5} << true << "----";
    QTest::newRow("8 and 9 each on its own") << QList<int>{7, 8} << false << "--DD";
    QTest::newRow("8 toggles") << QList<int>{7, 7} << false << "----";
    // B6 goes down in its group, B8 goes down on its own beyond the divider, and the click on B3
    // changes neither of them.
    QTest::newRow("push button and divider join nothing") << QList<int>{5, 7, 2} << false << "-DD-";
  }
  void checkButtonsAndGroups() {
    QFETCH(QList<int>, clicks);
    QFETCH(bool, allowAllUp);
    QFETCH(QString, down);
    Fixture f;
    f.demo();
    f.show();
    // The flag is set on all nine buttons, so no result depends on which member of a group carries
    // it.
    for (int i = 0; i < f.bar->ButtonCount(); ++i) f.button(i)->SetAllowAllUp(allowAllUp);
    for (int i : clicks) QTest::mouseClick(f.button(i), Qt::LeftButton);
    QString seen;
    for (int i : {4, 5, 7, 8}) seen += f.button(i)->Down() ? 'D' : '-';
    QCOMPARE(seen, down);
    // A push button never latches, even in the row that clicks it.
    QVERIFY(!f.button(2)->Down());
  }

  void groupedAppliedLater() {
    Fixture f;
    f.demo();
    f.show();
    // B8 and B9 began as independent check buttons. Grouping them after the window is shown must
    // make them exclude each other at once: clicking B8 and then B9 leaves only B9 down.
    f.button(7)->SetGrouped(true);
    f.button(8)->SetGrouped(true);
    QTest::mouseClick(f.button(7), Qt::LeftButton);
    QTest::mouseClick(f.button(8), Qt::LeftButton);
    QVERIFY(!f.button(7)->Down() && f.button(8)->Down());
    // The group 5-6 is not joined across the divider.
    QTest::mouseClick(f.button(4), Qt::LeftButton);
    // Both groups now have one button down at the same time, which shows that the divider between
    // B6 and B8 keeps them apart.
    QVERIFY(f.button(4)->Down() && f.button(8)->Down());
    // A check button made a push button comes up: it could never be released otherwise.
    f.button(8)->SetStyle(tbsButton);
    QVERIFY(!f.button(8)->Down());
  }

  // Two states are told apart here: isDown() is Qt's flag while the mouse button is held, and
  // Down() is the latched state of a check button. Pressing a push button sets only the first.
  void pushButtonIsDownOnlyWhileHeld() {
    Fixture f;
    f.demo();
    f.show();
    int clicks = 0;
    f.button(2)->OnClick = [&](TObject*) { ++clicks; };
    const QColor up = f.centre(2);
    QTest::mousePress(f.button(2), Qt::LeftButton);
    QVERIFY(f.button(2)->isDown());
    QVERIFY(!f.button(2)->Down());
    QTest::mouseRelease(f.button(2), Qt::LeftButton);
    QVERIFY(!f.button(2)->isDown());
    QCOMPARE(clicks, 1);
    QCOMPARE(f.centre(2), up);
  }

  void hotPictureUnderThePointer() {
    Fixture f;
    f.demo();
    f.show();
    QCOMPARE(f.centre(2), QColor(128, 128, 128));
    ui::PointAt(f.button(2));
    QVERIFY(f.button(2)->Hot());
    QCOMPARE(f.centre(2), QColor(255, 0, 0));
    // Moving on to another button must take the hot picture away from the one left behind. The
    // pointer then stays on B6, which the next checks rely on.
    ui::PointAt(f.button(5));
    QCOMPARE(f.centre(2), QColor(128, 128, 128));
    // Without hot pictures, the picture stays as it is under the pointer.
    f.bar->SetImages(f.colour);
    f.bar->SetHotImages(nullptr);
    QCOMPARE(f.centre(5), QColor(255, 0, 0));
    // An index outside the list draws no picture and does no harm.
    f.button(5)->SetImageIndex(99);
    QVERIFY(f.centre(5) != QColor(255, 0, 0));
  }

  void flatMarkedAndDividerLook() {
    Fixture f;
    f.demo();
    // Without pictures the middle of a button shows only its background, so the marked fill can be
    // read from the centre pixel.
    f.bar->SetImages(nullptr);
    f.show();
    const QImage flat = f.button(2)->grab().toImage();
    const QColor face = f.bar->palette().color(QPalette::Window);
    // Flat and not under the pointer: no border at all.
    QCOMPARE(flat.pixelColor(1, 1), face);
    f.bar->SetFlat(false);
    const QImage raised = f.button(2)->grab().toImage();
    // The two whole images are compared, since where a raised border is drawn depends on the
    // style.
    QVERIFY(raised != flat);
    f.bar->SetFlat(true);
    f.button(2)->SetMarked(true);
    QVERIFY(f.centre(2) != face);
    f.button(2)->SetMarked(false);
    QCOMPARE(f.centre(2), face);
    // The divider draws a line, the separator nothing.
    const QImage divider = f.button(6)->grab().toImage();
    bool line = false;
    // Scans the middle row from side to side and remembers any pixel that differs from the face
    // colour, so the line may stand at any x.
    for (int x = 0; x < divider.width(); ++x) line |= divider.pixelColor(x, divider.height() / 2) != face;
    QVERIFY(line);
    const QImage separator = f.button(3)->grab().toImage();
    for (int x = 0; x < separator.width(); ++x) QCOMPARE(separator.pixelColor(x, separator.height() / 2), face);
  }

  void wrapsOntoFurtherRows() {
    Fixture f;
    f.demo();
    f.show();
    f.bar->SetWrapable(false);
    // Far too narrow for nine buttons, yet without wrapping the bar keeps one row, and the buttons
    // that do not fit keep their row's y.
    f.bar->SetWidth(100);
    QCOMPARE(f.bar->RowCount(), 1);
    QCOMPARE(f.bar->height(), 26);
    QCOMPARE(f.button(8)->y(), f.button(0)->y());
    f.bar->SetWrapable(true);
    QVERIFY(f.bar->RowCount() >= 3);
    // Every row adds 22 and the surrounding 4 is counted once, so three rows make 4 + 66 = 70.
    QCOMPARE(f.bar->height(), 4 + 22 * f.bar->RowCount());
    QCOMPARE(f.bar->sizeHint().height(), f.bar->height());
    // QRect's right() is the last pixel inside, so below 100 means that the button ends within the
    // bar's width.
    for (int i = 0; i < f.bar->ButtonCount(); ++i) QVERIFY(f.button(i)->geometry().right() < 100);
    // Asked while the bar is still 100 wide: the answer must be worked out for the given width,
    // not taken from the present layout.
    QCOMPARE(f.bar->heightForWidth(1000), 26);
    f.bar->SetWidth(1000);
    QCOMPARE(f.bar->RowCount(), 1);
    QCOMPARE(f.bar->height(), 26);
  }

  void verticalStandsTopToBottom() {
    Fixture f;
    f.demo();
    f.show();
    // Kept to show at the end that standing the bar up and laying it down again gives back the
    // same size hint.
    const QSize across = f.bar->sizeHint();
    f.bar->SetVertical(true);
    const QSize down = f.bar->sizeHint();
    QVERIFY(down.height() > down.width());
    // A bar at the side is as long as its parent makes it: here, long enough for all.
    f.bar->SetHeight(down.height());
    QVERIFY(!f.bar->Chevron());
    int y = f.button(0)->y();
    for (int i = 0; i < f.bar->ButtonCount(); ++i) {
      QCOMPARE(f.button(i)->x(), 1);
      QCOMPARE(f.button(i)->y(), y);
      // After the loop y is where the last button ends. Adding each button's own height also
      // covers separators, which now take their 8 pixels downwards.
      y += f.button(i)->height();
    }
    QCOMPARE(f.button(3)->height(), 8);
    QCOMPARE(down.height(), y + 2);
    // The widest button is a drop-down, because of its arrow, and the bar adds 1 pixel on either
    // side of it.
    QCOMPARE(down.width(), f.button(0)->width() + 2);
    f.bar->SetVertical(false);
    f.bar->SetWidth(400);
    QCOMPARE(f.bar->sizeHint(), across);
    QCOMPARE(f.button(1)->y(), f.button(0)->y());
  }

  // At every length, down to none, each button stands whole inside the bar or is in the
  // chevron's menu: those shown come first, in their order, and the chevron after them.
  void wholeButtonsAtEveryLength_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("captions");
    QTest::addColumn<bool>("wrapable");
    QTest::newRow("across") << false << false << false;
    QTest::newRow("across, captions") << false << true << false;
    QTest::newRow("down") << true << false << false;
    QTest::newRow("down, captions") << true << true << false;
    QTest::newRow("wrapping") << false << false << true;
    QTest::newRow("wrapping, captions") << false << true << true;
  }
  void wholeButtonsAtEveryLength() {
    QFETCH(bool, vertical);
    QFETCH(bool, captions);
    QFETCH(bool, wrapable);
    Fixture f;
    f.demo();
    f.bar->SetShowCaptions(captions);
    // Captions are tried beside the pictures, so these rows have buttons of larger cells than the
    // picture-only rows.
    f.bar->SetList(captions);
    f.bar->SetWrapable(wrapable);
    f.bar->SetVertical(vertical);
    f.show();
    const QSize full = f.bar->sizeHint();
    const int longest = vertical ? full.height() : full.width();
    const int extent = f.bar->style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, f.bar);
    // Starts at the full count and then follows the last length tried, so the check below can
    // demand that the number shown never grows as the bar shrinks.
    int shownBefore = f.bar->ButtonCount();
    // Starts 5 pixels above the full length, where everything fits, and goes down one pixel at a
    // time so that no length at which a button drops out is skipped.
    for (int length = longest + 5; length >= 0; --length) {
      if (vertical) f.bar->resize(f.bar->width(), length);
      else f.bar->resize(length, f.bar->height());
      const QString at = QString("at %1").arg(length);
      QWidget* chevron = f.bar->Chevron();
      int shown = 0;
      for (int i = 0; i < f.bar->ButtonCount(); ++i) {
        TToolButton* b = f.button(i);
        const QString which = at + ", " + b->objectName();
        if (f.bar->InChevron(b)) {
          QVERIFY2(!b->isVisible() && chevron, qPrintable(which));
          continue;
        }
        // The count of shown buttons equals the index only while no earlier button has gone to the
        // chevron. If B3 were hidden and B4 shown, shown would be 2 at index 3.
        QVERIFY2(shown == i, qPrintable(which + " is shown after one in the chevron"));
        ++shown;
        QVERIFY2(b->isVisible() && f.bar->rect().contains(b->geometry()), qPrintable(which + " is cut"));
        if (chevron) QVERIFY2(!chevron->geometry().intersects(b->geometry()), qPrintable(which + " under the chevron"));
        for (int j = 0; j < i; ++j)
          QVERIFY2(!f.button(j)->geometry().intersects(b->geometry()), qPrintable(which + " overlaps another"));
      }
      QVERIFY2(shown <= shownBefore, qPrintable(at + ": a shorter bar shows more"));
      shownBefore = shown;
      // The chevron exists exactly when at least one button is hidden: it may neither stay on when
      // all fit nor be missing when one does not.
      QCOMPARE(bool(chevron), shown < f.bar->ButtonCount());
      if (length >= longest) QVERIFY2(!chevron, qPrintable(at));
      // Below the chevron's own extent plus the 4 pixels around it there is no room for it to
      // stand whole, so its place is not checked there.
      if (chevron && length >= extent + 4) QVERIFY2(f.bar->rect().contains(chevron->geometry()), qPrintable(at));
    }
    // The last length tried is 0, and there no button may be left showing.
    QCOMPARE(shownBefore, 0);
  }

  // Standing top to bottom in too short a column, the bar shows its chevron at the foot,
  // pointing down, and the chevron's menu lists the buttons below the last one shown.
  void chevronAtTheFootOfAShortColumn() {
    Fixture f;
    f.demo();
    f.bar->SetVertical(true);
    f.show();
    // At 70 the second button still stands whole above the chevron, and the third is the first to
    // go into its menu.
    f.bar->SetHeight(70);
    QWidget* chevron = f.bar->Chevron();
    QVERIFY(chevron);
    // QRect's bottom() is the last row inside. For a height of 70 that is 67, which leaves rows 68
    // and 69 free under the chevron.
    QCOMPARE(chevron->geometry().bottom(), f.bar->height() - 3);
    QCOMPARE(chevron->width(), f.button(0)->width());
    QVERIFY(f.button(1)->isVisible());
    QVERIFY(f.button(1)->geometry().bottom() < chevron->y());
    QVERIFY(f.bar->InChevron(f.button(2)));
    QStringList listed;
    // The callback is set up before the click and has run by the time the click returns, so the
    // list can be compared right after it. If no menu came, the list stays empty and the
    // comparison fails without touching a null pointer.
    ui::WhenMenuOpen([&](QMenu* m) {
      for (QAction* a : m ? m->actions() : QList<QAction*>()) listed << (a->isSeparator() ? "-" : a->text());
      while (QMenu* open = ui::OpenMenu()) open->close();
    });
    QTest::mouseClick(chevron, Qt::LeftButton);
    // The separator and the divider both appear as separators in the menu, and the order is the
    // bar's own.
    QCOMPARE(listed, QStringList({"B3", "-", "B5", "B6", "-", "B8", "B9"}));
    // Long enough again, the buttons come back and the chevron goes.
    f.bar->SetHeight(f.bar->sizeHint().height());
    QVERIFY(!f.bar->Chevron());
    QVERIFY(f.button(8)->isVisible());
  }

  void arrowDropsTheMenuBelowTheButton() {
    Fixture f;
    f.demo();
    f.show();
    QPoint at;
    bool openWhileDown = false;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      at = m->geometry().topLeft();
      openWhileDown = f.button(0)->MenuOpen();
      m->close();
    });
    QTest::mouseClick(f.button(0), Qt::LeftButton, {}, f.button(0)->ArrowRect().center());
    // The menu's top left corner meets the button's bottom left corner, in screen coordinates.
    QCOMPARE(at, f.button(0)->mapToGlobal(QPoint(0, f.button(0)->height())));
    QVERIFY(openWhileDown);
    // Standing top to bottom, the menu drops beside the button instead of over the next.
    f.bar->SetVertical(true);
    // Gives the column its full length, so that the bar does not need a chevron while the arrow is
    // clicked.
    f.bar->SetHeight(f.bar->sizeHint().height());
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      at = m->geometry().topLeft();
      m->close();
    });
    QTest::mouseClick(f.button(0), Qt::LeftButton, {}, f.button(0)->ArrowRect().center());
    QCOMPARE(at, f.button(0)->mapToGlobal(QPoint(f.button(0)->width(), 0)));
    f.bar->SetVertical(false);
    QVERIFY(!f.button(0)->MenuOpen());
    // The main part of a drop-down button is a push button and drops nothing.
    int clicks = 0;
    f.button(0)->OnClick = [&](TObject*) { ++clicks; };
    // A point near the left edge, away from the arrow on the right, so the click lands on the
    // button's main part.
    QTest::mouseClick(f.button(0), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(clicks, 1);
    QVERIFY(!ui::OpenMenu());
    // An arrow without a menu drops nothing and breaks nothing.
    f.button(2)->SetStyle(tbsDropDown);
    QTest::mouseClick(f.button(2), Qt::LeftButton, {}, f.button(2)->ArrowRect().center());
    QVERIFY(!ui::OpenMenu());
  }

  void plainButtonWithMenuDropsOnPress() {
    Fixture f;
    f.demo();
    f.button(2)->SetDropdownMenu(f.menuC);
    f.show();
    QMenu* seen = nullptr;
    ui::WhenMenuOpen([&](QMenu* m) {
      seen = m;
      if (m) m->close();
    });
    QTest::mousePress(f.button(2), Qt::LeftButton);
    // Checked between press and release: the menu must come with the press alone.
    QCOMPARE(seen, f.menuC);
    QTest::mouseRelease(f.button(2), Qt::LeftButton);
  }

  void menuBarMovesBetweenMenus() {
    Fixture f;
    f.menuBar();
    f.show();
    QStringList trail;
    // Right to the neighbour, past the end to the first, Left back past the start, then
    // pointing at another button opens its menu; Esc closes for good.
    std::function<void(QMenu*)> step;
    int n = 0;
    step = [&](QMenu* m) {
      if (!m) return;
      trail << m->objectName();
      // The counter tells how many menus came before this one. Right goes from MenuA to MenuB, to
      // MenuC and round to MenuA; Left goes back round to MenuC; pointing at the second button
      // gives MenuB, where Esc ends the chain.
      switch (n++) {
        case 0:
        case 1:
        case 2: QTest::keyClick(m, Qt::Key_Right); break;
        case 3: QTest::keyClick(m, Qt::Key_Left); break;
        // The move is sent to the open menu, in its own coordinates, since an open popup receives
        // the mouse events even for points outside it.
        case 4: QTest::mouseMove(m, m->mapFromGlobal(f.button(1)->mapToGlobal(f.button(1)->rect().center()))); break;
        default: QTest::keyClick(m, Qt::Key_Escape); return;
      }
      ui::WhenMenuOpen(step);
    };
    ui::WhenMenuOpen(step);
    // This one press drives the whole chain: the trail is complete when it returns.
    QTest::mousePress(f.button(0), Qt::LeftButton);
    QCOMPARE(trail, QStringList({"MenuA", "MenuB", "MenuC", "MenuA", "MenuC", "MenuB"}));
    QVERIFY(!ui::OpenMenu());
    for (int i = 0; i < 3; ++i) QVERIFY(!f.button(i)->MenuOpen());
  }

  void pressOnTheOpenMenusButtonClosesIt() {
    Fixture f;
    f.menuBar();
    f.show();
    int opened = 0;
    ui::WhenMenuOpen([&](QMenu* m) {
      ++opened;
      if (!m) return;
      // The button's centre expressed in the menu's coordinates, because the press goes to the
      // open popup and not to the button beneath the pointer.
      const QPoint p = m->mapFromGlobal(f.button(0)->mapToGlobal(f.button(0)->rect().center()));
      QTest::mousePress(m, Qt::LeftButton, {}, p);
    });
    QTest::mousePress(f.button(0), Qt::LeftButton);
    QVERIFY(!ui::OpenMenu());
    QCOMPARE(opened, 1);
    // Lets pending events run, so that a menu reopened by a delayed event would be noticed.
    ui::Idle(50);
    QVERIFY(!ui::OpenMenu());
  }

  void accessKeyOpensWithTheFirstItemHighlighted_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button");
    // The keys are the Unicode values of the capital letters, while the third caption marks its
    // letter in lower case, so the match must ignore case.
    QTest::newRow("Ф") << 0x0424 << 0;
    QTest::newRow("х, not the first letter") << 0x0425 << 2;
  }
  void accessKeyOpensWithTheFirstItemHighlighted() {
    QFETCH(int, key);
    QFETCH(int, button);
    Fixture f;
    f.menuBar();
    f.show();
    QMenu* seen = nullptr;
    QString active;
    ui::WhenMenuOpen([&](QMenu* m) {
      seen = m;
      if (!m) return;
      // The highlight may come a little after the menu opens, so it is waited for before it is
      // read.
      QAction* first = ui::WaitForHighlight(m);
      active = first ? first->text() : QString();
      // Down skips the separator.
      QTest::keyClick(m, Qt::Key_Down);
      if (m->activeAction()) active += "," + m->activeAction()->text();
      m->close();
    });
    // Sent to the form and not to a button, as a user would press Alt and the letter with the
    // focus anywhere in the window.
    QTest::sendKeyEvent(QTest::Click, &f.form, Qt::Key(key), QString(QChar(key)), Qt::AltModifier);
    QCOMPARE(seen, f.button(button)->DropdownMenu());
    // Both menus yield two names by one press of Down. In MenuA the second is "Two", which lies
    // beyond the separator.
    QCOMPARE(active, button == 0 ? QString("One,Two") : QString("Four,Five"));
  }

  void choosingRaisesOnlyThatItemsClick() {
    Fixture f;
    f.menuBar();
    f.show();
    QStringList chosen;
    // The index is captured by value, because the handlers run after the loop variable is gone.
    // The separator gets a handler too, so a click wrongly passed on to it would show up in the
    // list.
    for (int i = 0; i < f.menuA->Count(); ++i)
      f.menuA->Items(i)->OnClick = [&, i](TObject*) { chosen << f.menuA->Items(i)->Caption(); };
    QVERIFY_THROWS_EXCEPTION(EIndexError, f.menuA->Items(9));
    QVERIFY(f.menuA->Items(1)->isSeparator());
    // A click on the separator chooses nothing and leaves the menu open; then "Two".
    bool openAfterSeparator = false;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(f.menuA->Items(1)).center());
      openAfterSeparator = m->isVisible();
      // Moves the pointer and waits for the highlight before clicking, so that the click falls on
      // an item the menu already treats as current.
      QTest::mouseMove(m, m->actionGeometry(f.menuA->Items(2)).center());
      ui::WaitForHighlight(m);
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(f.menuA->Items(2)).center());
    });
    QTest::mousePress(f.button(0), Qt::LeftButton);
    QVERIFY(openAfterSeparator);
    QCOMPARE(chosen, QStringList{"Two"});
  }

  void screenReaderReadsBarsButtonsAndMenus() {
    Fixture f;
    f.demo();
    // Leaves B3 certain to have no menu, so it is expected to read as a plain button rather than
    // one that opens something.
    f.button(2)->SetDropdownMenu(nullptr);
    f.show();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.bar);
    QCOMPARE(bar->role(), QAccessible::ToolBar);
    // A bar no label names reads by what it is, not by its caption, which is never shown.
    QCOMPARE(bar->text(QAccessible::Name), QString("Tool bar"));
    QCOMPARE(bar->childCount(), 9);
    struct Row {
      int index;
      QAccessible::Role role;
      const char* name;
    };
    // One button of each kind. The separator and the divider look different but read alike, with
    // an empty name.
    const Row rows[] = {{0, QAccessible::ButtonDropDown, "B1"},
                        {2, QAccessible::Button, "B3"},
                        {3, QAccessible::Separator, ""},
                        {4, QAccessible::CheckBox, "B5"},
                        {6, QAccessible::Separator, ""}};
    for (const Row& r : rows) {
      QAccessibleInterface* b = QAccessible::queryAccessibleInterface(f.button(r.index));
      QCOMPARE(b->role(), r.role);
      QCOMPARE(b->text(QAccessible::Name), QString(r.name));
      // The position a screen reader counts must match the bar's own index, separators included.
      QCOMPARE(bar->indexOfChild(b), r.index);
    }
    QAccessibleInterface* check = QAccessible::queryAccessibleInterface(f.button(7));
    QVERIFY(check->state().checkable && !check->state().checked && !check->state().pressed);
    QTest::mouseClick(f.button(7), Qt::LeftButton);
    QVERIFY(check->state().checked && check->state().pressed);
    QCOMPARE(check->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    // The action a screen reader runs presses the button.
    check->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // Polls for the result, since the press that the action starts may finish after doAction() has
    // returned.
    QTRY_VERIFY(!f.button(7)->Down());

    // A second fixture beside the first, never shown: roles and names must be right without a
    // visible window. The menu-style bar reads as "Menu", and its button's name has lost the
    // ampersand.
    Fixture g;
    g.menuBar();
    QCOMPARE(QAccessible::queryAccessibleInterface(g.bar)->text(QAccessible::Name), QString("Menu"));
    QAccessibleInterface* menuButton = QAccessible::queryAccessibleInterface(g.button(2));
    QCOMPARE(menuButton->role(), QAccessible::ButtonMenu);
    QCOMPARE(menuButton->text(QAccessible::Name), QString("Переход"));
    QVERIFY(menuButton->state().hasPopup);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(g.menuA);
    QCOMPARE(menu->childCount(), 3);
    QCOMPARE(menu->child(0)->text(QAccessible::Name), QString("One"));
    QCOMPARE(menu->child(1)->role(), QAccessible::Separator);
  }

  // The chevron reads by the toolkit's word for it, or by the program's where it gives one.
  void chevronReadsByItsName_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("read");
    QTest::newRow("the toolkit's") << QString() << QString("More buttons");
    QTest::newRow("the program's") << QString("Ещё кнопки") << QString("Ещё кнопки");
  }
  void chevronReadsByItsName() {
    QFETCH(QString, given);
    QFETCH(QString, read);
    Application->SetMetrics({.ChevronName = given});
    // The setting belongs to the whole application, so it is put back even when a failed check
    // leaves the test early. Being declared before the fixture, the guard runs after the form is
    // destroyed.
    auto restore = qScopeGuard([] { Application->SetMetrics({}); });
    Fixture f;
    f.demo();
    f.bar->SetWrapable(false);
    f.show();
    // Too narrow for the nine buttons, and wrapping is off, so the chevron has to appear.
    f.bar->SetWidth(80);
    QVERIFY(f.bar->Chevron());
    QAccessibleInterface* chevron = QAccessible::queryAccessibleInterface(f.bar->Chevron());
    QCOMPARE(chevron->role(), QAccessible::ButtonMenu);
    QCOMPARE(chevron->text(QAccessible::Name), read);
  }

  void destroyedBarTakesItsButtons() {
    auto f = std::make_unique<Fixture>();
    f->demo();
    // A QPointer turns null when its object is destroyed, which shows that deleting the bar took
    // the button along. The form is destroyed later and must cope with the bar already being gone.
    QPointer<TToolButton> b = f->button(3);
    delete f->bar;
    QVERIFY(!b);
    // A button destroyed first leaves the bar consistent.
    Fixture g;
    g.demo();
    delete g.button(4);
    QCOMPARE(g.bar->ButtonCount(), 8);
    // The buttons after the deleted B5 move down by one index, so B6 is now at 4 and stands
    // directly after the 8 wide separator, leaving no gap.
    QCOMPARE(g.button(4)->objectName(), QString("B6"));
    QCOMPARE(g.button(4)->x(), g.button(3)->x() + 8);
  }
};

BARDEMO_TEST_MAIN(ToolBarTest)
#include "tool_bar.moc"
