/*
 * Lets a line edit work with text longer than Limit by giving it only a piece. While m_windowed is
 * set, m_text holds the whole text, and m_offset and m_shown mark the piece in the edit; otherwise
 * the edit holds everything. EditChanged carries edits back into m_text, CursorMoved shifts the
 * piece near its ends, and Show refills the edit with m_internal set so that neither reacts.
 * m_selFrom and m_selTo keep a selection wider than the piece, or -1, and the event filter handles
 * keys that must act on the whole text.
 */
#include "toolkit/edit_window.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace {
// The window moves on when the cursor comes this close to an end that hides text.
constexpr int kEdge = 512;
}  // namespace

EditTextWindow::EditTextWindow(QLineEdit* Edit) : QObject(Edit), m_edit(Edit) {
  connect(Edit, &QLineEdit::textChanged, this, &EditTextWindow::EditChanged);
  connect(Edit, &QLineEdit::cursorPositionChanged, this, &EditTextWindow::CursorMoved);
  Edit->installEventFilter(this);
}

QString EditTextWindow::Text() const { return m_windowed ? m_text : m_edit->text(); }

void EditTextWindow::SetText(const QString& Value) {
  if (Value == Text()) return;
  m_selFrom = m_selTo = -1;
  if (Value.size() <= Limit) {
    // The window may show exactly this text already; then the edit raises nothing.
    const bool shown = m_edit->text() == Value;
    // Must be off before setText raises textChanged, or EditChanged would splice the new text into
    // the old one.
    m_windowed = false;
    m_text.clear();
    m_edit->setText(Value);
    if (shown) emit Changed();
    return;
  }
  m_text = Value;
  m_windowed = true;
  Show(int(Value.size()), int(Value.size()));
  emit Changed();
}

void EditTextWindow::EditChanged(const QString& Shown) {
  if (m_internal) return;
  if (m_windowed) {
    // The old piece gives way to the edit's present text: with m_offset 1000 and m_shown 4000, one
    // typed letter replaces 4000 characters at 1000 by 4001.
    m_text.replace(m_offset, m_shown, Shown);
    m_shown = int(Shown.size());
  }
  m_selFrom = m_selTo = -1;
  const int cursor = Offset() + m_edit->cursorPosition();
  if (!m_windowed && Shown.size() > Limit) {
    m_text = Shown;
    m_windowed = true;
    m_offset = 0;
    m_shown = int(Shown.size());
    Show(cursor, cursor);
  } else if (m_windowed && m_text.size() <= Limit) {
    // Passed as a copy, since ShowWhole takes a reference and clears m_text before it uses the
    // text.
    ShowWhole(QString(m_text), cursor);
  } else {
    // A cursor signal sent during the change is ignored while the sizes differ, so the edge test
    // is made here.
    CursorMoved();
  }
  emit Changed();
}

void EditTextWindow::CursorMoved() {
  // Mid-change the edit's text is ahead of ours; the change comes next.
  if (m_internal || !m_windowed || m_edit->text().size() != m_shown) return;
  const int c = m_edit->cursorPosition();
  const bool nearStart = m_offset > 0 && c < kEdge;
  const bool nearEnd = m_offset + m_shown < m_text.size() && c > m_shown - kEdge;
  if (!nearStart && !nearEnd) return;
  int anchor = c;
  if (m_edit->hasSelectedText()) {
    const int s = m_edit->selectionStart();
    // The anchor is the end away from the cursor: for a selection from 10 to 20 it is 20 with the
    // cursor at 10, and 10 with the cursor at 20.
    anchor = s == c ? s + int(m_edit->selectedText().size()) : s;
  }
  Show(m_offset + c, m_offset + anchor);
}

