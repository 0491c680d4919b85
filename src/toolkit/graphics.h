#pragma once
// Pictures: the bitmap with its colour format, the picture control that holds one, and
// the image list of same-sized pictures with masks that bars draw from by index.

#include "toolkit/classes.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

using TIcon = QIcon;

// The colour formats a bitmap can be stored in.
enum TPixelFormat { pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };

class TBitmap {
 public:
  TBitmap() = default;
  // Takes the image's own format: a palette image of up to 2, 16 or 256 opaque
  // entries is a 1, 4 or 8 bpp bitmap, anything else true colour.
  explicit TBitmap(QImage Image);
  // A picture compiled into the program as XPM text. The XPM colour table is the
  // palette, in its order; a "None" colour makes those pixels transparent. Malformed
  // text gives an empty bitmap.
  static TBitmap FromXpm(const char* const* Xpm);
  // The same, read only when the picture is first drawn or asked about: most pictures a
  // window holds are not shown when it opens. The text must last as long as the
  // bitmap and its copies, as a static array does.
  static TBitmap FromStaticXpm(const char* const* Xpm);
  // The same from an XPM file (a resource, say), its strings read as a compiler would
  // and handed to the reader of arrays: Qt's image reader would first try its plugins
  // and the MIME database.
  static TBitmap FromXpmFile(const String& Path);

  bool Empty() const { return Image().isNull(); }
  int Width() const { return Image().width(); }
  int Height() const { return Image().height(); }

  TPixelFormat PixelFormat() const {
    Read();
    return m_format;
  }
  // Converting to true colour keeps every pixel; to a palette format the image keeps
  // its palette if it fits, otherwise the colours are reduced.
  void SetPixelFormat(TPixelFormat Value);
  // Bits per pixel of the stored colour format: 4 for a 16-colour palette, 24 for true colour.
  int BitsPerPixel() const;
  void SetBitsPerPixel(int Value);
  // The opaque palette entries in order; empty for a true-colour bitmap.
  std::vector<TColor> Palette() const;
  // True when some pixels are transparent, i.e. the bitmap carries a mask.
  bool HasMask() const { return Image().hasAlphaChannel(); }
  TColor Pixel(int X, int Y) const { return Image().pixelColor(X, Y); }

  const QImage& Image() const {
    Read();
    return m_image;
  }

  // Copies Source's picture, or empties this bitmap when Source is null.
  void Assign(const TBitmap* Source);

  friend bool operator==(const TBitmap& A, const TBitmap& B) {
    return A.PixelFormat() == B.PixelFormat() && A.Image() == B.Image();
  }

 private:
  // Reads the XPM text of a bitmap made by FromStaticXpm, the first time it is needed.
  void Read() const;
  void ConvertTo(TPixelFormat Value);

  // Until it is read, the text, and the format asked for meanwhile (-1: its own).
  mutable const char* const* m_xpm = nullptr;
  mutable int m_wantedFormat = -1;
  mutable QImage m_image;
  mutable TPixelFormat m_format = pf24bit;
};

class TPicture {
 public:
  TBitmap* Bitmap() { return &m_bitmap; }
  const TBitmap* Bitmap() const { return &m_bitmap; }
  // Replaces the picture; a control showing it repaints.
  void SetBitmap(const TBitmap& Value);

  std::function<void()> OnChange;

 private:
  TBitmap m_bitmap;
};

// A picture control: shows its picture at its top left corner, on its parent's surface.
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

  int Count() const { return int(m_entries.size()); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Sets the cell size; only an empty list takes a new size.
  void SetSize(int Width, int Height);
  // Adds a picture; its transparent pixels are the mask, and only fully opaque pixels
  // paint. A picture of another size is cut or padded to the cell size at its top left.
  void Add(const QImage& Picture) { Add(TBitmap(Picture)); }
  // A bitmap not yet read is read when its picture is first drawn or asked for.
  void Add(const TBitmap& Picture);
  // The picture at Index with its mask applied, as drawn: masked-out pixels are
  // transparent black. An index outside the list gives a null image.
  QImage Picture(int Index) const;
  // The 1-bit mask of picture Index: pixel value 1 where the picture paints.
  QImage Mask(int Index) const;
  // Draws picture Index with its top left corner at (X, Y); an index outside the list draws nothing.
  void Draw(QPainter& Painter, int X, int Y, int Index) const;

 private:
  // The picture at Index as the list holds it, made from its source on first use.
  const QImage& Cell(int Index) const;
  struct TEntry {
    TBitmap Source;
    mutable QImage Cell;
  };
  int m_width = 16;
  int m_height = 16;
  std::vector<TEntry> m_entries;
};

// An icon made of several images of different sizes, each with its own mask.
TIcon IconFromBitmaps(std::initializer_list<TBitmap> Images);
