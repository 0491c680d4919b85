// A screen reader reads and edits the line editor's whole text, however long.

#include "toolkit/accessible_interfaces.h"

#include "toolkit/line_editor.h"

#include <algorithm>

// The editor's friend, for the places of its characters.
class LineEditorAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
 public:
  explicit LineEditorAccessible(LineEditor* Editor) : QAccessibleWidget(Editor, QAccessible::EditableText) {}

  LineEditor* editor() const { return static_cast<LineEditor*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  QString text(QAccessible::Text T) const override {
    if (T == QAccessible::Value) return editor()->text();
    return QAccessibleWidget::text(T);
  }
  void setText(QAccessible::Text T, const QString& Text) override {
    if (T == QAccessible::Value && !editor()->isReadOnly())
      editor()->setText(Text);
    else
      QAccessibleWidget::setText(T, Text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !editor()->isReadOnly();
    s.readOnly = editor()->isReadOnly();
    s.selectableText = true;
    s.focusable = true;
    return s;
  }

  // The text interface.
  void selection(int Index, int* Start, int* End) const override {
    *Start = *End = 0;
    if (Index == 0 && editor()->hasSelectedText()) {
      *Start = editor()->selectionStart();
      *End = editor()->selectionEnd();
    }
  }
  int selectionCount() const override { return editor()->hasSelectedText() ? 1 : 0; }
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  void removeSelection(int Index) override {
    if (Index == 0) editor()->deselect();
  }
  void setSelection(int Index, int Start, int End) override {
    if (Index != 0) return;
    const int size = characterCount();
    Start = std::clamp(Start, 0, size);
    End = std::clamp(End, 0, size);
    editor()->setSelection(Start, End - Start);
  }
  int cursorPosition() const override { return editor()->cursorPosition(); }
  void setCursorPosition(int Position) override { editor()->setCursorPosition(Position); }
  QString text(int Start, int End) const override {
    const int size = characterCount();
    Start = std::clamp(Start, 0, size);
    End = std::clamp(End, Start, size);
    return editor()->text().mid(Start, End - Start);
  }
  int characterCount() const override { return int(editor()->text().size()); }
  // Qt 6.4's own lookup never returns for a word or sentence asked for at the very end
  // of the text, which would hang the program under a screen reader: the end belongs
  // to the last character's word, as it does for the caret standing there.
  QString textAtOffset(int Offset, QAccessible::TextBoundaryType Type, int* Start, int* End) const override {
    const int size = characterCount();
    const bool item = Type == QAccessible::WordBoundary || Type == QAccessible::SentenceBoundary;
    if (item && size > 0 && (Offset == size || Offset == -1)) Offset = size - 1;
    return QAccessibleTextInterface::textAtOffset(Offset, Type, Start, End);
  }
  QRect characterRect(int Offset) const override {
    const QRect local = editor()->characterRectAt(Offset);
    return QRect(editor()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& Point) const override {
    const QPoint local = editor()->mapFromGlobal(Point);
    return editor()->xToPos(local.x(), QTextLine::CursorOnCharacter);
  }
  void scrollToSubstring(int Start, int) override { editor()->setCursorPosition(Start); }
  // The text has one look throughout: one run over all of it. A screen reader builds
  // its line from the runs, and the empty run Qt gives at each offset cost it the
  // last character.
  QString attributes(int, int* Start, int* End) const override {
    *Start = 0;
    *End = characterCount();
    return QString();
  }

  // The editable text interface.
  void deleteText(int Start, int End) override { replaceText(Start, End, QString()); }
  void insertText(int Offset, const QString& Text) override { replaceText(Offset, Offset, Text); }
  void replaceText(int Start, int End, const QString& Text) override {
    if (editor()->isReadOnly()) return;
    setSelection(0, Start, End);
    editor()->insert(Text);
  }
};

QAccessibleInterface* AccessibleInterfaces::ForLineEditor(QObject* Object) {
  auto* editor = qobject_cast<LineEditor*>(Object);
  return editor ? new LineEditorAccessible(editor) : nullptr;
}
