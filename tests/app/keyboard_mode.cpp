// The window's bars and bands from the keyboard alone: F10 or Alt reaches every bar, Tab
// moves from bar to bar and the arrows within one, Enter, Space and Down press buttons
// and drop menus, chevrons included, and Shift, Ctrl and Ctrl+Enter move, resize and
// stretch the bands just as the same drags do. What is highlighted is drawn so, its hint
// is in the status bar, and a screen reader is told of it.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/hints.h"
#include "toolkit/keyboard_mode.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAccessible>
#include <QMenu>

#include <functional>

namespace {

QString panel0() { return Form1->StatusBar1->Panels()[0]->Text(); }

TCoolBand* bandOf(TControl* Control) {
  for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i)
    if (Form1->CoolBar1->Bands()[i]->Control() == Control) return Form1->CoolBar1->Bands()[i];
  return nullptr;
}

// What is drawn highlighted: a button by its name, a chevron by its bar's, a band by its
// control's.
QString highlighted() {
  QStringList out;
  for (TToolBar* bar : {Form1->ToolBar1, Form1->ToolBar2}) {
    for (int i = 0; i < bar->ButtonCount(); ++i)
      if (bar->Buttons(i)->Highlighted()) out << bar->Buttons(i)->objectName();
    if (bar->ChevronHighlighted()) out << bar->objectName() + " chevron";
  }
  for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i)
    if (TCoolBand* band = Form1->CoolBar1->Bands()[i]; band->Highlighted())
      out << "band " + band->Control()->Widget()->objectName();
  return out.join(", ");
}

// The rows as they stand, each band by its control and its drawn length.
QString rows() {
  QStringList out;
  TCoolBar* bar = Form1->CoolBar1;
  for (int r = 0; r < bar->RowCount(); ++r) {
    QStringList row;
    for (TCoolBand* band : bar->RowBands(r))
      row << QString("%1 %2").arg(band->Control()->Widget()->objectName()).arg(band->width());
    out << row.join(" | ");
  }
  return out.join(" / ");
}

// On the offscreen platform a closed menu keeps the activation, which a desktop gives
// back to the window at once.
void activate() {
  if (QApplication::activeWindow() == Form1) return;
  Form1->activateWindow();
  (void)QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }, 1000);
}

// A key to the control with the focus.
void key(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
  activate();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(Key), Mods);
  ui::Idle();
}

// Presses Key in the mode and runs Step in the menu it drops; Step leaves it by keys.
// False when no menu opened.
bool inMenu(int Key, const std::function<void(QMenu*)>& Step) {
  // A broken step cannot hang in the menu's loop.
  ui::MenuGuard guard;
  activate();
  bool opened = false;
  ui::WhenMenuOpen([&](QMenu* m) {
    opened = m != nullptr;
    if (m) Step(m);
  });
  key(Key);
  return opened;
}

// The entry highlighted now and the status bar with it, once the hint feed has run.
QString current(QMenu* Menu) {
  QAction* a = ui::WaitForHighlight(Menu);
  ui::Idle();
  return (a ? StripAccelerator(a->text()) : QString("(none)")) + ": " + panel0();
}

// The bands as the bar keeps them, in their order: control, break and stored width,
// and the rows as they stand.
QString stored() {
  QStringList out;
  for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i) {
    TCoolBand* band = Form1->CoolBar1->Bands()[i];
    const QString name = band->Control()->Widget()->objectName();
    out << QString("%1%2 %3").arg(band->Break() ? "| " : "", name).arg(band->Width());
  }
  return out.join(", ") + " = " + rows();
}

// Drags a band by the middle of its grip to points in the bar's coordinates, as a person does.
void drag(TCoolBand* Band, const QList<QPoint>& Path) {
  TCoolBar* bar = Band->CoolBar();
  QTest::mousePress(Band, Qt::LeftButton, {}, Band->GripRect().center());
  for (const QPoint& p : Path) QTest::mouseMove(Band, Band->mapFrom(bar, p));
  QTest::mouseRelease(Band, Qt::LeftButton, {}, Band->mapFrom(bar, Path.back()));
  ui::Idle();
}

// The middle of a band's grip, in the bar's coordinates.
QPoint grip(TCoolBand* Band) { return Band->mapTo(Band->CoolBar(), Band->GripRect().center()); }

void click(QWidget* W) { QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(6, W->height() / 2)); }

