// The one-line edit against the desktop's line edit: seeded random sequences of keys,
// clicks, drags, clipboard use, undo and redo leave both with the same text, cursor and
// selection after every step. Past the whole-text limit the edit is checked against a
// plain string, its undo against the texts it went through, and a screen reader reads
// all of it.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/std_ctrls.h"
#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// Characters the sequences type and paste: words, spaces, punctuation, Cyrillic, a
// pair outside the basic plane and a combining accent.
const QStringList kPieces = {"a", "b", "c", " ", ".", "-", "_", "я", "Ж", "1", "  ",
                             QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("e\xCC\x81")};
// The sequences against the line edit also type a right-to-left letter, which turns a
// text starting with it right to left.
const QStringList kMixedPieces = kPieces + QStringList{QString::fromUtf8("\xD7\xA9")};

struct State {
  QString text;
  int cursor;
  int selStart;
  QString selected;
  bool operator==(const State&) const = default;
};

QString describe(const State& s) {
  return QString("'%1' cursor %2 selection %3 '%4'").arg(s.text).arg(s.cursor).arg(s.selStart).arg(s.selected);
}

State stateOf(const LineEditor* e) {
  return {e->text(), e->cursorPosition(), e->selectionStart(), e->selectedText()};
}
State stateOf(const QLineEdit* e) {
  return {e->text(), e->cursorPosition(), e->selectionStart(), e->selectedText()};
}

// One random step, applied the same way to any widget.
struct Step {
  enum Kind { Type, Key, Clip, Click, DoubleClick, Drag, TripleClick } kind;
  QString text;
  int key = 0;
  Qt::KeyboardModifiers mods;
  int x1 = 0, x2 = 0;
  QString name() const {
    switch (kind) {
      case Type: return "type '" + text + "'";
      case Key: return QKeySequence(mods | Qt::Key(key)).toString();
      case Clip: return "clipboard '" + text + "'";
      case Click: return QString("click %1%2").arg(x1).arg(mods ? " shift" : "");
      case DoubleClick: return QString("double-click %1").arg(x1);
      case TripleClick: return QString("triple-click %1").arg(x1);
      case Drag: return QString("drag %1-%2").arg(x1).arg(x2);
    }
    return {};
  }
  void apply(QWidget* w) const {
    const int y = w->height() / 2;
    switch (kind) {
      case Type:
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
        break;
      case Key:
        QTest::keyClick(w, Qt::Key(key), mods);
        break;
      case Clip:
        break;
      case Click:
        QTest::mouseClick(w, Qt::LeftButton, mods, QPoint(x1, y));
        break;
      case DoubleClick:
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(x1, y));
        break;
      case TripleClick:
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(x1, y));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x1, y));
        break;
      case Drag:
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x1, y));
        QTest::mouseMove(w, QPoint((x1 + x2) / 2, y));
        QTest::mouseMove(w, QPoint(x2, y));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(x2, y));
        break;
    }
    w->repaint();
  }
};

// Ctrl+Y redoes only under the Windows keyboard scheme in the line edit.
bool windowsScheme() {
  static const bool windows =
      QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
  return windows;
}

Step randomStep(QRandomGenerator& r, int width, const QStringList& pieces) {
  static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace, Qt::Key_Delete};
  static const QKeyCombination commands[] = {
      Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V,
      Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::SHIFT | Qt::Key_Insert};
  Step s{Step::Type};
  const int roll = r.bounded(100);
  if (roll < 30) {
    s.text = pieces[r.bounded(int(pieces.size()))];
    if (s.text.size() > 1 && !s.text.front().isHighSurrogate()) s.text = s.text.left(1);
  } else if (roll < 62) {
    s.kind = Step::Key;
    s.key = keys[r.bounded(6)];
    if (r.bounded(2)) s.mods |= Qt::ShiftModifier;
    if (r.bounded(3) == 0) s.mods |= Qt::ControlModifier;
  } else if (roll < 78) {
    s.kind = Step::Key;
    QKeyCombination c = commands[r.bounded(8)];
    if (c == (Qt::CTRL | Qt::Key_Y) && !windowsScheme()) c = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
    s.key = c.key();
    s.mods = c.keyboardModifiers();
  } else if (roll < 82) {
    s.kind = Step::Clip;
    for (int i = r.bounded(4); i >= 0; --i) s.text += pieces[r.bounded(int(pieces.size()))];
  } else {
    const Step::Kind mouse[] = {Step::Click, Step::Click, Step::DoubleClick, Step::Drag, Step::TripleClick};
    s.kind = mouse[r.bounded(5)];
    s.x1 = r.bounded(width);
    s.x2 = r.bounded(width);
    if (s.kind == Step::Click && r.bounded(3) == 0) s.mods = Qt::ShiftModifier;
  }
  return s;
}

