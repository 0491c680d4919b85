// The combo box: code selects silently; the user's choices raise OnChange; typed text
// chooses an item only when it names one, and otherwise the last choice comes back.

#include "editors.h"
#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/std_ctrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>

#include <new>
#include <random>
#include <vector>

namespace {

struct Fixture {
  TForm form;
  TComboBox* combo;
  TCheckBox* other;
  QList<int> chosen;
  explicit Fixture(TComboBoxStyle style = csDropDown) {
    form.resize(200, 100);
    combo = Create<TComboBox>(&form, "Combo", {.Left = 10, .Top = 10, .Width = 97, .Height = 21});
    combo->SetStyle(style);
    combo->SetItems({"tsNone", "tsAuto", "tsManual"});
    combo->OnChange = [this](TObject*) { chosen << combo->ItemIndex(); };
    other = Create<TCheckBox>(&form, "Other", {.Left = 10, .Top = 50, .Width = 80, .Height = 17});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    combo->SetItemIndex(1);
  }
};

}  // namespace

class ComboBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void codeSelectsSilently() {
    Fixture f;
    f.combo->SetItemIndex(2);
    f.combo->SetItemIndex(-1);
    QCOMPARE(f.combo->Text(), QString());
    f.combo->SetItemIndex(7);
    QCOMPARE(f.combo->ItemIndex(), -1);
    QVERIFY(f.chosen.isEmpty());
  }

  void pickAndKeysAreChoices() {
    Fixture f;
    ui::Pick(f.combo, 2);
    f.combo->setFocus();
    QTest::keyClick(f.combo, Qt::Key_Up);
    QCOMPARE(f.chosen, QList<int>({2, 1}));
    Fixture list(csDropDownList);
    list.combo->setFocus();
    QTest::keyClick(list.combo, Qt::Key_Down);
    QCOMPARE(list.chosen, QList<int>({2}));
  }

  void typedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("chosen");
    QTest::newRow("an item") << "tsManual" << "tsManual" << QList<int>({2});
    QTest::newRow("other case") << "TSNONE" << "tsNone" << QList<int>({0});
    QTest::newRow("no item") << "tsDotted" << "tsAuto" << QList<int>();
    QTest::newRow("blank") << "" << "tsAuto" << QList<int>();
    QTest::newRow("spaces") << "  " << "tsAuto" << QList<int>();
  }
  void typedText() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QList<int>, chosen);
    Fixture f;
    ui::Type(f.combo, typed);
    QCOMPARE(f.combo->Text(), shown);
    QCOMPARE(f.chosen, chosen);
    QCOMPARE(f.combo->ItemCount(), 3);
  }

  // Typing completes an item in place, as Qt's own editable combo box does (the steps
  // below are what it shows), though the box makes its completer only when it first gets
  // the focus.
  void typingCompletesInPlace() {
    Fixture f;
    QTest::mouseClick(f.combo->lineEdit(), Qt::LeftButton);
    QVERIFY(f.combo->hasFocus());
    f.combo->lineEdit()->selectAll();
    QStringList seen;
    for (char c : QByteArray("tsm")) {
      QTest::keyClick(f.combo->lineEdit(), c);
      seen << f.combo->lineEdit()->text() + "|" + f.combo->lineEdit()->selectedText();
    }
    QCOMPARE(seen, QStringList({"tsNone|sNone", "tsNone|None", "tsmanual|anual"}));
    QVERIFY(f.chosen.isEmpty());
    // The window closing with the text still in the field raises nothing.
    f.form.close();
    QVERIFY(f.chosen.isEmpty());
  }

  void leavingTheFieldDecidesToo() {
    Fixture f;
    f.combo->setFocus();
    f.combo->lineEdit()->selectAll();
    QTest::keyClicks(f.combo->lineEdit(), "tsNo");
    f.combo->lineEdit()->setText("tsNo");  // the partial text, without completion
    QCOMPARE(f.combo->ItemIndex(), -1);
    f.other->setFocus();
    QCOMPARE(f.combo->Text(), QString("tsAuto"));
    QVERIFY(f.chosen.isEmpty());

    f.combo->setFocus();
    f.combo->lineEdit()->setText("tsNone");
    QCOMPARE(f.combo->ItemIndex(), 0);
    f.other->setFocus();
    QCOMPARE(f.chosen, QList<int>({0}));
  }

  // Typed text names an item whatever its case, as it already does on Enter: the item
  // index read while typing is the one Enter then confirms.
  void typedTextNamesItsItemInAnyCase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    QTest::newRow("lower case") << "tsmanual" << 2;
    QTest::newRow("upper case") << "TSNONE" << 0;
    QTest::newRow("as listed") << "tsManual" << 2;
    QTest::newRow("no item") << "tsDotted" << -1;
  }
  void typedTextNamesItsItemInAnyCase() {
    QFETCH(QString, typed);
    QFETCH(int, index);
    Fixture f;
    QTest::mouseClick(f.combo->lineEdit(), Qt::LeftButton);
    f.combo->lineEdit()->selectAll();
    QTest::keyClicks(f.combo->lineEdit(), typed);
    QCOMPARE(f.combo->Text(), typed);
    QCOMPARE(f.combo->ItemIndex(), index);
    QTest::keyClick(f.combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(f.combo->ItemIndex(), index < 0 ? 1 : index);
    QCOMPARE(f.chosen, index < 0 || index == 1 ? QList<int>() : QList<int>({index}));
  }

  // A box made pick-only and then editable again gets a new field, which may lie where
  // the old one lay; it must work as the first one did.
  void aNewFieldWorksLikeTheFirst() {
    Fixture f;
    const void* old = f.combo->lineEdit();
    f.combo->SetStyle(csDropDownList);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The allocator is steered to hand the old field's block to the new field: the
    // blocks it hands out before are held, and the old one given back last.
    std::vector<void*> held;
    bool steered = false;
    while (!steered && held.size() < 10000) {
      void* block = ::operator new(sizeof(QLineEdit));
      if (block == old) {
        ::operator delete(block);
        block = ::operator new(sizeof(QLineEdit));
        steered = block == old;
      }
      if (steered) ::operator delete(block);
      else held.push_back(block);
    }
    f.combo->SetStyle(csDropDown);
    for (void* block : held) ::operator delete(block);
    if (f.combo->lineEdit() != old) QSKIP("the new field did not take the old one's place");

    f.combo->SetItemIndex(1);
    ui::Type(f.combo, "tsDotted");
    QCOMPARE(f.combo->Text(), QString("tsAuto"));
    ui::Type(f.combo, "tsmanual");
    QCOMPARE(f.combo->Text(), QString("tsManual"));
    QCOMPARE(f.chosen, QList<int>({2}));
  }

  // A long paste is cut: Qt's line edit lays out its whole text at every key, which
  // for 20 000 characters of words in two scripts takes longer than a frame.
  void aLongPasteIsCutAndTypingStaysQuick() {
    Fixture f;
    std::mt19937 random(1);
    const QString letters = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяabcdefghijklmnopqrstuvwxyz0123456789 .,:;";
    QString text;
    while (text.size() < 20000) text += letters[int(random() % letters.size())];
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(f.combo->lineEdit(), Qt::LeftButton);
    f.form.activateWindow();
    QTRY_VERIFY(QGuiApplication::focusWindow() == f.form.windowHandle());
    f.combo->lineEdit()->selectAll();
    // Through the window, as the display delivers them: each key is painted before the next.
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
      QElapsedTimer clock;
      clock.start();
      QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), k, QString(), m);
      return clock.elapsed();
    };
    qint64 worst = key(Qt::Key_V, Qt::ControlModifier);
    for (int i = 0; i < 20; ++i) worst = std::max(worst, key(Qt::Key_Backspace));
    qInfo() << "a 20000-character paste and 20 keys, the slowest:" << worst << "ms";
    QCOMPARE(f.combo->Text(), text.left(980));
