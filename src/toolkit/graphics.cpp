#include "toolkit/graphics.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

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

// An XPM colour value as Qt reads it: #rgb, #rrggbb, #rrrgggbbb or #rrrrggggbbbb
// (the leading digits of each), or None, which is transparent.
std::optional<QRgb> xpmColour(std::string_view Value) {
  auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  if (Value.size() == 4 && lower(Value[0]) == 'n' && lower(Value[1]) == 'o' && lower(Value[2]) == 'n' &&
      lower(Value[3]) == 'e')
    return qRgba(0, 0, 0, 0);
  if (Value.empty() || Value[0] != '#' || (Value.size() - 1) % 3 || Value.size() > 13) return std::nullopt;
  const size_t digits = (Value.size() - 1) / 3;
  int rgb[3];
  for (int i = 0; i < 3; ++i) {
    int v = 0;
    for (size_t d = 0; d < digits; ++d) {
      const char c = lower(Value[1 + i * digits + d]);
      const int n = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (n < 0) return std::nullopt;
      v = v * 16 + n;
    }
    rgb[i] = digits == 1 ? v * 17 : v >> (4 * (digits - 2));
  }
  return qRgb(rgb[0], rgb[1], rgb[2]);
}

// Qt's XPM reader handles every XPM (named X11 colours, grey and mono keys) but splits
// and hashes each colour entry and looks each pixel up in a map: the window's pictures
// took about 3 % of its start-up there. The pictures compiled into the program use one or two
// characters a pixel and "c" colours by value; those are read here, with the image
// Qt gives (a palette image, the colours in their order). Anything else is Qt's.
QImage readPlainXpm(const char* const* Xpm) {
  int w = 0, h = 0, colours = 0, cpp = 0;
  if (std::sscanf(Xpm[0], "%d %d %d %d", &w, &h, &colours, &cpp) != 4) return {};
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096 || colours <= 0 || colours > 256 || cpp < 1 || cpp > 2) return {};
  std::vector<int> entry(cpp == 1 ? 256 : 65536, -1);
  auto keyAt = [cpp](const char* p) { return cpp == 1 ? uchar(p[0]) : uchar(p[0]) << 8 | uchar(p[1]); };
  QList<QRgb> table(colours);
  for (int i = 0; i < colours; ++i) {
    if (!Xpm[1 + i]) return {};
    const std::string_view line(Xpm[1 + i]);
    if (line.size() < size_t(cpp) + 1 || (cpp == 2 && !line[1])) return {};
    // Exactly one key, "c", and its value.
    std::string_view rest = line.substr(size_t(cpp));
    std::vector<std::string_view> tokens;
    while (!rest.empty()) {
      const size_t start = rest.find_first_not_of(" \t");
      if (start == std::string_view::npos) break;
      rest.remove_prefix(start);
      const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
      tokens.push_back(rest.substr(0, end));
      rest.remove_prefix(end);
    }
    if (tokens.size() != 2 || tokens[0] != "c") return {};
    const std::optional<QRgb> colour = xpmColour(tokens[1]);
    int& slot = entry[size_t(keyAt(line.data()))];
    if (!colour || slot >= 0) return {};
    slot = i;
    table[i] = *colour;
  }
  QImage image(w, h, QImage::Format_Indexed8);
  for (int y = 0; y < h; ++y) {
    const char* row = Xpm[1 + colours + y];
    if (!row || std::strlen(row) < size_t(w) * size_t(cpp)) return {};
    uchar* out = image.scanLine(y);
    for (int x = 0; x < w; ++x, row += cpp) {
      const int i = entry[size_t(keyAt(row))];
      if (i < 0) return {};
      out[x] = uchar(i);
    }
  }
  image.setColorTable(table);
  return image;
}

int PaletteLimit(TPixelFormat Format) {
  switch (Format) {
    case pf1bit: return 2;
    case pf4bit: return 16;
    case pf8bit: return 256;
    default: return 0;
  }
}

}  // namespace

TBitmap::TBitmap(QImage Image) : m_image(std::move(Image)), m_format(NativeFormat(m_image)) {
  if (m_image.format() == QImage::Format_Mono || m_image.format() == QImage::Format_MonoLSB)
    m_image = m_image.convertToFormat(QImage::Format_Indexed8);
}

TBitmap TBitmap::FromXpm(const char* const* Xpm) {
  if (!Xpm || !Xpm[0]) return {};
  QImage image = readPlainXpm(Xpm);
  return TBitmap(image.isNull() ? QImage(Xpm) : std::move(image));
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
  if (std::sscanf(strings[0].constData(), "%d %d %d %d", &w, &h, &colours, &cpp) != 4 || h < 0 || colours < 0 ||
      qint64(strings.size()) < 1 + qint64(colours) + h)
    return {};
  std::vector<const char*> lines;
  for (const QByteArray& line : strings) lines.push_back(line.constData());
  lines.push_back(nullptr);
  return FromXpm(lines.data());
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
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
  switch (m_format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf24bit: return 24;
    case pf32bit: return 32;
  }
  return 24;
}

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
  if (m_image.format() != QImage::Format_Indexed8) return palette;
  for (QRgb c : m_image.colorTable())
    if (qAlpha(c) == 255) palette.push_back(QColor::fromRgb(c));
  return palette;
}

void TBitmap::Assign(const TBitmap* Source) {
  if (Source) {
    m_image = Source->m_image;
    m_format = Source->m_format;
  } else {
    m_image = QImage();
    m_format = pf24bit;
  }
}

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
  if (!m_pictures.empty() || Width <= 0 || Height <= 0) return;
  m_width = Width;
  m_height = Height;
}

void TImageList::Add(const QImage& Picture) {
  QImage cell(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
  cell.fill(Qt::transparent);
  const QImage source = Picture.convertToFormat(QImage::Format_ARGB32);
  // A pixel either paints fully or not at all: the mask has one bit.
  for (int y = 0; y < std::min(m_height, source.height()); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(cell.scanLine(y));
    for (int x = 0; x < std::min(m_width, source.width()); ++x)
      to[x] = qAlpha(from[x]) == 255 ? from[x] : 0;
  }
  m_pictures.push_back(cell);
}

QImage TImageList::Picture(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  return m_pictures[size_t(Index)];
}

QImage TImageList::Mask(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  const QImage& picture = m_pictures[size_t(Index)];
  QImage mask(picture.size(), QImage::Format_Mono);
  mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) mask.setPixel(x, y, qAlpha(picture.pixel(x, y)) ? 1 : 0);
  return mask;
}

void TImageList::Draw(QPainter& Painter, int X, int Y, int Index) const {
  if (Index < 0 || Index >= Count()) return;
  Painter.drawImage(X, Y, m_pictures[size_t(Index)]);
}

TIcon IconFromBitmaps(std::initializer_list<TBitmap> Images) {
  TIcon icon;
  for (const TBitmap& image : Images)
    if (!image.Empty()) icon.addPixmap(QPixmap::fromImage(image.Image()));
  return icon;
}
