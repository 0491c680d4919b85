/*
 * Builds the cool bar at the top of the window and, in a separate later step, the three bands that
 * hold the two tool bars and the edit. The split lets the tool bars be made in between as children
 * of the cool bar. While the program runs, a change to the edit's text is copied to the middle
 * panel of the status bar.
 */
#include "main_form.h"

#include "toolkit/cool_bar.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"

void TForm1::CreateCoolBar() {
  CoolBar1 = Create<TCoolBar>(this, "CoolBar1", {.Left = 0, .Top = 0, .Width = 632, .Height = 82, .TabOrder = 0});
  CoolBar1->SetAutoSize(true);

  Edit1 = Create<TEdit>(CoolBar1, "Edit1",
                        {.Left = 105, .Top = 55, .Width = 519, .Height = 21, .Text = "about:blank", .TabOrder = 0});
  // Wired after Create has been given the starting text, so that text can't call the handler while
  // StatusBar1 is still null.
  Edit1->OnChange = Handler(&TForm1::Edit1Change);
  // A screen reader calls the edit by its part in the browser's top: the address.
  Edit1->SetAccessibleName("Адрес");
}

void TForm1::CreateCoolBands() {
  struct BandProps {
    TControl* Control;
    bool Break;
    int ImageIndex;
    int MinHeight;
    int Width;
    TBorderStyle BorderStyle;
    const char* Text;
  };
  const BandProps Bands[] = {
      {ToolBar1, false, 0, 23, 628, bsNone, ""},
      {ToolBar2, true, 1, 26, 628, bsNone, ""},
      {Edit1, true, 2, 21, 628, bsSingle, "Статусная строка"},
  };
  // Bands are added in table order: 0 is the menu bar, 1 the demo bar, 2 the edit. The TCoolBar
  // page picks bands by these indexes.
  for (const BandProps& props : Bands) {
    TCoolBand* band = CoolBar1->Bands().Add();
    band->SetControl(props.Control);
    band->SetBreak(props.Break);
    band->SetImageIndex(props.ImageIndex);
    band->SetMinHeight(props.MinHeight);
    band->SetWidth(props.Width);
    band->SetBorderStyle(props.BorderStyle);
    band->SetText(String(props.Text));
  }
}

void TForm1::Edit1Change(TObject*) { StatusBar1->Panels()[1]->SetText(Edit1->Text()); }
