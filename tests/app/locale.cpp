// The desktop's language: Qt's own texts (the address edit's context menu, a message
// box's button) and the toolkit's (an error's message, the chevron's name) follow it,
// while the window's stored texts read the same in every language. CTest runs this
// under a Russian desktop, an English one and one that names no language.

#include "form.h"
#include "main_form.h"
#include "test_main.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>

namespace {

struct Language {
  // The locale names it stands for: LC_ALL or LANG starts with one of them.
  QStringList names;
  // The address edit's context menu, without the shortcuts shown beside the commands.
  QStringList editMenu;
  // A handler that reads a constant table at an index no item has.
  QString tableError;
  QString okButton;
  QString chevron;
};

const Language kLanguages[] = {
    {{"ru_"},
     {"&Отменить действие", "&Повторить действие", "-", "&Вырезать", "&Копировать", "В&ставить", "Удалить", "-",
      "Выделить всё"},
     "Индекс таблицы -1 вне диапазона 0..2",
     "OK",
     "Другие кнопки"},
    // With no language at all, the desktop's C locale, the texts are the source texts.
    {{"en_", "C.", "POSIX"},
     {"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "Delete", "-", "Select All"},
     "Table index -1 is out of range 0..2",
     "OK",
     "More buttons"},
};

// The language the desktop names, read from the environment as a desktop session sets
// it, not from what the program made of it.
const Language* DesktopLanguage() {
  QString name = qEnvironmentVariable("LC_ALL");
  if (name.isEmpty()) name = qEnvironmentVariable("LANG");
  for (const Language& l : kLanguages)
    for (const QString& prefix : l.names)
      if (name.startsWith(prefix)) return &l;
  return nullptr;
}

QStringList menuTexts(QMenu* Menu) {
  QStringList out;
  for (QAction* a : Menu->actions()) out << (a->isSeparator() ? QString("-") : a->text().section('\t', 0, 0));
  return out;
}

}  // namespace

class LocaleTest : public QObject {
  Q_OBJECT
  const Language* m_language = nullptr;

 private slots:
  void initTestCase() {
    m_language = DesktopLanguage();
    QVERIFY2(m_language, "run it with LC_ALL or LANG naming ru_RU.UTF-8, en_US.UTF-8 or C.UTF-8");
  }
  void init() { ui::OpenForm(); }
  void cleanup() { ui::CloseForm(); }

  void addressMenuIsInTheDesktopsLanguage() {
    // Clicked through the window, as the desktop delivers a click: that is where a
    // right click becomes a request for a context menu.
    const QPoint at = Form1->Edit1->mapTo(Form1, QPoint(10, Form1->Edit1->height() / 2));
    QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, at);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QStringList texts = menuTexts(menu);
    ui::ScreenshotWithMenu(Form1, menu, "locale/edit-menu-" + QLocale::system().name());
    menu->close();
    QCOMPARE(texts, m_language->editMenu);
  }

  void errorMessageIsInTheDesktopsLanguage() {
    QString caption, text, button;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      caption = box->windowTitle();
      text = box->text();
      if (!box->buttons().isEmpty()) button = box->buttons().front()->text();
      box->accept();
    });
    // No item chosen, which only code can do: the bevel handler reads past its table.
    Form1->ComboBoxSB1->SetItemIndex(-1);
    Fire(Form1->ComboBoxSB1->OnChange, Form1->ComboBoxSB1);
    QCOMPARE(text, m_language->tableError);
    QCOMPARE(button, m_language->okButton);
    QCOMPARE(caption, QString("TCoolBar/TToolBar/TStatusBar - демонстрационная программа"));
  }

  void chevronIsNamedInTheDesktopsLanguage() {
    Form1->resize(250, Form1->height());
    QCoreApplication::processEvents();
    QWidget* chevron = Form1->ToolBar1->Chevron();
    QVERIFY(chevron && chevron->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(chevron)->text(QAccessible::Name), m_language->chevron);
  }

  // The stored texts are data: Russian and English alike, they are what the
  // description stores, in every language.
  void windowTextsAreTheSameInEveryLanguage() {
    QCOMPARE(Form1->Caption(), QString("TCoolBar/TToolBar/TStatusBar - демонстрационная программа"));
    QStringList menuBar;
    for (int i = 0; i < Form1->ToolBar1->ButtonCount(); ++i) menuBar << Form1->ToolBar1->Buttons(i)->Caption();
    QCOMPARE(menuBar, QStringList({"&Файл", "&Правка", "&Вид", "Пере&ход", "&Избранное", "&Справка"}));
    QCOMPARE(Form1->N13->Caption(), QString("Закрыть"));
    QCOMPARE(Form1->N13->Hint(), QString("|Закрытие окна"));
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));
    QStringList tabs;
    for (int i = 0; i < Form1->PageControl1->PageCount(); ++i) tabs << Form1->PageControl1->Pages(i)->Caption();
    QCOMPARE(tabs, QStringList({"TCoolBar", "TToolBar", "TStatusBar", "TTrackBar", "TProgressBar"}));
    QCOMPARE(Form1->ComboBoxSB1->Text(), QString("Lowered"));
  }
};

BARDEMO_TEST_MAIN_IN_DESKTOP_LOCALE(LocaleTest)
#include "locale.moc"
