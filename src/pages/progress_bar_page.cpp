#include "main_form.h"

void TForm1::CreateProgressBarPage() {}
void TForm1::TabSheet5Show(TObject*) {}
