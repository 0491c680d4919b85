#pragma once
// The cool bar: bands on rows (columns while vertical), each with a grip, an optional
// picture and text, and one control. The user drags a band's grip along its row to
// resize it, and across the rows to move it into another row or a new one.

#include "toolkit/classes.h"
#include "toolkit/graphics.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <vector>

class TCoolBar;
class TImageList;

// A band is a widget of its own, so that it holds its control and a screen reader
// finds the control inside it.
class TCoolBand : public QWidget {
  Q_OBJECT
 public:
  explicit TCoolBand(TCoolBar* Bar);

  TCoolBar* CoolBar() const { return m_bar; }
  // The band's place in the bar's Bands, which is the order the user sees.
  int Index() const;

  TControl* Control() const { return m_controlWidget ? m_control : nullptr; }
  // Moves the control into the band; the band then places and sizes it.
  void SetControl(TControl* Value);
  bool Break() const { return m_break; }
  void SetBreak(bool Value);
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int Value);
  int MinHeight() const { return m_minHeight; }
  void SetMinHeight(int Value);
  // The band's length along its row, as the user left it; the last band of a row
  // takes the rest of the row, and a crowded row squeezes its bands.
  int Width() const { return m_width; }
  void SetWidth(int Value);
  TBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  const String& Text() const { return m_text; }
  void SetText(const String& Value);
  bool FixedSize() const { return m_fixedSize; }
  void SetFixedSize(bool Value);
  bool HorizontalOnly() const { return m_horizontalOnly; }
  void SetHorizontalOnly(bool Value);
  bool ParentBitmap() const { return m_parentBitmap; }
  void SetParentBitmap(bool Value);
  TBitmap* Bitmap() { return &m_bitmap; }
  void SetBitmap(const TBitmap* Value);
  bool Visible() const { return m_visible; }
  void SetVisible(bool Value);

  // Where the grip lies, in the band's own coordinates; pressing there starts a drag.
  QRect GripRect() const;
  // Where the control is placed, in the band's own coordinates.
  QRect ControlRect() const { return m_controlRect; }
  // Whether the bar shows the band: Visible, and not HorizontalOnly while vertical.
  bool Shown() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  friend class TCoolBar;
  // The band's header (grip, picture, text) along the row, and its least length.
  int HeaderLength() const;
  int MinLength() const;
  // The room the band needs across the row, margins excluded.
  int CrossSize() const;
  // Whether a point of the band lies in its header, where a drag starts.
  bool InHeader(QPoint Pos) const;
  void Place(const QRect& Geometry);
  void Changed();

  TCoolBar* m_bar;
  QPointer<QWidget> m_controlWidget;
  TControl* m_control = nullptr;
  bool m_break = true;
  int m_imageIndex = -1;
  int m_minHeight = 25;
  int m_width = 0;
  TBorderStyle m_borderStyle = bsNone;
  String m_text;
  bool m_fixedSize = false;
  bool m_horizontalOnly = false;
  bool m_parentBitmap = true;
  bool m_visible = true;
  TBitmap m_bitmap;
  // The height the control asks for itself (a tool bar that sizes itself).
  int m_controlHeight = 0;
  QRect m_controlRect;
  bool m_placing = false;
};

class TCoolBands {
 public:
  explicit TCoolBands(TCoolBar* Bar) : m_bar(Bar) {}
  int Count() const { return int(m_items.size()); }
  // Throws std::out_of_range for an index outside the bands.
  TCoolBand* Items(int Index) const;
  TCoolBand* operator[](int Index) const { return Items(Index); }
  TCoolBand* Add();
  int IndexOf(const TCoolBand* Band) const;

 private:
  friend class TCoolBar;
  TCoolBar* m_bar;
  std::vector<TCoolBand*> m_items;
};

class TCoolBar : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TCoolBar(QWidget* Parent = nullptr);

  TCoolBands& Bands() { return m_bands; }
  const TCoolBands& Bands() const { return m_bands; }

  // True: the bar's height (its width while vertical) follows its rows.
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool Value);
  // The background picture, tiled under the bar and under every band whose
  // ParentBitmap is True. Setting it copies the picture; null empties it.
  TBitmap* Bitmap() { return &m_bitmap; }
  void SetBitmap(const TBitmap* Value);
  TImageList* Images() const { return m_images; }
  void SetImages(TImageList* Value);
  bool FixedOrder() const { return m_fixedOrder; }
  void SetFixedOrder(bool Value);
  bool ShowText() const { return m_showText; }
  void SetShowText(bool Value);
  // True: the bar stands at the side of its parent, its bands as columns, and bands
  // whose HorizontalOnly is True are hidden.
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool Value);

  // The rows (columns while vertical) of shown bands, as laid out now.
  int RowCount() const;
  int RowOf(const TCoolBand* Band) const;

  // Lays the bands out again now; every property change calls it.
  void Relayout();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent* Event) override;

 private:
  friend class TCoolBand;
  using Row = std::vector<TCoolBand*>;
  std::vector<Row> Rows() const;
  void LayoutOnce();
  // Lengths of a row's bands along it: the stored widths, the last band taking the
  // rest, squeezed from the right while the row is too short.
  std::vector<int> RowLengths(const Row& R) const;
  int MainLength() const;
  void SetOrder(const std::vector<Row>& NewRows);

  void BeginDrag(TCoolBand* Band, QPoint Pos);
  void DragTo(QPoint Pos);
  void EndDrag();
  void ResizeInRow(TCoolBand* Band, int NewStart);
  void MoveToRow(TCoolBand* Band, int Target, int Main);

  TCoolBands m_bands{this};
  bool m_autoSize = false;
  TBitmap m_bitmap;
  QPixmap m_tile;  // the bitmap, ready to paint
  QPointer<TImageList> m_images;
  bool m_fixedOrder = false;
  bool m_showText = true;
  bool m_vertical = false;
  bool m_inLayout = false;
  bool m_layoutAgain = false;

  QPointer<TCoolBand> m_dragBand;
  int m_dragOffset = 0;  // from the band's start to the pointer, along the row
  bool m_dragRowChanged = false;
  int m_dragRowChangedAt = 0;  // where the pointer was across the rows at the last row change
};
