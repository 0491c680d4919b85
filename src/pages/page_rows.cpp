/*
 * Turns a page's tables of rows into toolkit components and stores each one in the form member
 * that its row names. Both CreateRows overloads make a label, then its editor, give the editor its
 * stored state, bind its handler and join the two through SetFocusControl. The overload for combo
 * boxes adds a second pass, since the common width is known only once every box has been measured.
 */
#include "pages/page_rows.h"

#include "toolkit/spin_edit.h"
#include "toolkit/std_ctrls.h"

#include <algorithm>

namespace {

TLabel* CreateRowLabel(TGroupBox* Parent, const TRowColumns& Columns, int Top, const char* Name,
                       const char* Caption, const char* Hint) {
  auto* label = Create<TLabel>(Parent, Name,
                               {.Left = Columns.LabelLeft, .Top = Top, .Width = Columns.LabelWidth,
                                .Height = Columns.LabelHeight, .Caption = Caption, .Hint = Hint});
  // With automatic sizing off, the label keeps the full height of its row, which is what leaves
  // tlCenter room to centre the text in.
  label->SetAutoSize(false);
  label->SetLayout(tlCenter);
  return label;
}

TProps EditorProps(const TRowColumns& Columns, int Top, int TabOrder, const char* Hint) {
  return {.Left = Columns.EditorLeft, .Top = Top, .Width = Columns.EditorWidth, .Height = Columns.EditorHeight,
          .TabOrder = TabOrder, .Hint = Hint};
}

}  // namespace

void CreateRows(TForm1& Form, TGroupBox* Parent, const TRowColumns& Columns, std::span<const TSpinRow> Rows) {
  for (const TSpinRow& row : Rows) {
    TLabel* label = CreateRowLabel(Parent, Columns, row.Top, row.LabelName, row.Caption, row.Hint);
    auto* editor = Create<TSpinEdit>(Parent, row.EditorName, EditorProps(Columns, row.Top, row.TabOrder, row.Hint));
    // The limits go in before the value, so the value is set against the row's own range and not
    // the editor's defaults.
    editor->SetMinValue(row.MinValue);
    editor->SetMaxValue(row.MaxValue);
    editor->SetValue(row.Value);
    editor->SetEditorEnabled(false);
    editor->OnChange = Form.Handler(row.OnChange);
    label->SetFocusControl(editor);
    // The row holds pointers to members, so one loop fills a different pair of fields each time,
    // such as Label18 and SpinEdit8.
    Form.*row.Label = label;
    Form.*row.Editor = editor;
  }
}

void CreateRows(TForm1& Form, TGroupBox* Parent, const TRowColumns& Columns, std::span<const TComboRow> Rows) {
  // The rightmost edge so far. An empty table leaves it 0, and the second loop then has no box to
  // resize.
  int right = 0;
  for (const TComboRow& row : Rows) {
    TLabel* label = CreateRowLabel(Parent, Columns, row.Top, row.LabelName, row.Caption, row.Hint);
    auto* editor = Create<TComboBox>(Parent, row.EditorName, EditorProps(Columns, row.Top, row.TabOrder, row.Hint));
    editor->SetItemHeight(13);
    editor->SetItems(row.Items);
    editor->OnChange = Form.Handler(row.OnChange);
    label->SetFocusControl(editor);
    Form.*row.Label = label;
    Form.*row.Editor = editor;
    // Measured now, though its page is not shown yet: the column needs its width.
    FitNow(editor);
    // Boxes at 96 that are 97 wide end at 193. If one grows to 110, right becomes 206 and each box
    // gets 206 - 96 = 110.
    right = std::max(right, editor->Left() + editor->Width());
  }
  // A box that grew to show its longest item whole takes its column with it: the
  // column keeps one right edge.
  for (const TComboRow& row : Rows) (Form.*row.Editor)->SetWidth(right - (Form.*row.Editor)->Left());
}

void CreateCheckBoxes(TForm1& Form, TGroupBox* Parent, const TCheckBoxColumn& Column,
                      std::span<const TCheckBoxRow> Rows) {
  for (const TCheckBoxRow& row : Rows) {
    auto* box = Create<TCheckBox>(Parent, row.Name,
                                  {.Left = Column.Left, .Top = row.Top, .Width = Column.Width, .Height = Column.Height,
                                   .Caption = row.Caption, .TabOrder = row.TabOrder, .Hint = row.Hint});
    box->SetChecked(row.Checked);
    if (row.OnClick) box->OnClick = Form.Handler(row.OnClick);
    Form.*row.Box = box;
  }
}
