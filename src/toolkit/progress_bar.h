#pragma once
// The progress bar: Position within Min..Max shown as the filled share of the bar, in
// blocks or, with Smooth, as one band. StepIt adds Step and, past Max, starts over at
// Min; it repaints at once, so a bar stepped inside a long handler stays current.

#include "toolkit/classes.h"

#include <QPixmap>
#include <QWidget>

class TProgressBar : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TProgressBar(QWidget* Parent = nullptr);

  // Min and Max never cross: a Min above Max takes Max up with it, a Max below Min
  // takes Min down. The position follows into the new range.
  int Min() const { return m_min; }
  void SetMin(int Value);
  int Max() const { return m_max; }
  void SetMax(int Value);
  // A position outside the range stands at the nearer end.
  int Position() const { return m_position; }
  void SetPosition(int Value);
  int Step() const { return m_step; }
  void SetStep(int Value) { m_step = Value; }
  bool Smooth() const { return m_smooth; }
  void SetSmooth(bool Value);

  void StepIt();

  // The filled part of the bar, for tests: empty at Min, and when Min equals Max.
  QRect FilledRect() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRect Inner() const { return rect().adjusted(2, 2, -2, -2); }
  // Where the filled part ends: the first column drawn empty.
  int Cut() const;
  void Move(int Value, bool Now);
  void DrawPicture(QPainter& P, bool Filled) const;

  // The bar drawn empty and drawn full, made once for what they depend on: a step
  // shows part of one and the rest of the other, so the style is not asked to draw
  // the groove at every step of a long run.
  struct TPictureKey {
    QSize Size;
    qreal Ratio = 0;
    const void* Style = nullptr;
    qint64 Palette = 0;
    bool Enabled = false, Active = false, Smooth = false;
    bool operator==(const TPictureKey&) const = default;
  };
  struct TPictures {
    TPictureKey Key;
    QPixmap Empty, Full;
  };
  const TPictures& Pictures();

  int m_min = 0;
  int m_max = 100;
  int m_position = 0;
  int m_step = 10;
  bool m_smooth = false;
  TPictures m_pictures;
};
