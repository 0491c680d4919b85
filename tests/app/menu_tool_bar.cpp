// The browser-style menu bar: its six buttons with their access keys and status texts,
// the menus they drop with the mouse or Alt and a Cyrillic key, the moves between open
// menus, the items' status texts in panel 0, and "Закрыть" ending the program.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QToolTip>

#include <algorithm>
#include <functional>

namespace {

QString panel0() { return Form1->StatusBar1->Panels()[0]->Text(); }
TToolButton* menuButton(int i) { return Form1->ToolBar1->Buttons(i); }

// The tooltip that comes up over a widget once the pointer has rested on it: Qt asks with
// a tool tip event when its delay runs out; this asks at once.
QString tooltipAfterRestingOn(QWidget* Widget) {
  QToolTip::hideText();
  const QPoint at = Widget->rect().center();
  QHelpEvent rested(QEvent::ToolTip, at, Widget->mapToGlobal(at));
  QApplication::sendEvent(Widget, &rested);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class MenuToolBarTest : public ui::MenuFormTest {
  Q_OBJECT

 private slots:
  // The row as it reads from left to right: each caption with its access key, each
  // button as wide as its caption needs, one right after the other.
  void buttonsReadAsAMenuBar() {
    TToolBar* bar = Form1->ToolBar1;
    QList<TToolButton*> shown;
    for (TToolButton* b : bar->findChildren<TToolButton*>())
      if (b->isVisible()) shown << b;
    std::sort(shown.begin(), shown.end(), [](TToolButton* a, TToolButton* b) { return a->x() < b->x(); });
    QCOMPARE(shown.size(), 6);
    const char* captions[] = {"Файл", "Правка", "Вид", "Переход", "Избранное", "Справка"};
    const int keys[] = {0x0424, 0x041f, 0x0412, 0x0425, 0x0418, 0x0421};
    for (int i = 0; i < 6; ++i) {
      TToolButton* b = shown[i];
      QCOMPARE(StripAccelerator(b->Caption()), QString::fromUtf8(captions[i]));
      QCOMPARE(b->shortcut(), QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(keys[i]))));
      QVERIFY(b->width() > b->fontMetrics().horizontalAdvance(StripAccelerator(b->Caption())));
      if (i > 0) QCOMPARE(b->x(), shown[i - 1]->geometry().right() + 1);
      QCOMPARE(b->y(), shown[0]->y());
    }
    QCOMPARE(bar->height(), 23);
    QCOMPARE(menuButton(0)->height(), 19);
    QVERIFY(bar->Flat() && bar->List() && bar->ShowCaptions() && bar->Transparent() && !bar->Wrapable());
    ui::Screenshot(Form1->CoolBar1, "tool_bars_at_start");
  }

