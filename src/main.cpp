/*
 * Sets the application title before creating the form, because FormCreate copies that title into
 * the window caption.
 */
#include "main_form.h"
#include "toolkit/application.h"

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  Application->SetDesktopName("bardemo");
  Application->SetTitle("TCoolBar/TToolBar/TStatusBar - демонстрационная программа");
  Application->CreateForm(Form1);
  return Application->Run();
}
