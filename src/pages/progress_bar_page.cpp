/*
 * Builds the page that demonstrates a progress bar and answers its events. ProgressBar1 holds the
 * state of the demo: TabSheet5Show copies its properties into the editors, and each editor's
 * handler writes its one property back. ProgressBar2 is independent of the editors and is stepped
 * by ButtonLongProcessClick as the trial divisions go on. CreateProgressBarPage has to run before
 * the handlers, which use the components it creates.
 */
#include "main_form.h"

#include "pages/long_process.h"
#include "pages/page_rows.h"
#include "toolkit/page_control.h"
#include "toolkit/progress_bar.h"
#include "toolkit/spin_edit.h"
#include "toolkit/std_ctrls.h"

namespace {

// The ranges are the editors' own: none follows the bar's Min and Max.
constexpr TSpinRow SpinRows[] = {
    {24, &TForm1::Label18, "Label18", "Max", &TForm1::SpinEdit8, "SpinEdit8", 0, 100, 0, 0,
     "Определяет максимально возможную позицию ProgressBar'а", &TForm1::SpinEdit8Change},
    {48, &TForm1::Label19, "Label19", "Min", &TForm1::SpinEdit9, "SpinEdit9", 0, 100, 0, 1,
     "Определяет минимально возможную позицию ProgressBar'а", &TForm1::SpinEdit9Change},
    {72, &TForm1::Label20, "Label20", "Position", &TForm1::SpinEdit10, "SpinEdit10", 1, 100, 1, 2,
     "Определяет текущую позицию ProgressBar'а", &TForm1::SpinEdit10Change},
    {96, &TForm1::Label21, "Label21", "Step", &TForm1::SpinEdit11, "SpinEdit11", 0, 100, 1, 3,
     "Определяет приращение позиции при вызове метода StepIt", &TForm1::SpinEdit11Change},
};
constexpr TRowColumns SpinColumns{.LabelLeft = 24, .LabelWidth = 70, .LabelHeight = 21,
                                  .EditorLeft = 96, .EditorWidth = 50, .EditorHeight = 22};

// The order of the items carries meaning: ComboBox6Change takes index 1 as True and TabSheet5Show
// selects 1 for a smooth bar, so False has to stay first.
const TComboRow ComboRows[] = {
    {128, &TForm1::Label26, "Label26", "Smooth", &TForm1::ComboBox6, "ComboBox6", {"False", "True"}, 4,
     "Определяет, отображать сплошной ProgressBar или сегментированный", &TForm1::ComboBox6Change},
};
constexpr TRowColumns ComboColumns{.LabelLeft = 21, .LabelWidth = 60, .LabelHeight = 21,
                                   .EditorLeft = 96, .EditorWidth = 97, .EditorHeight = 21};

}  // namespace

