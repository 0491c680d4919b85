// Bitmaps keep their colour format, image lists paint only the opaque pixels of a
// picture, and picture controls show their picture.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QPainter>

namespace {

// Two opaque colours and a transparent one in a 3 x 2 picture.
const char* const kSmall[] = {
    "3 2 3 1",
    ". c None",
    "r c #FF0000",
    "b c #0000FF",
    "rb.",
    ".br",
};

// Seventeen colours: one more than a 16-colour palette holds.
const char* const kSeventeen[] = {
    "17 1 17 1",
    "a c #000000", "b c #100000", "c c #200000", "d c #300000", "e c #400000", "f c #500000",
    "g c #600000", "h c #700000", "i c #800000", "j c #900000", "k c #A00000", "l c #B00000",
    "m c #C00000", "n c #D00000", "o c #E00000", "p c #F00000", "q c #FF0000",
    "abcdefghijklmnopq",
};

// A reader must give up on this string as a header, because the array has neither a second line
// nor a null at its end.
const char* const kBroken[] = {"not a picture"};

// Paints one picture on a canvas of the list's own cell size. A pixel that still has the ground
// colour afterwards was left unpainted, so callers pick a ground that differs from the picture's
// colours.
QImage drawn(const TImageList& list, int index, QColor ground, int x = 0, int y = 0) {
  QImage target(list.Width(), list.Height(), QImage::Format_RGB32);
  target.fill(ground);
  QPainter p(&target);
  list.Draw(p, x, y, index);
  return target;
}

}  // namespace

class GraphicsTest : public QObject {
  Q_OBJECT
 private slots:
  void xpmKeepsItsPaletteAndMask() {
    const TBitmap small = TBitmap::FromXpm(kSmall);
    QCOMPARE(QSize(small.Width(), small.Height()), QSize(3, 2));
    // The transparent colour goes to the mask and takes no palette entry, so two colours remain
    // and one bit a pixel is enough.
    QCOMPARE(small.BitsPerPixel(), 1);
    QCOMPARE(small.Palette(), (std::vector<TColor>{QColor(255, 0, 0), QColor(0, 0, 255)}));
    QVERIFY(small.HasMask());
    QCOMPARE(small.Pixel(1, 0), QColor(0, 0, 255));
    QCOMPARE(small.Pixel(2, 0).alpha(), 0);

    // Seventeen colours need more than four bits, so the next depth is eight. The palette keeps
    // its 17 entries and is not padded to 256.
    const TBitmap many = TBitmap::FromXpm(kSeventeen);
    QCOMPARE(many.BitsPerPixel(), 8);
    QCOMPARE(int(many.Palette().size()), 17);
    QVERIFY(!many.HasMask());

    QVERIFY(TBitmap::FromXpm(kBroken).Empty());
    QVERIFY(TBitmap::FromXpm(nullptr).Empty());
  }

