#pragma once
// Pictures: the bitmap with its colour format, the picture control that holds one, and
// the image list of same-sized pictures with masks that bars draw from by index.

#include "toolkit/classes.h"

#include <QImage>
#include <QObject>
#include <QWidget>

#include <vector>

class QPainter;

class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(QImage Image) : m_image(std::move(Image)) {}

  bool Empty() const { return m_image.isNull(); }
  int Width() const { return m_image.width(); }
  int Height() const { return m_image.height(); }
  // Bits per pixel of the stored colour format: 4 for a 16-colour palette, 24 for true colour.
  int BitsPerPixel() const { return m_bitsPerPixel; }
  void SetBitsPerPixel(int Value) { m_bitsPerPixel = Value; }
  const QImage& Image() const { return m_image; }

  // Copies Source's picture, or empties this bitmap when Source is null.
  void Assign(const TBitmap* Source);

 private:
  QImage m_image;
  int m_bitsPerPixel = 24;
};

class TPicture {
 public:
  TBitmap* Bitmap() { return &m_bitmap; }
  const TBitmap* Bitmap() const { return &m_bitmap; }

 private:
  TBitmap m_bitmap;
};

class TImage : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TImage(QWidget* Parent = nullptr);
  TPicture* Picture() { return &m_picture; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TPicture m_picture;
};

class TImageList : public QObject {
  Q_OBJECT
 public:
  explicit TImageList(QObject* Owner = nullptr);

  int Count() const { return int(m_pictures.size()); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  void SetSize(int Width, int Height);
  // Adds a picture; its transparent pixels are the mask.
  void Add(const QImage& Picture);
  // The picture at Index with its mask applied, as drawn.
  QImage Picture(int Index) const;
  // Draws picture Index with its top left corner at (X, Y); an index outside the list draws nothing.
  void Draw(QPainter& Painter, int X, int Y, int Index) const;

 private:
  int m_width = 16;
  int m_height = 16;
  std::vector<QImage> m_pictures;
};