// Ticks entry i of the cool bar page's band list.
void tickEntry(int I) {
  TCheckListBox* list = Form1->CheckListBoxCBnd1;
  list->setCurrentRow(I);
  QTest::keyClick(list->viewport(), Qt::Key_Space);
}

TControl* control(const char* Name) { return dynamic_cast<TControl*>(Form1->findChild<QWidget*>(Name)); }

// Whether the mode's highlight is on Band or on a button of its bar.
bool highlightIsOn(TCoolBand* Band) {
  if (Band->Highlighted()) return true;
  auto* bar = dynamic_cast<TToolBar*>(Band->Control());
  if (!bar) return false;
  for (int i = 0; i < bar->ButtonCount(); ++i)
    if (bar->Buttons(i)->Highlighted()) return true;
  return bar->ChevronHighlighted();
}

// Enters the mode and goes with Tab to the band of the control Name.
void reach(const char* Name) {
  key(Qt::Key_F10);
  TCoolBand* band = bandOf(control(Name));
  for (int i = 0; i < 4 && !highlightIsOn(band); ++i) key(Qt::Key_Tab);
  QVERIFY2(highlightIsOn(band), Name);
}

// A move made from the keys and by the pointer: both leave the bands the same.
struct Twin {
  const char* name;
  bool changes;
  bool prepared;  // the demo bar's band first dragged into the first row, at x 300
  const char* control;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  std::function<void(TCoolBand*)> pointer;
};

const Twin twins[] = {
    {"up a row", true, false, "ToolBar2", {{Qt::Key_Up, Qt::ShiftModifier}},
     [](TCoolBand* b) { drag(b, {grip(b) - QPoint(0, 29)}); }},
    {"up into a new row", true, true, "ToolBar1", {{Qt::Key_Up, Qt::ShiftModifier}},
     [](TCoolBand* b) { drag(b, {QPoint(grip(b).x(), -5)}); }},
    {"down a row", true, true, "ToolBar2", {{Qt::Key_Down, Qt::ShiftModifier}},
     [](TCoolBand* b) { drag(b, {grip(b) + QPoint(0, 29)}); }},
    // Out of the row and back, dropped where it keeps its length after the other band.
    {"later in the row", true, true, "ToolBar1", {{Qt::Key_Right, Qt::ShiftModifier}},
     [](TCoolBand* b) { drag(b, {QPoint(grip(b).x(), 120), QPoint(632 - b->width() + grip(b).x(), 12)}); }},
    // Out of the row and back, dropped on the first band's grip.
    {"earlier in the row", true, true, "ToolBar2", {{Qt::Key_Left, Qt::ShiftModifier}},
     [](TCoolBand* b) {
       drag(b, {QPoint(grip(b).x(), 120), QPoint(grip(bandOf(Form1->ToolBar1)).x(), 12)});
     }},
    // The grip after the band, or its own when it is last.
    {"longer", true, true, "ToolBar1", {{Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_Right, Qt::ControlModifier}},
     [](TCoolBand*) {
       TCoolBand* next = bandOf(Form1->ToolBar2);
       drag(next, {grip(next) + QPoint(16, 0), grip(next) + QPoint(32, 0)});
     }},
    {"shorter", true, true, "ToolBar1", {{Qt::Key_Left, Qt::ControlModifier}},
     [](TCoolBand*) {
       TCoolBand* next = bandOf(Form1->ToolBar2);
       drag(next, {grip(next) - QPoint(16, 0)});
     }},
    {"last longer", true, true, "ToolBar2", {{Qt::Key_Right, Qt::ControlModifier}},
     [](TCoolBand* b) { drag(b, {grip(b) - QPoint(16, 0)}); }},
    {"full length", true, true, "ToolBar2", {{Qt::Key_Return, Qt::ControlModifier}},
     [](TCoolBand* b) {
       QTest::mouseDClick(b, Qt::LeftButton, {}, b->GripRect().center());
       ui::Idle();
     }},
    {"full length and back", false, true, "ToolBar1",
     {{Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_Enter, Qt::ControlModifier}},
     [](TCoolBand* b) {
       QTest::mouseDClick(b, Qt::LeftButton, {}, b->GripRect().center());
       ui::Idle();
       QTest::mouseDClick(b, Qt::LeftButton, {}, b->GripRect().center());
       ui::Idle();
     }},
    // The address band alone in the last row has no new row to go to.
    {"alone in the last row", false, false, "Edit1", {{Qt::Key_Down, Qt::ShiftModifier}},
     [](TCoolBand* b) { drag(b, {QPoint(grip(b).x(), 200)}); }},
};