// The edit and the reference line edit, each alone in a window of its own (a click
// moves no focus between them), with the same font and size.
struct Pair {
  TForm oursWindow;
  QWidget refWindow;
  TEdit* ours;
  QLineEdit* ref;
  explicit Pair(int width) {
    ours = Create<TEdit>(&oursWindow, "Edit", {.Left = 0, .Top = 0, .Width = width, .Height = 21});
    ref = new QLineEdit(&refWindow);
    ref->setMaxLength(std::numeric_limits<int>::max());
    ref->setGeometry(0, 0, width, 21);
    ref->setFont(ours->font());
    for (QWidget* w : {static_cast<QWidget*>(&oursWindow), &refWindow}) {
      w->resize(width, 21);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    ours->setFocus();
    ref->setFocus();
  }
};

// Runs Steps random steps from Seed on both; returns the first difference, or nothing.
QString runDifferential(quint32 Seed, int Steps, const QStringList& Pieces) {
  QRandomGenerator r(Seed);
  Pair pair(90 + int(Seed % 5) * 30);
  QString start;
  for (int i = r.bounded(12); i > 0; --i) start += Pieces[r.bounded(int(Pieces.size()))];
  pair.ours->setText(start);
  pair.ref->setText(start);
  QStringList log;
  for (int i = 0; i < Steps; ++i) {
    const Step s = randomStep(r, pair.ours->width(), Pieces);
    log << s.name();
    if (s.kind == Step::Clip) QApplication::clipboard()->setText(s.text);
    s.apply(pair.ours);
    s.apply(pair.ref);
    // Redo after a removal with the cursor inside the selection leaves the line edit
    // with a selection that starts before the text (Qt 6.4), which this edit does not
    // copy; both go on without a selection.
    if (pair.ref->hasSelectedText() && pair.ref->selectionStart() < 0) pair.ref->deselect();
    // A redo can also leave the line edit's cursor past the end of its text, or inside
    // a pair; this edit keeps it at the end, or after the pair.
    if (pair.ref->cursorPosition() > pair.ref->text().size()) pair.ref->end(false);
    if (const int c = pair.ref->cursorPosition(); c > 0 && c < pair.ref->text().size() &&
                                                  pair.ref->text()[c].isLowSurrogate() && !pair.ref->hasSelectedText())
      pair.ref->setCursorPosition(c + 1);
    const State a = stateOf(pair.ours), b = stateOf(pair.ref);
    if (a != b)
      return QString("seed %1 step %2 after %3:\n  edit      %4\n  line edit %5\n  steps: %6")
          .arg(Seed)
          .arg(i)
          .arg(s.name(), describe(a), describe(b), log.mid(std::max(0, int(log.size()) - 12)).join(", "));
  }
  return {};
}



// What a plain string does under the same keys: the oracle for long texts. Its cursor
// stops come from a layout of the whole text.
struct Model {
  QString text;
  int cursor = 0, anchor = 0;
  int from() const { return std::min(cursor, anchor); }
  int to() const { return std::max(cursor, anchor); }
  mutable std::unique_ptr<QTextLayout> layout;
  int stop(int pos, bool next, QTextLayout::CursorMode mode) const {
    if (!layout || layout->text() != text) layout = std::make_unique<QTextLayout>(text);
    return next ? layout->nextCursorPosition(pos, mode) : layout->previousCursorPosition(pos, mode);
  }
  void move(int pos, bool mark) {
    cursor = pos;
    if (!mark) anchor = pos;
  }
  void replace(const QString& with) {
    text.replace(from(), to() - from(), with);
    cursor = anchor = from() + int(with.size());
  }
  void key(int k, Qt::KeyboardModifiers m) {
    const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier;
    const auto mode = ctrl ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    switch (k) {
      case Qt::Key_Left:
      case Qt::Key_Right:
        // Under the X11 keyboard scheme an arrow leaves a selection at its near end.
        if (!shift && !ctrl && cursor != anchor && !windowsScheme())
          move(k == Qt::Key_Left ? from() : to(), false);
        else
          move(stop(cursor, k == Qt::Key_Right, mode), shift);
        break;
      case Qt::Key_Home: move(0, shift); break;
      case Qt::Key_End: move(int(text.size()), shift); break;
      case Qt::Key_Backspace:
        if (ctrl) move(stop(cursor, false, QTextLayout::SkipWords), true);
        else if (cursor == anchor && cursor > 0)
          anchor = cursor - (cursor > 1 && text[cursor - 1].isLowSurrogate() ? 2 : 1);
        replace({});
        break;
      case Qt::Key_Delete:
        if (cursor == anchor) anchor = stop(cursor, true, QTextLayout::SkipCharacters);
        replace({});
        break;
    }
  }
};

const QString kLong = QString("lorem ipsum dolor sit amet, ").repeated(1200);  // 33 600 characters

struct Fixture {
  TForm form;
  TEdit* edit;
  int changes = 0;
  Fixture() {
    form.resize(520, 40);
    edit = Create<TEdit>(&form, "Edit", {.Left = 0, .Top = 0, .Width = 519, .Height = 21});
    edit->OnChange = [this](TObject*) { ++changes; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    edit->setFocus();
  }
  void keys(QKeySequence::StandardKey k) { QTest::keySequence(edit, QKeySequence(k)); }
  void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(edit, k, m); }
  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    keys(QKeySequence::Paste);
  }
};

}  // namespace

