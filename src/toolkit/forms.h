#pragma once
// The form (a top-level window) and the plain containers: panel and bevel.

#include "toolkit/classes.h"

#include <QFrame>
#include <QIcon>
#include <QWidget>

class TKeyboardMode;

using TIcon = QIcon;

enum TPosition { poDesigned, poScreenCenter };

// Applies a stored font: family, pixel height and colour.
void ApplyFont(QWidget* Widget, const TFont& Font);

class TForm : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TForm(QWidget* Parent = nullptr);

  String Caption() const override { return windowTitle(); }
  void SetCaption(const String& Value) override { setWindowTitle(Value); }

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientSize(int Width, int Height) { resize(Width, Height); }

  TPosition Position() const { return m_position; }
  void SetPosition(TPosition Value) { m_position = Value; }

  bool ShowHint() const { return m_showHint; }
  void SetShowHint(bool Value) { m_showHint = Value; }

  void SetFont(const TFont& Font) { ApplyFont(this, Font); }
  void SetIcon(const TIcon& Icon) { setWindowIcon(Icon); }

  // Shows the form, centred on its screen the first time if Position asks for it. A
  // form never opens with its title bar off the screen: one larger than the screen is
  // made smaller, down to its least size, and what still does not fit goes off at the
  // right and the bottom. When the screens change, a form no longer on them comes back.
  void Show();
  void Close() { close(); }

  // Raises OnCreate and completes the tab order; the application calls it once.
  void DoCreate();

  // The keyboard mode of the form's bars (F10, Alt).
  TKeyboardMode* KeyboardMode() const { return m_keyboardMode; }

  TNotifyEvent OnCreate;

 protected:
  bool event(QEvent* Event) override;

 private:
  // Fits the window with its frame into its screen's free area, centred there if asked,
  // as far as the frame is known yet.
  void Place(bool Centred);
  void WatchScreens();
  void KeepOnScreen();
  TPosition m_position = poDesigned;
  bool m_showHint = false;
  bool m_placed = false;
  // Set until the window manager has given the frame and the window stands centred with it.
  bool m_centring = false;
  bool m_watching = false;
  bool m_keepPending = false;
  TKeyboardMode* m_keyboardMode;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame, public TControl {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* Parent = nullptr);

  TBevelCut BevelOuter() const { return m_bevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  TBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TBorderStyle Value);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void UpdateFrame();
  TBevelCut m_bevelOuter = bvRaised;
  TBorderStyle m_borderStyle = bsNone;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsSpacer };

class TBevel : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TBevel(QWidget* Parent = nullptr);
  TBevelShape Shape() const { return m_shape; }
  void SetShape(TBevelShape Value);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TBevelShape m_shape = bsBox;
};

// Orders the tab chain of a window by the controls' stored TabOrder, container by container.
void ApplyTabOrder(QWidget* Window);
