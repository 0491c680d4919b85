#include "toolkit/forms.h"

#include "toolkit/events.h"
#include "toolkit/keyboard_mode.h"
#include "toolkit/look.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

void ApplyFont(QWidget* Widget, const TFont& Font) {
  // Naming the metric twin at once spares the font database a failed search per font.
  QFont f(QFont::substitute(Font.Name));
  f.setPixelSize(std::max(1, std::abs(Font.Height)));
  Widget->setFont(f);
  if (Font.Color.isValid()) {
    QPalette p = Widget->palette();
    p.setColor(QPalette::WindowText, Font.Color);
    p.setColor(QPalette::Text, Font.Color);
    Widget->setPalette(p);
  }
}

TForm::TForm(QWidget* Parent) : QWidget(Parent), m_keyboardMode(new TKeyboardMode(this)) {}

void TForm::Show() {
  if (!m_placed) {
    m_placed = true;
    m_centring = m_position == poScreenCenter;
    Place(m_centring);
  }
  show();
  WatchScreens();
}

namespace {

// The screen that holds most of Frame; the primary one when none holds any of it.
QScreen* ScreenOf(const QRect& Frame) {
  QScreen* best = QGuiApplication::primaryScreen();
  qint64 most = 0;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect common = s->geometry() & Frame;
    if (qint64(common.width()) * common.height() > most) {
      most = qint64(common.width()) * common.height();
      best = s;
    }
  }
  return best;
}

}  // namespace

void TForm::Place(bool Centred) {
  QScreen* screen = Centred ? QGuiApplication::primaryScreen() : ScreenOf(frameGeometry());
  if (!screen) return;
  // A window's position is that of its frame; before the window manager has framed the
  // window the frame is the client area.
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry();
  const QSize border = frame.size() - size();
  // Larger than the free area, the window is made smaller, down to its least size; what
  // still does not fit goes off at the right and the bottom, never the title bar.
  const QSize fitted = size().boundedTo(area.size() - border).expandedTo(minimumSize());
  if (fitted != size()) resize(fitted);
  const QSize outer = fitted + border;
  QPoint at = Centred ? area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2)
                      : frame.topLeft();
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
  if (at != frame.topLeft()) move(at);
}

void TForm::WatchScreens() {
  if (m_watching || !windowHandle()) return;
  m_watching = true;
  // A screen's free area changes with its mode and with the panels on it; screens come
  // and go. Whatever the change, the form looks once after it.
  auto later = [this] {
    if (m_keepPending) return;
    m_keepPending = true;
    QTimer::singleShot(0, this, [this] {
      m_keepPending = false;
      KeepOnScreen();
    });
  };
  auto watch = [this, later](QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, later);
    connect(screen, &QScreen::availableGeometryChanged, this, later);
  };
  for (QScreen* s : QGuiApplication::screens()) watch(s);
  connect(qApp, &QGuiApplication::screenAdded, this, [watch, later](QScreen* s) {
    watch(s);
    later();
  });
  connect(qApp, &QGuiApplication::screenRemoved, this, later);
  connect(qApp, &QGuiApplication::primaryScreenChanged, this, later);
  connect(windowHandle(), &QWindow::screenChanged, this, later);
}

void TForm::KeepOnScreen() {
  if (!isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  // A form that lies wholly on the screens' free areas stays where the user put it, even
  // across two screens.
  QRegion free;
  for (QScreen* s : QGuiApplication::screens()) free += s->availableGeometry();
  if (!free.isEmpty() && (QRegion(frameGeometry()) - free).isEmpty()) return;
  Place(false);
}

bool TForm::event(QEvent* Event) {
  // The frame becomes known once the window manager has taken the window: place it
  // once more then, with its frame, as a window centred by the desktop stands.
  if (m_centring && isVisible() && (Event->type() == QEvent::Move || Event->type() == QEvent::Resize ||
                                    Event->type() == QEvent::WindowActivate)) {
    if (frameGeometry().size() != size()) {
      m_centring = false;
      Place(true);
    }
  }
  return QWidget::event(Event);
}

void TForm::DoCreate() {
  Fire(OnCreate, this);
  ApplyTabOrder(this);
}

TPanel::TPanel(QWidget* Parent) : QFrame(Parent) {
  // A windowed control paints its own ground: nothing beneath it ever shows through.
  setAutoFillBackground(true);
  // Only the frame depends on the size: a panel that moves keeps its pixels.
  setAttribute(Qt::WA_StaticContents);
  UpdateFrame();
}

void TPanel::resizeEvent(QResizeEvent* Event) {
  QFrame::resizeEvent(Event);
  look::UpdateEdges(this, Event->oldSize(), frameWidth());
}

void TPanel::SetBevelOuter(TBevelCut Value) {
  m_bevelOuter = Value;
  UpdateFrame();
}

void TPanel::SetBorderStyle(TBorderStyle Value) {
  m_borderStyle = Value;
  UpdateFrame();
}

void TPanel::UpdateFrame() {
  if (m_borderStyle == bsSingle) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
  } else if (m_bevelOuter != bvNone) {
    setFrameStyle(QFrame::Panel | (m_bevelOuter == bvRaised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  // The frame style gives the frame its width; the toolkit's style draws it.
  if (frameShape() == QFrame::NoFrame) return;
  QPainter p(this);
  if (m_borderStyle == bsSingle)
    look::DrawBevel(p, this, rect(), QFrame::Panel, true, 2);
  else
    look::DrawBevel(p, this, rect(), QFrame::Panel, m_bevelOuter == bvLowered);
}

TBevel::TBevel(QWidget* Parent) : QWidget(Parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TBevel::SetShape(TBevelShape Value) {
  m_shape = Value;
  update();
}

void TBevel::paintEvent(QPaintEvent*) {
  if (m_shape == bsSpacer) return;
  QPainter p(this);
  const QRect r = rect();
  switch (m_shape) {
    case bsBox: look::DrawBevel(p, this, r, QFrame::Panel, true); break;
    case bsFrame: look::DrawBevel(p, this, r, QFrame::Box, true); break;
    case bsTopLine: look::DrawBevel(p, this, r, QFrame::HLine, true); break;
    case bsBottomLine: look::DrawBevel(p, this, r.adjusted(0, r.height() - 2, 0, 0), QFrame::HLine, true); break;
    case bsSpacer: break;
  }
}

namespace {

// The toolkit controls whose nearest enclosing toolkit control is Container, found
// through the inner widgets of composite Qt widgets (a page control's stack, say).
void membersOf(QObject* Container, QList<QWidget*>& out) {
  for (QObject* child : Container->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow()) continue;
    if (dynamic_cast<TControl*>(w))
      out << w;
    else
      membersOf(w, out);
  }
}

void chain(QWidget* Container, QList<QWidget*>& out) {
  QList<QWidget*> found;
  membersOf(Container, found);
  // Each control's place in the order is read once, not at every comparison.
  std::vector<std::pair<int, QWidget*>> members;
  members.reserve(size_t(found.size()));
  for (QWidget* w : found) {
    const int order = dynamic_cast<TControl*>(w)->TabOrder();
    members.emplace_back(order < 0 ? INT_MAX : order, w);
  }
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, w] : members) {
    if (w->focusPolicy() & Qt::TabFocus) out << w;
    chain(w, out);
  }
}

}  // namespace

void ApplyTabOrder(QWidget* Window) {
  QList<QWidget*> order;
  chain(Window, order);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}
