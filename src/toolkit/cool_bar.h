#pragma once
// The cool bar: bands on rows (columns while vertical), each with a grip, an optional
// picture and text, and one control. The user drags a band's grip along its row to
// resize it, and across the rows to move it into another row or a new one.

#include "toolkit/cool_band.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class TImageList;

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
  friend class TCoolBar;  // the bar reorders the bands a drag moves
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
  // The bitmap ready to paint, for the bands that tile it.
  const QPixmap& BitmapTile() const { return m_tile; }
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

  // What the keyboard does to a band: the moves a drag of a grip makes, through the same
  // operations and under the same FixedOrder and FixedSize rules. Each returns whether
  // the bands changed.
  // Step places along the row (negative: towards its start), as if the band were dragged
  // out of its row and dropped back where it keeps its length.
  bool MoveBandInRow(TCoolBand* Band, int Step);
  // Into the row before or after (Step -1 or 1), straight across from where the band
  // stands; beyond the first or last row, into a new row there.
  bool MoveBandAcross(TCoolBand* Band, int Step);
  // Longer by Delta pixels (shorter while negative), as a drag of the grip after the band
  // does, or of its own grip when it is last in its row.
  bool ResizeBand(TCoolBand* Band, int Delta);
  // Gives the band all of its row that the others' least lengths leave, as a double click
  // on its grip does; when it still has that from the last time, the lengths from before.
  bool ToggleFullLength(TCoolBand* Band);
  // The shown bands of a row (a column while vertical), in their order.
  std::vector<TCoolBand*> RowBands(int Row) const;

  // The least size that keeps every band with its header and some of its control: the
  // longest row of least band lengths, and the rows as high as they are now.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent* Event) override;
  // The bar watches its bands' headers, where the user drags them.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  using Row = std::vector<TCoolBand*>;
  std::vector<Row> Rows() const;
  void LayoutOnce();
  // Lengths of a row's bands along it: the stored widths, the last band taking the
  // rest, squeezed from the right while the row is too short.
  std::vector<int> RowLengths(const Row& R) const;
  int MainLength() const;
  void SetOrder(const std::vector<Row>& NewRows);
  // Sets band widths and breaks as one change: the bar lays out once, afterwards.
  class Batch;

  void BeginDrag(TCoolBand* Band, QPoint Pos);
  void DragTo(QPoint Pos);
  void EndDrag();
  void ResizeInRow(TCoolBand* Band, int NewStart);
  void MoveToRow(TCoolBand* Band, int Target, int Main);
  // Where along the row the pointer holds a band that is dragged by the middle of its grip.
  int GripOffset(const TCoolBand* Band) const;
  void MoveToRowHeldAtGrip(TCoolBand* Band, int Target, int Along);
  // Runs Change as one change of the bands, as Batch does: the bar lays out once, after it.
  void Batched(const std::function<void()>& Change);

  TCoolBands m_bands{this};
  bool m_autoSize = false;
  TBitmap m_bitmap;
  QPixmap m_tile;  // the bitmap, ready to paint
  QPointer<TImageList> m_images;
  bool m_fixedOrder = false;
  bool m_showText = true;
  bool m_vertical = false;
  int m_acrossRank = -1;  // the bar's rank among the controls of its edge before it turned upright
  bool m_inLayout = false;
  bool m_layoutAgain = false;
  QSize m_least;  // the least size last told to the parent
  bool m_batching = false;
  bool m_layoutPending = false;  // put off while the form is built

  QPointer<TCoolBand> m_dragBand;
  int m_dragOffset = 0;  // from the band's start to the pointer, along the row
  bool m_dragRowChanged = false;
  int m_dragRowChangedAt = 0;  // where the pointer was across the rows at the last row change

  // The band last given its row's full length, its row then and the stored widths before
  // and after, so that the next toggle can give them back.
  QPointer<TCoolBand> m_fullBand;
  std::vector<TCoolBand*> m_fullRow;
  std::vector<int> m_widthsBefore;
  std::vector<int> m_widthsAfter;
};
