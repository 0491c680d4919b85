// The built-in pictures as the window loads them: the three image lists, the two
// background pictures and the two icons, checked pixel by pixel where a fault would
// show, and laid out on a contact sheet for a person to judge.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/graphics.h"
#include "ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <map>
#include <set>

#include "resources/pictures/window_icon_16.xpm"
#include "resources/pictures/window_icon_32.xpm"

namespace {

using Rgb = std::tuple<int, int, int>;
Rgb rgb(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

// The image lists' colour set: dark shades at 127.
const std::map<Rgb, int> kGreyOf = {
    {{0, 0, 0}, 0},         {{0, 0, 127}, 31},     {{127, 0, 0}, 63},     {{0, 0, 255}, 64},
    {{0, 127, 0}, 111},     {{0, 127, 127}, 111},  {{127, 127, 0}, 112},  {{127, 127, 127}, 127},
    {{255, 0, 0}, 127},     {{0, 255, 255}, 224},  {{255, 255, 0}, 240},  {{255, 255, 255}, 255}};
// The standard 16-colour palette in its usual order: dark shades at 128, silver at 192.
const QList<QRgb> kStandard16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
constexpr int kHighlightLevel = 143;
const std::set<int> kHighlighted = {5, 7, 8, 9, 10};

// The opaque colours of every picture of a list, and whether each pixel is either
// fully opaque or fully transparent and stored black.
std::set<Rgb> coloursOf(TImageList* images, QString* fault) {
  std::set<Rgb> colours;
  for (int i = 0; i < images->Count(); ++i) {
    const QImage picture = images->Picture(i).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb c = picture.pixel(x, y);
        if (qAlpha(c) == 255)
          colours.insert(rgb(c));
        else if (qAlpha(c) != 0 || (c & 0xffffff) != 0)
          *fault = QStringLiteral("picture %1 pixel %2,%3 is %4").arg(i).arg(x).arg(y).arg(c, 8, 16);
      }
  }
  return colours;
}

// The share of white pixels, in per cent, in a part of a picture.
double whiteIn(const TBitmap* bitmap, QRect r) {
  double n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += bitmap->Pixel(x, y) == QColor(Qt::white);
  return 100 * n / (r.width() * r.height());
}

std::map<QRgb, double> shares(const QImage& image) {
  std::map<QRgb, double> share;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) share[image.pixel(x, y) | 0xff000000] += 1;
  for (auto& [c, n] : share) n = 100.0 * n / (image.width() * image.height());
  return share;
}

TImageList* list(const char* name) { return Form1->findChild<TImageList*>(name); }