// Counts presses and clicks of a pointer anywhere in the application.
class PointerWatch : public QObject {
 public:
  PointerWatch() { qApp->installEventFilter(this); }
  int Presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* E) override {
    const auto t = E->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
        t == QEvent::Wheel)
      ++Presses;
    return false;
  }
};

}  // namespace

class KeyboardModeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ui::OpenForm();
    Form1->Edit1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
  }
  void cleanup() { ui::CloseForm(); }

  // Every button pressed, every menu dropped, every chevron entry chosen and every band
  // moved, from the keys alone: no pointer event on the way.
  void everythingFromTheKeys() {
    PointerWatch pointer;
    QStringList pressed;
    for (int i = 0; i < Form1->ToolBar2->ButtonCount(); ++i) {
      TToolButton* b = Form1->ToolBar2->Buttons(i);
      b->OnClick = [&pressed, b](TObject*) { pressed << b->objectName(); };
    }
    auto downs = [] {
      QString out;
      for (TToolButton* b : {Form1->ToolButton5, Form1->ToolButton6, Form1->ToolButton8, Form1->ToolButton9})
        out += b->Down() ? '1' : '0';
      return out;
    };

    // F10 reaches the menu first; Tab the demo bar, whose hint the status bar shows.
    key(Qt::Key_F10);
    QCOMPARE(highlighted(), QString("ToolButton101"));
    QCOMPARE(panel0(), QString("Команды работы с выделенными элементами"));
    key(Qt::Key_Tab);
    QCOMPARE(highlighted(), QString("ToolButton1"));
    QCOMPARE(panel0(), QString("ToolButton1\r\nStyle: tbsDropDown"));
    ui::Screenshot(Form1, "keyboard-mode-demo-bar");

    // Each button pressed in its turn, the gaps passed over; the check buttons keep their
    // group's rule.
    struct Press {
      const char* highlighted;
      const char* downs;  // ToolButton5, 6, 8 and 9
    };
    const Press presses[] = {{"ToolButton1", "0000"}, {"ToolButton2", "0000"}, {"ToolButton3", "0000"},
                             {"ToolButton5", "1000"}, {"ToolButton6", "0100"}, {"ToolButton6", "0100"},
                             {"ToolButton8", "0110"}, {"ToolButton9", "0111"}, {"ToolButton9", "0110"}};
    QString last = "ToolButton1";
    for (const Press& p : presses) {
      if (last != p.highlighted) key(Qt::Key_Right);
      last = p.highlighted;
      QCOMPARE(highlighted(), QString(p.highlighted));
      key(p.highlighted == QString("ToolButton6") ? Qt::Key_Return : Qt::Key_Space);
      QCOMPARE(downs(), QString(p.downs));
      QCOMPARE(highlighted(), QString(p.highlighted));
    }
    QCOMPARE(pressed, QStringList({"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton5", "ToolButton6",
                                   "ToolButton6", "ToolButton8", "ToolButton9", "ToolButton9"}));
    QCOMPARE(panel0(), QString("ToolButton9\r\nStyle: tbsCheck"));
    key(Qt::Key_Right);
    QCOMPARE(highlighted(), QString("ToolButton1"));
    key(Qt::Key_Left);
    QCOMPARE(highlighted(), QString("ToolButton9"));

    // The drop-down buttons' menus, their first items highlighted; Esc goes back to the
    // button, a chosen item ends the mode.
    key(Qt::Key_Home);
    QString seen;
    QVERIFY(inMenu(Qt::Key_Down, [&](QMenu* m) {
      seen = m->objectName() + " " + current(m);
      QTest::keyClick(m, Qt::Key_Escape);
    }));
    QCOMPARE(seen, QString("PopupMenu1 Создать: Открытие нового окна"));
    QCOMPARE(highlighted(), QString("ToolButton1"));
    QCOMPARE(panel0(), QString("ToolButton1\r\nStyle: tbsDropDown"));
    key(Qt::Key_Right);
    QVERIFY(inMenu(Qt::Key_Down, [&](QMenu* m) {
      seen = m->objectName() + " " + current(m);
      QTest::keyClick(m, Qt::Key_Return);
    }));
    QCOMPARE(seen, QString("PopupMenu7 about:blank: "));
    QCOMPARE(highlighted(), QString());
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));

    // The menu bar's six menus, one after the other.
    key(Qt::Key_F10);
    for (int i = 0; i < 6; ++i) {
      TToolButton* b = Form1->ToolBar1->Buttons(i);
      QCOMPARE(highlighted(), b->objectName());
      QVERIFY(inMenu(Qt::Key_Down, [&](QMenu* m) {
        seen = m->objectName();
        QTest::keyClick(m, Qt::Key_Escape);
      }));
      QCOMPARE(seen, b->DropdownMenu()->objectName());
      key(Qt::Key_Right);
    }
    QCOMPARE(highlighted(), QString("ToolButton101"));

    // The demo bar's band: into the row above, where it stands first with half the row;
    // later and earlier in that row, each keeping its length; longer and shorter.
    key(Qt::Key_Tab);
    QCOMPARE(rows(), QString("ToolBar1 632 / ToolBar2 632 / Edit1 632"));
    key(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(rows(), QString("ToolBar2 316 | ToolBar1 316 / Edit1 632"));
    QCOMPARE(highlighted(), QString("ToolButton1"));
    key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(rows(), QString("ToolBar1 316 | ToolBar2 316 / Edit1 632"));
    key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(rows(), QString("ToolBar2 316 | ToolBar1 316 / Edit1 632"));
    key(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(rows(), QString("ToolBar2 332 | ToolBar1 300 / Edit1 632"));
    key(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(rows(), QString("ToolBar2 316 | ToolBar1 316 / Edit1 632"));
    ui::Screenshot(Form1, "keyboard-mode-band-moved");

    // Shorter down to its least: its buttons go into its chevron, and the highlight
    // follows the last of them there.
    key(Qt::Key_End);
    QCOMPARE(highlighted(), QString("ToolButton9"));
    for (int i = 0; i < 40; ++i) {
      const QString before = rows();
      key(Qt::Key_Left, Qt::ControlModifier);
      if (rows() == before) break;
    }
    const int demoLeast = bandOf(Form1->ToolBar2)->MinLength();
    QCOMPARE(rows(), QString("ToolBar2 %1 | ToolBar1 %2 / Edit1 632").arg(demoLeast).arg(632 - demoLeast));
    QVERIFY(Form1->ToolBar2->Chevron());
    QCOMPARE(highlighted(), QString("ToolBar2 chevron"));
    QCOMPARE(panel0(), QString());
    ui::Screenshot(Form1, "keyboard-mode-chevron");

    // Each of its entries chosen: a check button toggles by its group's rule, the push
    // button is pressed, a drop-down button's entry opens its menu; each shows its
    // button's hint. Choosing ends the mode; F10 and the keys come back to the chevron.
    QStringList entries;
    QVERIFY(inMenu(Qt::Key_Down, [&](QMenu* m) {
      for (QAction* a : m->actions())
        if (!a->isSeparator()) entries << StripAccelerator(a->text());
      QTest::keyClick(m, Qt::Key_Escape);
    }));
    QCOMPARE(highlighted(), QString("ToolBar2 chevron"));
    QCOMPARE(entries, QStringList({"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton5", "ToolButton6",
                                   "ToolButton8", "ToolButton9"}));
    for (int i = 0; i < entries.size(); ++i) {
      TToolButton* b = Form1->ToolBar2->findChild<TToolButton*>(entries[i]);
      QVERIFY(b);
      if (highlighted().isEmpty()) {
        key(Qt::Key_F10);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_End);
      }
      QCOMPARE(highlighted(), QString("ToolBar2 chevron"));
      const bool wasDown = b->Down();
      pressed.clear();
      QString status, sub;
      QVERIFY(inMenu(Qt::Key_Down, [&](QMenu* m) {
        // Opened from the keys, the menu has its first entry highlighted.
        ui::WaitForHighlight(m);
        for (int k = 0; k < i; ++k) QTest::keyClick(m, Qt::Key_Down);
        status = current(m);
        QTest::keyClick(m, Qt::Key_Return);
        // An entry with a menu opens it; its first item is chosen there.
        if (QMenu* open = ui::OpenMenu(); open && open != m) {
          sub = open->objectName();
          ui::WaitForHighlight(open);
          QTest::keyClick(open, Qt::Key_Return);
        }
      }));
      QVERIFY(!ui::OpenMenu());
      QCOMPARE(status, entries[i] + ": " + GetLongHint(b->Hint()));
      switch (b->Style()) {
        case tbsCheck:
          QCOMPARE(b->Down(), b->Grouped() || !wasDown);
          QCOMPARE(pressed, QStringList{entries[i]});
          break;
        case tbsDropDown:
          QCOMPARE(sub, b->DropdownMenu()->objectName());
          QCOMPARE(pressed, QStringList());
          break;
        default:
          QCOMPARE(pressed, QStringList{entries[i]});
      }
      QCOMPARE(highlighted(), QString());
    }

    // The menu bar squeezed to its least by the demo bar's full length: all its buttons
    // are in its chevron, whose entries open their menus and show their buttons' hints.
    key(Qt::Key_F10);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(highlighted(), QString("ToolBar2 chevron"));
    const QString shortened = rows();
    key(Qt::Key_Return, Qt::ControlModifier);
    const int least = bandOf(Form1->ToolBar1)->MinLength();
    QCOMPARE(rows(), QString("ToolBar2 %1 | ToolBar1 %2 / Edit1 632").arg(632 - least).arg(least));
    // The chevron went with the room: its last button stands where it stood.
    QCOMPARE(highlighted(), QString("ToolButton9"));
    key(Qt::Key_Tab);
    QCOMPARE(highlighted(), QString("ToolBar1 chevron"));
    QStringList statuses;
    QVERIFY(inMenu(Qt::Key_Down, [&](QMenu* m) {
      for (int i = 0; i < 6; ++i) {
        if (i) QTest::keyClick(m, Qt::Key_Down);
        statuses << current(m);
        QTest::keyClick(m, Qt::Key_Right);
        QMenu* open = ui::OpenMenu();
        statuses << (open != m && open ? open->objectName() : QString("no menu"));
        QTest::keyClick(open, Qt::Key_Escape);
        statuses << current(m);
      }
      QTest::keyClick(m, Qt::Key_Escape);
    }));
    QStringList expected;
    for (int i = 0; i < 6; ++i) {
      TToolButton* b = Form1->ToolBar1->Buttons(i);
      const QString entry = StripAccelerator(b->Caption()) + ": " + GetLongHint(b->Hint());
      expected << entry << b->DropdownMenu()->objectName() << entry;
    }
    QCOMPARE(statuses, expected);
    QCOMPARE(highlighted(), QString("ToolBar1 chevron"));

    // And back; then the demo bar's band down a row, and down into a new one.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(rows(), shortened);
    key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(rows(), QString("ToolBar1 632 / ToolBar2 316 | Edit1 316"));
    key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(rows(), QString("ToolBar1 632 / Edit1 632 / ToolBar2 632"));

    // The address band is a stop of its own: framed, moved and resized like the others;
    // Enter gives its edit the focus.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(highlighted(), QString("band Edit1"));
    QCOMPARE(panel0(), QString());
    key(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(rows(), QString("Edit1 316 | ToolBar1 316 / ToolBar2 632"));
    key(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(rows(), QString("Edit1 332 | ToolBar1 300 / ToolBar2 632"));
    ui::Screenshot(Form1, "keyboard-mode-address-band");
    key(Qt::Key_Return);
    QCOMPARE(highlighted(), QString());
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QCOMPARE(pointer.Presses, 0);
  }

  // The keys leave the bands' order, breaks and lengths exactly as the same move made
  // by dragging a grip, or double clicking it.
  void movesMatchTheDrags_data() {
    QTest::addColumn<int>("which");
    for (size_t i = 0; i < std::size(twins); ++i) QTest::newRow(twins[i].name) << int(i);
  }
  void movesMatchTheDrags() {
    QFETCH(int, which);
    const Twin& t = twins[which];
    auto prepare = [&t] {
      if (t.prepared) drag(bandOf(Form1->ToolBar2), {QPoint(6, 40), QPoint(300, 12)});
    };
    prepare();
    const QString start = stored();
    reach(t.control);
    for (const auto& [k, mods] : t.keys) key(k, mods);
    const QString byKeys = stored();
    key(Qt::Key_Escape);
    QCOMPARE(byKeys != start, t.changes);
    ui::CloseForm();
    ui::OpenForm();
    prepare();
    QCOMPARE(stored(), start);
    t.pointer(bandOf(control(t.control)));
    QCOMPARE(byKeys, stored());
  }

  // FixedOrder keeps every band in its place and row, FixedSize keeps a band's length,
  // for the keys as for the pointer; both set from the cool bar page.
  void fixedOrderAndSizeHold() {
    drag(bandOf(Form1->ToolBar2), {QPoint(6, 40), QPoint(300, 12)});
    ui::ShowPage(0);
    click(Form1->CheckBox2);
    QVERIFY(Form1->CoolBar1->FixedOrder());
    const QString start = stored();
    reach("ToolBar2");
    for (int k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) key(k, Qt::ShiftModifier);
    QCOMPARE(stored(), start);
    key(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(rows(), QString("ToolBar1 310 | ToolBar2 322 / Edit1 632"));
    key(Qt::Key_Escape);

    // The menu bar's band of fixed size: no key changes its length, nor the demo bar's
    // after it, whose grip would take the room from it.
    click(Form1->CheckBoxCBnd1);
    tickEntry(0);
    click(Form1->ButtonCBnd1);
    QVERIFY(bandOf(Form1->ToolBar1)->FixedSize());
    const QString fixed = stored();
    reach("ToolBar1");
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Left, Qt::ControlModifier);
    key(Qt::Key_Return, Qt::ControlModifier);
    key(Qt::Key_Tab);
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(stored(), fixed);
    key(Qt::Key_Escape);
  }

  // A vertical cool bar stands its bars top to bottom: Up and Down move within a bar,
  // Right drops a menu beside its button, Shift+Left and Right move a band across the
  // columns and Ctrl+Up and Down make it shorter and longer.
  void verticalBarSwapsTheArrows() {
    ui::ShowPage(0);
    click(Form1->CheckBox5);
    QVERIFY(Form1->CoolBar1->Vertical());
    key(Qt::Key_F10);
    QCOMPARE(highlighted(), QString("ToolButton101"));
    key(Qt::Key_Down);
    QCOMPARE(highlighted(), QString("ToolButton102"));
    key(Qt::Key_Up);
    QCOMPARE(highlighted(), QString("ToolButton101"));
    QString seen;
    QVERIFY(inMenu(Qt::Key_Right, [&](QMenu* m) {
      seen = m->objectName();
      QTest::keyClick(m, Qt::Key_Escape);
    }));
    QCOMPARE(seen, QString("PopupMenu1"));
    QCOMPARE(highlighted(), QString("ToolButton101"));
    key(Qt::Key_Tab);
    QCOMPARE(highlighted(), QString("ToolButton1"));
    TCoolBand* demo = bandOf(Form1->ToolBar2);
    QCOMPARE(Form1->CoolBar1->RowOf(demo), 1);
    key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Form1->CoolBar1->RowOf(demo), 0);
    QCOMPARE(Form1->CoolBar1->RowCount(), 2);
    const int length = demo->height();
    key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(demo->height(), length + TKeyboardMode::ResizeStep);
    key(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(demo->height(), length);
    ui::Screenshot(Form1, "keyboard-mode-vertical");
    key(Qt::Key_Escape);
    QCOMPARE(highlighted(), QString());
  }

  // What a screen reader takes for the focus is what the mode highlights: a button, a
  // chevron or a band, by its name, inside a bar named by what it is. (What Orca says of
  // it, and of a band moved by keys, tests/e2e/keyboard_mode.sh checks.)
  void readAsItGoes() {
    auto focused = [](QWidget* W) { return QAccessible::queryAccessibleInterface(W)->state().focused; };
    auto name = [](QWidget* W) { return QAccessible::queryAccessibleInterface(W)->text(QAccessible::Name); };
    key(Qt::Key_F10);
    QVERIFY(focused(Form1->ToolButton101));
    key(Qt::Key_Right);
    QVERIFY(!focused(Form1->ToolButton101));
    QVERIFY(focused(Form1->ToolButton102));
    QCOMPARE(name(Form1->ToolButton102), QString("Правка"));
    QCOMPARE(name(Form1->ToolBar1), QString("Меню"));
    key(Qt::Key_Tab);
    QVERIFY(focused(Form1->ToolButton1));
    QCOMPARE(name(Form1->ToolBar2), QString("TToolBar"));
    key(Qt::Key_Tab);
    TCoolBand* address = bandOf(Form1->Edit1);
    QVERIFY(focused(address));
    QCOMPARE(name(address), QString("Статусная строка"));
    key(Qt::Key_Escape);
    QVERIFY(!focused(address));
    // The chevron, in a window too narrow for the menu bar.
    Form1->resize(300, Form1->height());
    QCoreApplication::processEvents();
    key(Qt::Key_F10);
    key(Qt::Key_End);
    QWidget* chevron = Form1->ToolBar1->Chevron();
    QVERIFY(chevron && focused(chevron));
    QCOMPARE(name(chevron), QString("More buttons"));
  }
};

BARDEMO_TEST_MAIN(KeyboardModeTest)
#include "keyboard_mode.moc"
