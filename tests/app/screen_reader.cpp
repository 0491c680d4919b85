// What a screen reader finds in the window: the window itself as an active frame,
// panels as panels, no bevels or hidden picture holders, an open menu with its items
// among the application's children, every control named as a person names it, and
// each change made by the keys told as the reader needs it to present the new value.
//
// What a control tells is heard only while Qt's bridge to screen readers is live: the
// suite runs once more on an accessibility bus (app/screen_reader-atspi), where the
// checks of what is told take part; on the offscreen platform they are skipped.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/status_bar.h"
#include "toolkit/tool_bar.h"
#include "toolkit/tool_button.h"
#include "ui.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

namespace {

QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QList<QObject*> accessibleChildren(QAccessibleInterface* i) {
  QList<QObject*> out;
  for (int k = 0; k < i->childCount(); ++k) out << (i->child(k) ? i->child(k)->object() : nullptr);
  return out;
}

// What the window told a screen reader, one line each: the event, then the role and
// name of what it is about, as the reader reads them when the event arrives.
QStringList told;

QString roleName(QAccessible::Role Role) {
  switch (Role) {
    case QAccessible::ListItem: return "item";
    case QAccessible::CheckBox: return "check box";
    case QAccessible::EditableText: return "text";
    case QAccessible::ComboBox: return "combo box";
    case QAccessible::PageTabList: return "tab row";
    default: return QString::number(int(Role));
  }
}

void record(QAccessibleEvent* Event) {
  QAccessibleInterface* i = Event->accessibleInterface();
  if (!i) return;
  QString what;
  switch (Event->type()) {
    case QAccessible::Focus: what = "focus"; break;
    case QAccessible::NameChanged: what = "renamed"; break;
    case QAccessible::Selection: what = "selection"; break;
    case QAccessible::StateChanged:
      if (!static_cast<QAccessibleStateChangeEvent*>(Event)->changedStates().checked) return;
      what = i->state().checked ? "checked" : "unchecked";
      break;
    default: return;
  }
  // A box's edit has no name of its own: it is told by its box's.
  QString name = i->text(QAccessible::Name);
  if (name.isEmpty() && i->parent() && i->parent()->role() == QAccessible::ComboBox)
    name = "in " + i->parent()->text(QAccessible::Name);
  told << QString("%1 %2 %3").arg(what, roleName(i->role()), name).trimmed();
}

bool bridgeLive() { return QAccessible::isActive(); }

// Presses Key on the widget with the focus, as a person at the keyboard does.
void press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY(target);
  QTest::keyClick(target, Key, Modifiers);
}

QWidget* named(const QString& Name) { return Form1->findChild<QWidget*>(Name); }

}  // namespace

