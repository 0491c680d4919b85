#pragma once
// The tool bar. It lays its buttons out in rows (or, when a vertical cool bar asks for
// it, top to bottom), sizes them by the least-size rule, gives them their pictures and,
// for buttons that drop menus, behaves as a desktop menu bar.

#include "toolkit/classes.h"
#include "toolkit/tool_button.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

class QToolButton;
class TImageList;
class TPopupMenu;
class TToolBarMenus;

enum TEdgeBorder { ebLeft = 1, ebTop = 2, ebRight = 4, ebBottom = 8 };
using TEdgeBorders = int;  // a set of TEdgeBorder flags

class TToolBar : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TToolBar(QWidget* Parent = nullptr);
  ~TToolBar() override;

  String Caption() const override { return m_caption; }
  void SetCaption(const String& Value) override { m_caption = Value; }

  int ButtonCount() const { return int(m_buttons.size()); }
  // The button at Index, in their order on the bar.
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
  // The size a picture is drawn at: the image list's, or the usual one without a list.
  QSize ImageSize() const;

  // The button at the end of a row (the foot of a column) too short for its buttons,
  // and the menu it drops of the buttons that do not fit; nullptr while all fit.
  QWidget* Chevron() const;
  TPopupMenu* ChevronMenu() const;
  // Whether Widget is the bar's chevron, shown or not.
  bool IsChevron(const QWidget* Widget) const;
  // The least length along its row (its column, while vertical) that still shows the
  // chevron whole, with the bar's frame.
  int LeastLength() const;
  // Whether the chevron's menu lists Button, as it does not fit.
  bool InChevron(const TToolButton* Button) const;
  // The keyboard mode highlights the chevron as it does a button, and drops its menu,
  // with its first entry highlighted when ByKeyboard.
  bool ChevronHighlighted() const;
  void SetChevronHighlighted(bool Value);
  void DropChevronMenu(bool ByKeyboard);

  // Lays the buttons out again now; every change of the bar or a button calls it.
  void Relayout();
  // Drops Button's menu and follows the user from menu to menu, as a menu bar does.
  void TrackMenu(TToolButton* Button, bool ByKeyboard);

  // Only a button joins and leaves its bar, on its construction and destruction.
  class ButtonKey {
    friend class TToolButton;
    ButtonKey() = default;
  };
  void AddButton(TToolButton* Button, ButtonKey);
  void RemoveButton(TToolButton* Button, ButtonKey);

  QSize sizeHint() const override;
  // Only a bar that sizes itself has a height that follows its width.
  bool hasHeightForWidth() const override { return !m_vertical && m_autoSize; }
  int heightForWidth(int Width) const override;

 protected:
  bool event(QEvent* E) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  // Lays the buttons out for Length (the width, or the height while vertical) and
  // returns the size the bar needs; fills Rects (one per button, empty for hidden ones
  // and for those that do not fit) when given. Fitting, when given, gets the index of
  // the first button that goes to the chevron.
  QSize Arrange(int Length, std::vector<QRect>* Rects, int* Rows = nullptr, size_t* Fitting = nullptr) const;
  // Shown, or hidden only because it does not fit.
  bool Wanted(const TToolButton* Button) const;
  // The chevron's length along the row or down the column.
  int ChevronExtent() const;
  void SetOverflow(size_t Fitting, const std::vector<QRect>& Rects);
  void FillChevronMenu();
  QSize ButtonSize(const TToolButton* Button, QSize Cell) const;
  QSize LeastSize(const TToolButton* Button) const;
  QSize Cell() const;
  QMargins Frame() const;
  void RepaintButtons();
  // The tracking of the buttons' menus (tool_bar_menus.cpp): made with the bar, and told
  // of each button that leaves it.
  void MakeMenuTracking();
  void ForgetTracked(const TToolButton* Button);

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
  bool m_layoutPending = false;  // put off while the form is built
  bool m_arrangeAgain = false;
  bool m_dying = false;
  // Measuring a caption is the dearest part of a layout, which runs on every change of a
  // button; the widths are kept until the font changes.
  mutable QHash<String, int> m_captionWidths;
  int m_rows = 1;
  QPointer<TImageList> m_images;
  QPointer<TImageList> m_hotImages;
  TToolBarMenus* m_menus = nullptr;
  // The buttons that do not fit, in their order, and the chevron that lists them.
  std::vector<TToolButton*> m_overflow;
  QToolButton* m_chevron = nullptr;
};
