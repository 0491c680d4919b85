#pragma once
// The track bar: a slider with tick marks. Its position always lies within Min..Max and
// every change of it raises OnChange, whether the user, code or a new range moved it.
// Keys move it as on any desktop track bar: Left/Up and Page Up towards Min.

#include "toolkit/classes.h"

#include <QSlider>

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

class TTrackBar : public QSlider, public TControl {
  Q_OBJECT
 public:
  explicit TTrackBar(QWidget* Parent = nullptr);

  int Min() const { return minimum(); }
  void SetMin(int Value) { setMinimum(Value); }
  int Max() const { return maximum(); }
  void SetMax(int Value) { setMaximum(Value); }
  int Position() const { return value(); }
  void SetPosition(int Value) { setValue(Value); }
  int Frequency() const { return m_frequency; }
  void SetFrequency(int Value);
  int LineSize() const { return m_lineSize; }
  void SetLineSize(int Value);
  int PageSize() const { return m_pageSize; }
  void SetPageSize(int Value);
  // The length the thumb is drawn with: the one asked for, as far as the control's
  // breadth leaves room for it beside the tick marks.
  int ThumbLength() const;
  void SetThumbLength(int Value);
  TTrackBarOrientation Orientation() const { return m_orientation; }
  // A new orientation also turns the control: its width and height swap.
  void SetOrientation(TTrackBarOrientation Value);
  bool SliderVisible() const { return m_sliderVisible; }
  void SetSliderVisible(bool Value);
  TTickMark TickMarks() const { return m_tickMarks; }
  void SetTickMarks(TTickMark Value);
  TTickStyle TickStyle() const { return m_tickStyle; }
  void SetTickStyle(TTickStyle Value);

  // Where things are drawn, for tests: the thumb, and the positions that carry a tick.
  QRect ThumbRect() const;
  QList<int> TickPositions() const;
  // The pixel along the channel at which a position stands.
  int PixelOf(int Position) const;

  TNotifyEvent OnChange;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  bool Vertical() const { return m_orientation == trVertical; }
  int ChannelStart() const;
  int ChannelEnd() const;
  int ThumbCrossStart() const;
  int ThumbCrossEndRoom() const;
  int ValueAt(const QPoint& Pos) const;
  int Along(const QPoint& Pos) const { return Vertical() ? Pos.y() : Pos.x(); }

  int m_frequency = 1;
  int m_lineSize = 1;
  int m_pageSize = 2;
  int m_thumbLength = 20;
  TTrackBarOrientation m_orientation = trHorizontal;
  bool m_sliderVisible = true;
  TTickMark m_tickMarks = tmBottomRight;
  TTickStyle m_tickStyle = tsAuto;
  int m_dragOffset = 0;
};
