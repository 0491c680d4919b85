// The chevrons at the end of a tool bar too short for its buttons: every button is
// either shown whole or listed in the chevron's menu, and an entry does what the
// button would do, its hint reaching the status bar.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/menus.h"
#include "toolkit/status_bar.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPainter>

namespace {

QString panel0() { return Form1->StatusBar1->Panels()[0]->Text(); }

// Opens Bar's chevron menu with a click, runs Step in it, and closes what is still open.
void inChevronMenu(TToolBar* Bar, const std::function<void(QMenu*)>& Step) {
  QWidget* chevron = Bar->Chevron();
  QVERIFY(chevron && chevron->isVisible());
  bool ran = false;
  ui::WhenMenuOpen([&](QMenu* m) {
    ran = m != nullptr;
    if (m) Step(m);
    while (QMenu* open = ui::OpenMenu()) open->close();
  });
  QTest::mouseClick(chevron, Qt::LeftButton);
  QVERIFY(ran);
}

// The entries as a person reads them: captions without "&", "-" for a separator,
// "[x]" or "[ ]" before a check button's entry, ">" after one that opens a menu.
QStringList entries(QMenu* Menu) {
  QStringList out;
  for (QAction* a : Menu->actions()) {
    if (a->isSeparator()) {
      out << "-";
      continue;
    }
    QString text = StripAccelerator(a->text());
    if (a->isCheckable()) text.prepend(a->isChecked() ? "[x] " : "[ ] ");
    if (a->menu()) text += " >";
    out << text;
  }
  return out;
}

// The buttons a person sees on the bar, whole, before the chevron.
QStringList shownWhole(TToolBar* Bar) {
  QStringList out;
  const int end = Bar->Chevron() ? Bar->Chevron()->x() : Bar->width();
  for (int i = 0; i < Bar->ButtonCount(); ++i) {
    TToolButton* b = Bar->Buttons(i);
    if (!b->isVisible()) continue;
    if (b->geometry().right() < end && b->x() >= 0) out << StripAccelerator(b->Caption());
  }
  return out;
}

// The window with every open menu drawn where it stands, on a canvas large enough for
// menus that reach past the window's edge.
void screenshotWithMenus(const QString& Name) {
  const QPoint origin = Form1->mapToGlobal(QPoint(0, 0));
  QRect area(QPoint(0, 0), Form1->size());
  QList<QMenu*> menus;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) {
      menus << m;
      area |= m->geometry().translated(-origin);
    }
  QPixmap canvas(area.size());
  canvas.fill(Qt::white);
  QPainter p(&canvas);
  p.drawPixmap(-area.topLeft(), Form1->grab());
  for (QMenu* m : menus) p.drawPixmap(m->pos() - origin - area.topLeft(), m->grab());
  p.end();
  ui::Screenshot(canvas, Name);
}

QStringList captions(TToolBar* Bar) {
  QStringList out;
  for (int i = 0; i < Bar->ButtonCount(); ++i) out << StripAccelerator(Bar->Buttons(i)->Caption());
  return out;
}

}  // namespace

class ChevronTest : public ui::MenuFormTest {
  Q_OBJECT

