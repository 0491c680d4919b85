// What a control paints of itself when only a part of it changed is what a whole paint
// of the window shows, in every style: the caret blinking in the address edit, the clock
// and the hint in the status bar, the long process stepping its bar. Each of these paints
// only a part, some from pictures the control keeps, and a picture kept too long or a
// part left out would show here as a difference from the whole paint.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/look.h"
#include "toolkit/progress_bar.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "ui.h"

#include <QScreen>
#include <QStyleHints>

namespace {

// The window as it stands on the screen: what its paints so far have left there.
QImage onScreen() { return Form1->screen()->grabWindow(Form1->winId()).toImage(); }

// Whether two pixels look the same. A picture kept of a part and laid over what lies
// beneath it rounds a half-covered pixel at an edge a level apart from drawing the part
// there; anything more is a difference a person could see.
bool same(QRgb A, QRgb B) {
  return std::abs(qRed(A) - qRed(B)) <= 2 && std::abs(qGreen(A) - qGreen(B)) <= 2 && std::abs(qBlue(A) - qBlue(B)) <= 2;
}

// Compares what the window shows now with a whole paint of it into a picture, and says
// where they first differ; only where Part stands, when given. The style is put on anew
// for the whole paint, so that no control draws any of it from a picture kept before.
void showsAsAWholePaint(const char* After, const QWidget* Part = nullptr) {
  // Paints asked for and not yet made (the caret's last blink, say) are made first.
  QCoreApplication::sendPostedEvents();
  const QImage parts = onScreen();
  QVERIFY(UseStyle(StyleName()));
  QCoreApplication::sendPostedEvents();
  const QImage whole = Form1->grab().toImage().convertToFormat(parts.format());
  QCOMPARE(parts.size(), whole.size());
  const QRect where = Part ? QRect(Part->mapTo(Form1, QPoint(0, 0)), Part->size()) : whole.rect();
  for (int y = where.top(); y <= where.bottom(); ++y)
    for (int x = where.left(); x <= where.right(); ++x)
      if (!same(parts.pixel(x, y), whole.pixel(x, y)))
        QFAIL(qPrintable(QString("after %1 the pixel at %2, %3 is %4, a whole paint draws %5")
                             .arg(After)
                             .arg(x)
                             .arg(y)
                             .arg(parts.pixel(x, y), 8, 16)
                             .arg(whole.pixel(x, y), 8, 16)));
}

}  // namespace

