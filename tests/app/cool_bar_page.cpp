// The "TCoolBar" page as a person uses it: its boxes change the cool bar at once, and
// "Apply" gives the checked bands the three band options.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "toolkit/track_bar.h"
#include "ui.h"

namespace {

TCoolBar* bar() { return Form1->CoolBar1; }
TCoolBand* band(int i) { return Form1->CoolBar1->Bands()[i]; }

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// Ticks or clears entry i of the band list by clicking its check mark.
void tickEntry(int i) {
  TCheckListBox* list = Form1->CheckListBoxCBnd1;
  list->setCurrentRow(i);
  QTest::keyClick(list->viewport(), Qt::Key_Space);
}

// Picks item Index of the background box with the keyboard, as a person may.
void pickBitmap(int Index) {
  TComboBox* box = Form1->ComboBox1;
  box->setFocus();
  while (box->ItemIndex() < Index) QTest::keyClick(box, Qt::Key_Down);
  while (box->ItemIndex() > Index) QTest::keyClick(box, Qt::Key_Up);
}

QImage barPicture() { return bar()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// The number of pixels in which two pictures of the bar differ.
int differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// The colour of the background picture at a point of the bar, tiled from its corner.
QColor tiled(TImage* holder, QPoint p) {
  const QImage& image = holder->Picture()->Bitmap()->Image();
  return image.pixelColor(p.x() % image.width(), p.y() % image.height());
}

// Whether the opaque pixels of a band picture appear at Pos of the bar's picture.
bool showsPicture(const QImage& shown, QPoint Pos, int Index) {
  const QImage picture = Form1->ImageListCB1->Picture(Index);
  int opaque = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.alpha() < 255) continue;
      ++opaque;
      if (shown.pixelColor(Pos + QPoint(x, y)).rgb() != c.rgb()) return false;
    }
  return opaque > 0;
}

// Where band i's picture stands in the bar.
QPoint picturePos(int i) { return band(i)->mapTo(bar(), QPoint(15, (band(i)->height() - 16) / 2)); }

struct BandState {
  bool fixedSize, horizontalOnly, parentBitmap;
  bool operator==(const BandState&) const = default;
};
BandState state(int i) { return {band(i)->FixedSize(), band(i)->HorizontalOnly(), band(i)->ParentBitmap()}; }

}  // namespace

class CoolBarPageTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ui::OpenForm();
    ui::ShowPage(0);
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
  }
  void cleanup() { ui::CloseForm(); }

  void pageAsStored() {
    QCOMPARE(Form1->ComboBox1->Text(), QString("None"));
    QCOMPARE(Form1->ComboBox1->ItemCount(), 3);
    QVERIFY(!Form1->ComboBox1->isEditable());
    QCOMPARE(Form1->GroupBox1->title(), QString(" TCoolBar "));
    QCOMPARE(Form1->GroupBox5->title(), QString(" TCoolBand "));
    QVERIFY(Form1->CheckBox3->Checked());
    QVERIFY(!Form1->CheckBox1->Checked() && !Form1->CheckBox2->Checked() && !Form1->CheckBox5->Checked());
    QCOMPARE(Form1->CheckListBoxCBnd1->Count(), bar()->Bands().Count());
    for (int i = 0; i < 3; ++i) QVERIFY(!Form1->CheckListBoxCBnd1->Checked(i));
    // Keyboard order through the page.
    const QList<QWidget*> chain = {Form1->ComboBox1, Form1->CheckBox1, Form1->CheckBox2, Form1->CheckBox3,
                                   Form1->CheckBox5, Form1->CheckBoxCBnd1, Form1->CheckBoxCBnd2,
                                   Form1->CheckBoxCBnd3, Form1->CheckListBoxCBnd1, Form1->ButtonCBnd1};
    chain[0]->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), chain[i]);
    }
    // Every control lies inside its group box, nothing cut off.
    for (QWidget* w : chain) QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->objectName()));
    ui::Screenshot(Form1, "coolbar-page");
  }

  void showTextHidesTheBandTexts() {
    TEdit* edit = Form1->Edit1;
    const int withText = edit->x();
    QVERIFY(withText > 60);
    click(Form1->CheckBox3);
    QVERIFY(!bar()->ShowText());
    QCOMPARE(edit->x(), 15);
    QCOMPARE(edit->width(), 632 - 15 - 4);
    click(Form1->CheckBox3);
    QCOMPARE(edit->x(), withText);
  }

  void verticalStandsTheBarAtTheLeft() {
    const QRect barTop = bar()->geometry();
    const QRect panelTop = Form1->Panel1->geometry();
    const QRect editTop = Form1->Edit1->geometry();
    click(Form1->CheckBox5);
    QVERIFY(bar()->Vertical());
    QCOMPARE(bar()->Align(), alLeft);
    const QRect v = bar()->geometry();
    QCOMPARE(v.left(), 0);
    QCOMPARE(v.bottom(), Form1->StatusBar1->y() - 1);
    QVERIFY(v.top() <= 4);
    QVERIFY(v.width() > 40 && v.width() < 316);
    // The columns fill the bar's width; the spacer and the page area take the rest.
    int columns = 0;
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(band(i)->y(), 0);
      QCOMPARE(band(i)->height(), v.height());
      columns += band(i)->width();
    }
    QCOMPARE(columns, v.width());
    QCOMPARE(Form1->Panel1->x(), v.width());
    QCOMPARE(Form1->Panel1->geometry().right(), Form1->width() - 1);
    QVERIFY(static_cast<TToolBar*>(Form1->ToolBar1)->Vertical());
    QVERIFY(Form1->Edit1->isVisible() && Form1->Edit1->width() > 40);
    ui::Screenshot(Form1, "coolbar-vertical");

    // Across again, in the window that widened for the upright bar.
    click(Form1->CheckBox5);
    const int wider = Form1->width() - 632;
    QCOMPARE(bar()->Align(), alTop);
    QCOMPARE(bar()->geometry(), barTop.adjusted(0, 0, wider, 0));
    QCOMPARE(Form1->Panel1->geometry(), panelTop.adjusted(0, 0, wider, 0));
    QCOMPARE(Form1->Edit1->geometry(), editTop.adjusted(0, 0, wider, 0));
    QVERIFY(!static_cast<TToolBar*>(Form1->ToolBar1)->Vertical());
  }

  // Upright, the bar takes its width from the window, not from the page: the window
  // widens so that every page and the page switcher stay whole beside it, and keeps
  // that least width while the bar is upright.
  void verticalBarWidensTheWindowForThePages() {
    click(Form1->CheckBox5);
    QVERIFY(bar()->Vertical());
    QVERIFY(bar()->width() > 200);
    QVERIFY(Form1->width() > 632);
    QWidget* area = Form1->Panel3;
    auto whole = [area](QWidget* w) { return area->rect().contains(QRect(w->mapTo(area, QPoint(0, 0)), w->size())); };
    // The switcher's stored place starts a pixel above the page area: only its width counts.
    auto switcherWhole = [area] { return Form1->TrackBar2->geometry().right() < area->width(); };
    QVERIFY(switcherWhole());
    for (int page = 0; page < Form1->PageControl1->PageCount(); ++page) {
      ui::ShowPage(page);
      for (QWidget* w : Form1->PageControl1->ActivePage()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(whole(w), qPrintable(w->objectName()));
      if (page == 0) ui::Screenshot(Form1, "coolbar-vertical-page-whole");
    }
    // The user cannot squeeze the page beside the bar.
    Form1->resize(400, Form1->height());
    QCoreApplication::processEvents();
    ui::ShowPage(0);
    QVERIFY(whole(Form1->CheckListBoxCBnd1));
    QVERIFY(switcherWhole());
    // Across again, the window may be narrowed as before.
    click(Form1->CheckBox5);
    Form1->resize(400, Form1->height());
    QCoreApplication::processEvents();
    QCOMPARE(Form1->width(), 400);
  }

  void fixedOrderBoxSetsTheBar() {
    click(Form1->CheckBox2);
    QVERIFY(bar()->FixedOrder());
    click(Form1->CheckBox2);
    QVERIFY(!bar()->FixedOrder());
  }

  void applyTouchesOnlyTheCheckedBands_data() {
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QList<bool>>("boxes");  // FixedSize, HorizontalOnly, ParentBitmap
    QTest::newRow("no entry") << QList<int>{} << QList<bool>{true, true, false};
    QTest::newRow("entry 1, boxes clear") << QList<int>{1} << QList<bool>{false, false, false};
    QTest::newRow("entries 0 and 2, all boxes") << QList<int>{0, 2} << QList<bool>{true, true, true};
    QTest::newRow("all entries, mixed") << QList<int>{0, 1, 2} << QList<bool>{true, false, true};
  }
  void applyTouchesOnlyTheCheckedBands() {
    QFETCH(QList<int>, entries);
    QFETCH(QList<bool>, boxes);
    const BandState stored{false, false, true};
    for (int i : entries) tickEntry(i);
    TCheckBox* boxWidgets[] = {Form1->CheckBoxCBnd1, Form1->CheckBoxCBnd2, Form1->CheckBoxCBnd3};
    for (int b = 0; b < 3; ++b)
      if (boxes[b]) click(boxWidgets[b]);
    // The boxes alone change no band.
    for (int i = 0; i < 3; ++i) QCOMPARE(state(i), stored);
    click(Form1->ButtonCBnd1);
    const BandState applied{boxes[0], boxes[1], boxes[2]};
    for (int i = 0; i < 3; ++i) QCOMPARE(state(i), entries.contains(i) ? applied : stored);
    // The page keeps its state, and a second press gives the same bands.
    for (int i = 0; i < 3; ++i) QCOMPARE(Form1->CheckListBoxCBnd1->Checked(i), entries.contains(i));
    for (int b = 0; b < 3; ++b) QCOMPARE(boxWidgets[b]->Checked(), boxes[b]);
    click(Form1->ButtonCBnd1);
    for (int i = 0; i < 3; ++i) QCOMPARE(state(i), entries.contains(i) ? applied : stored);
  }

  // HorizontalOnly on band 2 hides the address edit only while the bar is vertical.
  void horizontalOnlyHidesTheBandWhileVertical() {
    tickEntry(2);
    click(Form1->CheckBoxCBnd2);
    click(Form1->CheckBoxCBnd3);  // keep ParentBitmap as stored
    click(Form1->ButtonCBnd1);
    QVERIFY(band(2)->HorizontalOnly());
    QVERIFY(Form1->Edit1->isVisible());
    click(Form1->CheckBox5);
    QVERIFY(!band(2)->isVisible());
    QVERIFY(!Form1->Edit1->isVisible());
    QVERIFY(band(0)->isVisible() && band(1)->isVisible());
    click(Form1->CheckBox5);
    QVERIFY(band(2)->isVisible());
    QVERIFY(Form1->Edit1->isVisible());
    QCOMPARE(bar()->height(), 82);
  }

  // "Bitmap1", "Bitmap2", back to "Bitmap1" and "None": the pictures of Image1 and
  // Image2 under every band, then exactly the first again, then none.
  void backgroundPictureFromTheBox() {
    Form1->ComboBox1->setFocus();
    const QImage plain = barPicture();
    const QList<QPoint> margins = {QPoint(300, 0), QPoint(5, 28), QPoint(600, 57), QPoint(630, 81)};
    pickBitmap(1);
    const QImage first = barPicture();
    for (QPoint p : margins) QCOMPARE(first.pixelColor(p), tiled(Form1->Image1, p));
    pickBitmap(2);
    for (QPoint p : margins) QCOMPARE(barPicture().pixelColor(p), tiled(Form1->Image2, p));
    pickBitmap(1);
    QCOMPARE(differences(barPicture(), first), 0);
    pickBitmap(0);
    QCOMPARE(differences(barPicture(), plain), 0);
    QVERIFY(differences(first, plain) > 1000);
    // The holders keep their pictures.
    QVERIFY(!Form1->Image1->Picture()->Bitmap()->Empty());
    QVERIFY(!Form1->Image2->Picture()->Bitmap()->Empty());
  }

  void bandPicturesMoveWithTheirBands() {
    for (int i = 0; i < 3; ++i) QVERIFY(!showsPicture(barPicture(), picturePos(i), i));
    click(Form1->CheckBox1);
    QCOMPARE(bar()->Images(), Form1->ImageListCB1);
    for (int i = 0; i < 3; ++i) QVERIFY2(showsPicture(barPicture(), picturePos(i), i), qPrintable(QString::number(i)));
    pickBitmap(1);
    ui::Screenshot(bar(), "coolbar-bitmap1-images");
    // The band of the address edit dragged to the top row takes picture 2 along.
    TCoolBand* moved = band(2);
    QTest::mousePress(moved, Qt::LeftButton, {}, moved->GripRect().center());
    for (QPoint p : {QPoint(6, 45), QPoint(6, 20), QPoint(6, -6)}) QTest::mouseMove(moved, moved->mapFrom(bar(), p));
    QTest::mouseRelease(moved, Qt::LeftButton, {}, moved->mapFrom(bar(), QPoint(6, -6)));
    QCOMPARE(band(0), moved);
    QVERIFY(showsPicture(barPicture(), picturePos(0), 2));
    QVERIFY(showsPicture(barPicture(), picturePos(1), 0));
    QVERIFY(showsPicture(barPicture(), picturePos(2), 1));
    click(Form1->CheckBox1);
    QCOMPARE(bar()->Images(), nullptr);
    for (int i = 0; i < 3; ++i) QVERIFY(!showsPicture(barPicture(), picturePos(i), band(i)->ImageIndex()));
  }

  // Band 1 without ParentBitmap shows no picture while bands 0 and 2 still do.
  void parentBitmapOffLeavesABandPlain() {
    const QColor face = barPicture().pixelColor(300, 27);
    pickBitmap(2);
    tickEntry(1);
    click(Form1->ButtonCBnd1);
    QVERIFY(!band(1)->ParentBitmap());
    const QImage shown = barPicture();
    QCOMPARE(shown.pixelColor(300, 27), face);
    QCOMPARE(shown.pixelColor(300, 0), tiled(Form1->Image2, QPoint(300, 0)));
    QCOMPARE(shown.pixelColor(300, 57), tiled(Form1->Image2, QPoint(300, 57)));
    ui::Screenshot(bar(), "coolbar-bitmap2-band1-plain");
  }
};

BARDEMO_TEST_MAIN(CoolBarPageTest)
#include "cool_bar_page.moc"
