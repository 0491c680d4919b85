#include "main_form.h"
#include "toolkit/application.h"

int main(int argc, char* argv[]) {
  // A Wayland client can neither place its window nor learn where the pointer is outside
  // its own windows: the window could not open centred, and the hints, tooltips and
  // menus would lose their places. Where the session also offers X11 (XWayland), the
  // program runs there; with no X server it still starts on Wayland.
  Application->SetPreferredPlatforms({"xcb", "wayland"});
  Application->SetMetrics(StoredMetrics);
  Application->Initialize(argc, argv);
  Application->SetDesktopName("bardemo");
  Application->SetTitle("TCoolBar/TToolBar/TStatusBar - демонстрационная программа");
  Application->CreateForm(Form1);
  return Application->Run();
}