class LineEditorTest : public QObject {
  Q_OBJECT
 private slots:
  void matchesTheLineEditStepByStep_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("rightToLeft");
    // Seeds that found faults, kept by what they found, with the characters they used.
    QTest::newRow("Ctrl+Delete over a dragged selection") << 1u << false;
    QTest::newRow("Ctrl+Backspace over a whole selection") << 8u << false;
    QTest::newRow("Ctrl+Backspace after a double-clicked word") << 24u << false;
    QTest::newRow("Ctrl+Delete when the word move leaves nothing selected") << 305u << false;
    QTest::newRow("redo past the point where a paste began") << 528u << true;
    for (quint32 seed = 100; seed < 160; ++seed) QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed << true;
  }
  void matchesTheLineEditStepByStep() {
    QFETCH(quint32, seed);
    QFETCH(bool, rightToLeft);
    const QString difference = runDifferential(seed, 150, rightToLeft ? kMixedPieces : kPieces);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // Seeded steps on a text past the whole-text limit, against the plain string; then
  // undo all the way gives back the first text exactly and redo all the way the last.
  void longTextFollowsThePlainString_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed) QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
  }
  void longTextFollowsThePlainString() {
    QFETCH(quint32, seed);
    QRandomGenerator r(seed);
    Fixture f;
    f.edit->setText(kLong);
    Model m{kLong, int(kLong.size()), int(kLong.size()), {}};
    QStringList log;
    for (int i = 0; i < 250; ++i) {
      const int roll = r.bounded(100);
      if (roll < 30) {
        const QString piece = kPieces[r.bounded(int(kPieces.size()))];
        const QString typed = piece.front().isHighSurrogate() ? piece : piece.left(1);
        log << "type " + typed;
        QTest::sendKeyEvent(QTest::Click, f.edit, Qt::Key_unknown, typed, Qt::NoModifier);
        m.replace(typed);
      } else if (roll < 80) {
        static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace,
                                   Qt::Key_Delete};
        const int k = keys[r.bounded(6)];
        // Shift goes with the moves (Shift+Delete cuts), Ctrl with the word keys.
        const bool move = k != Qt::Key_Backspace && k != Qt::Key_Delete;
        const bool word = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Backspace;
        Qt::KeyboardModifiers mods;
        if (move && r.bounded(2)) mods |= Qt::ShiftModifier;
        if (word && r.bounded(3) == 0) mods |= Qt::ControlModifier;
        // Long moves come in repeats, so the cursor travels beyond what is laid out.
        const int repeat = k == Qt::Key_Left || k == Qt::Key_Right ? 1 + r.bounded(400) : 1;
        log << QString("%1 x%2").arg(QKeySequence(mods | Qt::Key(k)).toString()).arg(repeat);
        for (int n = 0; n < repeat; ++n) {
          QTest::keyClick(f.edit, Qt::Key(k), mods);
          m.key(k, mods);
        }
      } else if (roll < 88) {
        log << "select all, copy";
        f.keys(QKeySequence::SelectAll);
        m.anchor = 0;
        m.cursor = int(m.text.size());
        if (r.bounded(2)) {
          f.key(Qt::Key_Left, Qt::ShiftModifier);
          m.key(Qt::Key_Left, Qt::ShiftModifier);
        }
        f.keys(QKeySequence::Copy);
        if (m.from() < m.to()) QCOMPARE(QApplication::clipboard()->text(), m.text.mid(m.from(), m.to() - m.from()));
      } else if (roll < 94) {
        const int size = 1 + r.bounded(3000);
        const QString clip = kLong.mid(r.bounded(int(kLong.size()) - size), size);
        log << QString("paste %1").arg(size);
        f.paste(clip);
        m.replace(clip);
      } else {
        log << "cut";
        const QString cut = m.text.mid(m.from(), m.to() - m.from());
        f.keys(QKeySequence::Cut);
        if (!cut.isEmpty()) {
          QCOMPARE(QApplication::clipboard()->text(), cut);
          m.replace({});
        }
      }
      if (r.bounded(4) == 0) f.edit->repaint();
      const bool same = f.edit->text() == m.text && f.edit->cursorPosition() == m.cursor &&
                        f.edit->selectedText() == m.text.mid(m.from(), m.to() - m.from());
      QVERIFY2(same, qPrintable(QString("step %1 (%2): cursor %3 (model %4), size %5 (model %6)")
                                    .arg(i)
                                    .arg(log.mid(std::max(0, int(log.size()) - 6)).join(", "))
                                    .arg(f.edit->cursorPosition())
                                    .arg(m.cursor)
                                    .arg(f.edit->text().size())
                                    .arg(m.text.size())));
    }
    const QString last = f.edit->text();
    for (int i = 0; i < 1000 && f.edit->isUndoAvailable(); ++i) f.keys(QKeySequence::Undo);
    QVERIFY(f.edit->text() == kLong);
    for (int i = 0; i < 1000 && f.edit->isRedoAvailable(); ++i) QTest::keyClick(f.edit, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(f.edit->text() == last);
  }

  // What a user saw fail: Home, a letter, End, Ctrl+Z on a long text.
  void undoKeepsTheWholeLongText() {
    Fixture f;
    f.paste(kLong);
    QCOMPARE(f.changes, 1);
    f.key(Qt::Key_Home);
    QTest::keyClicks(f.edit, "AB");
    f.key(Qt::Key_End);
    f.edit->repaint();
    QCOMPARE(f.edit->text(), "AB" + kLong);
    QCOMPARE(f.changes, 3);
    f.keys(QKeySequence::Undo);
    QCOMPARE(f.edit->text(), kLong);
    QCOMPARE(f.edit->cursorPosition(), 0);
    f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.edit->text(), "AB" + kLong);
    f.keys(QKeySequence::Undo);
    f.keys(QKeySequence::Undo);
    QCOMPARE(f.edit->text(), QString());
    QCOMPARE(f.changes, 7);
    QVERIFY(!f.edit->isUndoAvailable());
  }

  // Moving about raises no change; an equal text from code raises nothing either.
  void changesAreRaisedOnlyForChanges() {
    Fixture f;
    f.edit->SetText(kLong);
    QCOMPARE(f.changes, 1);
    f.edit->SetText(kLong);
    f.key(Qt::Key_Home);
    f.key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    f.keys(QKeySequence::Copy);
    f.keys(QKeySequence::SelectAll);
    QCOMPARE(f.changes, 1);
    f.key(Qt::Key_Delete);
    QCOMPARE(f.edit->Text(), QString());
    QCOMPARE(f.changes, 2);
    f.key(Qt::Key_Backspace);
    QCOMPARE(f.changes, 2);
    // A letter typed over the same letter selected changes nothing.
    QTest::keyClicks(f.edit, "abc");
    f.key(Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(f.edit, 'c');
    QCOMPARE(f.edit->Text(), QString("abc"));
    QCOMPARE(f.changes, 5);
  }

  // A screen reader gets all of a 100 000-character text: its length, any range, the
  // caret and the selection, and edits it.
  void screenReaderReadsTheWholeText() {
    Fixture f;
    const QString text = QString("0123456789").repeated(10000);
    f.edit->SetText(text);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.edit);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::EditableText);
    QCOMPARE(a->text(QAccessible::Value), text);
    QAccessibleTextInterface* t = a->textInterface();
    QVERIFY(t);
    QCOMPARE(t->characterCount(), 100000);
    QCOMPARE(t->text(0, 100000), text);
    QCOMPARE(t->text(50005, 50012), QString("5678901"));
    QCOMPARE(t->cursorPosition(), 100000);
    f.key(Qt::Key_Home);
    f.key(Qt::Key_Right, Qt::ShiftModifier);
    f.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(t->cursorPosition(), 2);
    QCOMPARE(t->selectionCount(), 1);
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 2);
    t->setSelection(0, 99990, 100000);
    QCOMPARE(f.edit->selectedText(), QString("0123456789"));
    QAccessibleEditableTextInterface* e = a->editableTextInterface();
    QVERIFY(e);
    e->replaceText(99990, 100000, "end");
    QCOMPARE(f.edit->Text(), text.left(99990) + "end");
    QCOMPARE(t->characterCount(), 99993);
    // What the reader reads around the caret comes from the whole text too.
    int s = 0, en = 0;
    QCOMPARE(t->textAtOffset(99991, QAccessible::CharBoundary, &s, &en), QString("n"));
    QCOMPARE(s, 99991);
  }

  // What a reader asks around the caret has an answer wherever the caret stands, the
  // end of the text included, where Qt's own lookup of a word never returned.
  void screenReaderReadsAroundTheCaret_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("word at the start") << 0 << int(QAccessible::WordBoundary) << "about" << 0 << 5;
    QTest::newRow("word at the end") << 11 << int(QAccessible::WordBoundary) << "blank" << 6 << 11;
    QTest::newRow("word at -1, the end") << -1 << int(QAccessible::WordBoundary) << "blank" << 6 << 11;
    QTest::newRow("sentence at the end") << 11 << int(QAccessible::SentenceBoundary) << "about:blank" << 0 << 11;
    QTest::newRow("line at the end") << 11 << int(QAccessible::LineBoundary) << "about:blank" << 0 << 11;
    QTest::newRow("character at the end") << 11 << int(QAccessible::CharBoundary) << "" << -1 << -1;
  }
  void screenReaderReadsAroundTheCaret() {
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, read);
    Fixture f;
    f.edit->SetText("about:blank");
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(f.edit)->textInterface();
    int start = 0, end = 0;
    QCOMPARE(t->textAtOffset(offset, QAccessible::TextBoundaryType(boundary), &start, &end), read);
    QTEST(start, "start");
    QTEST(end, "end");
  }

  // The context menu's commands act on the whole text.
  void contextMenuOfTheWholeText() {
    Fixture f;
    f.paste(kLong);
    auto choose = [&](const QString& command) {
      QTimer::singleShot(0, [command] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions())
          if (a->text().remove('&').startsWith(command)) menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
      });
      QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(20, 10), f.edit->mapToGlobal(QPoint(20, 10)));
      QApplication::sendEvent(f.edit, &e);
      QTRY_VERIFY(!QApplication::activePopupWidget());
    };
    QApplication::clipboard()->clear();
    choose("Select All");
    choose("Copy");
    QCOMPARE(QApplication::clipboard()->text(), kLong);
    choose("Delete");
    QCOMPARE(f.edit->Text(), QString());
    choose("Paste");
    choose("Paste");
    QCOMPARE(f.edit->Text(), kLong + kLong);
    choose("Undo");
    QCOMPARE(f.edit->Text(), kLong);
    choose("Redo");
    QCOMPARE(f.edit->Text(), kLong + kLong);
  }

  // At the end of a long text the edit shows its last characters where a line edit
  // holding only them shows them (to the pixel but for the phase of the glyphs), and a
  // click lands on the character drawn there.
  void longTextShowsWhereTheCursorIs() {
    Fixture f;
    const QString text = kLong + "THE END";
    f.edit->SetText(text);
    f.edit->repaint();
    QLineEdit plain;
    plain.setFont(f.edit->font());
    plain.resize(f.edit->size());
    const int cut = int(text.size()) - 300;
    plain.setText(text.mid(cut));
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    ui::Screenshot(f.edit, "edit-long-text-end");
    QAccessibleTextInterface* ours = QAccessible::queryAccessibleInterface(f.edit)->textInterface();
    QAccessibleTextInterface* theirs = QAccessible::queryAccessibleInterface(&plain)->textInterface();
    for (int x = 6; x < f.edit->width() - 4; x += 23) {
      const int at = ours->offsetAtPoint(f.edit->mapToGlobal(QPoint(x, 10)));
      const int expected = cut + theirs->offsetAtPoint(plain.mapToGlobal(QPoint(x, 10)));
      QVERIFY2(std::abs(at - expected) <= 1, qPrintable(QString("x %1: %2, line edit %3").arg(x).arg(at).arg(expected)));
    }
    QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(20, 10));
    const int clicked = f.edit->cursorPosition();
    QVERIFY(clicked > text.size() - 120 && clicked < text.size() - 60);
    QTest::keyClick(f.edit, 'Q');
    QCOMPARE(f.edit->text(), text.left(clicked) + "Q" + text.mid(clicked));
  }

  // An input method's composition shows without changing the text; what it commits
  // is typed, replaces what it names, and undoes, as in the line edit.
  void inputMethodsComposeAndCommit() {
    Pair pair(200);
    int changes = 0;
    pair.ours->OnChange = [&](TObject*) { ++changes; };
    const auto send = [&](QInputMethodEvent& e) {
      QApplication::sendEvent(pair.ours, &e);
      QApplication::sendEvent(pair.ref, &e);
      pair.ours->repaint();
      QCOMPARE(describe(stateOf(pair.ours)), describe(stateOf(pair.ref)));
    };
    pair.ours->setText("ab");
    pair.ref->setText("ab");
    changes = 0;
    QInputMethodEvent compose("ж", {{QInputMethodEvent::Cursor, 1, 1, {}}});
    send(compose);
    QCOMPARE(changes, 0);
    QInputMethodEvent commit;
    commit.setCommitString("жи");
    send(commit);
    QCOMPARE(pair.ours->text(), QString("abжи"));
    QCOMPARE(changes, 1);
    QInputMethodEvent replace;
    replace.setCommitString("X", -4, 2);
    send(replace);
    QCOMPARE(pair.ours->text(), QString("Xжи"));
    QInputMethodEvent select({}, {{QInputMethodEvent::Selection, 1, 2, {}}});
    send(select);
    QCOMPARE(pair.ours->selectedText(), QString("жи"));
    QTest::keyClick(pair.ours, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(pair.ref, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(describe(stateOf(pair.ours)), describe(stateOf(pair.ref)));
    QCOMPARE(pair.ours->inputMethodQuery(Qt::ImSurroundingText).toString(), pair.ours->text());
    QCOMPARE(pair.ours->inputMethodQuery(Qt::ImCursorPosition).toInt(), pair.ours->cursorPosition());
  }

  // Tab into the edit selects its text; leaving it by a click elsewhere drops the
  // selection; a drop of text inserts it.
  void focusAndDrop() {
    TForm form;
    form.resize(300, 60);
    auto* first = Create<TEdit>(&form, "First", {.Left = 0, .Top = 0, .Width = 200, .Height = 21, .TabOrder = 0});
    auto* second = Create<TEdit>(&form, "Second", {.Left = 0, .Top = 30, .Width = 200, .Height = 21, .TabOrder = 1});
    second->SetText("second text");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    QCOMPARE(second->selectedText(), QString("second text"));
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(first->hasFocus());
    QVERIFY(!second->hasSelectedText());
    QCOMPARE(second->Text(), QString("second text"));
    // Text dragged in from elsewhere goes where it is dropped.
    QMimeData data;
    data.setText("dropped ");
    QDragEnterEvent enter(QPoint(4, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(second, &enter);
    QDropEvent drop(QPointF(4, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(second, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(second->Text(), QString("dropped second text"));
  }

  // Under X11 a selection made with the pointer becomes the primary selection, and a
  // middle click pastes the primary selection where it is clicked.
  void middleClickPastesThePrimarySelection() {
    if (!QApplication::clipboard()->supportsSelection()) QSKIP("the platform has no primary selection");
    Fixture f;
    f.edit->SetText(kLong);
    f.key(Qt::Key_Home);
    f.edit->repaint();
    QTest::mousePress(f.edit, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseMove(f.edit, QPoint(60, 10));
    QTest::mouseRelease(f.edit, Qt::LeftButton, {}, QPoint(60, 10));
    QVERIFY(f.edit->hasSelectedText());
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Selection), f.edit->selectedText());
    QApplication::clipboard()->setText("PRIMARY", QClipboard::Selection);
    QTest::mouseClick(f.edit, Qt::MiddleButton, {}, QPoint(3, 10));
    QCOMPARE(f.edit->Text(), "PRIMARY" + kLong);
    f.keys(QKeySequence::Undo);
    QCOMPARE(f.edit->Text(), kLong);
  }
};

BARDEMO_TEST_MAIN(LineEditorTest)
#include "line_editor.moc"
