// The window under every style a Linux user may have, and at twice the scale (the same
// executable runs again with QT_SCALE_FACTOR=2): on every page the picture holders stay
// hidden, no caption or item is cut, no two controls overlap, the tab row stays clear of
// the page switcher and texts read well on their ground. A contact sheet of every page is
// saved to screenshots/styles/.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/graphics.h"
#include "toolkit/look.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/spin_edit.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "toolkit/track_bar.h"
#include "menus.h"
#include "repaint.h"
#include "ui.h"

#include <QMenu>
#include <QScopeGuard>
#include <QStyleHints>
#include <QToolTip>

#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QSizeGrip>
#include <QTabBar>

namespace {

int luma(const QColor& c) { return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000; }

QString scaleSuffix() { return Form1->devicePixelRatio() > 1 ? QStringLiteral("-2x") : QString(); }

void shot(const QString& style, const QString& what) {
  ui::Screenshot(Form1, QStringLiteral("styles/") + style + scaleSuffix() + QLatin1Char('-') + what);
}

QString where(const QWidget* w) {
  const QRect g = w->geometry();
  return QString("%1 (%2,%3 %4x%5)").arg(w->objectName()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The toolkit controls shown on the page, with their enclosing containers.
QList<QWidget*> shownControls(QWidget* page) {
  QList<QWidget*> out;
  for (QWidget* w : page->findChildren<QWidget*>())
    if (dynamic_cast<TControl*>(w) && w->isVisibleTo(page)) out << w;
  return out;
}

// Nothing drawn on the form beneath the pages shows through them.
void checkHoldersHidden() {
  const QImage with = Form1->grab().toImage();
  Form1->Image1->hide();
  Form1->Image2->hide();
  const QImage without = Form1->grab().toImage();
  Form1->Image1->show();
  Form1->Image2->show();
  QVERIFY2(with == without, "a picture holder shows through");
}

// The text a combo box shows fits its edit field, for every item it offers.
void checkCombo(TComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = true;
  option.subControls = QStyle::SC_All;
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
  QVERIFY2(arrow.width() >= 8 && arrow.height() >= 8, qPrintable("no room for the arrow of " + where(combo)));
  for (int i = 0; i < combo->count(); ++i) {
    const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 2;
    QVERIFY2(need <= field.width(), qPrintable(QString("\"%1\" needs %2 px, %3 has %4")
                                                   .arg(combo->itemText(i))
                                                   .arg(need)
                                                   .arg(where(combo))
                                                   .arg(field.width())));
  }
}

// A caption drawn from the left shows whole when the control, made wider, draws nothing
// in the room it gained.
void checkNotCut(QWidget* w) {
  const QSize keep = w->size();
  w->resize(keep.width() + 40, keep.height());
  const QImage wider = w->grab().toImage();
  w->resize(keep);
  const qreal dpr = wider.devicePixelRatio();
  const QImage gained = wider.copy(QRect(QPoint(int(keep.width() * dpr), 0), QSize(int(40 * dpr), wider.height())));
  const QRgb ground = gained.pixel(gained.width() - 1, 0);
  for (int y = 0; y < gained.height(); ++y)
    for (int x = 0; x < gained.width(); ++x)
      if (gained.pixel(x, y) != ground) QFAIL(qPrintable(where(w) + " cuts its caption"));
}

void checkTexts(QWidget* page) {
  for (QWidget* w : shownControls(page)) {
    if (qobject_cast<TLabel*>(w) || qobject_cast<TCheckBox*>(w)) checkNotCut(w);
    if (auto* button = qobject_cast<TButton*>(w)) {
      // The caption with a margin either side.
      const int need = w->fontMetrics().horizontalAdvance(button->text()) + 8;
      QVERIFY2(need <= w->width(), qPrintable(QString("%1 needs %2 px").arg(where(w)).arg(need)));
    }
    if (qobject_cast<TLabel*>(w) || qobject_cast<TCheckBox*>(w) || qobject_cast<TButton*>(w))
      QVERIFY2(w->fontMetrics().height() <= w->height(), qPrintable(where(w) + " cuts its text's height"));
    if (auto* combo = qobject_cast<TComboBox*>(w)) checkCombo(combo);
    if (auto* spin = qobject_cast<TSpinEdit*>(w)) {
      // The number shows whole in the editor's field, inside the field's own margins.
      const QLineEdit* edit = spin->findChild<QLineEdit*>();
      const QMargins m = edit->textMargins();
      const int need = edit->fontMetrics().horizontalAdvance(edit->text()) + m.left() + m.right() + 5;
      QVERIFY2(need <= edit->width(), qPrintable(QString("%1 shows %2 in %3 px").arg(where(spin), edit->text()).arg(edit->width())));
    }
    if (auto* list = qobject_cast<TCheckListBox*>(w)) {
      // Every entry is seen whole, without scrolling.
      for (int i = 0; i < list->count(); ++i) {
        const QRect r = list->visualItemRect(list->item(i));
        QVERIFY2(list->viewport()->rect().contains(r),
                 qPrintable(QString("entry %1 of %2 is hidden").arg(i).arg(where(list))));
      }
    }
  }
}

// Two controls of one container never overlap, and each lies inside its container.
void checkNoOverlaps(QWidget* page) {
  const QList<QWidget*> controls = shownControls(page);
  for (QWidget* a : controls) {
    if (a->parentWidget() != page && !qobject_cast<TGroupBox*>(a->parentWidget())) continue;
    QVERIFY2(a->parentWidget()->rect().contains(a->geometry()), qPrintable(where(a) + " leaves its container"));
    for (QWidget* b : controls)
      if (a < b && a->parentWidget() == b->parentWidget())
        QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(where(a) + " overlaps " + where(b)));
    // A label's caption keeps clear of the control beside it.
    if (auto* label = qobject_cast<TLabel*>(a))
      for (QWidget* b : controls) {
        const QRect l = a->geometry(), r = b->geometry();
        if (b == a || b->parentWidget() != a->parentWidget() || r.left() < l.left() || r.bottom() < l.top() ||
            r.top() > l.bottom())
          continue;
        const int textEnd = l.left() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(textEnd + 2 <= r.left(), qPrintable(where(a) + "'s caption runs into " + where(b)));
      }
  }
}

// Texts stand out from their ground: dark on light or, in a dark theme, light on dark.
void checkContrast(QWidget* page) {
  for (QWidget* w : shownControls(page)) {
    if (!qobject_cast<TLabel*>(w) && !qobject_cast<TCheckBox*>(w) && !qobject_cast<TGroupBox*>(w)) continue;
    const QPalette pal = w->palette();
    const int diff = std::abs(luma(pal.color(QPalette::WindowText)) - luma(pal.color(QPalette::Window)));
    QVERIFY2(diff >= 120, qPrintable(QString("%1: text and ground differ by %2").arg(where(w)).arg(diff)));
  }
}

// How many pixels of two pictures of one control differ plainly in brightness.
int plainDifferences(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 90) ++n;
  return n;
}

// How many pixels of a picture are plainly coloured, not grey.
int colouredPixels(const QImage& Image) {
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (const QColor c = Image.pixelColor(x, y); c.hsvSaturation() >= 128 && c.value() >= 64) ++n;
  return n;
}

}  // namespace

class StylesTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    ui::CloseForm();
    UseStyle("Fusion");
  }

  void everyPageInEveryStyle_data() { StyleRows(); }
  void everyPageInEveryStyle() {
    QFETCH(QString, style);
    QVERIFY2(UseStyle(style), "the style is installed by scripts/install-deps");
    ui::OpenForm();
    shot(style, "start");
    QTabBar* tabs = Form1->PageControl1->tabBar();
    const QRect switcher(Form1->TrackBar2->mapTo(Form1, QPoint(0, 0)), Form1->TrackBar2->size());
    for (int i = 0; i < Form1->PageControl1->PageCount(); ++i) {
      // The tab row stays clear of the page switcher, so a click on a tab's centre shows its page.
      const QRect tab(tabs->mapTo(Form1, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
      QVERIFY2(!tab.intersects(switcher), qPrintable(QString("tab %1 lies under the page switcher").arg(i)));
      ui::ShowPage(i);
      QWidget* page = Form1->PageControl1->Pages(i);
      shot(style, QString::number(i + 1) + QLatin1Char('-') + Form1->PageControl1->Pages(i)->Caption());
      checkHoldersHidden();
      checkTexts(page);
      checkNoOverlaps(page);
      checkContrast(page);
    }
    // The status bar keeps its own navy font colour in every theme, readable on its ground.
    const QPalette bar = Form1->StatusBar1->palette();
    QCOMPARE(bar.color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(std::abs(luma(bar.color(QPalette::WindowText)) - luma(bar.color(QPalette::Window))) >= 120);
  }

  // A lowered panel is dark along its top and left and light along its bottom and right;
  // a raised one the reverse, plainly, in every style.
  void raisedAndLoweredPanelsReadApart_data() { StyleRows(); }
  void raisedAndLoweredPanelsReadApart() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    ui::OpenForm();
    TStatusBar* bar = Form1->StatusBar1;
    const QColor ground = bar->palette().color(QPalette::Window);
    for (TStatusPanelBevel bevel : {pbLowered, pbRaised}) {
      bar->Panels()[0]->SetBevel(bevel);
      const QImage image = bar->grab().toImage();
      const qreal dpr = image.devicePixelRatio();
      const QRect r = bar->PanelRect(0);
      auto at = [&](int x, int y) { return qGray(image.pixel(int(x * dpr), int(y * dpr))); };
      const int top = at(r.center().x(), r.top()), bottom = at(r.center().x(), r.bottom());
      const int left = at(r.left(), r.center().y()), right = at(r.right(), r.center().y());
      const bool lowered = bevel == pbLowered;
      QVERIFY2((lowered ? bottom - top : top - bottom) >= 40 && (lowered ? right - left : left - right) >= 40,
               qPrintable(QString("%1: top %2 bottom %3 left %4 right %5 on %6")
                              .arg(lowered ? "lowered" : "raised")
                              .arg(top).arg(bottom).arg(left).arg(right).arg(qGray(ground.rgb()))));
    }
  }

  // Every style shows where a band is dragged and where the window is resized: the grips
  // stand out from their ground, in a row and in a column, though some styles draw none.
  void gripsShowInEveryStyle_data() { StyleRows(); }
  void gripsShowInEveryStyle() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    ui::OpenForm();
    auto marked = [](const QImage& image, const QRect& area, const QColor& ground) {
      const int dpr = int(image.devicePixelRatio());
      const QRect r(area.topLeft() * dpr, area.size() * dpr);
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (std::abs(luma(image.pixelColor(x, y)) - luma(ground)) >= 24) ++n;
      return n;
    };
    for (bool upright : {true, false}) {
      Form1->CoolBar1->SetVertical(upright);
      TCoolBand* band = Form1->CoolBar1->Bands()[0];
      const int grip = marked(band->grab().toImage(), band->GripRect(), band->palette().color(QPalette::Window));
      QVERIFY2(grip >= 8, qPrintable(QString("%1 marked pixels in the grip of %2 band").arg(grip).arg(upright ? "an upright" : "a")));
    }
    TStatusBar* bar = Form1->StatusBar1;
    const QWidget* sizeGrip = bar->findChild<QSizeGrip*>();
    QVERIFY(sizeGrip && sizeGrip->isVisible());
    const QRect cornerRect = sizeGrip->geometry();
    const QImage withGrip = bar->grab().toImage();
    const int corner = marked(withGrip, cornerRect, bar->palette().color(QPalette::Window));
    QVERIFY2(corner >= 8, qPrintable(QString("%1 marked pixels in the size grip").arg(corner)));
    shot(style, "grips");
    // "SizeGrip" cleared takes the marks away.
    ui::ShowPage(2);
    QTest::mouseClick(Form1->CheckBoxSB2, Qt::LeftButton);
    QVERIFY(!bar->SizeGrip());
    const QImage without = bar->grab().toImage();
    const int dpr = int(withGrip.devicePixelRatio());
    int gone = 0;
    for (int y = cornerRect.top() * dpr; y < (cornerRect.bottom() + 1) * dpr; ++y)
      for (int x = cornerRect.left() * dpr; x < (cornerRect.right() + 1) * dpr; ++x)
        if (std::abs(luma(withGrip.pixelColor(x, y)) - luma(without.pixelColor(x, y))) >= 24) ++gone;
    QVERIFY2(gone >= 8, qPrintable(QString("%1 pixels changed in the corner").arg(gone)));
  }

  // The track bar page's combo boxes stand in one column: a box that must grow to show
  // its longest item ("tmBottomRight") takes the column with it, so that the four keep
  // one right edge, and every item shows whole.
  void comboColumnKeepsOneRightEdge_data() { StyleRows(); }
  void comboColumnKeepsOneRightEdge() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    ui::OpenForm();
    ui::ShowPage(3);
    for (TComboBox* combo : {Form1->ComboBox2, Form1->ComboBox3, Form1->ComboBox4, Form1->ComboBox5}) {
      QCOMPARE(combo->geometry().right(), Form1->ComboBox2->geometry().right());
      QCOMPARE(combo->x(), 232);
      checkCombo(combo);
    }
    QVERIFY(Form1->GroupBox6->contentsRect().contains(Form1->ComboBox4->geometry()));
  }

  // A menu button pressed and let go, and access keys shown while Alt is held, leave no
  // stale pixels: styles that fade a press out or show the underlines only with Alt
  // repaint less than the toolkit's opaque bars need.
  void menuButtonAndAltLeaveNothingStale_data() { StyleRows(); }
  void menuButtonAndAltLeaveNothingStale() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    auto restore = qScopeGuard([flash] { QGuiApplication::styleHints()->setCursorFlashTime(flash); });
    ui::OpenForm();
    ui::MenuGuard guard;
    ui::WhenMenuOpen([](QMenu* menu) {
      if (menu) QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::mouseClick(Form1->ToolButton101, Qt::LeftButton);
    QVERIFY(!guard.Fired());
    QCOMPARE(repaint::Stale(Form1), QString());
    QTest::keyPress(Form1, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(repaint::Stale(Form1), QString());
    QTest::keyRelease(Form1, Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(repaint::Stale(Form1), QString());
  }

  // A control that the window's edge cuts shows the rest of itself as it shows whole: a
  // style's rounded frame keeps its corners (Qt draws a smoothed frame that is cut with
  // other corner pixels, and a page moved by the cool bar keeps the pixels drawn whole).
  void aControlCutByTheWindowsEdgeLooksTheSame_data() { StyleRows(); }
  void aControlCutByTheWindowsEdgeLooksTheSame() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    ui::OpenForm();
    ui::ShowPage(2);
    QWidget* list = Form1->CheckListBoxSB1;
    list->setFocus();
    auto leftPart = [list] {
      const qreal dpr = Form1->devicePixelRatioF();
      const QRect part(list->mapTo(Form1, QPoint(0, 0)), QSize(40, list->height()));
      return repaint::Fresh(Form1).copy(QRect((QPointF(part.topLeft()) * dpr).toPoint(), part.size() * dpr));
    };
    const QImage whole = leftPart();
    Form1->resize(list->mapTo(Form1, QPoint(0, 0)).x() + 60, Form1->height());
    // Cut, with the part compared still in sight inside the page's frame.
    const int seen = list->visibleRegion().boundingRect().width();
    QVERIFY2(seen >= 40 && seen <= 60, qPrintable(QString::number(seen)));
    QCOMPARE(leftPart(), whole);
  }

  // A control with the keyboard focus shows a mark a person plainly sees.
  void focusIsPlainToSee_data() { StyleRows(); }
  void focusIsPlainToSee() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    ui::OpenForm();
    QWidget* tabs = Form1->PageControl1->tabBar();
    const std::tuple<QWidget*, int, QWidget*> controls[] = {{Form1->CheckBoxTB1, 1, tabs},
                                                            {Form1->TrackBar1, 3, tabs},
                                                            {Form1->TrackBar2, 3, tabs},
                                                            {tabs, 3, Form1->TrackBar2}};
    for (auto [w, page, elsewhere] : controls) {
      ui::ShowPage(page);
      elsewhere->setFocus();
      QTRY_VERIFY(!w->hasFocus());
      const QImage unfocused = w->grab().toImage();
      w->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(w->hasFocus());
      QVERIFY2(plainDifferences(unfocused, w->grab().toImage()) >= 10, qPrintable(w->objectName()));
    }
  }

  // What the bars' keyboard mode highlights stands out: a picture button is drawn as
  // under the pointer, coloured picture and all; the address band's header is framed.
  void keyboardHighlightIsPlainToSee_data() { StyleRows(); }
  void keyboardHighlightIsPlainToSee() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    ui::OpenForm();
    Form1->Edit1->setFocus();
    QTRY_VERIFY(Form1->Edit1->hasFocus());
    auto press = [](Qt::Key k) {
      QTest::keyClick(QApplication::focusWidget(), k);
      ui::Idle();
    };
    TToolButton* button = Form1->ToolButton1;
    TCoolBand* address = Form1->CoolBar1->Bands()[2];
    const QImage plain = button->grab().toImage(), band = address->grab().toImage();
    press(Qt::Key_F10);
    press(Qt::Key_Tab);
    QVERIFY(button->Highlighted());
    const QImage highlighted = button->grab().toImage();
    shot(style, "keyboard-mode");
    press(Qt::Key_Tab);
    QVERIFY(address->Highlighted());
    QVERIFY2(plainDifferences(band, address->grab().toImage()) >= 10, "the band's header is not framed");
    shot(style, "keyboard-mode-band");
    press(Qt::Key_Escape);
    // The grey picture gives way to the coloured one, as under the pointer.
    QCOMPARE(colouredPixels(plain), 0);
    QVERIFY2(colouredPixels(highlighted) >= 20, qPrintable(QString::number(colouredPixels(highlighted))));
  }

  // Menus, tooltips and the status bar's system font read at the window's size.
  void systemFontsAreTheWindowsSize() {
    ui::OpenForm();
    const QFont label = Form1->CheckBoxTB1->font();
    for (const QFont& font : {Form1->PopupMenu1->font(), QToolTip::font()}) {
      QCOMPARE(QFontInfo(font).family(), QFontInfo(label).family());
      QCOMPARE(QFontInfo(font).pixelSize(), QFontInfo(label).pixelSize());
    }
    ui::ShowPage(2);
    QTest::mouseClick(Form1->CheckBox4, Qt::LeftButton);
    QVERIFY(Form1->StatusBar1->UseSystemFont());
    const int text = Form1->StatusBar1->fontMetrics().horizontalAdvance("about:blank");
    QVERIFY2(text + 4 <= Form1->StatusBar1->PanelRect(1).width(), "about:blank does not fit its panel");
  }

  // A tooltip's text keeps clear of its border.
  void tooltipTextKeepsClearOfTheBorder_data() { StyleRows(); }
  void tooltipTextKeepsClearOfTheBorder() {
    QFETCH(QString, style);
    QVERIFY(UseStyle(style));
    ui::OpenForm();
    QToolTip::showText(Form1->mapToGlobal(QPoint(100, 100)), "SizeGrip", Form1);
    QWidget* tip = nullptr;
    QTRY_VERIFY((tip = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
      return static_cast<QWidget*>(nullptr);
    }()));
    ui::Screenshot(tip, "styles/" + style + scaleSuffix() + "-tooltip");
    const QImage image = tip->grab().toImage();
    const int dpr = int(image.devicePixelRatio());
    // Inside the one-pixel border, two pixels all round show only the tooltip's ground.
    const QRgb ground = image.pixel(2 * dpr, 2 * dpr);
    for (int y = dpr; y < image.height() - dpr; ++y)
      for (int x = dpr; x < image.width() - dpr; ++x) {
        const bool edge = x < 3 * dpr || y < 3 * dpr || x >= image.width() - 3 * dpr || y >= image.height() - 3 * dpr;
        if (edge && image.pixel(x, y) != ground) QFAIL(qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
      }
    QToolTip::hideText();
  }

  // Pictures are drawn pixel for pixel at any scale: at twice the scale every pixel of a
  // tool button's picture is a square of two by two, in the picture's own colour.
  void picturesStayCrisp() {
    ui::OpenForm();
    TToolButton* button = nullptr;
    TImageList* images = nullptr;
    for (TToolBar* bar : Form1->findChildren<TToolBar*>())
      for (int i = 0; i < bar->ButtonCount() && !button; ++i)
        if (bar->Images() && bar->Buttons(i)->ImageIndex() >= 0 && bar->Buttons(i)->isVisible()) {
          button = bar->Buttons(i);
          images = bar->Images();
        }
    QVERIFY(button);
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int scale = int(shown.devicePixelRatio());
    const QImage picture = images->Picture(button->ImageIndex()).convertToFormat(QImage::Format_ARGB32);
    // Find the picture where its opaque pixels all match.
    auto matchesAt = [&](int ox, int oy) {
      for (int y = 0; y < picture.height() * scale; ++y)
        for (int x = 0; x < picture.width() * scale; ++x) {
          const QRgb want = picture.pixel(x / scale, y / scale);
          if (qAlpha(want) == 255 && shown.pixel(ox + x, oy + y) != want) return false;
        }
      return true;
    };
    bool found = false;
    for (int oy = 0; oy + picture.height() * scale <= shown.height() && !found; ++oy)
      for (int ox = 0; ox + picture.width() * scale <= shown.width() && !found; ++ox) found = matchesAt(ox, oy);
    QVERIFY2(found, qPrintable(QString("%1 shows its picture blurred at %2x").arg(button->objectName()).arg(scale)));
  }
};

BARDEMO_TEST_MAIN(StylesTest)
#include "styles.moc"