  void restingOnAButtonShowsNoTooltipAndItsStatusText_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("status");
    QTest::newRow("Файл") << 0 << "Команды работы с выделенными элементами";
    QTest::newRow("Правка") << 1 << "Команды для редактирования";
    QTest::newRow("Вид") << 2 << "Команды для управления отображением";
    QTest::newRow("Переход") << 3 << "Команды для просмотра различных страниц";
    QTest::newRow("Избранное") << 4 << "Отображение содержимого папки \"Избранное\"";
    QTest::newRow("Справка") << 5 << "Ссылки на разделы справки";
  }
  void restingOnAButtonShowsNoTooltipAndItsStatusText() {
    QFETCH(int, button);
    QFETCH(QString, status);
    ui::PointAt(menuButton(button));
    QCOMPARE(panel0(), status);
    QCOMPARE(tooltipAfterRestingOn(menuButton(button)), QString());
    // The same moment over a demo button does bring its tooltip.
    QCOMPARE(tooltipAfterRestingOn(Form1->ToolButton3), QString("ToolButton3\nStyle: tbsButton"));
    QToolTip::hideText();
  }

  // Each menu as it drops below the button that opens it: its rows from the top down,
  // "-" for a dividing line, each row right below the one before.
  void menusShowTheirItems_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("arrow");  // opened by the button's drop-down arrow
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("separators");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("Файл") << "ToolButton101" << false << 15 << QList<int>{4, 7, 10, 12} << "Создать" << "Закрыть";
    QTest::newRow("Правка") << "ToolButton102" << false << 9 << QList<int>{3, 5, 7} << "Вырезать"
                            << "Найти на этой странице";
    QTest::newRow("Вид") << "ToolButton103" << false << 13 << QList<int>{3, 5, 8, 11} << "Панели инструментов"
                         << "Свойства обозревателя...";
    QTest::newRow("Переход") << "ToolButton104" << false << 12 << QList<int>{3, 7} << "Назад" << "Адресная книга";
    // The stored list ends with a dividing line; a menu draws none below its last row.
    QTest::newRow("Избранное") << "ToolButton105" << false << 5 << QList<int>{2} << "Добавить в Избранное..."
                               << "Обновить подписку";
    QTest::newRow("Справка") << "ToolButton106" << false << 5 << QList<int>{} << "Содержание и указатель"
                             << "Microsoft на Web";
    QTest::newRow("about:blank arrow") << "ToolButton2" << true << 1 << QList<int>{} << "about:blank" << "about:blank";
  }
  void menusShowTheirItems() {
    QFETCH(QString, opener);
    QFETCH(bool, arrow);
    QFETCH(int, count);
    QFETCH(QList<int>, separators);
    QFETCH(QString, first);
    QFETCH(QString, last);
    auto* button = Form1->findChild<TToolButton*>(opener);
    QVERIFY(button);
    QStringList rows;
    QList<QRect> places;
    QRect menuPlace;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      menuPlace = m->geometry();
      for (QAction* a : m->actions()) {
        if (!a->isVisible() || m->actionGeometry(a).isEmpty()) continue;
        rows << (a->isSeparator() ? QString("-") : StripAccelerator(a->text()));
        places << m->actionGeometry(a);
      }
      QTest::keyClick(m, Qt::Key_Escape);
    });
    const QPoint at = arrow ? button->ArrowRect().center() : button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    QCOMPARE(rows.size(), count);
    for (int i = 0; i < rows.size(); ++i) {
      QCOMPARE(rows[i] == "-", separators.contains(i));
      if (i > 0) QCOMPARE(places[i].top(), places[i - 1].bottom() + 1);
    }
    QCOMPARE(rows.first(), first);
    QCOMPARE(rows.last(), last);
    // Dropped below its button, starting at the button's left edge.
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    QCOMPARE(menuPlace.topLeft(), below);
  }

  void highlightedItemFeedsPanel0() {
    QStringList seen;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      for (TMenuItem* item : {Form1->N1, Form1->N9, Form1->N5, Form1->N12, Form1->N11, Form1->N13}) {
        ui::Highlight(m, item);
        seen << panel0();
      }
      ui::ScreenshotWithMenu(Form1, m, "menu_open_item_highlighted");
      QTest::keyClick(m, Qt::Key_Escape);
    });
    QTest::mousePress(menuButton(0), Qt::LeftButton);
    QCOMPARE(seen, QStringList({"Открытие нового окна", "", "", "Отображение страниц Web без их загрузки", "",
                                "Закрытие окна"}));
    QVERIFY(!ui::OpenMenu());
    QVERIFY(Form1->isVisible());
  }

  void altAndAccessKeyDropsTheMenuBelowItsButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("first");
    QTest::newRow("Alt+Ф") << 0 << 0x0444 << "Открытие нового окна";
    QTest::newRow("Alt+П") << 1 << 0x043f << "";
    QTest::newRow("Alt+В") << 2 << 0x0432 << "";
    QTest::newRow("Alt+Х") << 3 << 0x0445 << "";
    QTest::newRow("Alt+И") << 4 << 0x0438 << "";
    QTest::newRow("Alt+С") << 5 << 0x0441 << "";
  }
  void altAndAccessKeyDropsTheMenuBelowItsButton() {
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(QString, first);
    QMenu* seen = nullptr;
    QPoint at;
    QString status = "unset";
    ui::WhenMenuOpen([&](QMenu* m) {
      seen = m;
      if (!m) return;
      at = m->pos();
      ui::WaitForHighlight(m);
      ui::Idle(40);
      status = panel0();
      QTest::keyClick(m, Qt::Key_Escape);
    });
    // The key event a Russian layout gives: the upper-case letter as key, the typed one as text.
    const QChar typed(key);
    QTest::sendKeyEvent(QTest::Click, Form1, Qt::Key(typed.toUpper().unicode()), QString(typed), Qt::AltModifier);
    QCOMPARE(seen, menuButton(button)->DropdownMenu());
    QCOMPARE(at, menuButton(button)->mapToGlobal(QPoint(0, menuButton(button)->height())));
    // The first item is highlighted, as a keyboard user expects; its status text shows.
    QCOMPARE(status, first);
  }

  void leftRightAndPointingMoveBetweenMenus() {
    QStringList trail;
    QStringList openButtons;
    std::function<void(QMenu*)> step;
    int n = 0;
    step = [&](QMenu* m) {
      if (!m) return;
      trail << m->objectName();
      for (int i = 0; i < 6; ++i)
        if (menuButton(i)->MenuOpen()) openButtons << menuButton(i)->objectName();
      switch (n++) {
        case 0: QTest::keyClick(m, Qt::Key_Right); break;
        case 1: QTest::keyClick(m, Qt::Key_Left); break;
        case 2: QTest::keyClick(m, Qt::Key_Left); break;
        case 3: {
          TToolButton* view = menuButton(2);
          QTest::mouseMove(m, m->mapFromGlobal(view->mapToGlobal(view->rect().center())));
          break;
        }
        case 4:
          // Up and Down work inside the menu as always.
          QTest::keyClick(m, Qt::Key_Down);
          QTest::keyClick(m, Qt::Key_Down);
          trail << (m->activeAction() ? m->activeAction()->text() : QString());
          QTest::keyClick(m, Qt::Key_Escape);
          return;
      }
      ui::WhenMenuOpen(step);
    };
    ui::WhenMenuOpen(step);
    QTest::mousePress(menuButton(0), Qt::LeftButton);
    QCOMPARE(trail, QStringList({"PopupMenu1", "PopupMenu2", "PopupMenu1", "PopupMenu6", "PopupMenu3",
                                 "Строка состояния"}));
    QCOMPARE(openButtons,
             QStringList({"ToolButton101", "ToolButton102", "ToolButton101", "ToolButton106", "ToolButton103"}));
    QVERIFY(!ui::OpenMenu());
    for (int i = 0; i < 6; ++i) QVERIFY(!menuButton(i)->MenuOpen());
  }

  void clickElsewhereClosesTheMenu() {
    bool closed = false;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      QTest::mouseClick(m, Qt::LeftButton, {}, m->mapFromGlobal(Form1->Panel1->mapToGlobal(QPoint(300, 200))));
      closed = !m->isVisible();
    });
    QTest::mousePress(menuButton(1), Qt::LeftButton);
    QVERIFY(closed);
    QVERIFY(!ui::OpenMenu());
    QVERIFY(Form1->isVisible());
  }

  void otherItemsChangeNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("about:blank") << "aboutblank1";
    QTest::newRow("Отправить") << "N9";
    QTest::newRow("Свойства") << "N10";
  }
  void otherItemsChangeNothing() {
    QFETCH(QString, item);
    Form1->Edit1->SetText("typed");
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      QAction* a = Form1->findChild<QAction*>(item);
      ui::Highlight(m, a);
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    });
    QTest::mousePress(menuButton(0), Qt::LeftButton);
    QVERIFY(!ui::OpenMenu());
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->Edit1->Text(), QString("typed"));
    QCOMPARE(Form1->StatusBar1->Panels()[1]->Text(), QString("typed"));
  }

  void closeEndsTheProgram_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("the menu bar") << "ToolButton101";
    QTest::newRow("the demo bar's arrow") << "ToolButton1";
  }
  void closeEndsTheProgram() {
    QFETCH(QString, from);
    auto* button = Form1->findChild<TToolButton*>(from);
    const QPoint at = button->Style() == tbsDropDown ? button->ArrowRect().center() : button->rect().center();
    // The press comes from the loop that exec runs, and the menu's step after it.
    QTimer::singleShot(0, qApp, [button, at] { QTest::mousePress(button, Qt::LeftButton, {}, at); });
    ui::WhenMenuOpen([](QMenu* m) {
      if (!m) return;
      ui::Highlight(m, Form1->N13);
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(Form1->N13).center());
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
    guard.start(6000);
    // The program's message loop ends, with exit code 0, and the window is gone.
    const int code = QApplication::exec();
    QVERIFY(!Form1->isVisible());
    QCOMPARE(code, 0);
  }

  void screenReaderReadsTheMenuBar() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form1->ToolBar1);
    QCOMPARE(bar->role(), QAccessible::ToolBar);
    // The window's menu, by what it is: its caption "ToolBar1" is never shown.
    QCOMPARE(bar->text(QAccessible::Name), QString("Меню"));
    QCOMPARE(bar->childCount(), 6);
    QAccessibleInterface* file = bar->child(0);
    QCOMPARE(file->role(), QAccessible::ButtonMenu);
    QCOMPARE(file->text(QAccessible::Name), QString("Файл"));
    QCOMPARE(file->text(QAccessible::Description), QString("Команды работы с выделенными элементами"));
    QCOMPARE(file->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    // The menus with their items, named by the button that dropped them.
    QString title, firstItem;
    // The action opens the menu from the event loop, so that the reader's call returns.
    file->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m);
      title = menu->text(QAccessible::Name);
      firstItem = menu->child(0)->text(QAccessible::Name);
      m->close();
    });
    QTRY_COMPARE(title, QString("Файл"));
    QCOMPARE(firstItem, QString("Создать"));
  }
};

BARDEMO_TEST_MAIN(MenuToolBarTest)
#include "menu_tool_bar.moc"
