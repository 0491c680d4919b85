/*
 * Builds the page that shows off ToolBar2 and carries the chosen settings over to it. The check
 * boxes of the first group change the whole bar at each click, while the second group only
 * collects choices until ButtonTBtn1Click applies them to the ticked buttons. List positions tie
 * the item texts to buttons and styles, so the orders must match. ToolBar2 and TabSheet2 must
 * exist before CreateToolBarPage runs, and the two image lists before CheckBoxTB3Click does.
 */
#include "main_form.h"

#include "pages/page_rows.h"
#include "toolkit/page_control.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"

namespace {

// The styles that the items of ComboBoxTBtn1 name, by item index.
constexpr TConstTable ToolButtonStyles{tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider};

// Flat and HotImages start ticked, but the ticks are stored without running the handlers. ToolBar2
// therefore has to be set up to match, or a box would show a state the bar is not in until it is
// clicked.
constexpr TCheckBoxRow ToolBarCheckBoxes[] = {
    {&TForm1::CheckBoxTB1, "CheckBoxTB1", 16, "Flat", true, 0, "Определяет, показывать кнопки плоскими или нет",
     &TForm1::CheckBoxTB1Click},
    {&TForm1::CheckBoxTB2, "CheckBoxTB2", 40, "List", false, 1,
     "Определяет положение подписи к кнопке (должно быть установлено свойство ShowCasptions)",
     &TForm1::CheckBoxTB2Click},
    {&TForm1::CheckBoxTB3, "CheckBoxTB3", 64, "HotImages", true, 2,
     "Определяет, использовать \"горячие\" иконки или нет", &TForm1::CheckBoxTB3Click},
    {&TForm1::CheckBoxTB4, "CheckBoxTB4", 88, "ShowCaptions", false, 3,
     "Определяет, показывать подписи к кнопкам или нет", &TForm1::CheckBoxTB4Click},
    {&TForm1::CheckBoxTB5, "CheckBoxTB5", 112, "Wrapable", false, 4,
     "Определяет, может ли панель отображаться в несколько строчек", &TForm1::CheckBoxTB5Click},
};

}  // namespace

void TForm1::CreateToolBarPage() {
  // A screen reader calls the demo tool bar by the page that shows it off.
  ToolBar2->SetAccessibleName(TabSheet2->Caption());
  GroupBox2 = Create<TGroupBox>(TabSheet2, "GroupBox2",
                                {.Left = 8, .Top = 7, .Width = 137, .Height = 241, .Caption = " TToolBar ", .TabOrder = 0});
  CreateCheckBoxes(*this, GroupBox2, kCheckBoxColumn, ToolBarCheckBoxes);

  GroupBox4 = Create<TGroupBox>(
      TabSheet2, "GroupBox4", {.Left = 152, .Top = 7, .Width = 281, .Height = 241, .Caption = " TToolButton", .TabOrder = 1});
  Label4 = Create<TLabel>(GroupBox4, "Label4", {.Left = 152, .Top = 16, .Width = 41, .Height = 13, .Caption = "Apply to:"});
  Label5 = Create<TLabel>(GroupBox4, "Label5", {.Left = 8, .Top = 96, .Width = 26, .Height = 13, .Caption = "Style:",
                                                .Hint = "Определяет стиль кнопки"});
  ButtonTBtn1 = Create<TButton>(GroupBox4, "ButtonTBtn1",
                                {.Left = 10, .Top = 192, .Width = 75, .Height = 25, .Caption = "Apply", .TabOrder = 0,
                                 .Hint = "Нажмите для того, чтобы присвоить свойства, выбранным кнопкам"});
  // This is the one handler bound in the group: the list, the combo box and the three check boxes
  // are just read when the button is clicked.
  ButtonTBtn1->OnClick = Handler(&TForm1::ButtonTBtn1Click);
  CheckListBoxTBtn1 = Create<TCheckListBox>(GroupBox4, "CheckListBoxTBtn1",
                                            {.Left = 152, .Top = 32, .Width = 121, .Height = 185, .TabOrder = 1,
                                             .Hint = "Выберите кнопки, которым будут присвоены свойства"});
  CheckListBoxTBtn1->SetItemHeight(13);
  // Item i stands for ToolBar2->Buttons(i), so the first item is button 0 and the ninth is button
  // 8. The bar needs at least as many buttons as the list has items.
  CheckListBoxTBtn1->SetItems({"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4", "ToolButton5",
                               "ToolButton6", "ToolButton7", "ToolButton8", "ToolButton9"});
  Label4->SetFocusControl(CheckListBoxTBtn1);
  ComboBoxTBtn1 = Create<TComboBox>(GroupBox4, "ComboBoxTBtn1",
                                    {.Left = 8, .Top = 112, .Width = 121, .Height = 21, .TabOrder = 2,
                                     .Hint = "Определяет стиль кнопки"});
  ComboBoxTBtn1->SetStyle(csDropDownList);
  ComboBoxTBtn1->SetItemHeight(13);
  // A style added here needs its value at the same place in ToolButtonStyles: tbsSeparator, at
  // index 3 in this list, is also entry 3 of the table.
  ComboBoxTBtn1->SetItems({"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"});
  Label5->SetFocusControl(ComboBoxTBtn1);
  // The tab order differs from the order on the screen: Marked, at 40, has 3, while Grouped above
  // it, at 16, has 4.
  CheckBoxTBtn3 = Create<TCheckBox>(GroupBox4, "CheckBoxTBtn3",
                                    {.Left = 8, .Top = 40, .Width = 97, .Height = 17, .Caption = "Marked", .TabOrder = 3,
                                     .Hint = "Определяет, является ли кнопка \"отмеченной\""});
  CheckBoxTBtn2 = Create<TCheckBox>(GroupBox4, "CheckBoxTBtn2",
                                    {.Left = 8, .Top = 16, .Width = 97, .Height = 17, .Caption = "Grouped", .TabOrder = 4,
                                     .Hint = "Определяет, является ли кнопка членом группы"});
  CheckBoxTBtn4 = Create<TCheckBox>(GroupBox4, "CheckBoxTBtn4",
                                    {.Left = 8, .Top = 64, .Width = 73, .Height = 17, .Caption = "AllowAllUp", .TabOrder = 5,
                                     .Hint = "Определяет, могут ли все кнопки в группе одновременно быть отжаты"});
}

