#include "main_form.h"

#include "toolkit/application.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/sysutils.h"
#include "toolkit/timer.h"
#include "toolkit/track_bar.h"

TForm1* Form1 = nullptr;

const TDesktopMetrics StoredMetrics = {
    // The check boxes stand in rows 16 and 17 pixels high, the check lists' rows are 16
    // high: room for no larger mark, and the captions follow their marks closely in the
    // stored widths.
    .MaxIndicator = 16,
    .CheckBoxSpacing = 3,
    // Tabs as wide as their captions with a narrow padding, so that the tab row ends
    // before the page switcher over its right part.
    .TabPadding = 12,
    // The stored combo box widths are chosen for the desktop edit's narrow margins.
    .ComboTextMargins = TMargins{.Left = -2, .Right = -1},
};

TForm1::TForm1() {
  SetName("Form1");
  SetCaption("Form1");
  SetClientSize(632, 424);
  SetPosition(poScreenCenter);
  SetFont({.Name = "MS Sans Serif", .Height = -11});
  SetShowHint(true);
  // FormCreate uses combo boxes and a check list made by the builders below, so it may only run
  // once they have finished.
  OnCreate = Handler(&TForm1::FormCreate);

  // Creation order is stacking order: the picture holders lie behind everything, and
  // among the windowed children the cool bar comes first, then the status bar, then
  // the page area. On the cool bar the edit comes first, then the tool bars, and the
  // bands take them once all three exist.
  CreateImageAssets();
  CreatePopupMenus();
  CreateCoolBar();
  CreateDemoToolBar();
  CreateMenuToolBar();
  CreateCoolBands();
  CreateStatusBar();
  CreatePageArea();
  CreateCoolBarPage();
  CreateToolBarPage();
  CreateStatusBarPage();
  CreateTrackBarPage();
  CreateProgressBarPage();
  // TabSheet2 has page index 1, the position TrackBar2 was given in CreatePageArea, so the two
  // agree from the start.
  PageControl1->SetActivePage(TabSheet2);

  // Comes after CreateStatusBar because each tick reads StatusBar1 and its third panel.
  Timer1 = Create<TTimer>(this, "Timer1");
  Timer1->OnTimer = Handler(&TForm1::Timer1Timer);
}

void TForm1::CreateStatusBar() {
  StatusBar1 = Create<TStatusBar>(this, "StatusBar1", {.Left = 0, .Top = 405, .Width = 632, .Height = 19});
  StatusBar1->SetAutoHint(true);
  StatusBar1->SetFont({.Name = "Times New Roman Cyr", .Height = -11, .Color = clNavy});
  // Panel order matters as other code addresses panels by index: 0 is the wide one, 1 holds the
  // address text, 2 the clock. Together they take 605 of the bar's 632 pixels.
  constexpr int PanelWidths[] = {500, 65, 40};
  for (int width : PanelWidths) StatusBar1->Panels().Add()->SetWidth(width);
  StatusBar1->Panels()[1]->SetText("about:blank");
}

void TForm1::CreatePageArea() {
  Bevel1 = Create<TBevel>(this, "Bevel1", {.Left = 0, .Top = 82, .Width = 632, .Height = 4, .Align = alTop});
  Bevel1->SetShape(bsSpacer);

  Panel1 = Create<TPanel>(this, "Panel1",
                          {.Left = 0, .Top = 86, .Width = 632, .Height = 319, .Align = alClient, .TabOrder = 1});
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetBorderStyle(bsSingle);
  Panel3 = Create<TPanel>(Panel1, "Panel3",
                          {.Left = 0, .Top = 0, .Width = 628, .Height = 315, .Align = alClient, .TabOrder = 0});
  Panel3->SetBevelOuter(bvNone);

  PageControl1 = Create<TPageControl>(
      Panel3, "PageControl1", {.Left = 0, .Top = 0, .Width = 628, .Height = 315, .Align = alClient, .TabOrder = 0});
  PageControl1->SetTabHeight(25);
  PageControl1->OnChange = Handler(&TForm1::PageControl1Change);
  TabSheet1 = Create<TTabSheet>(PageControl1, "TabSheet1", {.Caption = "TCoolBar"});
  TabSheet2 = Create<TTabSheet>(PageControl1, "TabSheet2", {.Caption = "TToolBar"});
  TabSheet3 = Create<TTabSheet>(PageControl1, "TabSheet3", {.Caption = "TStatusBar"});
  TabSheet4 = Create<TTabSheet>(PageControl1, "TabSheet4", {.Caption = "TTrackBar"});
  TabSheet4->OnShow = Handler(&TForm1::TabSheet4Show);
  TabSheet5 = Create<TTabSheet>(PageControl1, "TabSheet5", {.Caption = "TProgressBar"});
  TabSheet5->OnShow = Handler(&TForm1::TabSheet5Show);

  TrackBar2 = Create<TTrackBar>(Panel3, "TrackBar2",
                                {.Left = 365, .Top = -1, .Width = 65, .Height = 27, .TabOrder = 1,
                                 .Hint = "Пример использования TrackBar'а в программе (переключает странички)"});
  TrackBar2->SetMax(4);
  TrackBar2->SetPosition(1);
  TrackBar2->SetPageSize(1);
  TrackBar2->SetTickMarks(tmBoth);
  TrackBar2->SetThumbLength(10);
  TrackBar2->OnChange = Handler(&TForm1::TrackBar2Change);
  // No label names it; a screen reader calls it by what it does.
  TrackBar2->SetAccessibleName("Переключатель страниц");
}

void TForm1::FormCreate(TObject*) {
  SetCaption(Application->Title());
  ComboBox1->SetItemIndex(0);
  ComboBoxSB1->SetItemIndex(0);
  ComboBoxTBtn1->SetItemIndex(0);
  for (int i = 0; i < 3; ++i) CheckListBoxSB1->SetChecked(i, true);
}

void TForm1::Timer1Timer(TObject*) {
  // Simple mode shows a single text in place of the panels, so the clock waits and is written
  // again on a later tick.
  if (StatusBar1->SimplePanel()) return;
  StatusBar1->Panels()[2]->SetText(TimeToStr(Time()));
}

// Position 3 shows TabSheet4. Should that raise PageControl1Change, it writes back 3, the value
// already there, so the two handlers settle.
void TForm1::TrackBar2Change(TObject*) { PageControl1->Pages(TrackBar2->Position())->Show(); }

void TForm1::PageControl1Change(TObject*) { TrackBar2->SetPosition(PageControl1->ActivePage()->PageIndex()); }
