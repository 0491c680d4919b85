#pragma once
// The keyboard mode of a window's bars, as desktops have it for menu bars and tool bars.
// F10, or Alt pressed and released alone, highlights the first button of the window's
// menu (its first bar of menu buttons), or else of its first bar. Tab or Ctrl+Tab moves
// to the next bar, Shift with them to the one before; Left and Right move within a bar,
// its chevron last; Enter or Space presses the highlighted button, Down drops its menu or
// the chevron's, and the access keys of the menu buttons work without Alt. Esc, F10, Alt
// alone or a click leaves; Esc in a menu dropped from the mode closes it and goes back to
// its button. The focus never moves, and no key reaches the control that has it.
//
// Bars stand in their visual order: a cool bar's rows top to bottom, the bands of a row
// left to right. A band whose control is no tool bar is a stop of its own, highlighted as
// a whole; Enter leaves the mode for its control. While a band or its bar is highlighted,
// Shift with the arrows moves the band along its row or to another row, Ctrl with them
// makes it longer or shorter, and Ctrl+Enter gives it its row's full length and back.
// Within a vertical cool bar the arrows along the column and across it swap, and Right
// drops a menu.
//
// One per form, which makes it; it alone watches the application's input.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <span>
#include <vector>

class QKeyEvent;
class QMenu;
class TCoolBand;
class TToolBar;
class TToolButton;

class TKeyboardMode : public QObject {
 public:
  explicit TKeyboardMode(QWidget* Window);

  // The mode of the window that Widget is in, if it has one.
  static TKeyboardMode* Of(const QWidget* Widget);

  bool Active() const { return m_highlight != nullptr; }
  // The button, chevron or band highlighted now; nullptr outside the mode.
  QWidget* Highlighted() const { return m_highlight; }
  void Enter();
  void Leave();

  // How far one key press makes a band longer or shorter, in pixels.
  static constexpr int ResizeStep = 16;

 protected:
  bool eventFilter(QObject* Watched, QEvent* E) override;

 private:
  // One place the mode visits with Tab: a tool bar (in its band, when it has one), or a
  // band whose control is no tool bar.
  struct Stop {
    TToolBar* Bar = nullptr;
    TCoolBand* Band = nullptr;
  };
  std::vector<Stop> Stops() const;
  // A key pressed in the mode, and the stop and target highlighted when it came.
  struct Pressed {
    int Key;
    Qt::KeyboardModifiers Mods;
    QString Text;
    Stop At;
    QWidget* Target;
    bool Vertical;
    // The keys that go back and on along the bar.
    int Back() const { return Vertical ? Qt::Key_Up : Qt::Key_Left; }
    int On() const { return Vertical ? Qt::Key_Down : Qt::Key_Right; }
  };
  // What a key does in the mode; Action's false: the key ends the mode and goes on.
  struct KeyBinding {
    bool (*Matches)(const Pressed& P);
    bool (*Action)(TKeyboardMode& Mode, const Pressed& P);
  };
  static std::span<const KeyBinding> ModeKeys();
  // What Left and Right visit in a stop: the bar's buttons that can be pressed and its
  // chevron, or the band itself.
  static std::vector<QWidget*> Targets(const Stop& S);
  int StopOf(const QWidget* Target) const;
  bool Vertical(const Stop& S) const;

  void Highlight(QWidget* Target);
  // After a change of the bars: the highlight goes to what stands for what it was.
  void Revalidate();
  // Handles a key in the mode; false: the key ends the mode and goes on.
  bool ModeKey(QKeyEvent* Event);
  // The application's key events, by kind: those of the window, and Esc in a menu
  // dropped from the mode.
  bool KeyEvent(QWidget* Target, QKeyEvent* Event);
  void MenuEscaped(QMenu* Menu);
  bool ShortcutOverride(QKeyEvent* Event);
  bool KeyReleased(QKeyEvent* Event);
  bool KeyPressed(QKeyEvent* Event);
  bool HiddenMenuKey(QKeyEvent* Event);
  void Step(int By);
  void StepBar(int By);
  void Press(QWidget* Target);
  bool Drop(QWidget* Target);
  // Drops a menu from the mode and comes back to its button if Esc closes it.
  void RunMenu(TToolButton* Button, TToolBar* ChevronOf);
  bool BandKey(int Key, Qt::KeyboardModifiers Mods, const Stop& S);
  void AnnouncePlace(TCoolBand* Band);
  bool AccessKey(const QString& Text);

  QWidget* m_window;
  QPointer<QWidget> m_highlight;
  bool m_altAlone = false;  // Alt is down and nothing else happened since
  // While a menu dropped from the mode is open, and what Esc in it goes back to.
  bool m_inMenu = false;
  QPointer<QWidget> m_escapedTo;
};
