#include "main_form.h"

#include "toolkit/cool_bar.h"

void TForm1::CreateCoolBar() {
  CoolBar1 = Create<TCoolBar>(this, "CoolBar1", {.Left = 0, .Top = 0, .Width = 632, .Height = 82});
  CreateDemoToolBar();
  CreateMenuToolBar();
}
