// Where a menu opens on the screen, as a person sees it: run inside a compositor whose
// picture can be taken (weston's X11 output on Xvfb), it opens the window, waits for the
// test to drop a menu down with the keyboard, takes the screen's picture and finds the
// window and the menu in it by their own pixels. It prints how far the menu's top left
// corner lies from the bottom left corner of the button that dropped it, and ends with
// exit code 0 when it lies there to a pixel.
//
//   e2e_menu_place bardemo   the program's window; F10, Down drop "Файл" down
//   e2e_menu_place plain     a plain Qt tool button with a menu, for comparison; Space
//
// SHOT_DISPLAY names the X display whose root window shows the compositor's output.

#include "main_form.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QWidget* window = nullptr;
QWidget* button = nullptr;

// Where Part lies in Screen: the place where most of a fixed sample of its pixels
// match. Covered pixels (a menu over the window) and changing ones (a clock) only
// lower the count. Returns false when no place matches at least half of them.
bool Locate(const QImage& Part, const QImage& Screen, QPoint& At) {
  const QImage p = Part.convertToFormat(QImage::Format_RGB32);
  const QImage s = Screen.convertToFormat(QImage::Format_RGB32);
  constexpr int kSamples = 400;
  std::vector<QPoint> samples;
  QRandomGenerator random(1);
  while (samples.size() < kSamples) samples.emplace_back(random.bounded(p.width()), random.bounded(p.height()));
  int best = 0;
  for (int y = 0; y + p.height() <= s.height(); ++y)
    for (int x = 0; x + p.width() <= s.width(); ++x) {
      int hits = 0, misses = 0;
      for (const QPoint& q : samples) {
        const QRgb a = reinterpret_cast<const QRgb*>(p.constScanLine(q.y()))[q.x()];
        const QRgb b = reinterpret_cast<const QRgb*>(s.constScanLine(y + q.y()))[x + q.x()];
        if (a == b)
          ++hits;
        else if (++misses > kSamples - best)
          break;
      }
      if (hits > best) {
        best = hits;
        At = QPoint(x, y);
      }
    }
  return best >= kSamples / 2;
}

void Measure(QMenu* Menu) {
  const QImage drawnWindow = window->grab().toImage();
  const QImage drawnMenu = Menu->grab().toImage();
  QTemporaryDir dir;
  const QString shot = dir.filePath(QStringLiteral("screen.png"));
  QProcess::execute(QStringLiteral("import"),
                    {QStringLiteral("-display"), qEnvironmentVariable("SHOT_DISPLAY"), QStringLiteral("-window"),
                     QStringLiteral("root"), shot});
  const QImage screen(shot);
  QPoint windowAt, menuAt;
  if (screen.isNull() || !Locate(drawnWindow, screen, windowAt) || !Locate(drawnMenu, screen, menuAt)) {
    std::printf("the window or the menu is not on the screen's picture\n");
    QCoreApplication::exit(1);
    return;
  }
  const QPoint below = windowAt + button->mapTo(window, QPoint(0, button->height()));
  const QPoint off = menuAt - below;
  std::printf("menu at %+d,%+d from below its button (window at %d,%d)\n", off.x(), off.y(), windowAt.x(), windowAt.y());
  std::fflush(stdout);
  Menu->close();
  QTimer::singleShot(200, qApp, [ok = std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1] {
    QCoreApplication::exit(ok ? 0 : 1);
  });
}

// Measures the first menu that opens, once it has been drawn.
class MenuWatcher : public QObject {
 protected:
  bool eventFilter(QObject* Watched, QEvent* E) override {
    if (E->type() == QEvent::Show && !m_seen)
      if (auto* menu = qobject_cast<QMenu*>(Watched)) {
        m_seen = true;
        QTimer::singleShot(700, menu, [menu] { Measure(menu); });
      }
    return false;
  }

 private:
  bool m_seen = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool plain = argc > 1 && qstrcmp(argv[1], "plain") == 0;
  int result = 0;
  if (plain) {
    QApplication app(argc, argv);
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* b = new QToolButton;
    b->setText(QStringLiteral("Plain menu"));
    b->setPopupMode(QToolButton::InstantPopup);
    b->setFocusPolicy(Qt::StrongFocus);
    auto* menu = new QMenu(b);
    for (int i = 0; i < 6; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
    b->setMenu(menu);
    layout->addWidget(b);
    layout->addStretch();
    w.resize(632, 424);
    // A plain grey window matches the screen's picture almost anywhere; noise matches
    // in one place only.
    QImage noise(64, 64, QImage::Format_RGB32);
    QRandomGenerator random(2);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, 0xff000000u | (random.generate() & 0x3f3f3fu) | 0x808080u);
    QPalette palette = w.palette();
    palette.setBrush(QPalette::Window, QBrush(noise));
    w.setPalette(palette);
    w.setAutoFillBackground(true);
    window = &w;
    button = b;
    app.installEventFilter(new MenuWatcher);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(2); });
    w.show();
    b->setFocus();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
  }
  Application->SetMetrics(StoredMetrics);
  Application->Initialize(argc, argv);
  Application->SetDesktopName(QStringLiteral("bardemo"));
  Application->SetTitle(QStringLiteral("TCoolBar/TToolBar/TStatusBar - демонстрационная программа"));
  Application->CreateForm(Form1);
  window = Form1;
  button = Form1->findChild<QWidget*>(QStringLiteral("ToolButton101"));
  qApp->installEventFilter(new MenuWatcher);
  QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(2); });
  std::printf("ready\n");
  std::fflush(stdout);
  // Run ends the loop that the measurement ends; its code is the measurement's.
  Form1->Show();
  result = QApplication::exec();
  Application->Finalize();
  return result;
}
