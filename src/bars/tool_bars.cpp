#include "main_form.h"

void TForm1::CreateMenuToolBar() {}
void TForm1::CreateDemoToolBar() {}
