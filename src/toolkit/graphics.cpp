/*
 * Holds pictures with their colour format, converts them between palette and true colour, and
 * serves them to a picture control and to an image list. A bitmap made from static XPM text stays
 * unread until a getter calls Read, which builds the image and then applies any format asked for
 * meanwhile. The image list defers work too: Add only stores the bitmap, and Cell cuts it to size
 * and caches the result that Picture, Mask and Draw share.
 */
#include "toolkit/graphics.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

// Transparent entries do not count, so a table of 16 colours plus one "None" still ranks as 4 bpp,
// not 8.
int OpaqueEntries(const QImage& Image) {
  int n = 0;
  for (QRgb c : Image.colorTable()) n += qAlpha(c) == 255;
  return n;
}

TPixelFormat NativeFormat(const QImage& Image) {
  if (Image.format() == QImage::Format_Indexed8 || Image.format() == QImage::Format_Mono ||
      Image.format() == QImage::Format_MonoLSB) {
    const int n = OpaqueEntries(Image);
    if (n <= 2) return pf1bit;
    if (n <= 16) return pf4bit;
    return pf8bit;
  }
  return Image.hasAlphaChannel() ? pf32bit : pf24bit;
}

// 0 marks a true-colour format; ConvertTo uses it as the test that picks its branch.
int PaletteLimit(TPixelFormat Format) {
  switch (Format) {
    case pf1bit: return 2;
    case pf4bit: return 16;
    case pf8bit: return 256;
    default: return 0;
  }
}

}  // namespace

// m_image is declared before m_format, so it already holds the picture when NativeFormat looks at
// it. Mono images become Indexed8 because ConvertTo and Palette know only that palette layout.
TBitmap::TBitmap(QImage Image) : m_image(std::move(Image)), m_format(NativeFormat(m_image)) {
  if (m_image.format() == QImage::Format_Mono || m_image.format() == QImage::Format_MonoLSB)
    m_image = m_image.convertToFormat(QImage::Format_Indexed8);
}

TBitmap TBitmap::FromXpm(const char* const* Xpm) {
  if (!Xpm || !Xpm[0]) return {};
  return TBitmap(QImage(Xpm));
}

TBitmap TBitmap::FromStaticXpm(const char* const* Xpm) {
  TBitmap bitmap;
  bitmap.m_xpm = Xpm;
  return bitmap;
}

void TBitmap::Read() const {
  if (!m_xpm) return;
  const char* const* xpm = std::exchange(m_xpm, nullptr);
  auto* self = const_cast<TBitmap*>(this);
  // Both pending members are taken out first: the assignment below overwrites the whole object,
  // the wanted format included.
  const int wanted = std::exchange(m_wantedFormat, -1);
  *self = FromXpm(xpm);
  if (wanted >= 0) self->ConvertTo(TPixelFormat(wanted));
}

TBitmap TBitmap::FromXpmFile(const String& Path) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  // The quoted strings outside comments, in their order.
  std::vector<QByteArray> strings;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const qsizetype end = text.indexOf("*/", i + 2);
      if (end < 0) break;
      // Lands on the closing slash, and the loop's own step then moves past it.
      i = end + 1;
    } else if (text[i] == '"') {
      const qsizetype end = text.indexOf('"', i + 1);
      if (end < 0) return {};
      strings.push_back(text.mid(i + 1, end - i - 1));
      i = end;
    }
  }
  if (strings.empty()) return {};
  // Qt's reader trusts the header: it gets only as many lines as that promises.
  int w = 0, h = 0, colours = 0, cpp = 0;
  // A header of "16 16 3 1" needs 1 + 3 + 16 = 20 strings; the sum is made in 64 bits so that
  // large counts cannot overflow it.
  if (std::sscanf(strings[0].constData(), "%d %d %d %d", &w, &h, &colours, &cpp) != 4 || h < 0 || colours < 0 ||
      qint64(strings.size()) < 1 + qint64(colours) + h)
    return {};
  // These pointers reach into strings, which dies on return, so the text must go to FromXpm, which
  // reads it at once, and not to FromStaticXpm.
  std::vector<const char*> lines;
  for (const QByteArray& line : strings) lines.push_back(line.constData());
  lines.push_back(nullptr);
  return FromXpm(lines.data());
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
  // Unread text stays unread; of several requests the last one counts.
  if (m_xpm) {
    m_wantedFormat = Value;
    return;
  }
  ConvertTo(Value);
}

