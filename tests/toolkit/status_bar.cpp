// The status bar: where its panels stand, how their bevels look, the single-text mode
// and the size grip, as the drawn bar shows them.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/status_bar.h"
#include "ui.h"

#include <QImage>
#include <QSizeGrip>

namespace {

// Puts a bar with three panels on a form 632 wide; the tests change the form, a panel or a mode
// and then compare rectangles, texts or pixels of the grabbed bar. The bar is given no place of
// its own and takes the bottom of the form.
struct Fixture {
  TForm form;
  TStatusBar* bar;
  Fixture() {
    form.resize(632, 100);
    bar = Create<TStatusBar>(&form, "Bar");
    // The widths add up to 605, so the last panel has to grow beyond its 40 to reach the end.
    for (int w : {500, 65, 40}) bar->Panels().Add()->SetWidth(w);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
  QImage picture() const { return bar->grab().toImage(); }
};

// The colour at the top-left corner of a panel's edge: dark when lowered, light when raised.
QColor edge(const QImage& image, const QRect& r) { return image.pixelColor(r.topLeft()); }

}  // namespace

class StatusBarTest : public QObject {
  Q_OBJECT
 private slots:
  void panelsStandSideBySideAndTheLastRunsToTheEnd() {
    Fixture f;
    // 100 less the bar's height of 19 is 81.
    QCOMPARE(f.bar->geometry(), QRect(0, 81, 632, 19));
    QCOMPARE(f.bar->PanelRect(0).left(), 0);
    QCOMPARE(f.bar->PanelRect(1).left(), 500);
    QCOMPARE(f.bar->PanelRect(2).left(), 565);
    // QRect::right() is the last column inside, here 629; the bar's own last column is 631, so 2
    // pixels stay free.
    QCOMPARE(f.bar->PanelRect(2).right(), 632 - 3);
    f.form.resize(800, 100);
    QCOMPARE(f.bar->PanelRect(2).right(), 800 - 3);
  }

  void bevelsDrawAsTheySay() {
    Fixture f;
    // Taken before the bevels change, from the middle of an empty panel, where neither text nor
    // edge is drawn.
    const QColor face = f.picture().pixelColor(f.bar->PanelRect(0).center() + QPoint(0, 0));
    f.bar->Panels()[0]->SetBevel(pbLowered);
    f.bar->Panels()[1]->SetBevel(pbRaised);
    f.bar->Panels()[2]->SetBevel(pbNone);
    const QImage image = f.picture();
    const QColor lowered = edge(image, f.bar->PanelRect(0));
    const QColor raised = edge(image, f.bar->PanelRect(1));
    QVERIFY2(lowered.lightness() < face.lightness(), "a lowered panel has a dark top-left edge");
    QVERIFY2(raised.lightness() > lowered.lightness(), "a raised panel has a light top-left edge");
    // With no bevel the corner pixel equals the panel's own middle.
    QCOMPARE(edge(image, f.bar->PanelRect(2)), image.pixelColor(f.bar->PanelRect(2).center()));
  }

  void longTextIsCutAtThePanelsEdge() {
    Fixture f;
    // More than a million characters in a panel 65 wide: far more than could ever fit.
    f.bar->Panels()[1]->SetText(QString(1 << 20, QChar('W')));
    const QImage image = f.picture();
    // Panel 2, right of it, shows none of panel 1's text.
    const QRect next = f.bar->PanelRect(2).adjusted(2, 2, -2, -2);
    const QColor ground = image.pixelColor(next.center());
    // Spilt text would come in from the left, so the first 20 columns are enough; they also stop
    // well short of the right corner, where the size grip sits.
    for (int x = next.left(); x < next.left() + 20; ++x)
      for (int y = next.top(); y <= next.bottom(); ++y) QCOMPARE(image.pixelColor(x, y), ground);
  }

  void simplePanelShowsOneLineAndKeepsThePanels() {
    Fixture f;
    f.bar->Panels()[1]->SetText("about:blank");
    f.bar->SetSimplePanel(true);
    // The hint goes to the simple text in this mode and to panel 0 otherwise, as the second call
    // shows. Panel 0 must stay empty until then.
    f.bar->DisplayHint("hint");
    QCOMPARE(f.bar->SimpleText(), QString("hint"));
    QCOMPARE(f.bar->Panels()[0]->Text(), QString());
    f.bar->SetSimplePanel(false);
    f.bar->DisplayHint("next");
    QCOMPARE(f.bar->Panels()[0]->Text(), QString("next"));
    QCOMPARE(f.bar->Panels()[1]->Text(), QString("about:blank"));
  }

  void sizeGripComesAndGoes() {
    Fixture f;
    auto* grip = f.bar->findChild<QSizeGrip*>();
    QVERIFY(grip && grip->isVisible());
    QCOMPARE(grip->geometry().bottomRight(), f.bar->rect().bottomRight());
    // The grip is hidden, not deleted: the pointer found above is used again after both switches.
    f.bar->SetSizeGrip(false);
    QVERIFY(!grip->isVisible());
    f.bar->SetSizeGrip(true);
    QVERIFY(grip->isVisible());
  }

  void ownFontOrTheSystemFont() {
    Fixture f;
    f.bar->SetFont({.Name = "Times New Roman Cyr", .Height = -11, .Color = clNavy});
    QCOMPARE(f.bar->font().pixelSize(), 11);
    // QFontInfo gives the font really used, where font().family() would give the name asked for.
    QCOMPARE(QFontInfo(f.bar->font()).family(), QString("Liberation Serif"));
    QCOMPARE(f.bar->palette().color(QPalette::WindowText), clNavy);
    f.bar->SetUseSystemFont(true);
    // The system font brings its own colour, so the navy set with the other font has to go as
    // well.
    QVERIFY(f.bar->palette().color(QPalette::WindowText) != clNavy);
    // The system font is the desktop's 8-point sans stand-in, whatever the machine's default.
    QCOMPARE(QFontInfo(f.bar->font()).family(), QString("Liberation Sans"));
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67, rounded to 11 pixels.
    QCOMPARE(f.bar->font().pixelSize(), 11);
  }
};

BARDEMO_TEST_MAIN(StatusBarTest)
#include "status_bar.moc"