 private slots:
  // However narrow the window, each button of both bars is shown whole or is in the
  // chevron's menu, in the bar's order; with room for all there is no chevron.
  void everyButtonIsWholeOrInTheMenu_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("stored") << 632;
    QTest::newRow("400") << 400;
    QTest::newRow("250") << 250;
    QTest::newRow("least") << 1;
  }
  void everyButtonIsWholeOrInTheMenu() {
    QFETCH(int, width);
    Form1->resize(width, Form1->height());
    QCoreApplication::processEvents();
    for (TToolBar* bar : {Form1->ToolBar1, Form1->ToolBar2}) {
      QStringList seen = shownWhole(bar);
      for (int i = 0; i < bar->ButtonCount(); ++i) {
        TToolButton* b = bar->Buttons(i);
        if (b->isVisible()) QVERIFY2(bar->rect().contains(b->geometry()), qPrintable(b->objectName()));
      }
      if (width == 632) QVERIFY(!bar->Chevron());
      if (bar->Chevron()) {
        inChevronMenu(bar, [&](QMenu* m) {
          for (QString e : entries(m)) {
            e.remove("[x] ").remove("[ ] ").remove(" >");
            seen << e;
          }
        });
      }
      // Separators are listed as "-"; compare the buttons with captions only.
      QStringList buttons = captions(bar);
      for (int i = bar->ButtonCount(); i-- > 0;)
        if (bar->Buttons(i)->IsGap()) {
          buttons.removeAt(i);
          seen.removeOne("-");
          seen.removeOne(StripAccelerator(bar->Buttons(i)->Caption()));
        }
      QCOMPARE(seen, buttons);
    }
  }

  // The menu bar's entries open their menus; their hints go to the status bar.
  void menuBarEntryOpensItsMenu() {
    Form1->resize(280, Form1->height());
    QCoreApplication::processEvents();
    QStringList listed, statuses;
    QMenu* opened = nullptr;
    inChevronMenu(Form1->ToolBar1, [&](QMenu* m) {
      listed = entries(m);
      QAction* help = m->actions().last();
      ui::Highlight(m, help);
      statuses << panel0();
      QTest::keyClick(m, Qt::Key_Right);
      (void)QTest::qWaitFor([&] { return ui::OpenMenu() != m; }, 1000);
      opened = ui::OpenMenu();
      if (opened) screenshotWithMenus("chevron-menu-open");
    });
    QVERIFY(listed.size() >= 2);
    QCOMPARE(listed.last(), QString("Справка >"));
    QCOMPARE(statuses, QStringList({"Ссылки на разделы справки"}));
    QCOMPARE(opened, Form1->PopupMenu6);
    QVERIFY(!ui::OpenMenu());
  }

  // An entry that opens its button's menu keeps the button's hint in the status bar
  // while that menu is open and nothing in it is highlighted, by the pointer or the keys.
  void entryWithAMenuKeepsItsHint() {
    Form1->resize(280, Form1->height());
    QCoreApplication::processEvents();
    QStringList seen;
    inChevronMenu(Form1->ToolBar1, [&](QMenu* m) {
      QAction* help = m->actions().last();
      ui::Highlight(m, help);
      // The pointer rests on the entry until its menu opens beside it.
      (void)QTest::qWaitFor([&] { return ui::OpenMenu() && ui::OpenMenu() != m; }, 2000);
      ui::Idle();
      seen << (ui::OpenMenu() ? ui::OpenMenu()->objectName() : QString()) << panel0();
      // Into that menu: its item has no hint, and the status bar shows none.
      QMenu* sub = ui::OpenMenu();
      ui::Highlight(sub, sub->actions().first());
      seen << panel0();
      // Back to the chevron's menu with the keys: Left closes the menu, Up moves on.
      QTest::keyClick(sub, Qt::Key_Left);
      ui::Idle();
      seen << panel0();
      QTest::keyClick(m, Qt::Key_Up);
      ui::Idle();
      seen << panel0();
    });
    const QString help = "Ссылки на разделы справки", favourites = "Отображение содержимого папки \"Избранное\"";
    QCOMPARE(seen, QStringList({"PopupMenu6", help, "", help, favourites}));
  }

  // The demo bar's entries act as clicks: a check button toggles and the menu shows
  // its state; the drop-down button's entry opens its menu; gaps are separators.
  void demoEntriesActAsClicks() {
    // The demo bar's band dragged into the first row, far right: a short band.
    TCoolBand* band = Form1->CoolBar1->Bands()[1];
    QTest::mousePress(band, Qt::LeftButton, {}, band->GripRect().center());
    for (QPoint p : {QPoint(560, 40), QPoint(560, 10)}) QTest::mouseMove(band, band->mapFrom(Form1->CoolBar1, p));
    QTest::mouseRelease(band, Qt::LeftButton, {}, band->mapFrom(Form1->CoolBar1, QPoint(560, 10)));
    QCOMPARE(Form1->CoolBar1->RowOf(band), 0);
    TToolBar* bar = Form1->ToolBar2;
    QVERIFY(!Form1->ToolButton8->Down());
    QStringList before, after;
    QString status;
    inChevronMenu(bar, [&](QMenu* m) {
      before = entries(m);
      QAction* eight = m->actions().at(before.indexOf("[ ] ToolButton8"));
      ui::Highlight(m, eight);
      status = panel0();
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(eight).center());
    });
    QVERIFY(Form1->ToolButton8->Down());
    QVERIFY(!Form1->ToolButton9->Down());
    QCOMPARE(status, QString("ToolButton8\r\nStyle: tbsCheck"));
    inChevronMenu(bar, [&](QMenu* m) { after = entries(m); });
    QVERIFY(before.contains("[ ] ToolButton9"));
    QVERIFY(after.contains("[x] ToolButton8"));
    QVERIFY(after.contains("[ ] ToolButton9"));
    // In so short a band the drop-down ToolButton2 and the divider are in the menu too.
    QVERIFY(before.contains("ToolButton2 >"));
    QVERIFY(before.contains("-"));
    QVERIFY(!before.contains("ToolButton7"));
    QMenu* dropped = nullptr;
    inChevronMenu(bar, [&](QMenu* m) {
      ui::Highlight(m, m->actions().at(before.indexOf("ToolButton2 >")));
      QTest::keyClick(m, Qt::Key_Right);
      (void)QTest::qWaitFor([&] { return ui::OpenMenu() != m; }, 1000);
      dropped = ui::OpenMenu();
    });
    QCOMPARE(dropped, Form1->PopupMenu7);
  }

  // The access key of a menu button in the chevron still drops its menu, below the chevron.
  void accessKeyOfAButtonInTheChevron() {
    Form1->resize(280, Form1->height());
    QCoreApplication::processEvents();
    QVERIFY(!Form1->ToolButton106->isVisible());
    QMenu* seen = nullptr;
    QPoint at;
    ui::WhenMenuOpen([&](QMenu* m) {
      seen = m;
      if (m) at = m->pos();
      while (QMenu* open = ui::OpenMenu()) open->close();
    });
    const QChar typed(0x0441);  // с
    QTest::sendKeyEvent(QTest::Click, Form1, Qt::Key(typed.toUpper().unicode()), QString(typed), Qt::AltModifier);
    QCOMPARE(seen, Form1->PopupMenu6);
    QWidget* chevron = Form1->ToolBar1->Chevron();
    QCOMPARE(at, chevron->mapToGlobal(QPoint(0, chevron->height())));
  }

  void chevronIsANamedButton() {
    Form1->resize(250, Form1->height());
    QCoreApplication::processEvents();
    QAccessibleInterface* chevron = QAccessible::queryAccessibleInterface(Form1->ToolBar1->Chevron());
    QVERIFY(chevron);
    QVERIFY(chevron->role() == QAccessible::ButtonMenu || chevron->role() == QAccessible::PushButton);
    // The toolkit's own word, in the tests' language; app/locale reads it in Russian.
    QCOMPARE(chevron->text(QAccessible::Name), QString("More buttons"));
    QCOMPARE(chevron->parent()->object(), Form1->ToolBar1);
  }
};

BARDEMO_TEST_MAIN(ChevronTest)
#include "chevrons.moc"
