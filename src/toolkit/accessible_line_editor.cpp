// A screen reader reads and edits the line editor's whole text, however long.

#include "toolkit/accessible_interfaces.h"

#include "toolkit/line_editor.h"

#include <algorithm>

// The editor's friend, for the places of its characters.
class LineEditorAccessible : public TEditAccessible<LineEditor> {
 public:
  using TEditAccessible::TEditAccessible;

  QRect characterRect(int Offset) const override {
    const QRect local = edit()->characterRectAt(Offset);
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& Point) const override {
    const QPoint local = edit()->mapFromGlobal(Point);
    return edit()->xToPos(local.x(), QTextLine::CursorOnCharacter);
  }
};

QAccessibleInterface* AccessibleInterfaces::ForLineEditor(QObject* Object) {
  auto* editor = qobject_cast<LineEditor*>(Object);
  return editor ? new LineEditorAccessible(editor) : nullptr;
}