// TabSheet5 must exist, with its caption set, before this runs. The editors are built with the
// values in their table, such as 1 for Position while the bar is set to 10, and show the bar's own
// values once TabSheet5Show has run.
void TForm1::CreateProgressBarPage() {
  ProgressBar1 = Create<TProgressBar>(
      TabSheet5, "ProgressBar1",
      {.Left = 240, .Top = 24, .Width = 257, .Height = 25, .TabOrder = 0,
       .Hint = "Отображает свойство Position в процентах (по ширине ProgressBar'а)"});
  ProgressBar1->SetPosition(10);
  ProgressBar1->SetStep(5);
  // Nothing on the page labels the demo bar: a screen reader calls it by its page.
  ProgressBar1->SetAccessibleName(TabSheet5->Caption());

  GroupBox7 = Create<TGroupBox>(TabSheet5, "GroupBox7",
                                {.Left = 8, .Top = 8, .Width = 209, .Height = 241, .Caption = "TProgressBar", .TabOrder = 1});
  // The tab order in this group runs on from table to table: 0 to 3 in the spin rows, 4 in the
  // combo row, 5 on the button. A row added in between means renumbering those after it.
  CreateRows(*this, GroupBox7, SpinColumns, SpinRows);
  CreateRows(*this, GroupBox7, ComboColumns, ComboRows);
  ButtonStepIt = Create<TButton>(GroupBox7, "ButtonStepIt",
                                 {.Left = 24, .Top = 184, .Width = 129, .Height = 25, .Caption = "Вызов метода StepIt",
                                  .TabOrder = 5, .Hint = "Увеличивает свойство Position на Step пунктов"});
  ButtonStepIt->OnClick = Handler(&TForm1::ButtonStepItClick);

  GroupBox9 = Create<TGroupBox>(
      TabSheet5, "GroupBox9",
      {.Left = 232, .Top = 64, .Width = 297, .Height = 185, .Caption = "Example of Using ProgressBar", .TabOrder = 2});
  ProgressBar2 = Create<TProgressBar>(
      GroupBox9, "ProgressBar2",
      {.Left = 16, .Top = 40, .Width = 265, .Height = 17, .TabOrder = 1,
       .Hint = "Индицирует прогресс процесса поиска натуральных чисел от 1 до 5000"});
  // These limits are also the work list: ButtonLongProcessClick reads them back and tests each
  // number between them. The hints of the bar and of the button quote the same range and have to
  // change with it.
  ProgressBar2->SetMin(1);
  ProgressBar2->SetMax(5000);
  ProgressBar2->SetPosition(1);
  ProgressBar2->SetStep(1);
  ProgressBar2->SetAccessibleName(GroupBox9->Caption());
  Label23 = Create<TLabel>(GroupBox9, "Label23",
                           {.Left = 32, .Top = 80, .Width = 210, .Height = 13, .Caption = "Пример использования ProgressBar'а для"});
  Label27 = Create<TLabel>(GroupBox9, "Label27",
                           {.Left = 24, .Top = 96, .Width = 242, .Height = 13,
                            .Caption = "индикации выполнения длительных процессов."});
  ButtonLongProcess = Create<TButton>(GroupBox9, "ButtonLongProcess",
                                      {.Left = 56, .Top = 128, .Width = 169, .Height = 25,
                                       .Caption = "Запуск длительного процесса", .TabOrder = 0,
                                       .Hint = "Процесс поиска натуральных чисел в дтапазоне 1..5000"});
  ButtonLongProcess->OnClick = Handler(&TForm1::ButtonLongProcessClick);
}

// Reads the bar, not the table, so changes made by StepIt or by the handlers are picked up as
// well. After building, Step comes across as 5 and replaces the table's 1.
void TForm1::TabSheet5Show(TObject*) {
  SpinEdit8->SetValue(ProgressBar1->Max());
  SpinEdit9->SetValue(ProgressBar1->Min());
  SpinEdit10->SetValue(ProgressBar1->Position());
  SpinEdit11->SetValue(ProgressBar1->Step());
  ComboBox6->SetItemIndex(ProgressBar1->Smooth() ? 1 : 0);
}

void TForm1::SpinEdit8Change(TObject*) { ProgressBar1->SetMax(SpinEdit8->Value()); }
void TForm1::SpinEdit9Change(TObject*) { ProgressBar1->SetMin(SpinEdit9->Value()); }
void TForm1::SpinEdit10Change(TObject*) { ProgressBar1->SetPosition(SpinEdit10->Value()); }
void TForm1::SpinEdit11Change(TObject*) { ProgressBar1->SetStep(SpinEdit11->Value()); }

void TForm1::ComboBox6Change(TObject*) {
  ProgressBar1->SetSmooth(ComboBox6->ItemIndex() == 1);
  // Set again after the change of style, so that the bar ends at the position shown in the editor
  // whatever the switch did to it.
  ProgressBar1->SetPosition(SpinEdit10->Value());
}

void TForm1::ButtonStepItClick(TObject*) {
  ProgressBar1->StepIt();
  // The editor takes the position the bar reports, not a sum worked out here, so the bar alone
  // decides what happens at its limits. From 10 with a step of 5 it shows 15.
  SpinEdit10->SetValue(ProgressBar1->Position());
}

// Holds the event loop until the last step: the window answers nothing meanwhile, and
// only the bar, which repaints itself at each step, shows the progress.
void TForm1::ButtonLongProcessClick(TObject*) {
  const int lo = ProgressBar2->Min();
  const int hi = ProgressBar2->Max();
  if (hi < lo) return;
  // The counter is wider than the limits: if hi were the largest int, an int counter would
  // overflow at the last ++n. The cast back loses nothing, as n stays within lo and hi. Later
  // numbers take longer: 10 costs 4 divisions, 5000 costs 2499.
  for (long long n = lo; n <= hi; ++n) {
    TrialDivisions(int(n));  // the verdict is shown nowhere and dropped
    ProgressBar2->StepIt();
  }
}