// Every picture of the three lists at 1x and 8x on a light and a dark ground, then the
// backgrounds and the icons, each labelled.
QImage contactSheet() {
  constexpr int Cell = 8 * 16 + 14;
  const QColor grounds[] = {QColor(236, 233, 216), QColor(40, 40, 48)};
  QImage sheet(11 * Cell + 16, 3 * (60 + 2 * Cell) + 380, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(Qt::black);
  // One picture on both grounds at the given scale, top left at (x, y); returns its width.
  auto both = [&](int x, int y, const QImage& image, int scale, bool across) {
    const QSize size = image.size() * scale;
    for (int g = 0; g < 2; ++g) {
      const QPoint at = across ? QPoint(x + g * (size.width() + 12), y) : QPoint(x, y + g * (size.height() + 12));
      p.fillRect(QRect(at, size).adjusted(-4, -4, 4, 4), grounds[g]);
      p.drawImage(QRect(at, size), image);
    }
    return across ? 2 * size.width() + 12 : size.width();
  };
  int y = 4;
  for (const char* name : {"ImageList1", "ImageList2", "ImageListCB1"}) {
    TImageList* images = list(name);
    for (int i = 0; i < images->Count(); ++i) {
      const int x = 8 + i * Cell;
      p.drawText(x, y + 12, QStringLiteral("%1 [%2]").arg(QString::fromLatin1(name)).arg(i));
      // At 1x through the list's own drawing, as a bar draws it.
      for (int g = 0; g < 2; ++g) {
        p.fillRect(QRect(x + g * 26, y + 20, 24, 24), grounds[g]);
        images->Draw(p, x + g * 26 + 4, y + 24, i);
      }
      both(x + 4, y + 54, images->Picture(i), 8, false);
    }
    y += 60 + 2 * Cell;
  }
  int x = 8;
  for (TImage* holder : {Form1->Image1, Form1->Image2}) {
    const QImage image = holder->Picture()->Bitmap()->Image();
    p.drawText(x, y + 12, QStringLiteral("%1 (%2), 1x and 2x").arg(holder == Form1->Image1 ? "Bitmap1" : "Bitmap2",
                                                                   holder->objectName()));
    p.drawImage(x, y + 20, image);
    p.drawImage(QRect(x, y + 88, 256, 120), image);
    x += 270;
  }
  const struct {
    const char* label;
    QIcon icon;
  } icons[] = {{"window icon (Form1)", Form1->windowIcon()}, {"MAINICON (application)", QApplication::windowIcon()}};
  for (const auto& icon : icons) {
    p.drawText(x, y + 12, QString::fromLatin1(icon.label));
    int ix = x + 4;
    for (QSize size : icon.icon.availableSizes()) {
      const QImage image = icon.icon.pixmap(size).toImage();
      p.drawText(ix, y + 30, QStringLiteral("%1 x %1").arg(size.width()));
      both(ix, y + 42, image, 1, true);
      both(ix, y + 90, image, 128 / size.width(), false);
      ix += 150;
    }
    x += 320;
  }
  return sheet;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { ui::OpenForm(); }
  void cleanup() { ui::CloseForm(); }

  void listsHoldTheirPicturesInTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("colours");
    QTest::newRow("grey") << "ImageList1" << 11 << 11;
    QTest::newRow("colour") << "ImageList2" << 11 << 12;
    QTest::newRow("bands") << "ImageListCB1" << 3 << 6;
  }
  void listsHoldTheirPicturesInTheirColours() {
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(int, colours);
    TImageList* images = list(name.toLatin1().constData());
    QVERIFY(images);
    QCOMPARE(images->Count(), count);
    QCOMPARE(QSize(images->Width(), images->Height()), QSize(16, 16));
    for (int i = 0; i < count; ++i) QCOMPARE(images->Picture(i).size(), QSize(16, 16));
    QVERIFY(images->Picture(count).isNull());
    QString fault;
    const std::set<Rgb> used = coloursOf(images, &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(int(used.size()), colours);
    for (const Rgb& c : used) {
      const auto [r, g, b] = c;
      if (name == "ImageList1")
        QVERIFY2(r == g && g == b, qPrintable(QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b)));
      else
        QVERIFY2(kGreyOf.count(c), qPrintable(QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b)));
    }
    if (name == "ImageListCB1") {
      const std::set<Rgb> bands = {{0, 0, 0}, {255, 255, 255}, {127, 127, 127},
                                   {255, 255, 0}, {0, 255, 255}, {0, 127, 127}};
      QVERIFY(used == bands);
    }
  }

  // Each grey picture is its colour picture through the grey table, pixel by pixel; the
  // highlights that the colour pictures leave open are painted level 143 in five of them.
  void greyListIsTheColourListThroughTheGreyTable() {
    TImageList* grey = list("ImageList1");
    TImageList* colour = list("ImageList2");
    for (int i = 0; i < colour->Count(); ++i) {
      const QImage c = colour->Picture(i).convertToFormat(QImage::Format_ARGB32);
      const QImage g = grey->Picture(i).convertToFormat(QImage::Format_ARGB32);
      int highlights = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const QRgb cp = c.pixel(x, y), gp = g.pixel(x, y);
          const QString where = QStringLiteral("picture %1 at %2,%3").arg(i).arg(x).arg(y);
          if (qAlpha(cp)) {
            QVERIFY2(qAlpha(gp), qPrintable(where));
            const int level = kGreyOf.at(rgb(cp));
            QVERIFY2(rgb(gp) == Rgb(level, level, level), qPrintable(where));
          } else if (qAlpha(gp)) {
            QVERIFY2(rgb(gp) == Rgb(kHighlightLevel, kHighlightLevel, kHighlightLevel), qPrintable(where));
            ++highlights;
          }
          if (qAlpha(gp) && qRed(gp) == kHighlightLevel) QVERIFY2(!qAlpha(cp), qPrintable(where));
        }
      if (kHighlighted.count(i)) {
        QVERIFY2(highlights >= 4 && highlights <= 27, qPrintable(QString::number(highlights)));
        QVERIFY(grey->Mask(i) != colour->Mask(i));
      } else {
        QCOMPARE(highlights, 0);
        QCOMPARE(grey->Mask(i), colour->Mask(i));
      }
    }
  }

  void bitmap1IsSilverInTheStandardPalette() {
    const TBitmap* bitmap = Form1->Image1->Picture()->Bitmap();
    QCOMPARE(QSize(bitmap->Width(), bitmap->Height()), QSize(128, 60));
    QCOMPARE(bitmap->BitsPerPixel(), 4);
    QCOMPARE(bitmap->Image().colorTable(), kStandard16);
    QVERIFY(!bitmap->HasMask());
    auto share = shares(bitmap->Image());
    QCOMPARE(int(share.size()), 4);
    QVERIFY2(qAbs(share[qRgb(192, 192, 192)] - 88) < 2, qPrintable(QString::number(share[qRgb(192, 192, 192)])));
    QVERIFY2(qAbs(share[qRgb(255, 255, 255)] - 9) < 1.5, qPrintable(QString::number(share[qRgb(255, 255, 255)])));
    QVERIFY2(qAbs(share[qRgb(128, 128, 128)] - 3.5) < 1, qPrintable(QString::number(share[qRgb(128, 128, 128)])));
    QCOMPARE(share[qRgb(0, 0, 0)] * 128 * 60 / 100, 1.0);
    QCOMPARE(bitmap->Pixel(64, 59), QColor(0, 0, 0));
    // The white lies in the top left corner and along the band up to the top right.
    QVERIFY(whiteIn(bitmap, {0, 0, 10, 8}) > 30);
    QVERIFY(whiteIn(bitmap, {92, 26, 10, 8}) > 30);
    QVERIFY(whiteIn(bitmap, {117, 0, 10, 6}) > 20);
    QVERIFY(whiteIn(bitmap, {20, 30, 30, 28}) < 2);
  }

  void bitmap2IsPaleGreenInTrueColour() {
    const TBitmap* bitmap = Form1->Image2->Picture()->Bitmap();
    QCOMPARE(QSize(bitmap->Width(), bitmap->Height()), QSize(128, 60));
    QCOMPARE(bitmap->BitsPerPixel(), 24);
    QCOMPARE(bitmap->Image().depth(), 24);
    QVERIFY(bitmap->Palette().empty());
    auto share = shares(bitmap->Image());
    QCOMPARE(int(share.size()), 3);
    QVERIFY2(qAbs(share[qRgb(175, 207, 176)] - 90) < 2, qPrintable(QString::number(share[qRgb(175, 207, 176)])));
    QVERIFY2(qAbs(share[qRgb(255, 255, 255)] - 6.5) < 1.5, qPrintable(QString::number(share[qRgb(255, 255, 255)])));
    QVERIFY2(qAbs(share[qRgb(95, 159, 111)] - 3.6) < 1, qPrintable(QString::number(share[qRgb(95, 159, 111)])));
    // The white lies in the top left and bottom right corners only.
    QVERIFY(whiteIn(bitmap, {0, 0, 10, 8}) > 30);
    QVERIFY(whiteIn(bitmap, {118, 52, 10, 8}) > 30);
    QVERIFY(whiteIn(bitmap, {40, 10, 48, 40}) < 1);
    QVERIFY(whiteIn(bitmap, {118, 0, 10, 8}) < 1);
    // Its own drawing: its flecks are not where Bitmap1's are.
    const TBitmap* first = Form1->Image1->Picture()->Bitmap();
    int same = 0, flecks = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 128; ++x)
        if (bitmap->Pixel(x, y) == QColor(95, 159, 111)) {
          ++flecks;
          same += first->Pixel(x, y) == QColor(128, 128, 128);
        }
    QVERIFY2(same * 4 < flecks, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(flecks)));
  }

  void holdersLieUnseenBehindThePageArea() {
    const struct {
      TImage* image;
      QRect bounds;
    } holders[] = {{Form1->Image1, {8, 256, 105, 105}}, {Form1->Image2, {120, 256, 105, 105}}};
    const QObjectList& children = Form1->children();
    for (const auto& h : holders) {
      QVERIFY(h.image);
      QCOMPARE(h.image->parentWidget(), static_cast<QWidget*>(Form1));
      QCOMPARE(QRect(h.image->Left(), h.image->Top(), h.image->Width(), h.image->Height()), h.bounds);
      QVERIFY(children.indexOf(h.image) < children.indexOf(Form1->Panel1));
      // Panel1 covers the holder wherever the holder lies inside the window.
      const QRect seen = h.bounds & Form1->rect();
      QVERIFY(Form1->Panel1->geometry().contains(seen));
    }
  }

  void choosingTheOtherBackgroundAndBackGivesTheFirstAgain() {
    const TBitmap* first = Form1->Image1->Picture()->Bitmap();
    TBitmap background;
    background.Assign(first);
    const TBitmap original = background;
    background.Assign(Form1->Image2->Picture()->Bitmap());
    QVERIFY(!(background == original));
    background.Assign(first);
    QVERIFY(background == original);
    QCOMPARE(background.BitsPerPixel(), 4);
    background.Assign(nullptr);
    QVERIFY(background.Empty());
    QCOMPARE(Form1->Image1->Picture()->Bitmap()->Width(), 128);
  }

  void windowIconHasTwoMaskedPaletteImages() {
    const QIcon icon = Form1->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const TBitmap sources[] = {TBitmap::FromXpm(window_icon_16_xpm), TBitmap::FromXpm(window_icon_32_xpm)};
    for (const TBitmap& source : sources) {
      QCOMPARE(source.BitsPerPixel(), 8);
      QVERIFY(source.HasMask());
      const QImage shown = icon.pixmap(source.Width()).toImage().convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(shown.size(), QSize(source.Width(), source.Height()));
      QCOMPARE(shown, source.Image().convertToFormat(QImage::Format_ARGB32));
      // Opaque or transparent only, with the deep orange at the fan's far end and
      // nothing at the lower left, outside fan and nozzle.
      bool orange = false;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          QVERIFY(qAlpha(shown.pixel(x, y)) == 0 || qAlpha(shown.pixel(x, y)) == 255);
          orange |= rgb(shown.pixel(x, y)) == Rgb(255, 176, 0);
        }
      QVERIFY(orange);
      QCOMPARE(qAlpha(shown.pixel(0, shown.height() - 1)), 0);
    }
    QVERIFY(sources[0].Palette() != sources[1].Palette());
  }

  void programIconIsTheBowlInSixteenColours() {
    const QImage resource(QStringLiteral(":/MAINICON"));
    QVERIFY(!resource.isNull());
    const TBitmap bitmap(resource);
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), QSize(16, 16));
    QCOMPARE(bitmap.BitsPerPixel(), 4);
    QVERIFY(bitmap.HasMask());
    QList<QRgb> palette;
    for (const QColor& c : bitmap.Palette()) palette << c.rgb();
    QCOMPARE(palette, kStandard16);
    // The application shows it; it is not the window's own icon.
    const QImage shown = QApplication::windowIcon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, resource.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(shown != Form1->windowIcon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
    // Transparent outside the bowl, but for the tick that runs out to the top right.
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(0, 15)), 0);
    QCOMPARE(qAlpha(shown.pixel(15, 15)), 0);
    QCOMPARE(qAlpha(shown.pixel(15, 0)), 255);
  }

  // The Windows build gives the program file an icon of 4 bits per pixel with the
  // program icon's palette and mask.
  void programIconFileKeepsItsFormat() {
    const QImage program = QImage(QStringLiteral(":/MAINICON")).convertToFormat(QImage::Format_ARGB32);
    QFile file(QStringLiteral(BARDEMO_RESOURCES_DIR "/icons/mainicon.ico"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.readAll();
    auto u16 = [&](int at) { return int(uchar(data[at])) | int(uchar(data[at + 1])) << 8; };
    QCOMPARE(u16(2), 1);  // an icon
    QCOMPARE(u16(4), 1);  // of one image
    QCOMPARE(int(uchar(data[6])), 16);
    QCOMPARE(int(uchar(data[7])), 16);
    QCOMPARE(u16(12), 4);                  // bits per pixel in the directory
    QCOMPARE(u16(22 + 14), 4);             // and in the bitmap header
    QCOMPARE(u16(22 + 8), 32);             // colour rows and mask rows
    const QImage read = QImage::fromData(data, "ICO").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(read, program);
  }

  // The desktop entry's icon is the picture the window shows in its title bar, so the
  // launcher and the running window look alike. Launchers that ask for 48 px get a
  // drawing at that size: its one-pixel borders would be blocks in a blown-up copy.
  void desktopIconsAreTheWindowIconAtEachSize() {
    const QIcon window = Form1->windowIcon();
    for (int size : {16, 32}) {
      const QImage file(QStringLiteral(BARDEMO_RESOURCES_DIR "/icons/bardemo_%1.png").arg(size));
      QCOMPARE(file.convertToFormat(QImage::Format_ARGB32),
               window.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    const QImage large = QImage(QStringLiteral(BARDEMO_RESOURCES_DIR "/icons/bardemo_48.png"))
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(large.size(), QSize(48, 48));
    // The same motif: transparent and opaque where the 32 px image is, but for the
    // pixels along the outlines.
    const QImage medium = window.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    int agree = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        agree += (qAlpha(medium.pixel(x, y)) == 0) == (qAlpha(large.pixel(x * 3 / 2 + 1, y * 3 / 2 + 1)) == 0);
    QVERIFY2(agree > 32 * 32 * 9 / 10, qPrintable(QString::number(agree)));
    // The fan's violet border and the nozzle's black outline, one pixel wide.
    for (const Rgb& border : {Rgb(80, 0, 112), Rgb(0, 0, 0)}) {
      int pixels = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          const auto is = [&](int dx, int dy) {
            return qAlpha(large.pixel(x + dx, y + dy)) == 255 && rgb(large.pixel(x + dx, y + dy)) == border;
          };
          if (!is(0, 0)) continue;
          ++pixels;
          if (x < 47 && y < 47)
            QVERIFY2(!(is(1, 0) && is(0, 1) && is(1, 1)), qPrintable(QStringLiteral("block at %1,%2").arg(x).arg(y)));
        }
      QVERIFY(pixels > 20);
    }
  }

  void contactSheetIsWritten() {
    const QString dir = qEnvironmentVariable("BARDEMO_SCREENSHOTS", QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/pictures.png");
    QVERIFY(contactSheet().save(file));
  }
};

BARDEMO_TEST_MAIN(PicturesTest)
#include "pictures.moc"