void TBitmap::ConvertTo(TPixelFormat Value) {
  if (Value == m_format || m_image.isNull()) {
    m_format = Value;
    return;
  }
  if (const int limit = PaletteLimit(Value)) {
    if (m_image.format() != QImage::Format_Indexed8 || OpaqueEntries(m_image) > limit) {
      // Keep the most used colours and map every other pixel to the nearest of them;
      // a transparent entry, if needed, comes on top of the palette like a mask.
      const QImage argb = m_image.convertToFormat(QImage::Format_ARGB32);
      std::map<QRgb, int> uses;
      bool transparent = false;
      for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
          const QRgb c = argb.pixel(x, y);
          if (qAlpha(c) == 255)
            ++uses[c];
          else
            transparent = true;
        }
      std::vector<std::pair<int, QRgb>> ranked;
      // Counts are negated so that an ascending sort puts the most used colour first: 9 uses sort
      // as -9, before 5 uses as -5. Equal counts fall back to the colour value, which keeps the
      // result repeatable.
      for (const auto& [c, n] : uses) ranked.emplace_back(-n, c);
      std::sort(ranked.begin(), ranked.end());
      QList<QRgb> table;
      for (size_t i = 0; i < ranked.size() && int(i) < limit; ++i) table.append(ranked[i].second);
      if (transparent) table.append(qRgba(0, 0, 0, 0));
      m_image = argb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    }
  } else {
    m_image = m_image.convertToFormat(Value == pf32bit ? QImage::Format_ARGB32 : QImage::Format_RGB888);
  }
  m_format = Value;
}

int TBitmap::BitsPerPixel() const {
  switch (PixelFormat()) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf24bit: return 24;
    case pf32bit: return 32;
  }
  return 24;
}

// Rounds up to the next format there is: 5 gives 8 bpp, 16 gives 24, and anything above 24 gives
// 32.
void TBitmap::SetBitsPerPixel(int Value) {
  if (Value <= 1)
    SetPixelFormat(pf1bit);
  else if (Value <= 4)
    SetPixelFormat(pf4bit);
  else if (Value <= 8)
    SetPixelFormat(pf8bit);
  else if (Value <= 24)
    SetPixelFormat(pf24bit);
  else
    SetPixelFormat(pf32bit);
}

std::vector<TColor> TBitmap::Palette() const {
  std::vector<TColor> palette;
  // Calling Image() here also reads pending XPM text, so m_image can be used directly below.
  if (Image().format() != QImage::Format_Indexed8) return palette;
  for (QRgb c : m_image.colorTable())
    if (qAlpha(c) == 255) palette.push_back(QColor::fromRgb(c));
  return palette;
}

// An unread Source is copied unread, and each copy later reads the text for itself.
void TBitmap::Assign(const TBitmap* Source) { *this = Source ? *Source : TBitmap(); }

// Only this path raises OnChange; a change made through the Bitmap() pointer does not.
void TPicture::SetBitmap(const TBitmap& Value) {
  m_bitmap = Value;
  if (OnChange) OnChange();
}

TImage::TImage(QWidget* Parent) : QWidget(Parent) {
  m_picture.OnChange = [this] { update(); };
}

void TImage::paintEvent(QPaintEvent*) {
  if (m_picture.Bitmap()->Empty()) return;
  QPainter p(this);
  p.drawImage(0, 0, m_picture.Bitmap()->Image());
}

TImageList::TImageList(QObject* Owner) : QObject(Owner) {}

void TImageList::SetSize(int Width, int Height) {
  // Cells already cached have the old size, hence the refusal once there are entries.
  if (!m_entries.empty() || Width <= 0 || Height <= 0) return;
  m_width = Width;
  m_height = Height;
}

void TImageList::Add(const TBitmap& Picture) { m_entries.push_back({Picture, QImage()}); }

// Index must be in range; callers check it. The reference points into m_entries, so it must not be
// kept across an Add, which may move the entries.
const QImage& TImageList::Cell(int Index) const {
  const TEntry& entry = m_entries[size_t(Index)];
  if (!entry.Cell.isNull()) return entry.Cell;
  // Pixels are copied unchanged into the premultiplied format, which is right only because each is
  // fully opaque or zero.
  QImage cell(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
  cell.fill(Qt::transparent);
  const QImage source = entry.Source.Image().convertToFormat(QImage::Format_ARGB32);
  // A pixel either paints fully or not at all: the mask has one bit.
  for (int y = 0; y < std::min(m_height, source.height()); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(cell.scanLine(y));
    for (int x = 0; x < std::min(m_width, source.width()); ++x)
      to[x] = qAlpha(from[x]) == 255 ? from[x] : 0;
  }
  entry.Cell = cell;
  return entry.Cell;
}

QImage TImageList::Picture(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  return Cell(Index);
}

QImage TImageList::Mask(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  const QImage& picture = Cell(Index);
  QImage mask(picture.size(), QImage::Format_Mono);
  // Index 1, where the picture paints, is black and index 0 is white.
  mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) mask.setPixel(x, y, qAlpha(picture.pixel(x, y)) ? 1 : 0);
  return mask;
}

void TImageList::Draw(QPainter& Painter, int X, int Y, int Index) const {
  if (Index < 0 || Index >= Count()) return;
  Painter.drawImage(X, Y, Cell(Index));
}

TIcon IconFromBitmaps(std::initializer_list<TBitmap> Images) {
  TIcon icon;
  for (const TBitmap& image : Images)
    if (!image.Empty()) icon.addPixmap(QPixmap::fromImage(image.Image()));
  return icon;
}
