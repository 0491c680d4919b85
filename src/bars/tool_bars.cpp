/*
 * Builds the form's two tool bars on CoolBar1, which must already exist because it is their
 * parent.
 */
#include "main_form.h"

#include "toolkit/cool_bar.h"
#include "toolkit/tool_bar.h"

void TForm1::CreateMenuToolBar() {
  ToolBar1 = Create<TToolBar>(CoolBar1, "ToolBar1", {.Left = 15, .Top = 0, .Width = 609, .Height = 23, .TabOrder = 1});
}

void TForm1::CreateDemoToolBar() {
  ToolBar2 = Create<TToolBar>(CoolBar1, "ToolBar2", {.Left = 15, .Top = 25, .Width = 609, .Height = 26, .TabOrder = 2});
}