class ScreenReaderTest : public ui::MenuFormTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Where a bridge is to be had, it goes live shortly after the start.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) QTRY_VERIFY_WITH_TIMEOUT(bridgeLive(), 10000);
    QAccessible::installUpdateHandler(record);
  }
  void init() {
    ui::MenuFormTest::init();
    told.clear();
  }

  void windowIsAnActiveFrameAndPanelsArePanels() {
    QAccessibleInterface* window = of(Form1);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), Form1->windowTitle());
    QVERIFY(window->state().active);
    QCOMPARE(of(Form1->Panel1)->role(), QAccessible::Pane);
    QCOMPARE(of(Form1->Panel3)->role(), QAccessible::Pane);
    // The spacer bevel and the hidden picture holders are not there at all; every
    // child listed finds its way back to the window.
    const QList<QObject*> listed = accessibleChildren(window);
    QVERIFY(listed.contains(Form1->CoolBar1));
    QVERIFY(listed.contains(Form1->Panel1));
    QVERIFY(listed.contains(Form1->StatusBar1));
    for (QObject* hidden : {static_cast<QObject*>(Form1->Bevel1), static_cast<QObject*>(Form1->Image1),
                            static_cast<QObject*>(Form1->Image2)})
      QVERIFY2(!listed.contains(hidden), qPrintable(hidden->objectName()));
    for (int k = 0; k < window->childCount(); ++k) QCOMPARE(window->indexOfChild(window->child(k)), k);
  }

  void openMenuIsInTheTreeWithItsItems() {
    QAccessibleInterface* app = of(qApp);
    QStringList items;
    bool listed = false;
    QAccessible::State firstState;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      ui::WaitForHighlight(m);
      const QList<QObject*> top = accessibleChildren(app);
      listed = top.contains(m);
      QAccessibleInterface* menu = of(m);
      for (int k = 0; k < menu->childCount(); ++k) items << menu->child(k)->text(QAccessible::Name);
      firstState = menu->child(0)->state();
      QTest::keyClick(m, Qt::Key_Escape);
    });
    const QChar typed(0x0444);
    QTest::sendKeyEvent(QTest::Click, Form1, Qt::Key(typed.toUpper().unicode()), QString(typed), Qt::AltModifier);
    QVERIFY(listed);
    QCOMPARE(items.size(), 15);
    QCOMPARE(items.first(), QString("Создать"));
    QCOMPARE(items.last(), QString("Закрыть"));
    QVERIFY(firstState.focused || firstState.selected);
    // Closed, it is gone from the application's children.
    QVERIFY(!accessibleChildren(app).contains(Form1->PopupMenu1));
  }
  void controlsAreNamedAsAPersonNamesThem_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("the cool bar, by its page") << "CoolBar1" << "TCoolBar" << int(QAccessible::ToolBar);
    QTest::newRow("the menu") << "ToolBar1" << "Меню" << int(QAccessible::ToolBar);
    QTest::newRow("the demo tool bar, by its page") << "ToolBar2" << "TToolBar" << int(QAccessible::ToolBar);
    QTest::newRow("the address") << "Edit1" << "Адрес" << int(QAccessible::EditableText);
    QTest::newRow("the tab row, by its page") << "" << "TToolBar" << int(QAccessible::PageTabList);
    QTest::newRow("the page switcher") << "TrackBar2" << "Переключатель страниц" << int(QAccessible::Slider);
    QTest::newRow("the demo track bar, by its page") << "TrackBar1" << "TTrackBar" << int(QAccessible::Slider);
    QTest::newRow("the demo progress bar, by its page")
        << "ProgressBar1" << "TProgressBar" << int(QAccessible::ProgressBar);
    QTest::newRow("the example progress bar, by its group")
        << "ProgressBar2" << "Example of Using ProgressBar" << int(QAccessible::ProgressBar);
    QTest::newRow("the status bar, by its page") << "StatusBar1" << "TStatusBar" << int(QAccessible::StatusBar);
    QTest::newRow("Bitmap, by its label") << "ComboBox1" << "Bitmap:" << int(QAccessible::ComboBox);
    QTest::newRow("Style, by its label") << "ComboBoxTBtn1" << "Style:" << int(QAccessible::ComboBox);
    QTest::newRow("Bevel, by its label") << "ComboBoxSB1" << "Bevel:" << int(QAccessible::ComboBox);
    QTest::newRow("Orientation, by its label") << "ComboBox2" << "Orientation" << int(QAccessible::ComboBox);
    QTest::newRow("the bands to apply to") << "CheckListBoxCBnd1" << "Apply to:" << int(QAccessible::List);
    QTest::newRow("the buttons to apply to") << "CheckListBoxTBtn1" << "Apply to:" << int(QAccessible::List);
    QTest::newRow("the panels to apply to") << "CheckListBoxSB1" << "Apply to:" << int(QAccessible::List);
    QTest::newRow("Position, by its label") << "SpinEdit6" << "Position" << int(QAccessible::SpinBox);
  }
  void controlsAreNamedAsAPersonNamesThem() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QWidget* w = control.isEmpty() ? Form1->PageControl1->tabBar() : named(control);
    QVERIFY(w);
    QCOMPARE(of(w)->text(QAccessible::Name), name);
    QCOMPARE(int(of(w)->role()), role);
  }

  void noControlReadsAsItsComponentName() {
    // A tool button's component name is also the caption it shows.
    for (QWidget* w : Form1->findChildren<QWidget*>()) {
      QAccessibleInterface* i = of(w);
      if (!i || w->objectName().isEmpty() || qobject_cast<TToolButton*>(w)) continue;
      QVERIFY2(i->text(QAccessible::Name) != w->objectName(), qPrintable(w->objectName()));
    }
    // Every control the Tab key reaches has a name.
    int reached = 0;
    for (QWidget* w : Form1->findChildren<QWidget*>()) {
      if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !dynamic_cast<TControl*>(w)) continue;
      ++reached;
      QVERIFY2(!of(w)->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    QVERIFY(reached > 40);
  }

  void textsReadWhole() {
    // A reader builds its line from the attribute runs: one run must cover the text.
    ui::ShowPage(3);
    QAccessibleInterface* orientation = of(Form1->ComboBox2);
    QAccessibleInterface* edit = orientation->child(orientation->childCount() - 1);
    QCOMPARE(edit->object(), Form1->ComboBox2->lineEdit());
    const struct {
      QAccessibleInterface* Text;
      QString Shown;
    } texts[] = {{of(Form1->Edit1), "about:blank"}, {of(Form1->ComboBox1), "None"}, {edit, "trHorizontal"}};
    for (const auto& t : texts) {
      QAccessibleTextInterface* text = t.Text->textInterface();
      QVERIFY(text);
      QCOMPARE(text->text(0, text->characterCount()), t.Shown);
      int start = -1, end = -1;
      text->attributes(3, &start, &end);
      QCOMPARE(QPair(start, end), QPair(0, int(t.Shown.size())));
    }
  }

  void pickOnlyBoxPresentsTheItemItShows_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Bitmap, Down") << 0 << "ComboBox1" << QList<int>{Qt::Key_Down} << "Bitmap1";
    QTest::newRow("Bitmap, End") << 0 << "ComboBox1" << QList<int>{Qt::Key_End} << "Bitmap2";
    QTest::newRow("Bitmap, a typed letter") << 0 << "ComboBox1" << QList<int>{Qt::Key_B} << "Bitmap1";
    QTest::newRow("Style, Down twice") << 1 << "ComboBoxTBtn1" << QList<int>{Qt::Key_Down, Qt::Key_Down} << "tbsDropDown";
    QTest::newRow("Bevel, Down and Up") << 2 << "ComboBoxSB1" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}
                                        << "None";
  }
  void pickOnlyBoxPresentsTheItemItShows() {
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    ui::ShowPage(page);
    auto* combo = Form1->findChild<TComboBox*>(box);
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    told.clear();
    for (int key : keys) press(Qt::Key(key));
    QCOMPARE(combo->Text(), shown);
    // The box reads as its shown item; the item holds the reader's focus.
    QAccessibleInterface* i = of(combo);
    QCOMPARE(i->textInterface()->text(0, i->textInterface()->characterCount()), shown);
    QAccessibleInterface* item = i->focusChild();
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::ListItem);
    QCOMPARE(item->text(QAccessible::Name), shown);
    QVERIFY(item->state().focused);
    QCOMPARE(i->indexOfChild(item), combo->ItemIndex());
    if (!bridgeLive()) QSKIP("what the box tells is heard on the accessibility bus");
    QCOMPARE(told.filter("focus").last(), "focus item " + shown);
    QCOMPARE(told.filter("focus").size(), keys.size());
  }

  void boxWithoutTheFocusTakesNoFocusToItsItems() {
    // A box set from code while the focus is elsewhere must not pull the reader to it.
    ui::ShowPage(2);
    Form1->CheckListBoxSB1->setFocus();
    QTRY_VERIFY(Form1->CheckListBoxSB1->hasFocus());
    told.clear();
    Form1->ComboBoxSB1->SetItemIndex(2);
    QVERIFY(!of(Form1->ComboBoxSB1)->focusChild());
    QVERIFY(!of(Form1->ComboBoxSB1)->child(2)->state().focused);
    if (!bridgeLive()) QSKIP("what the box tells is heard on the accessibility bus");
    QCOMPARE(told.filter("focus"), QStringList());
  }

  void editableBoxEditFollowsTheFocus() {
    ui::ShowPage(3);
    QLineEdit* edit = Form1->ComboBox2->lineEdit();
    QAccessibleInterface* i = of(edit);
    QVERIFY(!i->state().focused);
    told.clear();
    Form1->ComboBox2->setFocus();
    QTRY_VERIFY(Form1->ComboBox2->hasFocus());
    // The box takes the focus for its edit: the edit reads as focused, and as what the
    // box holds its reader's focus on.
    QVERIFY(i->state().focused);
    QVERIFY(i->state().editable);
    QCOMPARE(of(Form1->ComboBox2)->focusChild(), i);
    press(Qt::Key_Down);
    QCOMPARE(i->text(QAccessible::Value), QString("trVertical"));
    press(Qt::Key_Tab);
    QVERIFY(!i->state().focused);
    if (!bridgeLive()) QSKIP("what the box tells is heard on the accessibility bus");
    // Each change of its focus makes a reader read the edit's state afresh.
    QCOMPARE(told.filter("selection text in Orientation").size(), 2);
  }

  void checkListEntriesAreCheckBoxesToldAsTheirMarksChange() {
    QAccessibleInterface* list = of(Form1->CheckListBoxTBtn1);
    QCOMPARE(list->childCount(), 9);
    for (int k = 0; k < 9; ++k) {
      QAccessibleInterface* entry = list->child(k);
      QCOMPARE(entry->role(), QAccessible::CheckBox);
      QCOMPARE(entry->text(QAccessible::Name), QString("ToolButton%1").arg(k + 1));
      QVERIFY(entry->state().checkable);
      QVERIFY(!entry->state().checked);
      QCOMPARE(list->indexOfChild(entry), k);
    }
    // Marks set at creation read too.
    QVERIFY(of(Form1->CheckListBoxSB1)->child(2)->state().checked);

    Form1->CheckListBoxTBtn1->setFocus();
    QTRY_VERIFY(Form1->CheckListBoxTBtn1->hasFocus());
    Form1->CheckListBoxTBtn1->setCurrentRow(0);
    told.clear();
    press(Qt::Key_Down);
    QAccessibleInterface* second = list->focusChild();
    QVERIFY(second);
    QCOMPARE(second->text(QAccessible::Name), QString("ToolButton2"));
    QVERIFY(second->state().focused);
    press(Qt::Key_Space);
    QVERIFY(second->state().checked);
    QVERIFY(Form1->CheckListBoxTBtn1->Checked(1));
    press(Qt::Key_Space);
    QVERIFY(!second->state().checked);
    if (!bridgeLive()) QSKIP("what the list tells is heard on the accessibility bus");
    QCOMPARE(told.filter(QRegularExpression("^(focus|checked|unchecked) ")),
             QStringList({"focus check box ToolButton2", "checked check box ToolButton2",
                          "unchecked check box ToolButton2"}));
  }

  void tabRowReadsAsThePageItShows() {
    QTabBar* tabs = Form1->PageControl1->tabBar();
    tabs->setFocus();
    QTRY_VERIFY(tabs->hasFocus());
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(of(tabs)->text(QAccessible::Name), QString("TStatusBar"));
    press(Qt::Key_Left);
    QCOMPARE(of(tabs)->text(QAccessible::Name), QString("TToolBar"));
    if (!bridgeLive()) QSKIP("what the row tells is heard on the accessibility bus");
    QCOMPARE(told.filter("renamed tab row"), QStringList({"renamed tab row TStatusBar", "renamed tab row TToolBar"}));
  }
};

BARDEMO_TEST_MAIN(ScreenReaderTest)
#include "screen_reader.moc"
