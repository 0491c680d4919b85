// The window under every style a Linux user may have, and at twice the scale (the same
// executable runs again with QT_SCALE_FACTOR=2): on every page the picture holders stay
// hidden, no caption or item is cut, no two controls overlap, the tab row stays clear of
// the page switcher and texts read well on their ground. A contact sheet of every page is
// saved to screenshots/styles/.

#include "main_form.h"
#include "test_main.h"
#include "toolkit/graphics.h"
#include "toolkit/look.h"
#include "toolkit/page_control.h"
#include "toolkit/spin_edit.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/track_bar.h"
#include "ui.h"

#include <QStyleOptionComboBox>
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

}  // namespace

class StylesTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    ui::CloseForm();
    UseStyle("Fusion");
  }

  void everyPageInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) QTest::newRow(style) << style;
  }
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
    // The status bar keeps its own navy font colour in every theme.
    QCOMPARE(Form1->StatusBar1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  }
};

BARDEMO_TEST_MAIN(StylesTest)
#include "styles.moc"
