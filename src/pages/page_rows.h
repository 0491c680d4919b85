#pragma once
// The pages' editor rows and check box columns, as tables: a row names its form members,
// components, caption, tab order and hint, and a column says where its rows stand.

#include "main_form.h"

#include <initializer_list>
#include <span>

// Where the label and the editor of each row stand; every row gets its own Top.
struct TRowColumns {
  int LabelLeft, LabelWidth, LabelHeight;
  int EditorLeft, EditorWidth, EditorHeight;
};

struct TSpinRow {
  int Top;
  TLabel* TForm1::*Label;
  const char* LabelName;
  const char* Caption;
  TSpinEdit* TForm1::*Editor;
  const char* EditorName;
  int MinValue, MaxValue, Value;
  int TabOrder;
  const char* Hint;
  TFormEvent OnChange;
};

struct TComboRow {
  int Top;
  TLabel* TForm1::*Label;
  const char* LabelName;
  const char* Caption;
  TComboBox* TForm1::*Editor;
  const char* EditorName;
  std::initializer_list<const char*> Items;
  int TabOrder;
  const char* Hint;
  TFormEvent OnChange;
};

// Where a column of check boxes stands; every box gets its own Top.
struct TCheckBoxColumn {
  int Left, Width, Height;
};
// The column in which every page's group boxes stand their check boxes.
inline constexpr TCheckBoxColumn kCheckBoxColumn{.Left = 8, .Width = 97, .Height = 17};

struct TCheckBoxRow {
  TCheckBox* TForm1::*Box;
  const char* Name;
  int Top;
  const char* Caption;
  bool Checked;
  int TabOrder;
  const char* Hint;
  TFormEvent OnClick = nullptr;  // none: the box is only read by other handlers
};

// Each row's label keeps its stored size, centres its text on the editor and carries the
// editor's hint; the editor's events are bound only after its stored value is set.
void CreateRows(TForm1& Form, TGroupBox* Parent, const TRowColumns& Columns, std::span<const TSpinRow> Rows);
void CreateRows(TForm1& Form, TGroupBox* Parent, const TRowColumns& Columns, std::span<const TComboRow> Rows);

// Stored states are set before the handlers are attached, so building raises no OnClick.
void CreateCheckBoxes(TForm1& Form, TGroupBox* Parent, const TCheckBoxColumn& Column,
                      std::span<const TCheckBoxRow> Rows);
