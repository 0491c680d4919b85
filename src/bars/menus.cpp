#include "main_form.h"

void TForm1::CreatePopupMenus() {}
