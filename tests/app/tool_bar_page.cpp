// The "TToolBar" page: its controls as stored, each tool bar option's visible effect on
// the demo bar, and "Apply" writing grouping, marking, all-up and style to the checked
// buttons only.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/graphics.h"
#include "toolkit/page_control.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAbstractItemView>
#include <QApplication>

namespace {

// The index is zero-based: demo(0) is ToolButton1 and demo(2) is the ToolButton3 whose caption is
// measured below.
TToolButton* demo(int i) { return Form1->ToolBar2->Buttons(i); }

// The click lands 6 pixels in from the left edge at half height. That is where a check box draws
// its mark; the middle of a wide box with a short caption can be bare.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// A failed QCOMPARE returns from this helper only. The failure is recorded, but the calling test
// runs on, so a wrong style may also show up in its later checks.
void pickStyle(int index) {
  Form1->ComboBoxTBtn1->setFocus();
  // Keys move a pick-only list like a user does; Home first, then Down.
  QTest::keyClick(Form1->ComboBoxTBtn1, Qt::Key_Home);
  // Home puts the list on row 0, so the number of Down presses equals the row: pickStyle(3)
  // presses Down three times and ends on tbsSeparator.
  for (int i = 0; i < index; ++i) QTest::keyClick(Form1->ComboBoxTBtn1, Qt::Key_Down);
  QCOMPARE(Form1->ComboBoxTBtn1->ItemIndex(), index);
}

// Each click toggles an entry, it does not set it. After tick({0}), a call of tick({0, 3}) clears
// entry 0 and leaves only entry 3 checked.
void tick(std::initializer_list<int> entries) {
  QListWidget* list = Form1->CheckListBoxTBtn1;
  for (int i : entries) {
    // The item's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself. Eight pixels from the left aims at the check mark instead of the
    // text.
    const QRect r = list->visualItemRect(list->item(i));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
  }
}

// Unlike tick(), this sets a state: a box that already has the wanted value is not clicked, so
// repeated calls are harmless.
void setBox(TCheckBox* box, bool checked) {
  if (box->Checked() != checked) click(box);
  QCOMPARE(box->Checked(), checked);
}

// Grey and colour pixels of a button's picture, as drawn.
int colourPixels(TToolButton* b) {
  const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      // A pixel adds 1 as soon as two of its channels differ: (90, 90, 90) adds 0 and (90, 90, 91)
      // adds 1. A picture drawn purely in greys therefore counts 0.
      const QRgb p = shown.pixel(x, y);
      n += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
    }
  return n;
}

// Measures how much of a button is left bare: the more border, picture or marking is drawn, the
// lower the count. A button that draws nothing scores its width times its height.
int facePixels(TToolButton* b) {
  const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb face = Form1->ToolBar2->palette().color(QPalette::Window).rgb();
  int n = 0;
  // Both colours get a full alpha byte before they are compared, so only red, green and blue
  // decide.
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) n += (shown.pixel(x, y) | 0xff000000) == (face | 0xff000000);
  return n;
}

// Mapping to the form makes widgets with different parents comparable.
int topOf(QWidget* w) { return w->mapTo(Form1, QPoint(0, 0)).y(); }
// This is the last pixel row inside the widget, hence the minus one. With a top of 10 and a height
// of 26 it gives 35, and a neighbour starting at 36 passes a strict "bottom < top" check.
int bottomOf(QWidget* w) { return w->mapTo(Form1, QPoint(0, w->height() - 1)).y(); }

}  // namespace

class ToolBarPageTest : public ui::MenuFormTest {
  Q_OBJECT

 private slots:
  // Runs before every test slot. A button under the pointer is drawn with its hot picture, which
  // would upset the tests that count pixels of a button at rest.
  void init() {
    MenuFormTest::init();
    // Nothing starts under the pointer.
    QCursor::setPos(-100, -100);
  }

