#pragma once
// A button of a tool bar in one of five styles: push, check (alone or in a group),
// drop-down with an arrow part, and the separator and divider gaps. The bar places it
// and gives it its pictures; the button draws itself with the style and presses,
// toggles or drops its menu.

#include "toolkit/classes.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>

class TImageList;
class TPopupMenu;
class TToolBar;
class TKeyboardMode;
class TToolBarMenus;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public QAbstractButton, public TControl {
  Q_OBJECT
 public:
  // Parent is the tool bar; the button goes to the end of its Buttons.
  explicit TToolButton(QWidget* Parent = nullptr);
  ~TToolButton() override;

  // The button's place in its bar's Buttons.
  int Index() const;

  String Caption() const override { return text(); }
  void SetCaption(const String& Value) override;
  TToolButtonStyle Style() const { return m_style; }
  void SetStyle(TToolButtonStyle Value);
  bool Grouped() const { return m_grouped; }
  void SetGrouped(bool Value) { m_grouped = Value; }
  bool AllowAllUp() const { return m_allowAllUp; }
  void SetAllowAllUp(bool Value) { m_allowAllUp = Value; }
  bool Marked() const { return m_marked; }
  void SetMarked(bool Value);
  // The pressed state of a check button (a plain button set Down stays drawn pressed).
  // Putting a grouped check button down releases the others of its group.
  bool Down() const { return m_down; }
  void SetDown(bool Value);
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int Value);
  // With captions shown, the button is as wide as its own picture and caption need.
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool Value);
  // Dropped by the arrow of a drop-down button, or on press by a plain button.
  TPopupMenu* DropdownMenu() const;
  void SetDropdownMenu(TPopupMenu* Value);
  // Where a drop-down button's arrow part stands, in the button's coordinates.
  QRect ArrowRect() const;
  // Whether the pointer is over the button.
  bool Hot() const { return m_hot; }
  // Whether its menu is open now.
  bool MenuOpen() const { return m_menuOpen; }
  // Drops the menu as the access key does, its first item highlighted.
  void DropMenu();

  // The width of a separator or divider comes from the stored Width.
  void Assign(const TProps& Props) override;

  TNotifyEvent OnClick;

  // A plain button that drops a menu on press, as on a menu bar.
  bool IsMenuButton() const { return m_style == tbsButton && !m_menu.isNull(); }
  bool IsGap() const { return m_style == tbsSeparator || m_style == tbsDivider; }
  int GapWidth() const { return m_gapWidth; }

  // Only the bar's menu tracking says when the button's menu opens and closes, and only
  // the window's keyboard mode highlights it.
  class MenuKey {
    friend class TToolBarMenus;
    friend class TKeyboardMode;
    MenuKey() = default;
  };
  void SetMenuOpen(bool Value, MenuKey);
  // Highlighted by the window's keyboard mode: drawn as under the pointer, and what a
  // screen reader takes for the focus.
  void SetHighlighted(bool Value, MenuKey);
  bool Highlighted() const { return m_highlighted; }

 protected:
  bool event(QEvent* E) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* E) override;
  void mouseReleaseEvent(QMouseEvent* E) override;
  void enterEvent(QEnterEvent* E) override;
  void leaveEvent(QEvent* E) override;
  bool hitButton(const QPoint& Pos) const override;

 private:
  void Clicked();
  void Relayout();
  void SetHot(bool Value);
  // Puts the other buttons of this one's group up.
  void ReleaseGroup();
  void NotifyState();
  QIcon CurrentIcon() const;

  TToolBar* m_bar = nullptr;
  TToolButtonStyle m_style = tbsButton;
  bool m_grouped = false;
  bool m_allowAllUp = false;
  bool m_marked = false;
  bool m_down = false;
  bool m_autoSize = false;
  bool m_hot = false;
  bool m_menuOpen = false;
  bool m_highlighted = false;
  bool m_arrowDown = false;
  int m_imageIndex = -1;
  int m_gapWidth = 8;
  QPointer<TPopupMenu> m_menu;
};

// The caption as shown: "&" marks the access key and is not drawn; "&&" is one "&".
String StripAccelerator(const String& Caption);
