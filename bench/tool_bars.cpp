// The tool bars under use: the pointer moving across the nine demo buttons (hot picture,
// tooltip and status text at each) and each of the six menu-bar menus opened and closed,
// against plain Qt tool buttons with icons, tool tips, status tips and menus in a main
// window, measured in the same run. Every step is timed on its own.

#include "bench_support.h"
#include "toolkit/graphics.h"
#include "toolkit/status_bar.h"
#include "toolkit/tool_bar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 30;

struct Subject {
  std::vector<QWidget*> hover;  // the nine demo buttons
  std::vector<QAbstractButton*> menus;  // the six menu-bar buttons
  std::function<void()> idle;  // what the event loop does when it goes idle
  std::function<void(QWidget*)> tooltip;  // what the hover delay raises
  QWidget* window = nullptr;
};

// Lets everything the last input caused happen: events, paints, the idle-time work.
void settle(const Subject& s) {
  QCoreApplication::processEvents();
  if (s.idle) s.idle();
  QCoreApplication::processEvents();
}

double hoverStep(const Subject& s, QWidget* button) {
  return timeMs([&] {
    QTest::mouseMove(button, button->rect().center());
    settle(s);
    s.tooltip(button);
    settle(s);
  });
}

double menuStep(const Subject& s, QAbstractButton* button) {
  // The menu is drawn, then closed, from its own loop.
  QTimer::singleShot(0, qApp, [] {
    if (QWidget* m = QApplication::activePopupWidget()) {
      m->repaint();
      m->close();
    }
  });
  return timeMs([&] {
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    settle(s);
  });
}

struct Figures {
  std::vector<double> hoverRounds, menuRounds;
  double worstHover = 0, worstMenu = 0;
};

// Only the measured window is shown, so that the pointer reaches it and nothing else.
void front(const Subject& s, const Subject& other) {
  other.window->hide();
  s.window->show();
  if (!QTest::qWaitForWindowExposed(s.window)) std::fprintf(stderr, "window not exposed\n");
  s.window->activateWindow();
  if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == s.window; }, 1000))
    std::fprintf(stderr, "window not active\n");
  settle(s);
}

void round(const Subject& s, Figures& f) {
  double hover = 0, menu = 0;
  for (QWidget* b : s.hover) {
    const double ms = hoverStep(s, b);
    hover += ms;
    f.worstHover = std::max(f.worstHover, ms);
  }
  QTest::mouseMove(s.window, QPoint(s.window->width() - 5, s.window->height() - 40));
  settle(s);
  for (QAbstractButton* b : s.menus) {
    const double ms = menuStep(s, b);
    menu += ms;
    f.worstMenu = std::max(f.worstMenu, ms);
  }
  f.hoverRounds.push_back(hover);
  f.menuRounds.push_back(menu);
}

QMainWindow* plainWindow() {
  auto* window = new QMainWindow;
  window->resize(632, 424);
  auto* bar1 = window->addToolBar("menus");
  for (const char* caption : {"&Файл", "&Правка", "&Вид", "Пере&ход", "&Избранное", "&Справка"}) {
    auto* menu = new QMenu(window);
    for (int i = 0; i < 12; ++i) menu->addAction(i % 4 == 3 ? QString() : QStringLiteral("Пункт меню %1").arg(i))
                                     ->setSeparator(i % 4 == 3);
    auto* b = new QToolButton;
    b->setText(QString::fromUtf8(caption));
    b->setAutoRaise(true);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setStatusTip("Команды");
    b->setObjectName("menu");
    bar1->addWidget(b);
  }
  window->addToolBarBreak();
  auto* bar2 = window->addToolBar("demo");
  for (int i = 0; i < 9; ++i) {
    QPixmap grey(16, 16), colour(16, 16);
    grey.fill(Qt::gray);
    colour.fill(Qt::darkGreen);
    QIcon icon;
    icon.addPixmap(grey, QIcon::Normal);
    icon.addPixmap(colour, QIcon::Active);
    auto* b = new QToolButton;
    b->setIcon(icon);
    b->setAutoRaise(true);
    b->setToolTip(QStringLiteral("ToolButton%1\nStyle: tbsCheck").arg(i + 1));
    b->setStatusTip(QStringLiteral("ToolButton%1\r\nStyle: tbsCheck").arg(i + 1));
    b->setCheckable(i >= 4);
    b->setObjectName("demo");
    bar2->addWidget(b);
  }
  window->statusBar()->showMessage(" ");
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (!openForm(argc, argv)) return 1;

  Subject ours;
  ours.window = Form1;
  for (int i = 0; i < Form1->ToolBar2->ButtonCount(); ++i) ours.hover.push_back(Form1->ToolBar2->Buttons(i));
  for (int i = 0; i < Form1->ToolBar1->ButtonCount(); ++i) ours.menus.push_back(Form1->ToolBar1->Buttons(i));
  ours.idle = [] { Application->UpdateHint(); };
  // The toolkit's tooltips come from the hint, through its own handling of the event.
  ours.tooltip = [](QWidget* b) {
    QHelpEvent help(QEvent::ToolTip, b->rect().center(), b->mapToGlobal(b->rect().center()));
    QCoreApplication::sendEvent(b, &help);
  };

  QMainWindow* window = plainWindow();
  window->move(Form1->pos());
  Subject plain;
  plain.window = window;
  plain.tooltip = [](QWidget* b) { QToolTip::showText(b->mapToGlobal(b->rect().center()), b->toolTip(), b); };
  for (QToolButton* b : window->findChildren<QToolButton*>("demo")) plain.hover.push_back(b);
  for (QToolButton* b : window->findChildren<QToolButton*>("menu")) plain.menus.push_back(b);

  // One warm-up round each, then rounds taken in turn so that both see the same machine.
  Figures a, b, warm;
  front(ours, plain);
  round(ours, warm);
  front(plain, ours);
  round(plain, warm);
  for (int r = 0; r < kRounds; ++r) {
    front(ours, plain);
    round(ours, a);
    front(plain, ours);
    round(plain, b);
  }
  const double hoverA = median(a.hoverRounds), hoverB = median(b.hoverRounds);
  const double menuA = median(a.menuRounds), menuB = median(b.menuRounds);
  std::printf("tool bars, median of %d rounds (ours / plain Qt tool buttons and menus)\n", kRounds);
  std::printf("  hover across 9 buttons: %.3f ms / %.3f ms = %.2fx; per step %.3f ms, worst step %.3f ms (plain worst %.3f ms)\n",
              hoverA, hoverB, hoverA / hoverB, hoverA / 9, a.worstHover, b.worstHover);
  std::printf("  open+close 6 menus:     %.3f ms / %.3f ms = %.2fx; per menu %.3f ms, worst menu %.3f ms (plain worst %.3f ms)\n",
              menuA, menuB, menuA / menuB, menuA / 6, a.worstMenu, b.worstMenu);
  printGoal("tool bars: slowest hover or menu step, ms", std::max(a.worstHover, a.worstMenu), 16);
  printGoal("hover across the demo buttons / plain Qt tool buttons", hoverA / hoverB, 1.5);
  printGoal("menu-bar menus opened and closed / plain Qt menus", menuA / menuB, 1.5);
  delete window;
  Application->Finalize();
  return 0;
}
