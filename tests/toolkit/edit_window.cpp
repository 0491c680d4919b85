// A one-line edit holding a megabyte: typed, pasted, selected and moved through by
// keys, its whole text stays right and every keystroke stays quick.

#include "test_main.h"
#include "toolkit/edit_window.h"
#include "toolkit/forms.h"
#include "toolkit/std_ctrls.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

namespace {

// Drives one TEdit through typed keys, clipboard pastes, menu commands and SetText, with a text of
// 16 x 65536 = 1,048,576 characters. Each test builds its own Fixture, which shows a form with the
// edit focused and counts the OnChange calls. Text() is compared with the whole expected text,
// while Qt's own text() gives just the stretch the widget holds at that moment. The clipboard
// outlives a Fixture, so tests fill or clear it before they rely on it.
const QString kMegabyte = QString("0123456789abcdef").repeated(65536);

struct Fixture {
  TForm form;
  TEdit* edit;
  int changes = 0;
  Fixture() {
    form.resize(520, 40);
    edit = Create<TEdit>(&form, "Edit", {.Left = 0, .Top = 0, .Width = 519, .Height = 21});
    // The handler keeps the Fixture's address, so a Fixture must stay where it was built; a copy's
    // edit would still count into the first one.
    edit->OnChange = [this](TObject*) { ++changes; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    edit->setFocus();
  }
  void keys(QKeySequence::StandardKey k) { QTest::keySequence(edit, QKeySequence(k)); }
  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    keys(QKeySequence::Paste);
  }
  // Looked up among the edit's children at each call, so the Fixture keeps no second pointer in
  // step with the edit.
  EditTextWindow* window() const { return edit->findChild<EditTextWindow*>(); }
};

}  // namespace

class EditWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void pastedMegabyteStaysWholeAndQuick() {
    Fixture f;
    QElapsedTimer t;
    t.start();
    f.paste(kMegabyte);
    QCOMPARE(f.edit->Text(), kMegabyte);
    // However long the pasted text, it counts as one change; the twenty keys below then bring the
    // count to 21.
    QCOMPARE(f.changes, 1);
    QVERIFY(f.edit->text().size() <= EditTextWindow::Window + 1);
    for (int i = 0; i < 20; ++i) QTest::keyClick(f.edit, 'z');
    // repaint() paints at once, so the cost of drawing falls inside the measured time; update()
    // would put it off until after the clock is read.
    f.form.repaint();
    // Read before the comparisons below, so that their work on a megabyte does not count against
    // the limit.
    const qint64 ms = t.elapsed();
    QCOMPARE(f.edit->Text(), kMegabyte + QString(20, 'z'));
    QCOMPARE(f.changes, 21);
    QVERIFY2(ms < 400, qPrintable(QString("%1 ms").arg(ms)));
    // What the edit shows is the end of the text, where the cursor is.
    QVERIFY(f.edit->text().endsWith("fzzzzzzzzzzzzzzzzzzzz"));
  }

  void homeEndAndArrowsReachTheWholeText() {
    Fixture f;
    f.paste(kMegabyte);
    f.keys(QKeySequence::MoveToStartOfLine);
    QTest::keyClick(f.edit, 'A');
    QVERIFY(f.edit->Text().startsWith("A0123"));
    // Arrows carry the cursor past the window's end; typing lands where it is.
    for (int i = 0; i < 6000; ++i) QTest::keyClick(f.edit, Qt::Key_Right);
    // The cursor stood at 1 after the A, so 6000 steps right put it at 6001. The pasted text has
    // lower-case letters only, which makes this B the first one indexOf can find.
    QTest::keyClick(f.edit, 'B');
    QCOMPARE(f.edit->Text().indexOf('B'), 6001);
    // Typing B left the cursor at 6002; 3000 steps left give 3002, so Backspace takes the
    // character at index 3001.
    for (int i = 0; i < 3000; ++i) QTest::keyClick(f.edit, Qt::Key_Left);
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    QCOMPARE(f.edit->Text().size(), kMegabyte.size() + 1);
    QString expected = "A" + kMegabyte;
    expected.insert(6001, 'B');
    expected.remove(3001, 1);
    QCOMPARE(f.edit->Text(), expected);
    f.keys(QKeySequence::MoveToEndOfLine);
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    expected.chop(1);
    QCOMPARE(f.edit->Text(), expected);
  }

  void selectionsOfTheWholeText() {
    Fixture f;
    f.paste(kMegabyte);
    f.keys(QKeySequence::SelectAll);
    f.keys(QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), kMegabyte);
    QTest::keyClick(f.edit, 'a');
    QCOMPARE(f.edit->Text(), QString("a"));
    QVERIFY(!f.window()->Windowed());

    // The edit still holds "a", so the paste goes after it and leaves the cursor at the end.
    // Selecting back to the start must cover all 1,048,577 characters for Delete to leave nothing.
    f.paste(kMegabyte);
    f.keys(QKeySequence::SelectStartOfLine);
    QTest::keyClick(f.edit, Qt::Key_Delete);
    QCOMPARE(f.edit->Text(), QString());

    f.paste(kMegabyte);
    f.keys(QKeySequence::MoveToStartOfLine);
    // One step past the first character, so the selection to the end leaves just the "0" and the
    // cut equals mid(1).
    QTest::keyClick(f.edit, Qt::Key_Right);
    f.keys(QKeySequence::SelectEndOfLine);
    f.keys(QKeySequence::Cut);
    QCOMPARE(f.edit->Text(), QString("0"));
    QCOMPARE(QApplication::clipboard()->text(), kMegabyte.mid(1));
  }

  // The context menu's commands act on the whole text too.
  void contextMenuOfTheWholeText() {
    Fixture f;
    f.paste(kMegabyte);
    auto choose = [&](const QString& command) {
      // Queued before the menu is asked for: the checks after each choose() expect the command to
      // be done already, so the choice has to run while the menu is open.
      QTimer::singleShot(0, [command] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Action texts carry a mnemonic ampersand and may end in a shortcut, hence the removal and
        // the comparison of the beginning alone.
        for (QAction* a : menu->actions())
          if (a->text().remove('&').startsWith(command)) menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
      });
      QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(20, 10), f.edit->mapToGlobal(QPoint(20, 10)));
      QApplication::sendEvent(f.edit, &e);
    };
    // The paste above left the same megabyte on the clipboard; without clearing it the check after
    // Copy would pass even if Copy did nothing.
    QApplication::clipboard()->clear();
    choose("Select All");
    choose("Copy");
    QCOMPARE(QApplication::clipboard()->text(), kMegabyte);
    choose("Delete");
    QCOMPARE(f.edit->Text(), QString());
    // The clipboard still holds what Copy put there, since Delete does not touch it; the second
    // paste lands after the first.
    choose("Paste");
    choose("Paste");
    QCOMPARE(f.edit->Text(), kMegabyte + kMegabyte);
  }

  void textFromCode() {
    Fixture f;
    f.edit->SetText(kMegabyte);
    QCOMPARE(f.changes, 1);
    QCOMPARE(f.edit->Text(), kMegabyte);
    // Setting the text it already has is no change, so the count stays at 1.
    f.edit->SetText(kMegabyte);
    QCOMPARE(f.changes, 1);
    f.edit->SetText("short");
    QCOMPARE(f.changes, 2);
    QCOMPARE(f.edit->text(), QString("short"));
    QVERIFY(!f.window()->Windowed());
  }

  // Characters outside the basic plane are pairs; no window splits one.
  void pairsStayWhole() {
    Fixture f;
    // Four bytes in UTF-8, but two QChars in a QString, so the text below is 40,001 units long.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString text = face.repeated(20000) + "x";
    f.edit->SetText(text);
    f.keys(QKeySequence::MoveToStartOfLine);
    // Each key passes a whole pair, so 3000 presses move 6000 units and the q belongs at index
    // 6000.
    for (int i = 0; i < 3000; ++i) QTest::keyClick(f.edit, Qt::Key_Right);
    QTest::keyClick(f.edit, 'q');
    QString expected = text;
    expected.insert(6000, 'q');
    QCOMPARE(f.edit->Text(), expected);
    QVERIFY(!f.edit->text().front().isLowSurrogate());
    QVERIFY(!f.edit->text().back().isHighSurrogate());
  }
};

BARDEMO_TEST_MAIN(EditWindowTest)
#include "edit_window.moc"
