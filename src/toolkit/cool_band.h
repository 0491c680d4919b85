#pragma once
// A band of the cool bar: a grip, an optional picture and text, and one control that
// the band places after them. The bar lays the bands out in rows and runs the drags.

#include "toolkit/classes.h"
#include "toolkit/graphics.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class TCoolBar;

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
  // Where the text is drawn, in the band's own coordinates; empty while none is shown.
  QRect TextRect() const;
  // Where the control is placed, in the band's own coordinates.
  QRect ControlRect() const { return m_controlRect; }
  // Whether the bar shows the band: Visible, and not HorizontalOnly while vertical.
  bool Shown() const;

  // What the bar's layout measures: the header (grip, picture, text) along the row,
  // the band's least length, and the room it needs across the row, margins included,
  // when it is Length long (a tool bar that wraps needs more rows in a shorter band).
  int HeaderLength() const;
  int MinLength() const;
  int CrossSize(int Length) const;
  // Whether a point of the band lies in its header, where a drag starts.
  bool InHeader(QPoint Pos) const;

  // Highlighted by the window's keyboard mode, which reaches a band whose control is no
  // tool bar through the band itself: its header is framed as a focused control is, and
  // a screen reader takes it for the focus.
  void SetHighlighted(bool Value);
  bool Highlighted() const { return m_highlighted; }

  // Only the bar places its bands.
  class PlaceKey {
    friend class TCoolBar;
    PlaceKey() = default;
  };
  // Puts the band at Geometry, with the etched lines that a band not last in its row
  // and not in the last row draws at its far edges.
  void Place(const QRect& Geometry, bool LastRow, bool LastInRow, PlaceKey);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  int TextLength() const;
  // The control's height when it is ControlLength wide, in a row.
  int ControlCross(int ControlLength) const;
  // Gives up the control without touching it: another band has taken it.
  void ReleaseControl();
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
  // The height the control gave itself; a control whose height follows its width (a
  // tool bar that wraps) is asked instead.
  int m_controlHeight = 0;
  QRect m_controlRect;
  QSize m_controlHint;    // the control's size hint a column was laid out with
  int m_controlNeed = 0;  // the control's height a row was laid out with
  mutable int m_textLength = -1;
  bool m_lastRow = true;
  bool m_lastInRow = true;
  bool m_placing = false;
  bool m_highlighted = false;
};
