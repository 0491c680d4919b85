/*
 * Keeps one text with its cursor, selection, input method preedit and undo history, and turns key
 * presses, input method events and calls from outside into edits of them. An edit records itself
 * with addCommand, changes the text through splice and reports the characters through textInserted
 * or textRemoved. The internal steps just set m_textDirty and m_selDirty; the operation that
 * called them ends with finishChange, which turns the flags into repaints and signals, so one
 * operation of several steps is announced once. Offsets count UTF-16 units, which is why surrogate
 * pairs get care of their own. Whatever moves the cursor or replaces the text from outside settles
 * the preedit first.
 */
#include "toolkit/line_editor.h"

#include "toolkit/accessibility.h"
#include "toolkit/keys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QStyleHints>

#include <algorithm>

namespace {

// The platform's keyboard scheme shows in its key bindings: only the Windows scheme
// redoes with Ctrl+Y. Under it, Left and Right leave a selection from the cursor;
// under the others they collapse it to its near end.
bool windowsKeyboardScheme() {
  // Asked once and kept for the life of the process, since this is consulted on ordinary cursor
  // keys.
  static const bool windows =
      QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
  return windows;
}

// Decides by the first character of the key's text whether it may be typed into the editor.
bool acceptableInput(const QKeyEvent* E) {
  const QString text = E->text();
  if (text.isEmpty()) return false;
  const QChar c = text.at(0);
  // Format characters such as joiners and direction marks come before the modifier test, because
  // some keyboards type them with Ctrl+Shift.
  if (c.category() == QChar::Other_Format) return true;
  const auto mods = E->modifiers();
  // Exact comparisons: Ctrl with Alt passes, as AltGr arrives that way on some layouts and types
  // real characters.
  if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
  if (c.isPrint()) return true;
  if (c.category() == QChar::Other_PrivateUse) return true;
  // Half of a surrogate pair is not printable by itself, so a character beyond the basic plane is
  // let in here, if both halves are there.
  return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

}  // namespace

QString LineEditor::selectedText() const {
  return hasSelectedText() ? m_text.mid(m_selStart, m_selEnd - m_selStart) : QString();
}

// Replaces the whole text and starts a new history, even when the text is the same; textChanged is
// emitted just for a real difference. The removal is reported while m_text still holds the old
// text, the insertion once it holds the new one.
void LineEditor::setText(const QString& Text) {
  commitPreedit();
  internalDeselect();
  const bool changed = Text != m_text;
  if (changed) {
    if (!m_text.isEmpty()) textRemoved(0, m_text);
    m_text = Text;
    if (!m_text.isEmpty()) textInserted(0, m_text);
    // The buffer for the first change of a long text is made now, with its pages.
    const qsizetype room = m_text.size() + m_text.size() / 8 + 4096;
    // A spare that is still shared, or too small, is made anew. For 80,000 characters the room is
    // 80,000 + 10,000 + 4,096 = 94,096. Filling the string touches its memory, and resize(0) then
    // empties it but keeps the capacity.
    if (m_text.size() > WholeLimit && (!m_spare.isDetached() || m_spare.capacity() < room)) {
      m_spare = QString(room, QChar());
      m_spare.resize(0);
    }
  }
  m_history.clear();
  m_undoState = 0;
  m_separator = false;
  m_cursor = int(m_text.size());
  m_textDirty = changed;
  finishChange();
}

// A position past the end is ignored, while a negative one means the start: in a text of 5
// characters, 6 does nothing and -3 goes to 0.
void LineEditor::setCursorPosition(int Pos) {
  if (Pos <= m_text.size()) moveCursor(std::max(0, Pos), false);
}

// The sign of Length says at which end the cursor stands: Start 5 with Length -3 selects 2 to 5
// with the cursor at 2, and Start 2 with Length 3 selects the same with the cursor at 5. A length
// that runs over either end of the text is cut there; a Start outside the text leaves the
// selection as it is.
void LineEditor::setSelection(int Start, int Length) {
  commitPreedit();
  if (Start < 0 || Start > m_text.size()) return;
  if (Length > 0) {
    m_selStart = Start;
    m_selEnd = std::min(Start + Length, int(m_text.size()));
    m_cursor = m_selEnd;
  } else if (Length < 0) {
    m_selStart = std::max(Start + Length, 0);
    m_selEnd = Start;
    m_cursor = m_selStart;
  } else {
    internalDeselect();
    m_cursor = Start;
  }
  m_selDirty = true;
  finishChange();
}

// Cursor and selection go to 0 first, so that moveCursor takes 0 as the anchor whatever was
// selected before.
void LineEditor::selectAll() {
  m_selStart = m_selEnd = m_cursor = 0;
  moveCursor(int(m_text.size()), true);
}

void LineEditor::deselect() {
  internalDeselect();
  finishChange();
}

// Leaves the cursor alone and emits nothing; the caller still has to reach finishChange. The flag
// is only ever added to, so a selection change noted earlier in the same operation is not lost.
void LineEditor::internalDeselect() {
  m_selDirty |= m_selEnd > m_selStart;
  m_selStart = m_selEnd = 0;
}

// With Mark, the selection runs from its fixed end, the one opposite the cursor, to Pos. With 2 to
// 6 selected and the cursor at 6, marking to 1 keeps 2 as the anchor and gives 1 to 2. A real move
// also calls separate(), so that typing at the new place is not joined to the run before it.
void LineEditor::moveCursor(int Pos, bool Mark) {
  commitPreedit();
  if (Pos != m_cursor) separate();
  if (Mark) {
    int anchor = m_cursor;
    if (m_selEnd > m_selStart && m_cursor == m_selStart)
      anchor = m_selEnd;
    else if (m_selEnd > m_selStart && m_cursor == m_selEnd)
      anchor = m_selStart;
    m_selStart = std::min(anchor, Pos);
    m_selEnd = std::max(anchor, Pos);
    m_selDirty = true;
  } else {
    internalDeselect();
  }
  m_cursor = Pos;
  finishChange();
}

// Appends a command to the history, or lets it grow the last one. m_undoState counts the commands
// that are in effect; those beyond it could be redone, and a new edit drops them first.
void LineEditor::addCommand(Kind K, int Pos, QStringView Chars, bool Descending, int SelStart, int SelEnd) {
  m_history.erase(m_history.begin() + m_undoState, m_history.end());
  // A requested break is written just before the next command, with the cursor and selection of
  // this moment, and never twice in a row.
  if (m_separator && m_undoState && m_history.back().kind != Separator)
    m_history.push_back({Separator, m_cursor, {}, m_selStart, m_selEnd});
  else if (!m_separator && !m_history.empty() && K != Separator && K != SetSelection) {
    // The next character command of a run joins it when it would act right after it.
    Command& last = m_history.back();
    const int n = int(last.chars.size());
    if (last.kind == K && last.selStart == SelStart && last.selEnd == SelEnd && n > 0 && Chars.size() == 1) {
      // Typing "a" at 3 and then "b" at 4 becomes one Insert of "ab" at 3.
      if (K == Insert && Pos == last.pos + n) {
        last.chars += Chars;
        m_undoState = int(m_history.size());
        return;
      }
      // Backspace works towards the front: in "abc", removing "c" at 2 and then "b" at 1 becomes
      // "bc" at 1, descending. The second character settles the direction of a run, so a run that
      // went forward is not turned round.
      if (K != Insert && Pos == last.pos - 1 && (last.descending || n == 1)) {
        last.chars.prepend(Chars);
        last.pos = Pos;
        last.descending = true;
        m_undoState = int(m_history.size());
        return;
      }
      // Forward deletion stays in place, so each further character removed at the same position is
      // added at the end.
      if (K != Insert && Pos == last.pos && !last.descending) {
        last.chars += Chars;
        m_undoState = int(m_history.size());
        return;
      }
    }
  }
  m_separator = false;
  m_history.push_back({K, Pos, Chars.toString(), SelStart, SelEnd, Descending});
  m_undoState = int(m_history.size());
}

// Every edit of part of the text goes through here, replacing Remove characters at Pos with
// Insert. It records and reports nothing, and Pos and Remove must lie within the text.
void LineEditor::splice(int Pos, int Remove, QStringView Insert) {
  const qsizetype size = m_text.size() - Remove + Insert.size();
  // Nobody shares the buffer and it has the room, so the change is made in place and no copy of
  // the whole text is needed.
  if (m_text.isDetached() && m_text.capacity() >= size) {
    m_text.replace(Pos, Remove, Insert.data(), Insert.size());
    return;
  }
  // A text shared with a reader of it (a status panel showing it, say) is built anew,
  // into the buffer of the text before last when that is free by now: a long text is
  // then held twice at most, and the pages of its buffers are touched once.
  QString next = std::move(m_spare);
  if (!next.isDetached() || next.capacity() < size) {
    next = QString();
    next.reserve(size + size / 8 + 4096);
    next.resize(size);  // its pages are touched here, once
  }
  next.resize(0);
  next.append(QStringView(m_text).left(Pos)).append(Insert).append(QStringView(m_text).mid(Pos + Remove));
  // The old text is kept as the next spare, though another holder may still share it; the
  // isDetached test above finds out next time whether it has been let go. A short text keeps no
  // spare. The new text must be complete before this line, as it is copied out of m_text.
  if (size > WholeLimit) m_spare = std::move(m_text);
  m_text = std::move(next);
}

// Marks the layout stale and tells assistive technology; setting m_textDirty, and so textChanged,
// is left to the caller.
void LineEditor::textInserted(int Pos, const QString& Chars) {
  m_layoutDirty = true;
  Accessibility::NotifyTextInserted(this, Pos, Chars);
}

void LineEditor::textRemoved(int Pos, const QString& Chars) {
  m_layoutDirty = true;
  Accessibility::NotifyTextRemoved(this, Pos, Chars);
}

// Inserts at the cursor without removing a selection; insert and inputMethodEvent call
// removeSelectedText before it.
void LineEditor::internalInsert(const QString& Text) {
  if (hasSelectedText()) addCommand(SetSelection, m_cursor, {}, false, m_selStart, m_selEnd);
  if (Text.isEmpty()) return;
  const int at = m_cursor;
  splice(at, 0, Text);
  // As in the line edit, a step the insertion closes (a redo stops there) keeps the
  // cursor after the first character inserted, though never inside a pair.
  const bool pair = Text.size() > 1 && Text[0].isHighSurrogate() && Text[1].isLowSurrogate();
  // This cursor is there for addCommand, which copies it into the Separator it may write.
  // Inserting "xyz" at 4 leaves 5 in that Separator, and the cursor then ends at 7.
  m_cursor = at + (pair ? 2 : 1);
  addCommand(Insert, at, Text, false);
  textInserted(at, Text);
  m_cursor = at + int(Text.size());
  m_textDirty = true;
}

// Removes the one UTF-16 unit after the cursor and does nothing at the end of the text. Backspace
// steps the cursor back before calling it. The two kinds remove alike but undo differently: Remove
// puts the cursor behind the restored character, Delete in front of it.
void LineEditor::internalDelete(bool WasBackspace) {
  if (m_cursor >= m_text.size()) return;
  if (hasSelectedText()) addCommand(SetSelection, m_cursor, {}, false, m_selStart, m_selEnd);
  const QString removed(m_text.at(m_cursor));
  addCommand(WasBackspace ? Remove : Delete, m_cursor, removed, false);
  splice(m_cursor, 1, {});
  textRemoved(m_cursor, removed);
  m_textDirty = true;
}

void LineEditor::removeSelectedText() {
  if (m_selStart >= m_selEnd || m_selEnd > m_text.size()) return;
  separate();
  addCommand(SetSelection, m_cursor, {}, false, m_selStart, m_selEnd);
  const QStringView text(m_text);
  // In "abcdef" with 1 to 5 selected and the cursor at 3, the runs are "bcd" and "e", both at 1.
  // Undo puts back "e", then "bcd" in front of it, and the cursor comes out at 1 + 3 - 1 = 3.
  if (m_selStart <= m_cursor && m_cursor < m_selEnd) {
    // With the cursor inside, the removal is two runs, so that undo puts it back.
    addCommand(DeleteSelection, m_selStart, text.mid(m_selStart, m_cursor - m_selStart + 1), true);
    if (m_selEnd - 1 > m_cursor)
      addCommand(DeleteSelection, m_selStart, text.mid(m_cursor + 1, m_selEnd - m_cursor - 1), true);
  } else {
    addCommand(RemoveSelection, m_selStart, text.mid(m_selStart, m_selEnd - m_selStart), true);
  }
  // Copied before the splice, because the report that follows needs characters the text no longer
  // has.
  const QString removed = m_text.mid(m_selStart, m_selEnd - m_selStart);
  splice(m_selStart, m_selEnd - m_selStart, {});
  textRemoved(m_selStart, removed);
  // A cursor inside the selection lands on its start; one behind it moves back by the removed
  // length, so with 1 to 5 removed a cursor at 8 goes to 4.
  if (m_cursor > m_selStart) m_cursor -= std::min(m_cursor, m_selEnd) - m_selStart;
  internalDeselect();
  m_textDirty = true;
}

void LineEditor::insert(const QString& Text) {
  // Typing or pasting over a selection of the same text edits (and undoes) as usual,
  // but the text has not changed.
  const bool same = hasSelectedText() && m_selEnd - m_selStart == Text.size() &&
                    QStringView(m_text).mid(m_selStart, Text.size()) == Text;
  removeSelectedText();
  internalInsert(Text);
  if (same) m_textDirty = false;
  finishChange();
}

// Takes one code point, not a whole composed character as del does. For a surrogate pair at 2 and
// 3 with the cursor at 4, the low half goes at 3 and the high half at 2, so the text is never left
// with half a pair and the two join into one history command.
void LineEditor::backspace() {
  if (hasSelectedText()) {
    removeSelectedText();
  } else if (m_cursor) {
    --m_cursor;
    if (m_cursor > 0 && m_text.at(m_cursor).isLowSurrogate() && m_text.at(m_cursor - 1).isHighSurrogate()) {
      internalDelete(true);
      --m_cursor;
    }
    internalDelete(true);
  }
  finishChange();
}

void LineEditor::del() {
  if (hasSelectedText()) {
    removeSelectedText();
  } else {
    // The count is taken once, before the text changes. internalDelete leaves the cursor where it
    // is, so n calls at the same place remove the whole character, two for a surrogate pair.
    for (int n = nextPosition(m_cursor, QTextLayout::SkipCharacters) - m_cursor; n > 0; --n) internalDelete(false);
  }
  finishChange();
}

// Unlike insert, which leaves a replaced selection and its new text side by side in the history,
// this asks for a break afterwards, so that what is typed next is a step of its own.
void LineEditor::deleteSelected() {
  if (!hasSelectedText()) return;
  removeSelectedText();
  separate();
  finishChange();
}

// Undo and redo walk the history as the line edit does: a step ends where the kind of
// command changes, except that removing a selection and what was typed over it, or a
// selection restored, go with their neighbours.
void LineEditor::internalUndo() {
  if (!isUndoAvailable()) return;
  internalDeselect();
  // Commands stay in the history and only m_undoState goes down, which is what lets internalRedo
  // apply them again.
  while (m_undoState) {
    const Command& cmd = m_history[--m_undoState];
    const int n = int(cmd.chars.size());
    // The run's first character command is the last one undone.
    const int first = cmd.descending ? cmd.pos + n - 1 : cmd.pos;
    // Two backspaces that took "bc" from cursor 3 are stored at 1, descending, so first is 2 and
    // the cursor returns to 3. The same two characters taken with Delete at 1 give first 1, and
    // the cursor stays at 1.
    switch (cmd.kind) {
      case Insert:
        textRemoved(cmd.pos, cmd.chars);
        splice(cmd.pos, n, {});
        m_cursor = cmd.pos;
        break;
      case SetSelection:
        m_selStart = cmd.selStart;
        m_selEnd = cmd.selEnd;
        m_cursor = cmd.pos;
        break;
      case Remove:
      case RemoveSelection:
        splice(cmd.pos, 0, cmd.chars);
        textInserted(cmd.pos, cmd.chars);
        m_cursor = first + 1;
        break;
      case Delete:
      case DeleteSelection:
        splice(cmd.pos, 0, cmd.chars);
        textInserted(cmd.pos, cmd.chars);
        m_cursor = first;
        break;
      case Separator:
        // A Separator changes nothing, and continue also skips the test for the end of the step;
        // otherwise an undo could stop here with no visible effect.
        continue;
    }
    // Neighbours of the same kind are never parted here, so two separate Inserts with no Separator
    // between them are undone together.
    if (m_undoState) {
      const Kind next = m_history[m_undoState - 1].kind;
      if (next != cmd.kind && !goesWithNeighbours(next) && (!goesWithNeighbours(cmd.kind) || next == Separator))
        break;
    }
  }
  // Set whatever the commands were, so an undo that restored just a selection emits textChanged as
  // well.
  m_selDirty = true;
  m_textDirty = true;
}

void LineEditor::internalRedo() {
  if (!isRedoAvailable()) return;
  internalDeselect();
  while (m_undoState < int(m_history.size())) {
    const Command& cmd = m_history[m_undoState++];
    const int n = int(cmd.chars.size());
    // The run's last character command is the last one redone.
    const int last = cmd.descending ? cmd.pos : cmd.pos + n - 1;
    // For an Insert of "ab" at 3, last is 4 and the cursor ends at 5, behind the text put back.
    switch (cmd.kind) {
      case Insert:
        splice(cmd.pos, 0, cmd.chars);
        textInserted(cmd.pos, cmd.chars);
        m_cursor = last + 1;
        break;
      case SetSelection:
      case Separator: {
        // The line edit may leave the cursor past the end here; this edit keeps it in.
        const int size = int(m_text.size());
        m_selStart = std::min(cmd.selStart, size);
        m_selEnd = std::min(cmd.selEnd, size);
        m_cursor = std::min(cmd.pos, size);
        break;
      }
      case Remove:
      case Delete:
      case RemoveSelection:
      case DeleteSelection:
        textRemoved(cmd.pos, cmd.chars);
        splice(cmd.pos, n, {});
        m_selStart = cmd.selStart;
        m_selEnd = cmd.selEnd;
        m_cursor = last;
        break;
    }
    // A redo does not stop in front of a Separator but takes it into the step, which is how the
    // cursor stored there comes to be used.
    if (m_undoState < int(m_history.size())) {
      const Kind next = m_history[m_undoState].kind;
      if (next != cmd.kind && !goesWithNeighbours(cmd.kind) && next != Separator &&
          (!goesWithNeighbours(next) || cmd.kind == Separator))
        break;
    }
  }
  m_selDirty = true;
  m_textDirty = true;
}

void LineEditor::undo() {
  internalUndo();
  finishChange();
}

void LineEditor::redo() {
  internalRedo();
  finishChange();
}

// Announces what the flags have gathered: the text, then the selection, then the cursor. Each flag
// is cleared before its signal, so a slot that edits again does not have the same change announced
// twice.
void LineEditor::finishChange() {
  if (m_textDirty) {
    m_textDirty = false;
    m_layoutDirty = true;
    update();
    updateMicroFocus();
    emit textChanged();
  }
  if (m_selDirty) {
    m_selDirty = false;
    update();
    updateMicroFocus();
    Accessibility::NotifyTextSelection(this, selectionStart(), selectionEnd(), m_cursor);
    emit selectionChanged();
  }
  notifyCursor();
}

// Compares with the cursor last announced, so moves back and forth within one operation cancel
// out. Assistive technology gets a caret notice only without a selection, as the selection notice
// already carries the cursor.
void LineEditor::notifyCursor() {
  if (m_cursor == m_lastCursor) return;
  m_lastCursor = m_cursor;
  update();
  updateMicroFocus();
  if (!hasSelectedText()) Accessibility::NotifyCaret(this, m_cursor);
  emit cursorMoved();
}

// Looking back from Pos + 1 makes a position on the first letter of a word find that word, not the
// one before. In "one two" with Pos 1, the word starts at 0 and the next at 4; dropping the space
// gives 0 to 3.
void LineEditor::selectWordAtPos(int Pos) {
  const int next = std::min(Pos + 1, int(m_text.size()));
  const int c = previousPosition(next, QTextLayout::SkipWords);
  moveCursor(c, false);
  int end = nextPosition(c, QTextLayout::SkipWords);
  while (end > Pos && m_text[end - 1].isSpace()) --end;
  moveCursor(end, true);
}

// With nothing selected the clipboard keeps what it has.
void LineEditor::copyTo(int Mode) const {
  const QString t = selectedText();
  if (!t.isEmpty()) QGuiApplication::clipboard()->setText(t, QClipboard::Mode(Mode));
}

void LineEditor::copy() const { copyTo(QClipboard::Clipboard); }

// An empty clipboard still removes a selection, but does nothing without one. The break on either
// side makes the paste an undo step apart from the typing around it.
void LineEditor::pasteFrom(int Mode) {
  const QString clip = QGuiApplication::clipboard()->text(QClipboard::Mode(Mode));
  if (clip.isEmpty() && !hasSelectedText()) return;
  separate();
  insert(clip);
  separate();
}

void LineEditor::paste() { pasteFrom(QClipboard::Clipboard); }

void LineEditor::cut() {
  if (m_readOnly || !hasSelectedText()) return;
  copy();
  del();
}

// Accepting this event makes Qt send the key on as an ordinary key press instead of trying it as a
// shortcut. The first group only moves or copies and is claimed even when read-only.
void LineEditor::processShortcutOverride(QKeyEvent* E) {
  using K = QKeySequence;
  for (K::StandardKey k : {K::Copy, K::MoveToNextWord, K::MoveToPreviousWord, K::MoveToStartOfLine, K::MoveToEndOfLine,
                           K::MoveToStartOfDocument, K::MoveToEndOfDocument, K::SelectNextWord, K::SelectPreviousWord,
                           K::SelectStartOfLine, K::SelectEndOfLine, K::SelectStartOfBlock, K::SelectEndOfBlock,
                           K::SelectStartOfDocument, K::SelectAll, K::SelectEndOfDocument})
    if (E->matches(k)) return E->accept();
  // When read-only these stay unaccepted, so a shortcut of the window may have them.
  for (K::StandardKey k : {K::Paste, K::Cut, K::Redo, K::Undo, K::DeleteCompleteLine})
    if (E->matches(k)) {
      if (!m_readOnly) E->accept();
      return;
    }
  const auto mods = E->modifiers();
  if (mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::KeypadModifier) {
    if (IsPrintableKey(E->key())) {
      if (!m_readOnly) E->accept();
      return;
    }
    switch (E->key()) {
      case Qt::Key_Delete:
      case Qt::Key_Backspace:
        if (!m_readOnly) E->accept();
        break;
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Left:
      case Qt::Key_Right:
        E->accept();
        break;
      default:
        break;
    }
  }
}

namespace {

// Each set of standard keys makes a plain function of its own, so its address can stand in the
// constant table below.
template <QKeySequence::StandardKey... Keys>
bool anyOf(const QKeyEvent* E) {
  return (E->matches(Keys) || ...);
}

// Ctrl+Y redoes under every keyboard scheme, as desktop users expect.
bool redoKey(const QKeyEvent* E) {
  return E->matches(QKeySequence::Redo) || (E->modifiers() == Qt::ControlModifier && E->key() == Qt::Key_Y);
}

bool controlBackspace(const QKeyEvent* E) {
  return (E->modifiers() & Qt::ControlModifier) && E->key() == Qt::Key_Backspace;
}

bool backspaceKey(const QKeyEvent* E) { return E->key() == Qt::Key_Backspace; }

}  // namespace

// The desktop's editing keys, the first that matches taking the key. A key that edits
// does nothing in a read-only editor, but is taken all the same.
std::span<const LineEditor::KeyBinding> LineEditor::editingKeys() {
  using K = QKeySequence;
  // keyPressEvent skips an Edits binding in a read-only editor. A new binding that changes the
  // text must carry it, since backspace() and del() make no such check themselves.
  constexpr bool Edits = true, Moves = false;
  static constexpr KeyBinding bindings[] = {
      {anyOf<K::Undo>, Edits, [](LineEditor& e, const QKeyEvent*) { e.undo(); }},
      {redoKey, Edits, [](LineEditor& e, const QKeyEvent*) { e.redo(); }},
      {anyOf<K::SelectAll>, Moves, [](LineEditor& e, const QKeyEvent*) { e.selectAll(); }},
      {anyOf<K::Copy>, Moves, [](LineEditor& e, const QKeyEvent*) { e.copy(); }},
      {anyOf<K::Paste>, Edits,
       [](LineEditor& e, const QKeyEvent* E) {
         // Shift+Ctrl+Insert pastes the primary selection, where the desktop has one.
         const bool selection = !windowsKeyboardScheme() && E->modifiers() == (Qt::CTRL | Qt::SHIFT) &&
                                E->key() == Qt::Key_Insert;
         e.pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
       }},
      {anyOf<K::Cut>, Edits, [](LineEditor& e, const QKeyEvent*) { e.cut(); }},
      {anyOf<K::DeleteEndOfLine>, Edits,
       [](LineEditor& e, const QKeyEvent*) {
         // The length may reach past the end, and setSelection cuts it there. With the cursor at
         // the end nothing is selected, so the clipboard is left alone and nothing is removed.
         e.setSelection(e.m_cursor, int(e.m_text.size()));
         e.copy();
         e.del();
       }},
      {anyOf<K::MoveToStartOfLine, K::MoveToStartOfBlock>, Moves,
       [](LineEditor& e, const QKeyEvent*) { e.moveCursor(0, false); }},
      {anyOf<K::MoveToEndOfLine, K::MoveToEndOfBlock>, Moves,
       [](LineEditor& e, const QKeyEvent*) { e.moveCursor(int(e.m_text.size()), false); }},
      {anyOf<K::SelectStartOfLine, K::SelectStartOfBlock>, Moves,
       [](LineEditor& e, const QKeyEvent*) { e.moveCursor(0, true); }},
      {anyOf<K::SelectEndOfLine, K::SelectEndOfBlock>, Moves,
       [](LineEditor& e, const QKeyEvent*) { e.moveCursor(int(e.m_text.size()), true); }},
      {anyOf<K::MoveToNextChar, K::MoveToPreviousChar>, Moves,
       [](LineEditor& e, const QKeyEvent* E) {
         const bool next = E->matches(K::MoveToNextChar);
         if (e.hasSelectedText() && !windowsKeyboardScheme())
           e.moveCursor(next ? e.m_selEnd : e.m_selStart, false);
         else
           e.moveCursor(e.visualStep(next, QTextLayout::SkipCharacters), false);
       }},
      {anyOf<K::SelectNextChar, K::SelectPreviousChar>, Moves,
       [](LineEditor& e, const QKeyEvent* E) {
         e.moveCursor(e.visualStep(E->matches(K::SelectNextChar), QTextLayout::SkipCharacters), true);
       }},
      {anyOf<K::MoveToNextWord, K::SelectNextWord, K::MoveToPreviousWord, K::SelectPreviousWord>, Moves,
       [](LineEditor& e, const QKeyEvent* E) {
         const bool next = anyOf<K::MoveToNextWord, K::SelectNextWord>(E);
         e.moveCursor(e.visualStep(next, QTextLayout::SkipWords), anyOf<K::SelectNextWord, K::SelectPreviousWord>(E));
       }},
      {anyOf<K::Delete>, Edits, [](LineEditor& e, const QKeyEvent*) { e.del(); }},
      {anyOf<K::DeleteEndOfWord, K::DeleteStartOfWord>, Edits,
       [](LineEditor& e, const QKeyEvent* E) {
         // A selection first goes a word on, as in the line edit; forward, the character
         // after the cursor goes even when that leaves nothing selected.
         const bool forward = E->matches(K::DeleteEndOfWord);
         e.moveCursor(forward ? e.nextPosition(e.m_cursor, QTextLayout::SkipWords)
                              : e.previousPosition(e.m_cursor, QTextLayout::SkipWords),
                      true);
         // Going backward from the start of the text selects nothing, and del() would then take
         // the character after the cursor.
         if (forward || e.hasSelectedText()) e.del();
       }},
      {anyOf<K::DeleteCompleteLine>, Edits,
       [](LineEditor& e, const QKeyEvent*) {
         e.setSelection(0, int(e.m_text.size()));
         e.copy();
         e.del();
       }},
      {controlBackspace, Edits,
       [](LineEditor& e, const QKeyEvent*) {
         e.moveCursor(e.previousPosition(e.m_cursor, QTextLayout::SkipWords), true);
         e.del();
       }},
      {backspaceKey, Edits, [](LineEditor& e, const QKeyEvent*) { e.backspace(); }},
  };
  return bindings;
}

int LineEditor::visualStep(bool Forward, QTextLayout::CursorMode Mode) const {
  // In right-to-left text the keys that point forward step back through the characters.
  return Forward != (textDirection() == Qt::RightToLeft) ? nextPosition(m_cursor, Mode)
                                                         : previousPosition(m_cursor, Mode);
}

void LineEditor::keyPressEvent(QKeyEvent* E) {
  // The composed text is committed first, then the key is passed on, so whoever acts on Enter
  // finds the full text.
  if (E->key() == Qt::Key_Enter || E->key() == Qt::Key_Return) {
    QGuiApplication::inputMethod()->commit();
    E->ignore();
    return;
  }
  for (const KeyBinding& b : editingKeys()) {
    if (!b.matches(E)) continue;
    if (!b.edits || !m_readOnly) b.action(*this, E);
    // On desktops with a primary selection, what is selected after the key is offered there at
    // once; this holds for read-only editors too.
    if (QGuiApplication::clipboard()->supportsSelection()) copyTo(QClipboard::Selection);
    E->accept();
    resetBlink();
    return;
  }
  // Any other key types its text, if it has any that an edit takes.
  if (m_readOnly || !acceptableInput(E)) {
    E->ignore();
    return;
  }
  insert(E->text());
  E->accept();
  resetBlink();
}

// Ends a composition. The input method may answer commit() at once through inputMethodEvent,
// changing text and cursor, so callers run this before they use either. If the preedit is still
// there afterwards, it is dropped without entering the text.
void LineEditor::commitPreedit() {
  if (m_preedit.isEmpty()) return;
  QGuiApplication::inputMethod()->commit();
  if (m_preedit.isEmpty()) return;
  m_preedit.clear();
  m_preeditCursor = 0;
  m_preeditFormats.clear();
  m_layoutDirty = true;
  update();
}

void LineEditor::inputMethodEvent(QInputMethodEvent* E) {
  if (m_readOnly) {
    E->ignore();
    return;
  }
  // An event that carries nothing but attributes must not cost the user the selection.
  const bool input = !E->commitString().isEmpty() || E->preeditString() != m_preedit || E->replacementLength() > 0;
  if (input) removeSelectedText();
  // Where the cursor goes if nothing is committed, worked out before m_cursor moves to the
  // replaced range. With the cursor at 5, a replacement from -3 of length 3 and no commit text, c
  // is 5 - 3 = 2.
  int c = m_cursor;
  if (E->replacementStart() <= 0)
    c += int(E->commitString().size()) - std::min(-E->replacementStart(), E->replacementLength());
  m_cursor = std::max(0, m_cursor + E->replacementStart());
  if (E->replacementLength()) {
    // The replaced range is removed as if it were selected, which gives it its history commands as
    // well.
    m_selStart = m_cursor;
    m_selEnd = std::min(int(m_text.size()), m_selStart + E->replacementLength());
    removeSelectedText();
  }
  if (!E->commitString().isEmpty())
    internalInsert(E->commitString());
  else
    m_cursor = std::clamp(c, 0, int(m_text.size()));
  for (const QInputMethodEvent::Attribute& a : E->attributes()) {
    if (a.type != QInputMethodEvent::Selection) continue;
    // These positions refer to the text after the commit, hence the place of this loop. A negative
    // length puts the cursor in front: start 6 with length -2 gives the cursor 4 and, once
    // swapped, the selection 4 to 6.
    m_cursor = std::clamp(a.start + a.length, 0, int(m_text.size()));
    if (a.length) {
      m_selStart = std::clamp(a.start, 0, int(m_text.size()));
      m_selEnd = m_cursor;
      if (m_selEnd < m_selStart) std::swap(m_selStart, m_selEnd);
    } else {
      m_selStart = m_selEnd = 0;
    }
    m_selDirty = true;
  }
  // The preedit is kept beside m_text, not in it, so it reaches neither the history nor
  // textChanged until it is committed.
  m_preedit = E->preeditString();
  m_preeditCursor = int(m_preedit.size());
  m_hideCursor = false;
  m_preeditFormats.clear();
  for (const QInputMethodEvent::Attribute& a : E->attributes()) {
    if (a.type == QInputMethodEvent::Cursor) {
      m_preeditCursor = a.start;
      // A Cursor attribute of length 0 asks for no visible cursor.
      m_hideCursor = !a.length;
    } else if (a.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat f = qvariant_cast<QTextFormat>(a.value).toCharFormat();
      if (f.isValid()) m_preeditFormats.append({a.start, a.length, f});
    }
  }
  // The preedit can change while the text does not, and finishChange marks the layout only for a
  // changed text. It comes last, so that slots find the new preedit already in place.
  m_layoutDirty = true;
  update();
  finishChange();
}
