#include "main_form.h"

void TForm1::CreateTrackBarPage() {}
void TForm1::TabSheet4Show(TObject*) {}
