// The bars fitting the window: opening a tool bar's chevron menu, and the window resized
// with the demo tool bar wrapping its captioned buttons, each from the input until the
// window is painted again. Both must stay within a frame at 60 Hz (16 ms).

#include "bench_support.h"
#include "toolkit/cool_bar.h"
#include "toolkit/menus.h"
#include "toolkit/tool_bar.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

constexpr int kRounds = 30;

double chevronOpen() {
  QWidget* chevron = Form1->ToolBar1->Chevron();
  if (!chevron) return -1;
  // The menu is drawn, then closed, from its own loop.
  QTimer::singleShot(0, qApp, [] {
    if (QWidget* m = QApplication::activePopupWidget()) {
      m->repaint();
      m->close();
    }
  });
  return timeMs([&] {
    QTest::mousePress(chevron, Qt::LeftButton);
    QTest::mouseRelease(chevron, Qt::LeftButton);
    QCoreApplication::processEvents();
  });
}

double resizeTo(int Width) {
  return timeMs([&] {
    Form1->resize(Width, Form1->height());
    QCoreApplication::processEvents();
    Form1->repaint();
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (!openForm(argc, argv)) return 1;
  Form1->resize(280, Form1->height());
  QCoreApplication::processEvents();
  int shown = 0;
  if (QMenu* menu = Form1->ToolBar1->ChevronMenu()) QObject::connect(menu, &QMenu::aboutToShow, [&] { ++shown; });
  std::vector<double> opens;
  for (int i = 0; i < kRounds; ++i) opens.push_back(chevronOpen());
  const double open = median(opens);
  if (shown != kRounds) {
    std::fprintf(stderr, "the chevron menu opened %d times of %d\n", shown, kRounds);
    return 1;
  }

  Form1->ToolBar2->SetShowCaptions(true);
  Form1->ToolBar2->SetWrapable(true);
  std::vector<double> fits;
  for (int i = 0; i < kRounds; ++i) fits.push_back(resizeTo(i % 2 ? 632 : 400));
  const double fit = median(fits);
  const int rows = Form1->ToolBar2->RowCount();

  std::printf("chevron menu of the menu bar at 280 px: %.2f ms (median of %d)\n", open, kRounds);
  std::printf("window 632 <-> 400 px with the demo bar wrapping (%d rows at 632): %.2f ms (median of %d)\n", rows, fit,
              kRounds);
  printGoal("chevron menu opened and drawn, ms", open, 16);
  printGoal("band re-fitted after a window resize, ms", fit, 16);
  delete Form1;
  return 0;
}