  // Every XPM, the program's own and any other kind, read now or when first needed, is
  // the picture Qt's reader makes, palette order included.
  void xpmReadsAsQtReadsIt_data() {
    QTest::addColumn<QList<QByteArray>>("xpm");
    const QDir pictures(QStringLiteral(BARDEMO_RESOURCES_DIR "/pictures"));
    for (const QString& name : pictures.entryList({"*.xpm"})) {
      QFile file(pictures.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QList<QByteArray> lines;
      // Each line of the array as it appears between quotes.
      for (const QByteArray& line : file.readAll().split('\n'))
        if (const qsizetype a = line.indexOf('"'), b = line.lastIndexOf('"'); a >= 0 && b > a)
          lines << line.mid(a + 1, b - a - 1);
      QTest::newRow(qPrintable(name)) << lines;
    }
    QTest::newRow("short and long hex") << QList<QByteArray>{"2 1 2 1", "a c #F0A", "b c #FFFF80800000", "ab"};
    QTest::newRow("two characters a pixel")
        << QList<QByteArray>{"2 2 3 2", "aa c #102030", "ab c NONE", "ba c #ffffff", "aaab", "baaa"};
    QTest::newRow("named colour") << QList<QByteArray>{"2 1 2 1", "a c red", "b c #000000", "ab"};
    QTest::newRow("mono and colour keys") << QList<QByteArray>{"2 1 2 1", "a m white c #123456", "b c None", "ab"};
    QTest::newRow("key used twice") << QList<QByteArray>{"2 1 2 1", "a c #FF0000", "a c #00FF00", "aa"};
    QTest::newRow("three hundred colours") << [] {
      QList<QByteArray> xpm{"300 1 300 2"};
      QByteArray row;
      for (int i = 0; i < 300; ++i) {
        const QByteArray key{char('A' + i / 26), char('a' + i % 26)};
        xpm << key + " c #" + QByteArray::number(0x100000 + i, 16);
        row += key;
      }
      return xpm << row;
    }();
  }
  void xpmReadsAsQtReadsIt() {
    QFETCH(QList<QByteArray>, xpm);
    std::vector<const char*> lines;
    for (const QByteArray& line : xpm) lines.push_back(line.constData());
    lines.push_back(nullptr);
    const QImage qt(lines.data());
    QVERIFY(!qt.isNull());
    for (const TBitmap& ours : {TBitmap::FromXpm(lines.data()), TBitmap::FromStaticXpm(lines.data())}) {
      QCOMPARE(ours.Image().format(), qt.format());
      QCOMPARE(ours.Image().colorTable(), qt.colorTable());
      QCOMPARE(ours.Image(), qt);
    }
  }

  // An XPM file, a resource say, reads like the array the compiler would make of it.
  void xpmFileReadsLikeItsArray() {
    QTemporaryFile file;
    QVERIFY(file.open());
    // The quoted word in the comment must not count as a picture line, and two strings share one
    // line of the file, so neither quotes alone nor line ends can guide the reader.
    file.write("/* XPM */\n/* a \"quoted\" comment */\nstatic const char* const p[] = {\n\"3 2 3 1\",\n"
               "\". c None\", \"r c #FF0000\",\n\"b c #0000FF\",\n\"rb.\",\n\".br\"};\n");
    // Closing flushes the text to disk, where FromXpmFile reads it by name; the temporary file
    // itself stays until the object goes.
    file.close();
    QCOMPARE(TBitmap::FromXpmFile(file.fileName()).Image(), TBitmap::FromXpm(kSmall).Image());
    QVERIFY(TBitmap::FromXpmFile(file.fileName() + ".missing").Empty());
    // A header that promises more lines than the file holds gives nothing.
    QVERIFY(file.open());
    // Drops the first picture, whose longer text would otherwise remain behind the new one.
    file.resize(0);
    // Three colours and nine rows call for twelve strings after the header, but four follow.
    file.write("\"3 9 3 1\", \". c None\", \"r c #FF0000\", \"b c red\", \"rb.\"");
    file.close();
    QVERIFY(TBitmap::FromXpmFile(file.fileName()).Empty());
  }

  // A picture read when first needed takes the format asked for before then, as one
  // read at once does; a copy made before it is read reads the same picture.
  void pixelFormatChangesKeepThePicture_data() {
    QTest::addColumn<bool>("later");
    QTest::newRow("read at once") << false;
    QTest::newRow("read when needed") << true;
  }
  void pixelFormatChangesKeepThePicture() {
    QFETCH(bool, later);
    const QImage before = QImage(kSeventeen).convertToFormat(QImage::Format_RGB32);
    TBitmap bitmap = later ? TBitmap::FromStaticXpm(kSeventeen) : TBitmap::FromXpm(kSeventeen);
    bitmap.SetPixelFormat(pf24bit);
    const TBitmap copy = bitmap;
    QCOMPARE(bitmap.BitsPerPixel(), 24);
    QCOMPARE(bitmap.Image().depth(), 24);
    QVERIFY(bitmap.Palette().empty());
    QCOMPARE(bitmap.Image().convertToFormat(QImage::Format_RGB32), before);
    QVERIFY(copy == bitmap);
    // Back to a palette that holds every colour: nothing is lost.
    bitmap.SetBitsPerPixel(8);
    QCOMPARE(bitmap.PixelFormat(), pf8bit);
    QCOMPARE(bitmap.Image().convertToFormat(QImage::Format_RGB32), before);
    // Sixteen entries cannot hold seventeen colours: reduced, but still a picture.
    bitmap.SetPixelFormat(pf4bit);
    QCOMPARE(bitmap.BitsPerPixel(), 4);
    QVERIFY(bitmap.Palette().size() <= 16);
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), QSize(17, 1));
  }

  void assignCopiesOrEmpties() {
    TBitmap copy;
    const TBitmap source = TBitmap::FromXpm(kSmall);
    copy.Assign(&source);
    QVERIFY(copy == source);
    QCOMPARE(copy.BitsPerPixel(), 1);
    copy.Assign(nullptr);
    QVERIFY(copy.Empty());
    // An emptied bitmap is not equal to the one it was copied from, and emptying it leaves the
    // source alone.
    QVERIFY(!(copy == source));
  }

  void listDrawsOnlyOpaquePixels() {
    TImageList list;
    // Set before the first Add and equal to the picture's size, so nothing is cut or padded here.
    list.SetSize(3, 2);
    list.Add(TBitmap::FromXpm(kSmall));
    QCOMPARE(list.Count(), 1);
    const QImage onWhite = drawn(list, 0, Qt::white);
    QCOMPARE(onWhite.pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(onWhite.pixelColor(2, 0), QColor(Qt::white));
    // The second row starts with the transparent colour, so the green ground shows through there.
    QCOMPARE(drawn(list, 0, Qt::green).pixelColor(0, 1), QColor(Qt::green));
    const QImage mask = list.Mask(0);
    QCOMPARE(mask.depth(), 1);
    // In the mask 1 stands for a pixel that paints and 0 for one that does not.
    QCOMPARE(mask.pixelIndex(0, 0), 1);
    QCOMPARE(mask.pixelIndex(2, 0), 0);
    // Masked-out pixels are stored black, never shown.
    QCOMPARE(list.Picture(0).pixel(2, 0), 0u);
  }

  void listTakesOnlyWholePixelsAndItsOwnSize() {
    TImageList list;
    QImage odd(20, 10, QImage::Format_ARGB32);
    odd.fill(QColor(0, 0, 255));
    odd.setPixelColor(1, 1, QColor(255, 0, 0, 128));  // half transparent: does not paint
    list.Add(odd);
    // A 20 x 10 picture in a 16 x 16 cell loses its last four columns and gets six unpainted rows
    // below. Pixel (15, 9) is thus the last one kept in both directions.
    QCOMPARE(list.Picture(0).size(), QSize(16, 16));
    const QImage shown = drawn(list, 0, Qt::white);
    QCOMPARE(shown.pixelColor(15, 9), QColor(0, 0, 255));
    // Half-transparent red is left out altogether, not blended to pink.
    QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::white));
    QCOMPARE(shown.pixelColor(5, 12), QColor(Qt::white));  // padding below the short picture
    // Once the list holds a picture, asking for another size leaves the cell as it was.
    list.SetSize(32, 32);
    QCOMPARE(list.Width(), 16);
  }

  void indexOutsideTheListDrawsNothing_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("past the end") << 1;
  }
  void indexOutsideTheListDrawsNothing() {
    QFETCH(int, index);
    TImageList list;
    // With one picture in the list, 1 is the first index past the end.
    list.Add(TBitmap::FromXpm(kSmall));
    QImage ground(16, 16, QImage::Format_RGB32);
    ground.fill(Qt::white);
    QCOMPARE(drawn(list, index, Qt::white), ground);
    QVERIFY(list.Picture(index).isNull());
    QVERIFY(list.Mask(index).isNull());
  }

  void imageShowsItsPicture() {
    TForm form;
    form.SetClientSize(40, 40);
    auto* image = Create<TImage>(&form, "Image", {.Left = 4, .Top = 4, .Width = 10, .Height = 10});
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QImage before = image->grab().toImage();
    image->Picture()->SetBitmap(TBitmap::FromXpm(kSmall));
    // Tries again for a while, so a control that takes up its new picture on a later event passes
    // too.
    QTRY_VERIFY(image->grab().toImage() != before);
    QCOMPARE(image->grab().toImage().pixelColor(0, 0), QColor(255, 0, 0));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(image);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
  }

  void iconHoldsEachSize() {
    QImage big(32, 32, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    big.setPixelColor(31, 31, Qt::red);
    // Three bitmaps give two sizes, 3 x 2 and 32 x 32: the empty one is passed over.
    const TIcon icon = IconFromBitmaps({TBitmap::FromXpm(kSmall), TBitmap(big), TBitmap()});
    QCOMPARE(icon.availableSizes().size(), 2);
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QCOMPARE(icon.pixmap(32).toImage().pixelColor(31, 31), QColor(Qt::red));
  }
};

BARDEMO_TEST_MAIN(GraphicsTest)
#include "graphics.moc"