void TForm1::CheckBoxTB1Click(TObject*) { ToolBar2->SetFlat(CheckBoxTB1->Checked()); }

void TForm1::CheckBoxTB2Click(TObject*) { ToolBar2->SetList(CheckBoxTB2->Checked()); }

void TForm1::CheckBoxTB3Click(TObject*) {
  if (CheckBoxTB3->Checked()) {
    // With hot images the buttons rest on the grey pictures of ImageList1, and ImageList2 supplies
    // the coloured ones as the hot set. Both lists are filled with eleven pictures, so an index
    // that is valid in one is valid in the other.
    ToolBar2->SetImages(ImageList1);
    ToolBar2->SetHotImages(ImageList2);
  } else {
    // Without hot images the coloured pictures become the normal ones, and the null takes away the
    // hot list set by the other branch.
    ToolBar2->SetImages(ImageList2);
    ToolBar2->SetHotImages(nullptr);
  }
}

void TForm1::CheckBoxTB4Click(TObject*) {
  ToolBar2->SetShowCaptions(CheckBoxTB4->Checked());
  // The size is asked for after the captions are switched, so it is settled for the new state. One
  // by one is less than a picture needs: it stands for the smallest size the bar will give, and
  // replaces a size that suited the earlier state.
  ToolBar2->SetButtonWidth(1);
  ToolBar2->SetButtonHeight(1);
}

void TForm1::CheckBoxTB5Click(TObject*) { ToolBar2->SetWrapable(CheckBoxTB5->Checked()); }

// All four properties are written to each ticked button, so a clear check box turns its property
// off rather than leaving it as it was. With ToolButton2 and ToolButton5 ticked, i is 1 and 4 when
// the properties are set, and the other buttons keep theirs.
void TForm1::ButtonTBtn1Click(TObject*) {
  const TToolButtonStyle s = ToolButtonStyles[ComboBoxTBtn1->ItemIndex()];
  const int n = CheckListBoxTBtn1->Count();
  for (int i = 0; i < n; ++i) {
    if (!CheckListBoxTBtn1->Checked(i)) continue;
    TToolButton* button = ToolBar2->Buttons(i);
    button->SetGrouped(CheckBoxTBtn2->Checked());
    button->SetMarked(CheckBoxTBtn3->Checked());
    button->SetAllowAllUp(CheckBoxTBtn4->Checked());
    button->SetStyle(s);
  }
}
