/*
 * Creates the second tool bar on CoolBar1 and fills it from a constant table, one row per button
 * in table order. Each new button is stored in the form field its row points to, then given its
 * style, picture and menu. CoolBar1, both image lists and the popup menus must exist first,
 * because their pointers are read here.
 */
#include "main_form.h"

#include "toolkit/cool_bar.h"
#include "toolkit/tool_bar.h"

namespace {

struct DemoButtonRow {
  TToolButton* TForm1::*Member;
  const char* Name;
  int Left;
  int Width;  // -1: as wide as the bar makes it
  TToolButtonStyle Style;
  int ImageIndex;
  bool Grouped;
  // Null for a button without a menu.
  TPopupMenu* TForm1::*DropdownMenu;
  const char* Hint;
};

// Each Left is the sum of the widths before it: ToolButton3 at 72 takes 23, so the separator
// starts at 95 and, being 8 wide, puts ToolButton5 at 103.
constexpr DemoButtonRow DemoButtons[] = {
    {&TForm1::ToolButton1, "ToolButton1", 0, -1, tbsDropDown, 0, false, &TForm1::PopupMenu1,
     "ToolButton1\r\nStyle: tbsDropDown"},
    {&TForm1::ToolButton2, "ToolButton2", 36, -1, tbsDropDown, 1, false, &TForm1::PopupMenu7,
     "ToolButton2\r\nStyle: tbsDropDown"},
    {&TForm1::ToolButton3, "ToolButton3", 72, -1, tbsButton, 3, false, nullptr, "ToolButton3\r\nStyle: tbsButton"},
    {&TForm1::ToolButton4, "ToolButton4", 95, 8, tbsSeparator, 5, false, nullptr, "ToolButton6||Style tbsSeparator1"},
    {&TForm1::ToolButton5, "ToolButton5", 103, -1, tbsCheck, 5, true, nullptr,
     "ToolButton5\r\nStyle: tbsCheck\r\nGrouped: True"},
    {&TForm1::ToolButton6, "ToolButton6", 126, -1, tbsCheck, 6, true, nullptr,
     "ToolButton6\r\nStyle: tbsCheck\r\nGrouped: True"},
    {&TForm1::ToolButton7, "ToolButton7", 149, 8, tbsDivider, 9, false, nullptr, "ToolButton7"},
    {&TForm1::ToolButton8, "ToolButton8", 157, -1, tbsCheck, 9, false, nullptr, "ToolButton8\r\nStyle: tbsCheck"},
    {&TForm1::ToolButton9, "ToolButton9", 180, -1, tbsCheck, 10, false, nullptr, "ToolButton9\r\nStyle: tbsCheck"},
};

}  // namespace

void TForm1::CreateDemoToolBar() {
  ToolBar2 = Create<TToolBar>(CoolBar1, "ToolBar2",
                              {.Left = 15, .Top = 25, .Width = 609, .Height = 26, .Caption = "ToolBar2", .TabOrder = 2});
  ToolBar2->SetAutoSize(true);
  ToolBar2->SetBorderWidth(1);
  ToolBar2->SetEdgeBorders(0);
  ToolBar2->SetFlat(true);
  ToolBar2->SetImages(ImageList1);
  ToolBar2->SetHotImages(ImageList2);
  ToolBar2->SetTransparent(true);
  ToolBar2->SetWrapable(false);
  for (const DemoButtonRow& row : DemoButtons) {
    const char* name = row.Name;
    // Height follows Width: a row with -1 passes -1 for both, while the separator and the divider
    // get 8 by 22.
    TToolButton* b = this->*row.Member = Create<TToolButton>(
        ToolBar2, name,
        {.Left = row.Left, .Top = 0, .Width = row.Width, .Height = row.Width < 0 ? -1 : 22,
         .Caption = String(name), .Hint = String(row.Hint)});
    b->SetStyle(row.Style);
    b->SetImageIndex(row.ImageIndex);
    b->SetGrouped(row.Grouped);
    // Applying a null member pointer to the form would be undefined, hence the test.
    if (row.DropdownMenu) b->SetDropdownMenu(this->*row.DropdownMenu);
  }
}
