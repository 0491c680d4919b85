// The menu bar from the keyboard alone: F10, or Alt pressed and released by itself,
// highlights "Файл"; arrows move the highlight, Down, Enter or an access key drops the
// menu, Esc in it goes back to its button, Esc or a click leaves; the status bar follows
// and nothing is typed meanwhile.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/hints.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QMenu>
#include <QTabBar>

namespace {

QString panel0() { return Form1->StatusBar1->Panels()[0]->Text(); }
TToolButton* menuButton(int i) { return Form1->ToolBar1->Buttons(i); }

// The menu bar button drawn highlighted, by name; empty when none is.
QString highlighted() {
  QString out;
  for (int i = 0; i < Form1->ToolBar1->ButtonCount(); ++i)
    if (menuButton(i)->Highlighted()) out += menuButton(i)->objectName();
  return out;
}

void key(Qt::Key Key) {
  QTest::keyClick(QApplication::focusWidget(), Key);
  ui::Idle();
}

// A Cyrillic key as a Russian layout gives it: the upper-case letter as key, the typed one as text.
void cyrillic(char16_t Typed, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
  const QChar typed(Typed);
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(typed.toUpper().unicode()), QString(typed),
                      Mods);
}

void altAlone() {
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
  ui::Idle();
}

}  // namespace

class MenuKeyboardTest : public ui::MenuFormTest {
  Q_OBJECT

 private slots:
  void init() {
    ui::MenuFormTest::init();
    Form1->Edit1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
  }

