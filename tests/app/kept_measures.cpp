// What the window keeps between changes instead of measuring it anew each time follows
// every change, in every style: a tool bar's caption widths and a band's text length
// after a new font or caption, a fixed label's caption condensed as little as it can be,
// and the hint of whatever comes under a pointer that does not move. Each is checked
// against the window measured afresh, with the style put on anew.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/hints.h"
#include "toolkit/look.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "toolkit/tool_button.h"
#include "toolkit/track_bar.h"
#include "ui.h"

namespace {

// Where the bars put their buttons and band texts now.
QList<QRect> barPlaces() {
  QList<QRect> places;
  for (TToolBar* bar : {Form1->ToolBar1, Form1->ToolBar2})
    for (int i = 0; i < bar->ButtonCount(); ++i) places << bar->Buttons(i)->geometry();
  for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i) {
    const TCoolBand* band = Form1->CoolBar1->Bands()[i];
    places << band->geometry() << band->TextRect();
  }
  return places;
}

// Every caption of a tool bar that shows captions, and every band text, has its room.
void nothingIsCut() {
  for (TToolBar* bar : {Form1->ToolBar1, Form1->ToolBar2}) {
    if (!bar->ShowCaptions()) continue;
    for (int i = 0; i < bar->ButtonCount(); ++i) {
      const TToolButton* b = bar->Buttons(i);
      if (b->IsGap() || b->isHidden()) continue;  // a gap, or a button in the chevron's menu
      int room = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
      if (b->Style() == tbsDropDown) room -= b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, bar);
      if (bar->Images() && bar->List()) room -= bar->ImageSize().width() + 4;
      const int need = b->fontMetrics().horizontalAdvance(StripAccelerator(b->Caption()));
      QVERIFY2(need <= room, qPrintable(QString("%1 needs %2 px, has %3").arg(b->objectName()).arg(need).arg(room)));
    }
  }
  for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i) {
    const TCoolBand* band = Form1->CoolBar1->Bands()[i];
    const int need = band->fontMetrics().horizontalAdvance(band->Text());
    QVERIFY2(band->Text().isEmpty() || need <= band->TextRect().width(),
             qPrintable(QString("band %1 needs %2 px, has %3").arg(i).arg(need).arg(band->TextRect().width())));
  }
}

// The same after every control has measured itself afresh.
QList<QRect> barPlacesAfresh() {
  UseStyle(StyleName());
  QCoreApplication::processEvents();
  return barPlaces();
}

}  // namespace

class KeptMeasuresTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QFETCH(QString, style);
    QVERIFY2(UseStyle(style), "the style is installed by scripts/install-deps");
    ui::OpenForm();
  }
  void cleanup() {
    ui::CloseForm();
    UseStyle("Fusion");
  }

  // A larger font and longer captions and band texts leave nothing cut: every caption
  // and band text has the room it needs as measured now.
  void barsFollowNewFontsAndCaptions_data() { StyleRows(); }
  void barsFollowNewFontsAndCaptions() {
    QFont larger = Form1->CoolBar1->font();
    larger.setPixelSize(15);
    Form1->CoolBar1->setFont(larger);
    QCoreApplication::processEvents();
    nothingIsCut();
    QCOMPARE(barPlaces(), barPlacesAfresh());
    Form1->ToolButton104->SetCaption("Переход &к странице");
    Form1->ToolBar2->SetShowCaptions(true);
    Form1->CoolBar1->Bands()[2]->SetText("Статусная строка браузера");
    QCoreApplication::processEvents();
    nothingIsCut();
    QCOMPARE(barPlaces(), barPlacesAfresh());
  }

  // A label whose stored size is too narrow for its caption draws it condensed, as
  // little as will fit: of the stretches 98 % down to 90 %, the widest that fits, and
  // below that it widens.
  void fixedLabelIsCondensedAsLittleAsFits_data() { StyleRows(); }
  void fixedLabelIsCondensedAsLittleAsFits() {
    TForm form;
    form.resize(400, 200);
    form.SetFont({.Name = "MS Sans Serif", .Height = -11});
    const QString caption = "Thumb Length";
    auto* probe = Create<TLabel>(&form, "Probe", {.Caption = caption});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto widthAt = [&](int Stretch) {
      QFont f = probe->font();
      f.setStretch(Stretch);
      probe->setFont(f);
      return probe->sizeHint().width();
    };
    const int natural = widthAt(QFont::AnyStretch);
    for (int share : {99, 97, 95, 93, 91, 85}) {
      const int width = natural * share / 100;
      auto* label = Create<TLabel>(&form, "Label", {.Left = 8, .Top = 40, .Width = width, .Height = 21, .Caption = caption});
      label->SetAutoSize(false);
      label->show();
      int best = 0;
      for (int stretch = 98; stretch >= 90 && !best; stretch -= 2)
        if (widthAt(stretch) <= width) best = stretch;
      const QString row = QString("%1 % of its caption").arg(share);
      if (best) {
        QCOMPARE(label->font().stretch(), best);
        QVERIFY2(label->width() == width, qPrintable(row));
      } else {
        QCOMPARE(label->font().stretch(), 90);
        QVERIFY2(label->width() == widthAt(90), qPrintable(row));
      }
      delete label;
    }
  }

  // The hint is looked for only when something happened that can change what lies under
  // the pointer; a hint, a page or a control changing under a pointer at rest is such.
  void hintFollowsChangesUnderAPointerAtRest_data() { StyleRows(); }
  void hintFollowsChangesUnderAPointerAtRest() {
    auto panel0 = [] { return Form1->StatusBar1->Panels()[0]->Text(); };
    ui::PointAt(Form1->TrackBar2);
    QCOMPARE(panel0(), Form1->TrackBar2->Hint());
    Form1->TrackBar2->SetHint("Переключает странички");
    ui::Idle();
    QCOMPARE(panel0(), QString("Переключает странички"));
    // A page shown from code under the pointer brings its own controls there; both
    // pages have been shown before, so nothing but the pages' showing and hiding happens.
    Form1->TabSheet1->Show();
    Form1->TabSheet2->Show();
    ui::Idle();
    ui::PointAt(Form1->GroupBox2, QPoint(60, 30));
    QCOMPARE(panel0(), Form1->CheckBoxTB1->Hint());
    Form1->TabSheet1->Show();
    ui::Idle();
    QCOMPARE(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
    const String now = GetLongHint(ResolveHint(QApplication::widgetAt(QCursor::pos())));
    QVERIFY(now != Form1->CheckBoxTB1->Hint());
    QCOMPARE(panel0(), now);
  }
};

BARDEMO_TEST_MAIN(KeptMeasuresTest)
#include "kept_measures.moc"