std::pair<int, int> EditTextWindow::Selection() const {
  if (m_selFrom >= 0) return {m_selFrom, m_selTo};
  if (m_edit->hasSelectedText()) {
    const int s = Offset() + m_edit->selectionStart();
    return {s, s + int(m_edit->selectedText().size())};
  }
  const int c = Offset() + m_edit->cursorPosition();
  return {c, c};
}

// Edits the whole text, then chooses between piece and plain edit by the new length. It does not
// test for read-only, so callers do that first.
void EditTextWindow::Replace(const QString& Value) {
  const auto [from, to] = Selection();
  if (from == to && Value.isEmpty()) return;
  QString all = Text();
  all.replace(from, to - from, Value);
  m_selFrom = m_selTo = -1;
  const int cursor = from + int(Value.size());
  if (all.size() > Limit) {
    m_text = all;
    m_windowed = true;
    Show(cursor, cursor);
  } else {
    ShowWhole(all, cursor);
  }
  emit Changed();
}

// Raises no Changed, because m_internal keeps EditChanged out; callers emit it.
void EditTextWindow::ShowWhole(const QString& All, int Cursor) {
  m_windowed = false;
  m_text.clear();
  m_internal = true;
  m_edit->setText(All);
  m_edit->setCursorPosition(Cursor);
  m_internal = false;
}

void EditTextWindow::Show(int Cursor, int Anchor) {
  const int size = int(m_text.size());
  Cursor = std::clamp(Cursor, 0, size);
  Anchor = std::clamp(Anchor, 0, size);
  // Centres the piece on the cursor but keeps it inside the text: if Window were 4000 and the text
  // 10000 long, a cursor at 9000 would ask for 7000 and get 6000. A boundary that would split a
  // surrogate pair moves outwards by one.
  int start = std::clamp(Cursor - Window / 2, 0, std::max(0, size - Window));
  if (start > 0 && m_text[start].isLowSurrogate()) --start;
  int end = std::min(size, start + Window);
  if (end < size && m_text[end].isLowSurrogate()) ++end;
  m_offset = start;
  m_shown = end - start;
  // A selection reaching past the window is kept whole here; the edit shows its part.
  if (Anchor < start || Anchor > end) {
    m_selFrom = std::min(Anchor, Cursor);
    m_selTo = std::max(Anchor, Cursor);
  }
  m_internal = true;
  m_edit->setText(m_text.mid(start, end - start));
  // The selection length below may be negative, which puts the cursor at the left end: anchor 20
  // and cursor 10 in a piece from 0 give start 20 and length -10.
  const int shownAnchor = std::clamp(Anchor, start, end);
  if (shownAnchor != Cursor)
    m_edit->setSelection(shownAnchor - start, Cursor - shownAnchor);
  else
    m_edit->setCursorPosition(Cursor - start);
  m_internal = false;
}

// Show records a selection only when the anchor falls outside the piece; here it is recorded
// either way.
void EditTextWindow::SelectWhole(int Cursor, int Anchor) {
  Show(Cursor, Anchor);
  m_selFrom = std::min(Cursor, Anchor);
  m_selTo = std::max(Cursor, Anchor);
}