#ifndef BARDEMO_NO_TIME_LIMITS
    QVERIFY2(worst < 16, qPrintable(QString::number(worst)));
#endif
    f.other->setFocus();
    QCOMPARE(f.combo->Text(), QString("tsAuto"));
    QVERIFY(f.chosen.isEmpty());
  }

  void noChoiceYetLeavesTheFieldEmpty() {
    Fixture f;
    f.combo->SetItemIndex(-1);
    ui::Type(f.combo, "nothing");
    QCOMPARE(f.combo->Text(), QString());
    QCOMPARE(f.combo->ItemIndex(), -1);
    QVERIFY(f.chosen.isEmpty());
  }

  void lettersChooseInAPickOnlyBox_data() {
    // Typed letters go to the next item that starts with them, as in Qt's own box.
    QTest::addColumn<QStringList>("typing");  // letters typed in a row, a pause between rows
    QTest::addColumn<QList<int>>("chosen");
    QTest::newRow("a letter goes to the next item with it") << QStringList{"t"} << QList<int>{2};
    QTest::newRow("the same letter again goes on, round to the first") << QStringList{"tt"} << QList<int>{2, 0};
    QTest::newRow("more letters narrow the search") << QStringList{"tsn"} << QList<int>{2, 0};
    QTest::newRow("upper case finds them too") << QStringList{"TSN"} << QList<int>{2, 0};
    QTest::newRow("a letter no item starts with changes nothing") << QStringList{"x"} << QList<int>{};
    QTest::newRow("a pause starts afresh") << QStringList{"t", "sa"} << QList<int>{2};
  }
  void lettersChooseInAPickOnlyBox() {
    QFETCH(QStringList, typing);
    QFETCH(QList<int>, chosen);
    Fixture f(csDropDownList);
    f.combo->setFocus();
    for (const QString& run : typing) {
      if (&run != &typing.front()) QTest::qWait(QApplication::keyboardInputInterval() + 50);
      QTest::keyClicks(f.combo, run);
    }
    QCOMPARE(f.chosen, chosen);
    QCOMPARE(f.combo->ItemIndex(), chosen.isEmpty() ? 1 : chosen.last());
  }

  void spaceOpensAPickOnlyBoxsList() {
    Fixture f(csDropDownList);
    f.combo->setFocus();
    QTest::keyClick(f.combo, Qt::Key_Space);
    QTRY_VERIFY(f.combo->view()->isVisible());
    QTest::keyClick(f.combo->view(), Qt::Key_Escape);
    QTRY_VERIFY(!f.combo->view()->isVisible());
    QVERIFY(f.chosen.isEmpty());
  }
};

BARDEMO_TEST_MAIN(ComboBoxTest)
#include "combo_box.moc"
