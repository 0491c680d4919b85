// Makes the icon files that desktops read from an XPM picture: a PNG, or a Windows icon
// that keeps the palette (4 bits per pixel for up to 16 colours, 8 for up to 256) with
// the 1-bit mask from the XPM's "None".
// Usage: icon_files picture.xpm picture.ico|picture.png

#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

void put16(QByteArray& out, int v) {
  out.append(char(v & 0xff));
  out.append(char((v >> 8) & 0xff));
}
void put32(QByteArray& out, quint32 v) {
  put16(out, int(v & 0xffff));
  put16(out, int(v >> 16));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_files picture.xpm picture.ico|picture.png\n");
    return 2;
  }
  QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
  if (image.isNull() || image.width() > 256 || image.height() > 256) {
    std::fprintf(stderr, "icon_files: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString target = QString::fromLocal8Bit(argv[2]);
  if (target.endsWith(QLatin1String(".png"))) return image.save(target, "PNG") ? 0 : 1;
  image = image.convertToFormat(QImage::Format_Indexed8);
  // The palette holds the opaque colours; transparent pixels take entry 0 and the mask.
  QList<QRgb> palette;
  QList<int> index(image.colorCount(), 0);
  for (int i = 0; i < image.colorCount(); ++i)
    if (qAlpha(image.color(i)) == 255) {
      index[i] = int(palette.size());
      palette.append(image.color(i) | 0xff000000);
    }
  if (palette.size() > 256) return 1;
  const int bpp = palette.size() <= 16 ? 4 : 8;
  const int entries = 1 << bpp;
  const int w = image.width(), h = image.height();
  const int xorStride = ((w * bpp + 31) / 32) * 4;
  const int andStride = ((w + 31) / 32) * 4;

  QByteArray bitmap;
  put32(bitmap, 40);
  put32(bitmap, quint32(w));
  put32(bitmap, quint32(2 * h));  // the colour rows and the mask rows
  put16(bitmap, 1);
  put16(bitmap, bpp);
  put32(bitmap, 0);
  put32(bitmap, quint32((xorStride + andStride) * h));
  put32(bitmap, 0);
  put32(bitmap, 0);
  put32(bitmap, quint32(entries));
  put32(bitmap, 0);
  for (int i = 0; i < entries; ++i) {
    const QRgb c = i < palette.size() ? palette[i] : 0;
    bitmap.append(char(qBlue(c)));
    bitmap.append(char(qGreen(c)));
    bitmap.append(char(qRed(c)));
    bitmap.append(char(0));
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(xorStride, 0);
    for (int x = 0; x < w; ++x) {
      const int p = image.pixelIndex(x, y);
      const int v = qAlpha(image.color(p)) == 255 ? index[p] : 0;
      if (bpp == 8)
        row[x] = char(v);
      else
        row[x / 2] = char(row[x / 2] | (x % 2 ? v : v << 4));
    }
    bitmap.append(row);
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(andStride, 0);
    for (int x = 0; x < w; ++x)
      if (qAlpha(image.color(image.pixelIndex(x, y))) != 255) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    bitmap.append(row);
  }

  QByteArray file;
  put16(file, 0);
  put16(file, 1);  // an icon
  put16(file, 1);  // one image
  file.append(char(w == 256 ? 0 : w));
  file.append(char(h == 256 ? 0 : h));
  file.append(char(bpp == 4 ? 16 : 0));
  file.append(char(0));
  put16(file, 1);
  put16(file, bpp);
  put32(file, quint32(bitmap.size()));
  put32(file, 22);
  file.append(bitmap);

  QFile out(target);
  if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
    std::fprintf(stderr, "icon_files: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