class PartialPaintsTest : public QObject {
  Q_OBJECT
 private slots:
  // The caret blinks every 20 ms, from the window's first focus on.
  void initTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(40); }

  void init() {
    QFETCH(QString, style);
    QVERIFY2(UseStyle(style), "the style is installed by scripts/install-deps");
    ui::OpenForm();
  }
  void cleanup() {
    ui::CloseForm();
    UseStyle("Fusion");
  }

  void caretBlinks_data() { StyleRows(); }
  void caretBlinks() {
    TEdit* edit = Form1->Edit1;
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    ui::Idle(150);
    showsAsAWholePaint("the caret's blinks");
    // At the start of the text the caret's blinks reach the edit's frame.
    QTest::keyClick(edit, Qt::Key_Home);
    ui::Idle(150);
    showsAsAWholePaint("the caret's blinks at the start");
    QTest::keyClick(edit, Qt::Key_End);
    ui::Idle(150);
    // A new palette gives the edit a new panel; the blinks after it paint that one.
    QPalette other = edit->palette();
    other.setColor(QPalette::Base, QColor(250, 240, 200));
    edit->setPalette(other);
    ui::Idle(150);
    showsAsAWholePaint("the blinks after a new palette");
    // So does the end of a selection, which the focus frame of some styles follows.
    edit->selectAll();
    ui::Idle(150);
    edit->deselect();
    ui::Idle(150);
    showsAsAWholePaint("the blinks after a selection");
  }

  void clockAndHintChange_data() { StyleRows(); }
  void clockAndHintChange() {
    TStatusBar* bar = Form1->StatusBar1;
    for (const char* time : {"9:59:58", "9:59:59", "10:00:00", "10:00:01", "10:00:11"}) {
      bar->Panels()[2]->SetText(time);
      ui::Idle(5);
    }
    showsAsAWholePaint("the clock's ticks");
    for (const char* hint : {"Определяет позицию ползунка", "Определяет размер ползунка", "", "Меню"}) {
      bar->Panels()[0]->SetText(hint);
      ui::Idle(5);
    }
    showsAsAWholePaint("the hints");
  }

  void barsStep_data() { StyleRows(); }
  void barsStep() {
    ui::ShowPage(4);
    // Each of the 5000 steps paints the columns the fill's end moved over, the last step
    // starting the bar over from the beginning of its range.
    // Only the bars are compared: the buttons pressed fade their hover and focus in some
    // styles, and a whole paint catches them at another moment of it.
    QTest::mouseClick(Form1->ButtonLongProcess, Qt::LeftButton);
    showsAsAWholePaint("the long process", Form1->ProgressBar2);
    for (int i = 0; i < 2345; ++i) Form1->ProgressBar2->StepIt();
    showsAsAWholePaint("half a long process", Form1->ProgressBar2);
    // The demo bar, stepped by the button in blocks of its Step, up to Max and past it,
    // then with a new range waiting to be painted when the step comes.
    for (int i = 0; i < 7; ++i) QTest::mouseClick(Form1->ButtonStepIt, Qt::LeftButton);
    showsAsAWholePaint("steps", Form1->ProgressBar1);
    for (int i = 0; i < 14; ++i) QTest::mouseClick(Form1->ButtonStepIt, Qt::LeftButton);
    showsAsAWholePaint("steps past Max", Form1->ProgressBar1);
    Form1->ProgressBar1->SetMax(40);
    Form1->ProgressBar1->StepIt();
    showsAsAWholePaint("a step after a new range", Form1->ProgressBar1);
    // A new palette is drawn into the bar's pictures afresh.
    QPalette other = Form1->ProgressBar1->palette();
    other.setColor(QPalette::Highlight, QColor(200, 40, 40));
    Form1->ProgressBar1->setPalette(other);
    ui::Idle(5);
    Form1->ProgressBar1->StepIt();
    showsAsAWholePaint("a step after a new palette", Form1->ProgressBar1);
  }

  // The cool bar gains and loses a row, as a band dragged between rows makes it: the page
  // area below gets shorter and taller, its frame drawn from the pictures it keeps of the
  // two heights once it has drawn each.
  void pageAreaShortensAndLengthens_data() { StyleRows(); }
  void pageAreaShortensAndLengthens() {
    TCoolBand* band = Form1->CoolBar1->Bands()[2];
    const int rows = Form1->CoolBar1->RowCount();
    for (int i = 0; i < 5; ++i) {
      band->SetBreak(!band->Break());
      ui::Idle(5);
    }
    QVERIFY(Form1->CoolBar1->RowCount() != rows);
    showsAsAWholePaint("the cool bar's rows changed");
    band->SetBreak(!band->Break());
    ui::Idle(5);
    showsAsAWholePaint("the cool bar's rows changed back");
  }

  // The address band dragged by its grip into the first row, along it and across the
  // rows and back, as a person drags it: the bands and bars keep what they drew when they
  // only move or get longer, and the controls that make room move first, so that what
  // they drew is shifted rather than drawn again.
  void bandDragged_data() { StyleRows(); }
  void bandDragged() {
    TCoolBar* bar = Form1->CoolBar1;
    TCoolBand* band = bar->Bands()[2];
    auto at = [&](QPoint P) { return band->mapFrom(bar, P); };
    QTest::mousePress(band, Qt::LeftButton, {}, band->GripRect().center());
    for (QPoint p : {QPoint(6, 45), QPoint(150, 20), QPoint(300, 12)}) {
      QTest::mouseMove(band, at(p));
      ui::Idle(1);
    }
    for (int i = 0; i < 20; ++i) {
      QTest::mouseMove(band, at(QPoint(100 + 25 * i, 12)));
      ui::Idle(1);
    }
    for (int i = 0; i < 24; ++i) {
      QTest::mouseMove(band, at(QPoint(500 - i * 16, (i / 4) % 2 ? 70 : 12)));
      ui::Idle(1);
    }
    QTest::mouseRelease(band, Qt::LeftButton, {}, at(QPoint(116, 12)));
    ui::Idle(5);
    showsAsAWholePaint("the band's drags");
  }
};

BARDEMO_TEST_MAIN(PartialPaintsTest)
#include "partial_paints.moc"