  void entersHighlightsAndLeaves_data() {
    QTest::addColumn<bool>("byF10");
    QTest::newRow("F10") << true;
    QTest::newRow("Alt alone") << false;
  }
  void entersHighlightsAndLeaves() {
    QFETCH(bool, byF10);
    const QImage plain = menuButton(0)->grab().toImage();
    if (byF10)
      key(Qt::Key_F10);
    else
      altAlone();
    QCOMPARE(highlighted(), QString("ToolButton101"));
    QVERIFY(menuButton(0)->grab().toImage() != plain);
    QCOMPARE(panel0(), QString("Команды работы с выделенными элементами"));
    if (byF10) ui::Screenshot(Form1, "menu-keyboard-mode");
    key(Qt::Key_Right);
    QCOMPARE(highlighted(), QString("ToolButton102"));
    QCOMPARE(panel0(), QString("Команды для редактирования"));
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    QCOMPARE(highlighted(), QString("ToolButton106"));
    QCOMPARE(panel0(), QString("Ссылки на разделы справки"));
    // Nothing typed reaches the edit that keeps the focus.
    QTest::keyClick(Form1->Edit1, 'z');
    cyrillic(u'ж');
    QTest::keyClick(Form1->Edit1, Qt::Key_Backspace);
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));
    QCOMPARE(highlighted(), QString("ToolButton106"));
    // Esc, or the same key again, leaves; the focus is where it was.
    if (byF10)
      key(Qt::Key_Escape);
    else
      altAlone();
    QCOMPARE(highlighted(), QString());
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QTest::keyClick(Form1->Edit1, 'z');
    QCOMPARE(Form1->Edit1->Text(), QString("about:blankz"));
  }

  void downEnterOrAccessKeyDropsTheMenu_data() {
    QTest::addColumn<int>("how");  // 0 Down, 1 Enter, 2 access key, 3 access key with Alt
    QTest::addColumn<int>("button");
    QTest::newRow("Down on Правка") << 0 << 1;
    QTest::newRow("Enter on Правка") << 1 << 1;
    QTest::newRow("access key х") << 2 << 3;
    QTest::newRow("Alt+И") << 3 << 4;
  }
  void downEnterOrAccessKeyDropsTheMenu() {
    QFETCH(int, how);
    QFETCH(int, button);
    key(Qt::Key_F10);
    key(Qt::Key_Right);
    QMenu* seen = nullptr;
    QString first;
    ui::WhenMenuOpen([&](QMenu* m) {
      seen = m;
      if (!m) return;
      if (QAction* a = ui::WaitForHighlight(m)) first = a->text();
      QTest::keyClick(m, Qt::Key_Escape);
    });
    if (how == 0) key(Qt::Key_Down);
    if (how == 1) key(Qt::Key_Return);
    if (how == 2) cyrillic(u'х');
    if (how == 3) cyrillic(u'и', Qt::AltModifier);
    QTRY_VERIFY(seen);
    QTRY_VERIFY(!ui::OpenMenu());
    ui::Idle();
    QCOMPARE(seen, menuButton(button)->DropdownMenu());
    QCOMPARE(first, menuButton(button)->DropdownMenu()->actions().first()->text());
    // Esc closed the menu and left its button highlighted; a second Esc leaves the mode,
    // and the edit has its focus and text.
    QCOMPARE(highlighted(), menuButton(button)->objectName());
    QCOMPARE(panel0(), GetLongHint(menuButton(button)->Hint()));
    key(Qt::Key_Escape);
    QCOMPARE(highlighted(), QString());
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));
  }

  // Esc goes back to the button whose menu is open when it is pressed, after Right has
  // moved on to the neighbour's menu.
  void escapeAfterMovingGoesToTheNewButton() {
    key(Qt::Key_F10);
    QStringList seen;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      ui::WaitForHighlight(m);
      seen << m->objectName();
      // The next menu opens once this one's loop has ended.
      ui::WhenMenuOpen([&, m](QMenu* next) {
        if (!next || next == m) return;
        seen << next->objectName();
        ui::WaitForHighlight(next);
        QTest::keyClick(next, Qt::Key_Escape);
      });
      QTest::keyClick(m, Qt::Key_Right);
    });
    key(Qt::Key_Down);
    QTRY_VERIFY(!ui::OpenMenu());
    ui::Idle();
    QCOMPARE(seen, QStringList({"PopupMenu1", "PopupMenu2"}));
    QCOMPARE(highlighted(), QString("ToolButton102"));
    QCOMPARE(panel0(), QString("Команды для редактирования"));
  }

  // A menu left by choosing an item ends the mode; one left by a click elsewhere too.
  void choosingOrClickingOutsideLeaves_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("item chosen") << true;
    QTest::newRow("click outside") << false;
  }
  void choosingOrClickingOutsideLeaves() {
    QFETCH(bool, choose);
    key(Qt::Key_F10);
    key(Qt::Key_Right);
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      ui::WaitForHighlight(m);
      if (choose)
        QTest::keyClick(m, Qt::Key_Return);
      else
        QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(-20, m->height() + 20));
    });
    key(Qt::Key_Down);
    QTRY_VERIFY(!ui::OpenMenu());
    ui::Idle();
    QCOMPARE(highlighted(), QString());
    QTest::keyClick(Form1->Edit1, 'z');
    QCOMPARE(Form1->Edit1->Text(), QString("about:blankz"));
  }

  void clickElsewhereLeaves() {
    key(Qt::Key_F10);
    QCOMPARE(highlighted(), QString("ToolButton101"));
    QTabBar* tabs = Form1->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(highlighted(), QString());
    QCOMPARE(Form1->PageControl1->ActivePageIndex(), 3);
  }

  // Alt held for a chord is no Alt alone: after Alt+Ф's menu the bar is as before.
  void altChordIsNotAltAlone() {
    ui::WhenMenuOpen([](QMenu* m) {
      if (m) QTest::keyClick(m, Qt::Key_Escape);
    });
    QTest::keyPress(Form1->Edit1, Qt::Key_Alt, Qt::AltModifier);
    cyrillic(u'ф', Qt::AltModifier);
    QTest::keyRelease(Form1->Edit1, Qt::Key_Alt, Qt::NoModifier);
    ui::Idle();
    QCOMPARE(highlighted(), QString());
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));
  }
};

BARDEMO_TEST_MAIN(MenuKeyboardTest)
#include "menu_keyboard.moc"
