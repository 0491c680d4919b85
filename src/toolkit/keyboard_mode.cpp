#include "toolkit/keyboard_mode.h"

#include "toolkit/accessibility.h"
#include "toolkit/cool_bar.h"
#include "toolkit/hints.h"
#include "toolkit/menus.h"
#include "toolkit/tool_bar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

TToolBar* barOf(const QWidget* Target) { return Target ? qobject_cast<TToolBar*>(Target->parentWidget()) : nullptr; }

// Whether a shown menu is open as the submenu of another: Esc there closes only it.
bool isSubmenu(const QMenu* Menu) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m != Menu && m->isVisible() && m->activeAction() &&
                                           m->activeAction()->menu() == Menu)
      return true;
  return false;
}

bool isReturn(int Key) { return Key == Qt::Key_Return || Key == Qt::Key_Enter; }

// A modifier pressed on its way to a chord with another key.
bool isModifier(int Key) {
  switch (Key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

// The toolkit's own words for where a band stands; the catalogues give them in the
// user's language.
constexpr char kRowPlace[] = QT_TRANSLATE_NOOP("TKeyboardMode", "Row %1 of %2, place %3 of %4, length %5 %");
constexpr char kColumnPlace[] = QT_TRANSLATE_NOOP("TKeyboardMode", "Column %1 of %2, place %3 of %4, length %5 %");

}  // namespace

TKeyboardMode::TKeyboardMode(QWidget* Window) : QObject(Window), m_window(Window) {
  if (qApp) qApp->installEventFilter(this);
}

TKeyboardMode* TKeyboardMode::Of(const QWidget* Widget) {
  if (!Widget) return nullptr;
  for (QObject* child : Widget->window()->children())
    if (auto* mode = dynamic_cast<TKeyboardMode*>(child)) return mode;
  return nullptr;
}

std::vector<TKeyboardMode::Stop> TKeyboardMode::Stops() const {
  // Cool bars and the tool bars outside them, by where they stand in the window.
  std::vector<QWidget*> containers;
  for (TCoolBar* c : m_window->findChildren<TCoolBar*>())
    if (c->isVisible()) containers.push_back(c);
  for (TToolBar* b : m_window->findChildren<TToolBar*>())
    if (b->isVisible() && !qobject_cast<TCoolBand*>(b->parentWidget())) containers.push_back(b);
  std::stable_sort(containers.begin(), containers.end(), [this](QWidget* a, QWidget* b) {
    const QPoint pa = a->mapTo(m_window, QPoint(0, 0)), pb = b->mapTo(m_window, QPoint(0, 0));
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  std::vector<Stop> stops;
  auto add = [&stops](Stop s) {
    if (!Targets(s).empty()) stops.push_back(s);
  };
  for (QWidget* c : containers) {
    auto* cool = qobject_cast<TCoolBar*>(c);
    if (!cool) {
      add({static_cast<TToolBar*>(c), nullptr});
      continue;
    }
    // A cool bar keeps its bands in the order it shows them, row by row.
    for (int i = 0; i < cool->Bands().Count(); ++i) {
      TCoolBand* band = cool->Bands()[i];
      TControl* control = band->Control();
      if (!band->Shown() || !band->isVisible() || !control || !control->Widget()->isVisible()) continue;
      add({dynamic_cast<TToolBar*>(control), band});
    }
  }
  return stops;
}

std::vector<QWidget*> TKeyboardMode::Targets(const Stop& S) {
  std::vector<QWidget*> targets;
  if (!S.Bar) {
    if (S.Band) targets.push_back(S.Band);
    return targets;
  }
  for (int i = 0; i < S.Bar->ButtonCount(); ++i)
    if (TToolButton* b = S.Bar->Buttons(i); b->isVisible() && !b->IsGap() && b->isEnabled()) targets.push_back(b);
  if (QWidget* chevron = S.Bar->Chevron()) targets.push_back(chevron);
  return targets;
}

int TKeyboardMode::StopOf(const QWidget* Target) const {
  if (!Target) return -1;
  const std::vector<Stop> stops = Stops();
  for (size_t i = 0; i < stops.size(); ++i)
    if (stops[i].Bar ? barOf(Target) == stops[i].Bar : Target == stops[i].Band) return int(i);
  return -1;
}

bool TKeyboardMode::Vertical(const Stop& S) const {
  return S.Bar ? S.Bar->Vertical() : S.Band && S.Band->CoolBar()->Vertical();
}

void TKeyboardMode::Highlight(QWidget* Target) {
  if (m_highlight == Target) return;
  if (QWidget* old = m_highlight) {
    if (auto* b = qobject_cast<TToolButton*>(old))
      b->SetHighlighted(false, {});
    else if (auto* band = qobject_cast<TCoolBand*>(old))
      band->SetHighlighted(false);
    else if (TToolBar* bar = barOf(old))
      bar->SetChevronHighlighted(false);
  }
  m_highlight = Target;
  QWidget* hintSource = Target;
  if (auto* b = qobject_cast<TToolButton*>(Target)) {
    b->SetHighlighted(true, {});
  } else if (auto* band = qobject_cast<TCoolBand*>(Target)) {
    band->SetHighlighted(true);
    if (band->Control()) hintSource = band->Control()->Widget();
  } else if (TToolBar* bar = barOf(Target)) {
    bar->SetChevronHighlighted(true);
  }
  // The status bar shows the highlighted button's hint, wherever the pointer is.
  SetHintSource(hintSource);
  InvalidateHint();
}

void TKeyboardMode::Enter() {
  if (QApplication::activePopupWidget()) return;
  const std::vector<Stop> stops = Stops();
  if (stops.empty()) return;
  // The window's menu comes first, as a menu bar is what F10 and Alt reach; its buttons
  // may all stand in its chevron.
  for (const Stop& s : stops)
    for (int i = 0; s.Bar && i < s.Bar->ButtonCount(); ++i)
      if (s.Bar->Buttons(i)->IsMenuButton()) {
        Highlight(Targets(s).front());
        return;
      }
  Highlight(Targets(stops.front()).front());
}

void TKeyboardMode::Leave() { Highlight(nullptr); }

void TKeyboardMode::Revalidate() {
  QWidget* h = m_highlight;
  if (!h) return;
  const std::vector<Stop> stops = Stops();
  const int at = StopOf(h);
  if (at < 0) {
    if (stops.empty())
      Leave();
    else
      Highlight(Targets(stops.front()).front());
    return;
  }
  const Stop& s = stops[size_t(at)];
  const std::vector<QWidget*> targets = Targets(s);
  if (std::find(targets.begin(), targets.end(), h) != targets.end()) return;
  // A button that went into the chevron is reached there; when the chevron goes, the
  // last button stands where it stood.
  if (qobject_cast<TToolButton*>(h) && s.Bar->Chevron() && h->isHidden())
    Highlight(s.Bar->Chevron());
  else if (!qobject_cast<TToolButton*>(h))
    Highlight(targets.back());
  else
    Highlight(targets.front());
}

void TKeyboardMode::Step(int By) {
  const std::vector<Stop> stops = Stops();
  const int at = StopOf(m_highlight);
  if (at < 0) return;
  const std::vector<QWidget*> targets = Targets(stops[size_t(at)]);
  const auto it = std::find(targets.begin(), targets.end(), m_highlight.data());
  const int n = int(targets.size());
  const int from = it == targets.end() ? 0 : int(it - targets.begin());
  Highlight(targets[size_t(((from + By) % n + n) % n)]);
}

void TKeyboardMode::StepBar(int By) {
  const std::vector<Stop> stops = Stops();
  const int at = StopOf(m_highlight);
  const int n = int(stops.size());
  if (at < 0 || n == 0) return;
  Highlight(Targets(stops[size_t(((at + By) % n + n) % n)]).front());
}

void TKeyboardMode::Press(QWidget* Target) {
  if (auto* b = qobject_cast<TToolButton*>(Target)) {
    if (b->IsMenuButton())
      RunMenu(b, nullptr);
    else
      b->click();
    return;
  }
  if (auto* band = qobject_cast<TCoolBand*>(Target)) {
    // The band's control takes the focus from here, as Tab would have given it.
    QWidget* control = band->Control() ? band->Control()->Widget() : nullptr;
    Leave();
    if (control) control->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  if (TToolBar* bar = barOf(Target)) RunMenu(nullptr, bar);
}

bool TKeyboardMode::Drop(QWidget* Target) {
  if (auto* b = qobject_cast<TToolButton*>(Target)) {
    if (!b->DropdownMenu() || !(b->IsMenuButton() || b->Style() == tbsDropDown)) return false;
    RunMenu(b, nullptr);
    return true;
  }
  if (qobject_cast<TCoolBand*>(Target)) return false;
  if (TToolBar* bar = barOf(Target)) {
    RunMenu(nullptr, bar);
    return true;
  }
  return false;
}

void TKeyboardMode::RunMenu(TToolButton* Button, TToolBar* ChevronOf) {
  QPointer<TKeyboardMode> self(this);
  // The menu shows what is highlighted now; the mode waits for it to close.
  Leave();
  m_inMenu = true;
  m_escapedTo = nullptr;
  if (Button)
    Button->DropMenu();
  else
    ChevronOf->DropChevronMenu(true);
  if (!self) return;
  m_inMenu = false;
  if (QWidget* back = m_escapedTo) {
    m_escapedTo = nullptr;
    Highlight(back);
    Revalidate();
  }
}

bool TKeyboardMode::BandKey(int Key, Qt::KeyboardModifiers Mods, const Stop& S) {
  TCoolBand* band = S.Band;
  if (!band) return false;
  TCoolBar* cool = band->CoolBar();
  const bool vertical = cool->Vertical();
  const int alongBack = vertical ? Qt::Key_Up : Qt::Key_Left, alongOn = vertical ? Qt::Key_Down : Qt::Key_Right;
  const int acrossBack = vertical ? Qt::Key_Left : Qt::Key_Up, acrossOn = vertical ? Qt::Key_Right : Qt::Key_Down;
  if (Mods == Qt::ShiftModifier && (Key == alongBack || Key == alongOn))
    cool->MoveBandInRow(band, Key == alongOn ? 1 : -1);
  else if (Mods == Qt::ShiftModifier && (Key == acrossBack || Key == acrossOn))
    cool->MoveBandAcross(band, Key == acrossOn ? 1 : -1);
  else if (Mods == Qt::ControlModifier && (Key == alongBack || Key == alongOn))
    cool->ResizeBand(band, Key == alongOn ? ResizeStep : -ResizeStep);
  else if (Mods == Qt::ControlModifier && isReturn(Key))
    cool->ToggleFullLength(band);
  else
    return false;
  // Buttons may have gone into the chevron or come back from it.
  Revalidate();
  AnnouncePlace(band);
  return true;
}

void TKeyboardMode::AnnouncePlace(TCoolBand* Band) {
  TCoolBar* cool = Band->CoolBar();
  const bool vertical = cool->Vertical();
  const int row = cool->RowOf(Band);
  const std::vector<TCoolBand*> bands = cool->RowBands(row);
  const int place = int(std::find(bands.begin(), bands.end(), Band) - bands.begin());
  const int whole = vertical ? cool->height() : cool->width();
  const int length = vertical ? Band->height() : Band->width();
  const int percent = whole > 0 ? qRound(100.0 * length / whole) : 0;
  Accessibility::Announce(m_window, QCoreApplication::translate("TKeyboardMode", vertical ? kColumnPlace : kRowPlace)
                                        .arg(row + 1)
                                        .arg(cool->RowCount())
                                        .arg(place + 1)
                                        .arg(int(bands.size()))
                                        .arg(percent));
}

bool TKeyboardMode::AccessKey(const QString& Text) {
  // The access key alone, without Alt, as on a desktop menu bar.
  const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(Text.at(0).toUpper().unicode())));
  for (const Stop& s : Stops()) {
    if (!s.Bar) continue;
    for (int i = 0; i < s.Bar->ButtonCount(); ++i) {
      TToolButton* b = s.Bar->Buttons(i);
      if (b->IsGap() || !b->isEnabled() || b->shortcut() != pressed) continue;
      // A hidden button counts only while the chevron lists it.
      if (b->isHidden() && !s.Bar->Chevron()) continue;
      if (!b->isHidden()) Highlight(b);
      if (b->IsMenuButton())
        RunMenu(b, nullptr);
      else
        b->click();
      return true;
    }
  }
  return false;
}

// The keys of the mode, the first that matches taking the key.
std::span<const TKeyboardMode::KeyBinding> TKeyboardMode::ModeKeys() {
  static constexpr KeyBinding bindings[] = {
      // Tab or Ctrl+Tab goes to the next bar, Shift with them to the one before.
      {[](const Pressed& P) {
         return (P.Key == Qt::Key_Tab || P.Key == Qt::Key_Backtab) &&
                !(P.Mods & ~(Qt::ShiftModifier | Qt::ControlModifier));
       },
       [](TKeyboardMode& M, const Pressed& P) {
         M.StepBar(P.Key == Qt::Key_Backtab || (P.Mods & Qt::ShiftModifier) ? -1 : 1);
         return true;
       }},
      // An access key with Alt, too, as outside the mode.
      {[](const Pressed& P) {
         return P.Mods == Qt::AltModifier && !P.Text.isEmpty() && P.Text.at(0).isLetterOrNumber();
       },
       [](TKeyboardMode& M, const Pressed& P) {
         M.AccessKey(P.Text);
         return true;
       }},
      // Any other key with a modifier is a band's, or ends the mode.
      {[](const Pressed& P) { return P.Mods != Qt::NoModifier; },
       [](TKeyboardMode& M, const Pressed& P) { return M.BandKey(P.Key, P.Mods, P.At); }},
      // Along the bar: left and right, or up and down in a bar that stands top to bottom.
      {[](const Pressed& P) { return P.Key == P.Back() || P.Key == P.On(); },
       [](TKeyboardMode& M, const Pressed& P) {
         int by = P.Key == P.On() ? 1 : -1;
         if (!P.Vertical && P.Target->layoutDirection() == Qt::RightToLeft) by = -by;
         M.Step(by);
         return true;
       }},
      {[](const Pressed& P) { return P.Key == Qt::Key_Home || P.Key == Qt::Key_End; },
       [](TKeyboardMode& M, const Pressed& P) {
         const std::vector<QWidget*> targets = Targets(P.At);
         M.Highlight(P.Key == Qt::Key_Home ? targets.front() : targets.back());
         return true;
       }},
      // Menus drop below a button, or beside it in a bar that stands top to bottom; the
      // menu bar's buttons drop theirs with Up too.
      {[](const Pressed& P) {
         const auto* button = qobject_cast<const TToolButton*>(P.Target);
         return P.Key == (P.Vertical ? Qt::Key_Right : Qt::Key_Down) ||
                (P.Key == Qt::Key_Up && !P.Vertical && button && button->IsMenuButton());
       },
       [](TKeyboardMode& M, const Pressed& P) {
         M.Drop(P.Target);
         return true;
       }},
      {[](const Pressed& P) { return isReturn(P.Key) || P.Key == Qt::Key_Space; },
       [](TKeyboardMode& M, const Pressed& P) {
         M.Press(P.Target);
         return true;
       }},
      // Any other character is an access key without Alt, or does nothing, and types nothing.
      {[](const Pressed&) { return true; },
       [](TKeyboardMode& M, const Pressed& P) {
         if (!P.Text.isEmpty() && P.Text.at(0).isPrint()) M.AccessKey(P.Text);
         return true;
       }},
  };
  return bindings;
}

bool TKeyboardMode::ModeKey(QKeyEvent* Event) {
  const int key = Event->key();
  const Qt::KeyboardModifiers mods = Event->modifiers() & ~Qt::KeypadModifier;
  if ((key == Qt::Key_Escape || key == Qt::Key_F10) && mods == Qt::NoModifier) {
    Leave();
    return true;
  }
  if (isModifier(key)) return true;
  Revalidate();
  const int at = StopOf(m_highlight);
  if (at < 0) return true;
  const Stop stop = Stops()[size_t(at)];
  const Pressed pressed{key, mods, Event->text(), stop, m_highlight, Vertical(stop)};
  for (const KeyBinding& b : ModeKeys())
    if (b.Matches(pressed)) return b.Action(*this, pressed);
  return true;
}

bool TKeyboardMode::eventFilter(QObject* Watched, QEvent* E) {
  switch (E->type()) {
    case QEvent::MouseButtonPress:
      // A click anywhere leaves the mode.
      if (Watched->isWidgetType()) {
        m_altAlone = false;
        if (m_highlight) Leave();
      }
      return false;
    case QEvent::WindowDeactivate:
      if (Watched == m_window) {
        m_altAlone = false;
        Leave();
      }
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      return Watched->isWidgetType() && KeyEvent(static_cast<QWidget*>(Watched), static_cast<QKeyEvent*>(E));
    default:
      return false;
  }
}

bool TKeyboardMode::KeyEvent(QWidget* Target, QKeyEvent* Event) {
  if (m_inMenu && Event->type() == QEvent::KeyPress && Event->key() == Qt::Key_Escape) {
    if (auto* menu = qobject_cast<QMenu*>(Target); menu && !isSubmenu(menu)) MenuEscaped(menu);
    return false;
  }
  if (Target->window() != m_window) return false;
  switch (Event->type()) {
    case QEvent::ShortcutOverride: return ShortcutOverride(Event);
    case QEvent::KeyRelease: return KeyReleased(Event);
    default: return KeyPressed(Event);
  }
}

void TKeyboardMode::MenuEscaped(QMenu* Menu) {
  // Esc in a menu dropped from the mode closes it and goes back to what dropped it: the
  // button whose menu is open, or the chevron that lists it.
  for (TToolBar* bar : m_window->findChildren<TToolBar*>()) {
    if (bar->ChevronMenu() == Menu) m_escapedTo = bar->Chevron();
    for (int i = 0; i < bar->ButtonCount(); ++i)
      if (TToolButton* b = bar->Buttons(i); b->MenuOpen() && b->DropdownMenu() == Menu)
        m_escapedTo = b->isHidden() && bar->Chevron() ? bar->Chevron() : b;
  }
}

bool TKeyboardMode::ShortcutOverride(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Alt) return false;
  m_altAlone = false;
  // In the mode every key is the mode's: no shortcut takes it first.
  if (!m_highlight) return false;
  Event->accept();
  return true;
}

bool TKeyboardMode::KeyReleased(QKeyEvent* Event) {
  if (Event->key() != Qt::Key_Alt || Event->isAutoRepeat()) return bool(m_highlight);
  // Alt released with nothing pressed since it went down enters the mode, or leaves it.
  if (!std::exchange(m_altAlone, false)) return false;
  if (m_highlight)
    Leave();
  else
    Enter();
  return false;
}

bool TKeyboardMode::KeyPressed(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Alt) {
    if (!Event->isAutoRepeat()) m_altAlone = (Event->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
    return bool(m_highlight);
  }
  m_altAlone = false;
  if (m_highlight) {
    QPointer<TKeyboardMode> self(this);
    const bool used = ModeKey(Event);
    // A button's handler may have closed the window, and the mode with it.
    if (!self || used) return true;
    Leave();
    return false;
  }
  if (HiddenMenuKey(Event)) return true;
  const Qt::KeyboardModifiers mods = Event->modifiers() & ~Qt::KeypadModifier;
  if (Event->key() == Qt::Key_F10 && mods == Qt::NoModifier && !QApplication::activePopupWidget()) {
    Enter();
    return Active();
  }
  return false;
}

bool TKeyboardMode::HiddenMenuKey(QKeyEvent* Event) {
  // The access key of a menu button that is in the chevron: the shortcut of a hidden
  // button is off, so the mode answers the key itself.
  const Qt::KeyboardModifiers mods = Event->modifiers() & ~Qt::KeypadModifier;
  if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier) || Event->text().isEmpty() ||
      QApplication::activePopupWidget())
    return false;
  const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(Event->text().at(0).toUpper().unicode())));
  for (TToolBar* bar : m_window->findChildren<TToolBar*>()) {
    if (!bar->Chevron()) continue;
    for (int i = 0; i < bar->ButtonCount(); ++i)
      if (TToolButton* b = bar->Buttons(i); b->IsMenuButton() && b->isHidden() && b->shortcut() == pressed) {
        b->DropMenu();
        return true;
      }
  }
  return false;
}
