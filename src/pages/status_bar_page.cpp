/*
 * Builds the page that shows off the status bar and passes the user's choices on to it. The check
 * boxes act on StatusBar1 as a whole, while the bevel goes only to the panels ticked in
 * CheckListBoxSB1. StatusBar1 and TabSheet3 are used here but not created, so both must exist
 * before CreateStatusBarPage runs.
 */
#include "main_form.h"

#include "pages/page_rows.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"

namespace {

// The bevel of each item of ComboBoxSB1: the items are not in the enumeration's order.
constexpr TConstTable PanelBevels{pbLowered, pbNone, pbRaised};

// The ticks are stored before the handlers are bound and so do not reach StatusBar1. A starting
// state here, such as true for SizeGrip, has to agree with the way the bar itself is set up.
constexpr TCheckBoxRow StatusBarCheckBoxes[] = {
    {&TForm1::CheckBoxSB1, "CheckBoxSB1", 16, "SimplePanel", false, 0,
     "Определяет, может ли иметь StatusBar несколько панелей или одну", &TForm1::CheckBoxSB1Click},
    {&TForm1::CheckBoxSB2, "CheckBoxSB2", 40, "SizeGrip", true, 1,
     "Определяет, можно ли изменять размер StatusBar'а в ходе работы программы", &TForm1::CheckBoxSB2Click},
    {&TForm1::CheckBox4, "CheckBox4", 64, "Use System font", false, 2, "Предписывает использовать системный шрифт",
     &TForm1::CheckBox4Click},
};

constexpr char kBevelHint[] = "Определяет стиль рамочки панели StatusBar'а";
constexpr char kPanelsHint[] = "Выберите панели StatusBar'а которым будут присвоены соответствующие свойства";

}  // namespace

void TForm1::CreateStatusBarPage() {
  // A screen reader calls the status bar by the page that shows it off.
  StatusBar1->SetAccessibleName(TabSheet3->Caption());
  GroupBox3 = Create<TGroupBox>(TabSheet3, "GroupBox3",
                                {.Left = 8, .Top = 7, .Width = 113, .Height = 242, .Caption = "TStatusBar ", .TabOrder = 0});
  CreateCheckBoxes(*this, GroupBox3, kCheckBoxColumn, StatusBarCheckBoxes);

  GroupBox8 = Create<TGroupBox>(TabSheet3, "GroupBox8",
                                {.Left = 136, .Top = 7, .Width = 169, .Height = 242, .Caption = "TStatusPanel", .TabOrder = 1});
  Label2 = Create<TLabel>(GroupBox8, "Label2",
                          {.Left = 16, .Top = 24, .Width = 30, .Height = 13, .Caption = "Bevel:", .Hint = kBevelHint});
  // The list of panels below takes tab order 0 and this box 1, so the keyboard reaches the panels
  // first. That suits the handler, which looks at the ticks at the moment a bevel is chosen.
  ComboBoxSB1 = Create<TComboBox>(GroupBox8, "ComboBoxSB1",
                                  {.Left = 24, .Top = 40, .Width = 105, .Height = 21, .TabOrder = 1, .Hint = kBevelHint});
  ComboBoxSB1->SetStyle(csDropDownList);
  ComboBoxSB1->SetItemHeight(13);
  ComboBoxSB1->SetItems({"Lowered", "None", "Raised"});
  ComboBoxSB1->OnChange = Handler(&TForm1::ComboBoxSB1Change);
  Label2->SetFocusControl(ComboBoxSB1);
  Label3 = Create<TLabel>(GroupBox8, "Label3",
                          {.Left = 16, .Top = 80, .Width = 41, .Height = 13, .Caption = "Apply to:", .Hint = kPanelsHint});
  CheckListBoxSB1 = Create<TCheckListBox>(GroupBox8, "CheckListBoxSB1",
                                          {.Left = 24, .Top = 96, .Width = 121, .Height = 97, .TabOrder = 0, .Hint = kPanelsHint});
  CheckListBoxSB1->SetItemHeight(13);
  // An item's index is used as the panel's index, so the list must follow the order of the bar's
  // panels and must not be longer than they are.
  CheckListBoxSB1->SetItems({"0 - TStatusPanel", "1 - TStatusPanel", "2 - TStatusPanel"});
  Label3->SetFocusControl(CheckListBoxSB1);
}

void TForm1::CheckBoxSB1Click(TObject*) { StatusBar1->SetSimplePanel(CheckBoxSB1->Checked()); }

void TForm1::CheckBoxSB2Click(TObject*) { StatusBar1->SetSizeGrip(CheckBoxSB2->Checked()); }

void TForm1::CheckBox4Click(TObject*) { StatusBar1->SetUseSystemFont(CheckBox4->Checked()); }

// Choosing Raised with items 0 and 2 ticked gives panels 0 and 2 pbRaised and leaves panel 1
// alone. Ticking a panel afterwards changes nothing by itself: the bevel is applied only when this
// handler runs.
void TForm1::ComboBoxSB1Change(TObject*) {
  const TStatusPanelBevel bevel = PanelBevels[ComboBoxSB1->ItemIndex()];
  const int count = CheckListBoxSB1->Count();
  for (int i = 0; i < count; ++i)
    if (CheckListBoxSB1->Checked(i)) StatusBar1->Panels()[i]->SetBevel(bevel);
}