  void controlsAsStored() {
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet2);
    QCOMPARE(Form1->GroupBox2->geometry(), QRect(8, 7, 137, 241));
    QCOMPARE(Form1->GroupBox2->Caption(), QString(" TToolBar "));
    QCOMPARE(Form1->GroupBox4->geometry(), QRect(152, 7, 281, 241));
    QCOMPARE(Form1->GroupBox4->Caption(), QString(" TToolButton"));
    const char* captions[] = {"Flat", "List", "HotImages", "ShowCaptions", "Wrapable"};
    TCheckBox* boxes[] = {Form1->CheckBoxTB1, Form1->CheckBoxTB2, Form1->CheckBoxTB3, Form1->CheckBoxTB4,
                          Form1->CheckBoxTB5};
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(boxes[i]->Caption(), QString(captions[i]));
      // Rows are 24 pixels apart, from y = 16 for Flat to y = 112 for Wrapable.
      QCOMPARE(boxes[i]->geometry(), QRect(8, 16 + 24 * i, 97, 17));
      // Only Flat and HotImages start checked. In the tests below the first click on either of
      // these turns it off, while the first click on any other option turns it on.
      QCOMPARE(boxes[i]->Checked(), i == 0 || i == 2);
    }
    QCOMPARE(Form1->ComboBoxTBtn1->Text(), QString("tbsButton"));
    QCOMPARE(Form1->ComboBoxTBtn1->ItemCount(), 5);
    // There is one list entry per tool button, which is what lets tick() and demo() use the same
    // index.
    QCOMPARE(Form1->CheckListBoxTBtn1->Count(), Form1->ToolBar2->ButtonCount());
    for (int i = 0; i < 9; ++i) QVERIFY(!Form1->CheckListBoxTBtn1->Checked(i));
    // The tab order of the button group: Apply, list, style, Marked, Grouped, AllowAllUp.
    QWidget* order[] = {Form1->ButtonTBtn1, Form1->CheckListBoxTBtn1, Form1->ComboBoxTBtn1,
                        Form1->CheckBoxTBtn3, Form1->CheckBoxTBtn2, Form1->CheckBoxTBtn4};
    for (int i = 0; i + 1 < 6; ++i) {
      // The focus chain also holds widgets that Tab does not stop at, so these are skipped before
      // the neighbours are compared.
      QWidget* next = order[i]->nextInFocusChain();
      while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
      QCOMPARE(next, order[i + 1]);
    }
    QCOMPARE(Form1->CheckBoxTB5->nextInFocusChain(), static_cast<QWidget*>(Form1->ButtonTBtn1));
  }

  void flatGivesWayToStandingBorders() {
    // The face count of the flat button is kept as the measure. Standing borders cover some of the
    // face, so the count must fall, and it must come back exactly when Flat returns.
    const int flatFace = facePixels(demo(2));
    click(Form1->CheckBoxTB1);
    QVERIFY(!Form1->ToolBar2->Flat());
    QVERIFY(facePixels(demo(2)) < flatFace);
    click(Form1->CheckBoxTB1);
    QVERIFY(Form1->ToolBar2->Flat());
    QCOMPARE(facePixels(demo(2)), flatFace);
  }

  void captionsAndListChangeTheButtons() {
    const QSize plain = demo(2)->size();
    // List without captions changes nothing visible.
    click(Form1->CheckBoxTB2);
    QCOMPARE(demo(2)->size(), plain);
    click(Form1->CheckBoxTB4);
    const QSize beside = demo(2)->size();
    // The button has to grow by more than the bare text width, because the caption stands beside
    // the picture with some spacing around it.
    QVERIFY(beside.width() > plain.width() + demo(2)->fontMetrics().horizontalAdvance("ToolButton3"));
    QVERIFY(beside.height() >= plain.height());
    QCOMPARE(demo(4)->size(), beside);
    ui::Screenshot(Form1->CoolBar1, "captions_list");
    // Captions stay on while List goes off, so the text moves from beside the picture to below it:
    // the button gets taller and narrower.
    click(Form1->CheckBoxTB2);
    const QSize below = demo(2)->size();
    QVERIFY(below.height() > beside.height());
    QVERIFY(below.width() < beside.width());
    ui::Screenshot(Form1->CoolBar1, "captions_below");
    // The cool bar makes room for the taller bar.
    QVERIFY(Form1->CoolBar1->height() > 82);
    QVERIFY(bottomOf(Form1->ToolBar2) < topOf(Form1->Edit1));
    click(Form1->CheckBoxTB4);
    // List and ShowCaptions have each been clicked twice by now, so the stored size must be back.
    QCOMPARE(demo(2)->size(), plain);
    QCOMPARE(Form1->ToolBar2->height(), 26);
  }

  void hotImagesOffShowsColourAllTheTime() {
    QCOMPARE(colourPixels(demo(2)), 0);
    click(Form1->CheckBoxTB3);
    // Unchecking the box moves the coloured list into the place of the normal pictures and leaves
    // no hot list, so the colour no longer depends on the pointer.
    QCOMPARE(Form1->ToolBar2->Images(), Form1->ImageList2);
    QCOMPARE(Form1->ToolBar2->HotImages(), nullptr);
    QVERIFY(colourPixels(demo(2)) > 10);
    click(Form1->CheckBoxTB3);
    QCOMPARE(colourPixels(demo(2)), 0);
    // With the box checked again the button is grey at rest, and colour shows only once the
    // pointer is over it.
    ui::PointAt(demo(2));
    QVERIFY(colourPixels(demo(2)) > 10);
  }

  void wrapsInANarrowedWindow() {
    // Captions widen the buttons, so that one row no longer fits the narrowed window. With
    // Wrapable off the bar still keeps a single row.
    click(Form1->CheckBoxTB4);
    Form1->resize(260, 424);
    QCOMPARE(Form1->ToolBar2->RowCount(), 1);
    click(Form1->CheckBoxTB5);
    QVERIFY(Form1->ToolBar2->RowCount() > 1);
    // right() is the last column inside the button, so "less than the width" means that the whole
    // button fits in the bar.
    for (int i = 0; i < 9; ++i) QVERIFY(demo(i)->geometry().right() < Form1->ToolBar2->width());
    QVERIFY(bottomOf(Form1->ToolBar2) < topOf(Form1->Edit1));
    ui::Screenshot(Form1, "wrapped_narrow");
    click(Form1->CheckBoxTB5);
    QCOMPARE(Form1->ToolBar2->RowCount(), 1);
  }

  void applyWithNothingCheckedChangesNothing() {
    setBox(Form1->CheckBoxTBtn2, true);
    setBox(Form1->CheckBoxTBtn3, true);
    pickStyle(3);
    click(Form1->ButtonTBtn1);
    // Grouping, marking and the separator style were all set in the editors, but Apply walks the
    // checked entries and here there are none.
    for (int i = 0; i < 9; ++i) QVERIFY(!demo(i)->Marked());
    QCOMPARE(demo(2)->Style(), tbsButton);
    QCOMPARE(demo(0)->Style(), tbsDropDown);
    // Checking entries without pressing Apply changes nothing either.
    tick({0, 2});
    QCOMPARE(demo(0)->Style(), tbsDropDown);
    QVERIFY(!demo(2)->Marked());
  }

  void stylesApplyToCheckedButtonsOnly() {
    // ToolButton1 turned into a separator: no picture, no arrow.
    tick({0});
    pickStyle(3);
    click(Form1->ButtonTBtn1);
    QCOMPARE(demo(0)->Style(), tbsSeparator);
    QCOMPARE(demo(0)->width(), 8);
    QCOMPARE(demo(1)->Style(), tbsDropDown);
    // Apply leaves the check marks standing. The next tick() relies on this: it clears entry 0 and
    // checks entry 3.
    QVERIFY(Form1->CheckListBoxTBtn1->Checked(0));
    // ToolButton4 turned into a push button shows picture 5.
    tick({0, 3});
    // Before the change every pixel of ToolButton4 is plain face, so nothing at all is drawn on
    // it.
    QVERIFY(facePixels(demo(3)) == demo(3)->width() * demo(3)->height());
    pickStyle(0);
    click(Form1->ButtonTBtn1);
    QCOMPARE(demo(3)->Style(), tbsButton);
    QCOMPARE(demo(3)->width(), 23);
    // The button has 23 * 22 = 506 pixels. Fewer than 466 may be face, so more than 40 must belong
    // to the picture.
    QVERIFY(facePixels(demo(3)) < 23 * 22 - 40);
    QCOMPARE(demo(0)->Style(), tbsSeparator);
  }

  void groupingAndAllowAllUp() {
    tick({7, 8});
    setBox(Form1->CheckBoxTBtn2, true);
    // Row 1 is tbsCheck, so the two grouped buttons stay down when clicked.
    pickStyle(1);
    click(Form1->ButtonTBtn1);
    click(demo(7));
    click(demo(8));
    QVERIFY(!demo(7)->Down() && demo(8)->Down());
    // A second click on the button that is down must not raise it, as the group has to keep one
    // button down until AllowAllUp is applied.
    click(demo(8));
    QVERIFY(demo(8)->Down());
    setBox(Form1->CheckBoxTBtn4, true);
    click(Form1->ButtonTBtn1);
    click(demo(8));
    QVERIFY(!demo(7)->Down() && !demo(8)->Down());
  }

  void markedOnAndOff() {
    tick({2, 4});
    const int face = facePixels(demo(2));
    setBox(Form1->CheckBoxTBtn3, true);
    click(Form1->ButtonTBtn1);
    QVERIFY(demo(2)->Marked() && demo(4)->Marked() && !demo(5)->Marked());
    // Marking recolours the background and not just an edge, so more than half of the former face
    // pixels must be gone.
    QVERIFY(facePixels(demo(2)) < face / 2);
    setBox(Form1->CheckBoxTBtn3, false);
    click(Form1->ButtonTBtn1);
    QVERIFY(!demo(2)->Marked());
    QCOMPARE(facePixels(demo(2)), face);
  }

  void everyStyleOnToolButton3() {
    tick({2});
    const char* names[] = {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"};
    for (int k = 0; k < 5; ++k) {
      pickStyle(k);
      click(Form1->ButtonTBtn1);
      // The rows of the style list stand in the order of the enum values, so the row picked is
      // also the number of the style.
      QCOMPARE(int(demo(2)->Style()), k);
      ui::Screenshot(Form1->ToolBar2, QString("style_%1_on_ToolButton3").arg(names[k]));
      if (k == 2) {
        // An arrow with no menu behind it drops nothing.
        QVERIFY(!demo(2)->ArrowRect().isEmpty());
        // click() would hit the left part of the button, so the arrow is aimed at by its own
        // rectangle.
        QTest::mouseClick(demo(2), Qt::LeftButton, {}, demo(2)->ArrowRect().center());
        QVERIFY(!QApplication::activePopupWidget());
      }
    }
    pickStyle(0);
    click(Form1->ButtonTBtn1);
    // None of the styles tried may leave its own width behind: a push button is 23 pixels wide
    // again.
    QCOMPARE(demo(2)->width(), 23);
  }
};

// The moc include has to follow, because a class with Q_OBJECT that is declared in a source file
// gets its meta-object code from there.
BARDEMO_TEST_MAIN(ToolBarPageTest)
#include "tool_bar_page.moc"
