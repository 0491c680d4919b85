#pragma once
// The tool bar and its buttons. The bar lays its buttons out in rows (or, when a
// vertical cool bar asks for it, top to bottom), sizes them by the least-size rule,
// draws them from its image lists and drops their menus.

#include "toolkit/classes.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <vector>

class TImageList;
class TPopupMenu;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

enum TEdgeBorder { ebLeft = 1, ebTop = 2, ebRight = 4, ebBottom = 8 };
using TEdgeBorders = int;  // a set of TEdgeBorder flags

class TToolButton : public QAbstractButton, public TControl {
  Q_OBJECT
 public:
  // Parent is the tool bar; the button goes to the end of its Buttons.
  explicit TToolButton(QWidget* Parent = nullptr);
  ~TToolButton() override;

  TToolBar* ToolBar() const { return m_bar; }
  // The button's place in its bar's Buttons.
  int Index() const;

  String Caption() const override { return text(); }
  void SetCaption(const String& Value) override;
  TToolButtonStyle Style() const { return m_style; }
  void SetStyle(TToolButtonStyle Value);
  bool Grouped() const { return m_grouped; }
  void SetGrouped(bool Value);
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
  bool IsMenuButton() const;
  bool IsGap() const { return m_style == tbsSeparator || m_style == tbsDivider; }
  int GapWidth() const { return m_gapWidth; }

 protected:
  bool event(QEvent* E) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* E) override;
  void mouseReleaseEvent(QMouseEvent* E) override;
  void enterEvent(QEnterEvent* E) override;
  void leaveEvent(QEvent* E) override;
  bool hitButton(const QPoint& Pos) const override;

 private:
  friend class TToolBar;
  void Clicked();
  void SetMenuOpen(bool Value);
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
  bool m_arrowDown = false;
  int m_imageIndex = -1;
  int m_gapWidth = 8;
  QPointer<TPopupMenu> m_menu;
  // The last icon drawn, kept while its list and index stay the same.
  mutable QIcon m_icon;
  mutable const TImageList* m_iconList = nullptr;
  mutable int m_iconIndex = -1;
  mutable int m_iconCount = -1;
};

class TToolBar : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TToolBar(QWidget* Parent = nullptr);
  ~TToolBar() override;

  String Caption() const override { return m_caption; }
  void SetCaption(const String& Value) override;

  int ButtonCount() const { return int(m_buttons.size()); }
  // The button at Index, in their order on the bar; nullptr outside the range.
  TToolButton* Buttons(int Index) const;

  // The height follows the buttons (the width, while vertical).
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool Value);
  // A margin inside the bar's bounds.
  int BorderWidth() const { return m_borderWidth; }
  void SetBorderWidth(int Value);
  // The size asked for an ordinary button; a button is never smaller than its picture
  // and, with captions shown, its caption need.
  int ButtonWidth() const { return m_buttonWidth; }
  void SetButtonWidth(int Value);
  int ButtonHeight() const { return m_buttonHeight; }
  void SetButtonHeight(int Value);
  // Etched lines along the chosen sides.
  TEdgeBorders EdgeBorders() const { return m_edgeBorders; }
  void SetEdgeBorders(TEdgeBorders Value);
  // Flat buttons show their raised border only under the pointer.
  bool Flat() const { return m_flat; }
  void SetFlat(bool Value);
  // Captions beside the pictures instead of below them.
  bool List() const { return m_list; }
  void SetList(bool Value);
  bool ShowCaptions() const { return m_showCaptions; }
  void SetShowCaptions(bool Value);
  // No background of its own: what lies behind shows through.
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool Value);
  // Buttons that do not fit continue on further rows.
  bool Wrapable() const { return m_wrapable; }
  void SetWrapable(bool Value);
  TImageList* Images() const;
  void SetImages(TImageList* Value);
  // The pictures shown under the pointer; none: the normal ones.
  TImageList* HotImages() const;
  void SetHotImages(TImageList* Value);

  // Set by a vertical cool bar: the buttons then stand top to bottom, and sizeHint()
  // gives the size of that layout.
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool Value);

  // The number of rows the buttons take now.
  int RowCount() const { return m_rows; }

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return !m_vertical; }
  int heightForWidth(int Width) const override;

 protected:
  bool event(QEvent* E) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* Watched, QEvent* E) override;

 private:
  friend class TToolButton;
  void AddButton(TToolButton* Button);
  void RemoveButton(TToolButton* Button);
  // Lays the buttons out for Width and returns the size the bar needs; fills Rects
  // (one per button, empty for hidden ones) when given.
  QSize Arrange(int Width, std::vector<QRect>* Rects, int* Rows = nullptr) const;
  QSize ButtonSize(const TToolButton* Button, QSize Cell) const;
  QSize LeastSize(const TToolButton* Button) const;
  QSize Cell() const;
  QMargins Frame() const;
  void Relayout();
  void GroupClicked(TToolButton* Button);
  void ReleaseGroup(TToolButton* Button);
  // Drops Button's menu and follows the user from menu to menu until one closes for good.
  void TrackMenu(TToolButton* Button, bool ByKeyboard);
  TToolButton* MenuButtonAt(QPoint Global) const;
  TToolButton* NeighbourMenuButton(TToolButton* From, int Step) const;

  String m_caption;
  std::vector<TToolButton*> m_buttons;
  bool m_autoSize = false;
  int m_borderWidth = 0;
  int m_buttonWidth = 23;
  int m_buttonHeight = 22;
  TEdgeBorders m_edgeBorders = ebTop;
  bool m_flat = false;
  bool m_list = false;
  bool m_showCaptions = false;
  bool m_transparent = false;
  bool m_wrapable = true;
  bool m_vertical = false;
  bool m_arranging = false;
  int m_rows = 1;
  QPointer<TImageList> m_images;
  QPointer<TImageList> m_hotImages;

  // While a menu is tracked: the button whose menu is open and where to go next.
  TToolButton* m_tracking = nullptr;
  TToolButton* m_next = nullptr;
  bool m_nextByKeyboard = false;
};

// The caption as shown: "&" marks the access key and is not drawn; "&&" is one "&".
String StripAccelerator(const String& Caption);
