// The application object's rules: whatever escapes an event handler is shown in a
// message box captioned with the title, and the program goes on; an index outside a
// control's items is such an error, with one type and one kind of text everywhere.

#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace {

// A window with one of each indexed control: 3 panels, 1 button, 2 pages, no bands,
// a menu of one item and a check list of two.
struct Indexed {
  TForm form;
  TButton* go = Create<TButton>(&form, "Go", {.Left = 8, .Top = 8, .Width = 75, .Height = 25, .Caption = "Go"});
  TCoolBar* cool = Create<TCoolBar>(&form, "Cool", {.Top = 40, .Width = 300, .Height = 30});
  TStatusBar* status = Create<TStatusBar>(&form, "Status", {.Top = 280, .Width = 300, .Height = 19});
  TToolBar* tools = Create<TToolBar>(&form, "Tools", {.Top = 80, .Width = 300, .Height = 26});
  TPageControl* pages = Create<TPageControl>(&form, "Pages", {.Top = 110, .Width = 300, .Height = 160});
  TPopupMenu* menu = Create<TPopupMenu>(&form, "Menu");
  TCheckListBox* list = Create<TCheckListBox>(&form, "List", {.Left = 100, .Top = 8, .Width = 100, .Height = 30});

  Indexed() {
    form.SetClientSize(320, 300);
    for (int i = 0; i < 3; ++i) status->Panels().Add();
    Create<TToolButton>(tools, "B0");
    Create<TTabSheet>(pages, "P0", {.Caption = "P0"});
    Create<TTabSheet>(pages, "P1", {.Caption = "P1"});
    Create<TMenuItem>(menu, "Item");
    list->SetItems({"a", "b"});
    form.show();
  }

  // Clicks Go with Body as its handler and returns the text of the message box that
  // comes up, or an empty string if none did.
  QString MessageOfClick(std::function<void()> Body) {
    go->OnClick = [Body](TObject*) { Body(); };
    QString text;
    // The box runs its own loop inside the click; this timer answers it from there.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      text = box->windowTitle() == Application->Title() ? box->text() : "caption: " + box->windowTitle();
      box->accept();
    });
    poll.start();
    QTest::mouseClick(go, Qt::LeftButton);
    return text;
  }
};

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT
 private slots:
  void exceptionFromAHandlerIsShownAndTheProgramGoesOn() {
    TForm form;
    auto* button = Create<TButton>(&form, "Button", {.Left = 8, .Top = 8, .Width = 75, .Height = 25, .Caption = "Go"});
    int clicks = 0;
    button->OnClick = [&](TObject*) {
      ++clicks;
      throw std::runtime_error("Значение вне диапазона");
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QString title, text;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      title = box->windowTitle();
      text = box->text();
      box->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(title, Application->Title());
    QCOMPARE(text, QString("Значение вне диапазона"));

    // The next event is handled as usual.
    QStringList caught;
    Application->OnException = [&](const std::exception& e) { caught << QString::fromUtf8(e.what()); };
    QTest::mouseClick(button, Qt::LeftButton);
    Application->OnException = nullptr;
    QCOMPARE(clicks, 2);
    QCOMPARE(caught, QStringList({"Значение вне диапазона"}));
  }

  // Whatever a handler throws reaches the box, and a bad index on any indexed control
  // is the same error with a text that names the items and their range.
  void errorsOfAHandlerReachTheMessageBox_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a std::exception") << 0 << "An event handler failed with an error of unknown type";
    QTest::newRow("panel -1") << 1 << "Panel index -1 is out of range 0..2";
    QTest::newRow("panel past the end") << 2 << "Panel index 3 is out of range 0..2";
    QTest::newRow("band of an empty bar") << 3 << "Band index 0 is out of range: there are none";
    QTest::newRow("button") << 4 << "Button index 1 is out of range 0..0";
    QTest::newRow("page") << 5 << "Page index 2 is out of range 0..1";
    QTest::newRow("constant table") << 6 << "Table index -1 is out of range 0..2";
    QTest::newRow("menu item") << 7 << "Menu item index 1 is out of range 0..0";
    QTest::newRow("check list entry") << 8 << "Item index 2 is out of range 0..1";
  }
  void errorsOfAHandlerReachTheMessageBox() {
    QFETCH(int, row);
    QFETCH(QString, message);
    Indexed w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    static constexpr TConstTable Table{10, 20, 30};
    int reached = 0;
    bool indexError = false;
    const std::function<void()> bodies[] = {
        [] { throw 42; },
        [&] { w.status->Panels()[-1]->SetText("x"); },
        [&] { w.status->Panels()[3]->SetText("x"); },
        [&] { w.cool->Bands()[0]->SetBreak(true); },
        [&] { w.tools->Buttons(1)->SetMarked(true); },
        [&] { w.pages->Pages(2)->Show(); },
        [&] { reached = Table[-1]; },
        [&] { w.menu->Items(1)->SetCaption("x"); },
        [&] { w.list->SetChecked(2, true); },
    };
    QCOMPARE(w.MessageOfClick([&] {
      try {
        bodies[row]();
      } catch (const EIndexError&) {
        indexError = true;
        throw;
      }
    }), message);
    QCOMPARE(indexError, row > 0);
    QCOMPARE(reached, 0);
    // The pages stay as they were and the next click is handled as usual.
    QCOMPARE(w.pages->ActivePageIndex(), 0);
    QCOMPARE(w.MessageOfClick([&] { reached = Table[2]; }), QString());
    QCOMPARE(reached, 30);
  }

  // An exit() while the program runs, from a test runner or a handler, ends the process
  // with its code: the window and the Qt application go first, before Qt's statics.
  void exitInsideTheRunEndsWithItsCode_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("the test runner's, before any window") << QStringList{"-functions"} << 0;
    QTest::newRow("a handler's, with the window up") << QStringList{"exitFromAHandler"} << 3;
  }
  void exitInsideTheRunEndsWithItsCode() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BARDEMO_EXIT_FROM_HANDLER", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), code);
  }
  // The child's part of the test above: a window that has painted, with a hint shown,
  // whose button's handler calls exit().
  void exitFromAHandler() {
    if (!qEnvironmentVariableIsSet("BARDEMO_EXIT_FROM_HANDLER")) QSKIP("run by exitInsideTheRunEndsWithItsCode");
    TForm* form = nullptr;
    Application->CreateForm(form);
    auto* go = Create<TButton>(form, "Go", {.Left = 8, .Top = 8, .Width = 75, .Height = 25, .Caption = "Go",
                                             .Hint = "Go|Leaves the program"});
    form->SetShowHint(true);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::mouseMove(go);
    go->OnClick = [](TObject*) { std::exit(3); };
    QTest::mouseClick(go, Qt::LeftButton);
    QFAIL("exit() returned");
  }
};

BARDEMO_TEST_MAIN(ApplicationTest)
#include "application.moc"