bool EditTextWindow::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != m_edit) return false;
  if (Event->type() == QEvent::MouseButtonPress) {
    m_selFrom = m_selTo = -1;
    return false;
  }
  if (Event->type() == QEvent::ContextMenu) {
    const QString clip = QGuiApplication::clipboard()->text();
    // The edit's own menu will do while a paste from it would stay within Limit.
    if (!m_windowed && clip.size() + m_edit->text().size() <= Limit) return false;
    ContextMenu(static_cast<QContextMenuEvent*>(Event)->globalPos());
    return true;
  }
  if (Event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(Event);
  switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return false;  // a modifier alone keeps every selection
    default:
      break;
  }
  if (key->matches(QKeySequence::Paste)) {
    const QString clip = QGuiApplication::clipboard()->text();
    // A short paste into a short text is the line edit's own, with its undo.
    if (!m_windowed && clip.size() + m_edit->text().size() <= Limit) return false;
    if (!m_edit->isReadOnly()) Replace(clip);
    return true;
  }
  if (!m_windowed) return false;
  const int size = int(m_text.size());
  const auto [from, to] = Selection();
  if (key->matches(QKeySequence::SelectAll)) {
    SelectWhole(size, 0);
    return true;
  }
  if (key->matches(QKeySequence::MoveToStartOfLine) || key->matches(QKeySequence::MoveToStartOfDocument)) {
    m_selFrom = m_selTo = -1;
    Show(0, 0);
    return true;
  }
  if (key->matches(QKeySequence::MoveToEndOfLine) || key->matches(QKeySequence::MoveToEndOfDocument)) {
    m_selFrom = m_selTo = -1;
    Show(size, size);
    return true;
  }
  const int cursor = Offset() + m_edit->cursorPosition();
  if (key->matches(QKeySequence::SelectStartOfLine) || key->matches(QKeySequence::SelectStartOfDocument)) {
    // The end away from the cursor stays: 100 to 200 becomes 0 to 200 with the cursor at 100, and
    // 0 to 100 with the cursor at 200.
    SelectWhole(0, from == to ? cursor : (cursor == from ? to : from));
    return true;
  }
  if (key->matches(QKeySequence::SelectEndOfLine) || key->matches(QKeySequence::SelectEndOfDocument)) {
    SelectWhole(size, from == to ? cursor : (cursor == to ? from : to));
    return true;
  }
  // Without a wide selection the edit handles the key itself, and EditChanged takes over the
  // result.
  if (m_selFrom < 0) return false;
  // Commands on a selection wider than the window.
  if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)) {
    QGuiApplication::clipboard()->setText(m_text.mid(from, to - from));
    if (key->matches(QKeySequence::Cut) && !m_edit->isReadOnly()) Replace(QString());
    return true;
  }
  if (!m_edit->isReadOnly()) {
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
      Replace(QString());
      return true;
    }
    const QString typed = key->text();
    // Control and Alt combinations are commands, not typing, and must not replace the selection.
    if (!typed.isEmpty() && typed[0].isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      Replace(typed);
      return true;
    }
  }
  // Other keys, such as the arrows, end the wide selection and go to the edit.
  m_selFrom = m_selTo = -1;
  return false;
}

void EditTextWindow::ContextMenu(QPoint Pos) {
  // The line edit's own menu would act on the window only.
  QMenu menu(m_edit);
  const auto [from, to] = Selection();
  const bool editable = !m_edit->isReadOnly();
  const QString clip = QGuiApplication::clipboard()->text();
  auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled) {
    QAction* a = menu.addAction(text + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText));
    a->setEnabled(enabled);
    return a;
  };
  QAction* cut = add(QLineEdit::tr("Cu&t"), QKeySequence::Cut, editable && from != to);
  QAction* copy = add(QLineEdit::tr("&Copy"), QKeySequence::Copy, from != to);
  QAction* paste = add(QLineEdit::tr("&Paste"), QKeySequence::Paste, editable && !clip.isEmpty());
  QAction* erase = menu.addAction(QLineEdit::tr("Delete"));
  erase->setEnabled(editable && from != to);
  menu.addSeparator();
  QAction* all = add(QLineEdit::tr("Select All"), QKeySequence::SelectAll, Text().size() > 0);
  QAction* chosen = menu.exec(Pos);
  // Uses the selection and clipboard text read before the menu opened. Cut passes this test and
  // the next, so it copies before it deletes; a dismissed menu returns null, which matches no
  // action.
  if (chosen == cut || chosen == copy) QGuiApplication::clipboard()->setText(Text().mid(from, to - from));
  if (chosen == cut || chosen == erase) Replace(QString());
  if (chosen == paste) Replace(clip);
  if (chosen == all) SelectWhole(int(Text().size()), 0);
}
