/*
 * Lays out the TCoolBar page and applies its settings to the live cool bar at the top of the
 * window. The left group acts at once: each control's handler sets one property of CoolBar1. The
 * right group is gathered first, and its boxes are copied to the ticked bands when the button is
 * pressed. Both columns of check boxes come from constant tables whose rows name the form members
 * concerned.
 */
#include "main_form.h"

#include "pages/page_rows.h"
#include "toolkit/cool_bar.h"
#include "toolkit/graphics.h"
#include "toolkit/page_control.h"
#include "toolkit/std_ctrls.h"

namespace {

// Rows stand 24 pixels apart, from 64 to 136, below the combo box. Each row carries its click
// handler, which the rows of the band table leave out.
constexpr TCheckBoxRow CoolBarCheckBoxes[] = {
    {&TForm1::CheckBox1, "CheckBox1", 64, "Images", false, 1, "Определяет, нужно ли показывать иконки панелей",
     &TForm1::CheckBox1Click},
    {&TForm1::CheckBox2, "CheckBox2", 88, "FixedOrder", false, 2,
     "Определяет можно ли переставлять местами панели CoolBar'а", &TForm1::CheckBox2Click},
    {&TForm1::CheckBox3, "CheckBox3", 112, "ShowText", true, 3, "Определяет, нужно ли показывать текст",
     &TForm1::CheckBox3Click},
    {&TForm1::CheckBox5, "CheckBox5", 136, "Vertical", false, 4, "Определяет ориентацию CoolBar'а",
     &TForm1::CheckBox5Click},
};

// The band's boxes are only read when Apply is pressed.
constexpr TCheckBoxRow BandCheckBoxes[] = {
    {&TForm1::CheckBoxCBnd1, "CheckBoxCBnd1", 16, "FixedSize", false, 0,
     "Определяет, может ли пользователь изменят размеры панели"},
    {&TForm1::CheckBoxCBnd2, "CheckBoxCBnd2", 40, "HorizontalOnly", false, 1,
     "Определяет, показывать ли панель инструментов, если CoolBar ориентирован вертикально"},
    {&TForm1::CheckBoxCBnd3, "CheckBoxCBnd3", 64, "ParentBitmap", false, 2,
     "Определяет, использовать ли фон радительского CoolBar'а"},
};

}  // namespace

// Has to run after CreateCoolBar and CreatePageArea, since it uses CoolBar1 and TabSheet1 straight
// away.
void TForm1::CreateCoolBarPage() {
  // A screen reader calls the cool bar by the page that shows it off, as the window does.
  CoolBar1->SetAccessibleName(TabSheet1->Caption());
  GroupBox1 = Create<TGroupBox>(TabSheet1, "GroupBox1",
                                {.Left = 8, .Top = 8, .Width = 137, .Height = 241, .Caption = " TCoolBar ", .TabOrder = 0});
  Label1 = Create<TLabel>(GroupBox1, "Label1",
                          {.Left = 8, .Top = 20, .Width = 35, .Height = 13, .Caption = "Bitmap:",
                           .Hint = "Картинка для заднего фона CoolBar'а"});
  ComboBox1 = Create<TComboBox>(GroupBox1, "ComboBox1",
                                {.Left = 8, .Top = 36, .Width = 105, .Height = 21, .TabOrder = 0,
                                 .Hint = "Картинка для заднего фона CoolBar'а"});
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetItemHeight(13);
  // ComboBox1Change goes by position, not by text, so a new or moved item needs a matching case
  // there.
  ComboBox1->SetItems({"None", "Bitmap1", "Bitmap2"});
  ComboBox1->OnChange = Handler(&TForm1::ComboBox1Change);
  Label1->SetFocusControl(ComboBox1);

  CreateCheckBoxes(*this, GroupBox1, kCheckBoxColumn, CoolBarCheckBoxes);

  GroupBox5 = Create<TGroupBox>(TabSheet1, "GroupBox5",
                                {.Left = 152, .Top = 8, .Width = 281, .Height = 241, .Caption = " TCoolBand ",
                                 .TabOrder = 1});
  Label6 = Create<TLabel>(GroupBox5, "Label6",
                          {.Left = 152, .Top = 16, .Width = 41, .Height = 13, .Caption = "Apply to:",
                           .Hint = "Выберите панели, которым будут присвоены свойства"});
  CreateCheckBoxes(*this, GroupBox5, kCheckBoxColumn, BandCheckBoxes);
  CheckListBoxCBnd1 = Create<TCheckListBox>(GroupBox5, "CheckListBoxCBnd1",
                                            {.Left = 152, .Top = 32, .Width = 121, .Height = 185, .TabOrder = 3,
                                             .Hint = "Выберите панели, которым будут присвоены свойства"});
  CheckListBoxCBnd1->SetItemHeight(13);
  // One row for each band made in CreateCoolBands; the row's position, not the number in its text,
  // decides which band Apply changes.
  CheckListBoxCBnd1->SetItems({"0 - TCoolBand", "1 - TCoolBand", "2 - TCoolBand"});
  Label6->SetFocusControl(CheckListBoxCBnd1);
  ButtonCBnd1 = Create<TButton>(GroupBox5, "ButtonCBnd1",
                                {.Left = 24, .Top = 193, .Width = 75, .Height = 25, .Caption = "Apply", .TabOrder = 4,
                                 .Hint = "Нажмите для того, чтобы присвоить свойства, выбранным панелям"});
  ButtonCBnd1->OnClick = Handler(&TForm1::ButtonCBnd1Click);
}

void TForm1::ComboBox1Change(TObject*) {
  // Index 1 takes Image1's bitmap and 2 takes Image2's. Anything else, "None" at 0 included,
  // passes null and so leaves the bar without a bitmap.
  switch (ComboBox1->ItemIndex()) {
    case 1: CoolBar1->SetBitmap(Image1->Picture()->Bitmap()); break;
    case 2: CoolBar1->SetBitmap(Image2->Picture()->Bitmap()); break;
    default: CoolBar1->SetBitmap(nullptr); break;
  }
}

// Only the list is given or taken away; this handler doesn't touch the image indexes that
// CreateCoolBands set on the bands.
void TForm1::CheckBox1Click(TObject*) { CoolBar1->SetImages(CheckBox1->Checked() ? ImageListCB1 : nullptr); }

void TForm1::CheckBox2Click(TObject*) { CoolBar1->SetFixedOrder(CheckBox2->Checked()); }

void TForm1::CheckBox3Click(TObject*) { CoolBar1->SetShowText(CheckBox3->Checked()); }

void TForm1::CheckBox5Click(TObject*) { CoolBar1->SetVertical(CheckBox5->Checked()); }

// Writes all three properties to each ticked band, so a cleared box switches its property off.
// With only FixedSize checked and row 2 ticked, band 2 gets FixedSize true and the other two
// false, while bands 0 and 1 keep what they had. With no row ticked nothing changes.
void TForm1::ButtonCBnd1Click(TObject*) {
  const int n = CheckListBoxCBnd1->Count();
  // The same i indexes the list and the bands, so the list must not have more rows than the cool
  // bar has bands.
  for (int i = 0; i < n; ++i) {
    if (!CheckListBoxCBnd1->Checked(i)) continue;
    CoolBar1->Bands()[i]->SetFixedSize(CheckBoxCBnd1->Checked());
    CoolBar1->Bands()[i]->SetHorizontalOnly(CheckBoxCBnd2->Checked());
    CoolBar1->Bands()[i]->SetParentBitmap(CheckBoxCBnd3->Checked());
  }
}
