/*
 * Builds the page that shows off a track bar and keeps the bar and its editors in step. TrackBar1
 * holds the state: TabSheet4Show copies its properties into the editors, and each editor's handler
 * writes one property back. Position also travels the other way, from the bar through
 * TrackBar1Change into SpinEdit6. CreateTrackBarPage creates both sides, so it has to run before
 * any of the handlers.
 */
#include "main_form.h"

#include "pages/page_rows.h"
#include "toolkit/page_control.h"
#include "toolkit/spin_edit.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/track_bar.h"

namespace {

// SpinEdit1 stands at the top but comes last in the tab order.
constexpr TSpinRow SpinRows[] = {
    {16, &TForm1::Label7, "Label7", "Frequency", &TForm1::SpinEdit1, "SpinEdit1", 0, 100, 0, 10,
     "Определяет частоту нанесения меток", &TForm1::SpinEdit1Change},
    {40, &TForm1::Label8, "Label8", "LineSize", &TForm1::SpinEdit2, "SpinEdit2", 0, 100, 0, 0,
     "Определяет приращение позиции ползунка при нажатии клавиш курсора", &TForm1::SpinEdit2Change},
    {64, &TForm1::Label9, "Label9", "Max", &TForm1::SpinEdit3, "SpinEdit3", 0, 100, 0, 1,
     "Определяет максимально возможную позицию ползунка", &TForm1::SpinEdit3Change},
    {88, &TForm1::Label10, "Label10", "Min", &TForm1::SpinEdit4, "SpinEdit4", 0, 100, 0, 2,
     "Определяет минимально возможную позицию ползунка", &TForm1::SpinEdit4Change},
    {112, &TForm1::Label11, "Label11", "Page Size", &TForm1::SpinEdit5, "SpinEdit5", 1, 100, 1, 3,
     "Определяет приращение позиции ползунка при нажатии клавиш прокрутки страниц", &TForm1::SpinEdit5Change},
    {136, &TForm1::Label12, "Label12", "Position", &TForm1::SpinEdit6, "SpinEdit6", 0, 100, 1, 4,
     "Определяет позицию ползунка", &TForm1::SpinEdit6Change},
    {160, &TForm1::Label13, "Label13", "Thumb Length", &TForm1::SpinEdit7, "SpinEdit7", 1, 100, 1, 5,
     "Определяет размер ползунка", &TForm1::SpinEdit7Change},
};
// The labels run from 16 to 86 and the editors from 88 to 138, which leaves the space from 160 on
// to the combo rows beside them.
constexpr TRowColumns SpinColumns{.LabelLeft = 16, .LabelWidth = 70, .LabelHeight = 21,
                                  .EditorLeft = 88, .EditorWidth = 50, .EditorHeight = 22};

// Items in the order of each property's enumeration: the item index is the ordinal.
const TComboRow ComboRows[] = {
    {16, &TForm1::Label14, "Label14", "Orientation", &TForm1::ComboBox2, "ComboBox2", {"trHorizontal", "trVertical"},
     6, "Определяет ориентацию TrackBar'а", &TForm1::ComboBox2Change},
    {40, &TForm1::Label15, "Label15", "Slider Visible", &TForm1::ComboBox3, "ComboBox3", {"False", "True"}, 7,
     "Определяет видимость ползунка", &TForm1::ComboBox3Change},
    {64, &TForm1::Label16, "Label16", "Tick Marks", &TForm1::ComboBox4, "ComboBox4",
     {"tmBottomRight", "tmTopLeft", "tmBoth"}, 8, "Определяет расположение меток", &TForm1::ComboBox4Change},
    {88, &TForm1::Label17, "Label17", "Tick Style", &TForm1::ComboBox5, "ComboBox5", {"tsNone", "tsAuto", "tsManual"},
     9, "Определяет стиль меток", &TForm1::ComboBox5Change},
};
// The boxes end at 232 + 97 = 329 in a group 345 wide, so CreateRows can widen them by up to 16
// pixels before they pass the group's edge.
constexpr TRowColumns ComboColumns{.LabelLeft = 160, .LabelWidth = 60, .LabelHeight = 21,
                                   .EditorLeft = 232, .EditorWidth = 97, .EditorHeight = 21};

}  // namespace

void TForm1::CreateTrackBarPage() {
  TrackBar1 = Create<TTrackBar>(TabSheet4, "TrackBar1",
                                {.Left = 376, .Top = 96, .Width = 145, .Height = 41, .TabOrder = 0,
                                 .Hint = "Перемещение ползунка изменяет свойство Position"});
  TrackBar1->SetMax(50);
  TrackBar1->SetFrequency(5);
  TrackBar1->SetPageSize(5);
  TrackBar1->SetThumbLength(20);
  // Bound after the starting values are set: a change raised by one of those setters would run
  // TrackBar1Change, which uses SpinEdit6, and CreateRows makes that editor only further down.
  TrackBar1->OnChange = Handler(&TForm1::TrackBar1Change);
  // Nothing on the page labels the demo track bar: a screen reader calls it by its page.
  TrackBar1->SetAccessibleName(TabSheet4->Caption());

  GroupBox6 = Create<TGroupBox>(TabSheet4, "GroupBox6",
                                {.Left = 8, .Top = 0, .Width = 345, .Height = 249, .Caption = "TTrackBar", .TabOrder = 1});
  // The two tables share one tab order: the spin rows take 0 to 5 and 10, the combo rows 6 to 9. A
  // new row in either has to fit into both.
  CreateRows(*this, GroupBox6, SpinColumns, SpinRows);
  CreateRows(*this, GroupBox6, ComboColumns, ComboRows);
}

// The values come from the bar, so the table's starting values give way to the real ones: Max
// changes from 0 to 50, Thumb Length from 1 to 20.
void TForm1::TabSheet4Show(TObject*) {
  SpinEdit1->SetValue(TrackBar1->Frequency());
  SpinEdit2->SetValue(TrackBar1->LineSize());
  SpinEdit3->SetValue(TrackBar1->Max());
  SpinEdit4->SetValue(TrackBar1->Min());
  SpinEdit5->SetValue(TrackBar1->PageSize());
  SpinEdit6->SetValue(TrackBar1->Position());
  SpinEdit7->SetValue(TrackBar1->ThumbLength());
  // The ordinal serves as the item index, and ComboBox2Change casts the index back, so trVertical
  // is 1 in both directions. TickMarks and TickStyle work the same way.
  ComboBox2->SetItemIndex(TrackBar1->Orientation());
  ComboBox3->SetItemIndex(TrackBar1->SliderVisible() ? 1 : 0);
  ComboBox4->SetItemIndex(TrackBar1->TickMarks());
  ComboBox5->SetItemIndex(TrackBar1->TickStyle());
}

// What can be set is bounded by the ranges in SpinRows: Page Size and Thumb Length start at 1, so
// their editors do not offer 0, while the other properties can go down to 0.
void TForm1::SpinEdit1Change(TObject*) { TrackBar1->SetFrequency(SpinEdit1->Value()); }
void TForm1::SpinEdit2Change(TObject*) { TrackBar1->SetLineSize(SpinEdit2->Value()); }
void TForm1::SpinEdit3Change(TObject*) { TrackBar1->SetMax(SpinEdit3->Value()); }
void TForm1::SpinEdit4Change(TObject*) { TrackBar1->SetMin(SpinEdit4->Value()); }
void TForm1::SpinEdit5Change(TObject*) { TrackBar1->SetPageSize(SpinEdit5->Value()); }
void TForm1::SpinEdit6Change(TObject*) { TrackBar1->SetPosition(SpinEdit6->Value()); }
void TForm1::SpinEdit7Change(TObject*) { TrackBar1->SetThumbLength(SpinEdit7->Value()); }

// Moving the thumb updates the editor, whose own handler then sets the bar to the position it
// already has. The exchange comes to rest because setting an equal value changes nothing, so both
// handlers must pass the value on unaltered.
void TForm1::TrackBar1Change(TObject*) { SpinEdit6->SetValue(TrackBar1->Position()); }

void TForm1::ComboBox2Change(TObject*) { TrackBar1->SetOrientation(TTrackBarOrientation(ComboBox2->ItemIndex())); }
// Only index 1 counts as True; index 0, or no selection at all, hides the slider.
void TForm1::ComboBox3Change(TObject*) { TrackBar1->SetSliderVisible(ComboBox3->ItemIndex() == 1); }
void TForm1::ComboBox4Change(TObject*) { TrackBar1->SetTickMarks(TTickMark(ComboBox4->ItemIndex())); }
void TForm1::ComboBox5Change(TObject*) { TrackBar1->SetTickStyle(TTickStyle(ComboBox5->ItemIndex())); }
