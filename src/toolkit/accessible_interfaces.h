#pragma once
// What a screen reader sees of the toolkit's controls. One table (in
// accessible_interfaces.cpp) says which class gets which of the toolkit's own interfaces;
// the interfaces live with their families in the accessible_*.cpp files. What the
// controls tell a reader of their changes goes through accessibility.h.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace AccessibleInterfaces {

// Puts the table before Qt's own interfaces; the application calls it once its Qt
// application object stands. Name gives the application's name, as a reader reads it.
void Install(std::function<QString()> Name);

}  // namespace AccessibleInterfaces

// The text and editable-text interfaces of a one-line edit, read and edited whole: Edit
// is any class with QLineEdit's members for text, selection and caret. The places of
// the characters are the edit's own to give.
template <class Edit>
class TEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit TEditAccessible(Edit* E) : QAccessibleWidget(E, QAccessible::EditableText) {}
  Edit* edit() const { return static_cast<Edit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }
  QString text(QAccessible::Text T) const override {
    return T == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(T);
  }
  void setText(QAccessible::Text T, const QString& Text) override {
    if (T == QAccessible::Value && !edit()->isReadOnly())
      edit()->setText(Text);
    else
      QAccessibleWidget::setText(T, Text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    s.focusable = true;
    return s;
  }

  // The text interface.
  void selection(int Index, int* Start, int* End) const override {
    *Start = *End = 0;
    if (Index == 0 && edit()->hasSelectedText()) {
      *Start = edit()->selectionStart();
      *End = edit()->selectionEnd();
    }
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  void removeSelection(int Index) override {
    if (Index == 0) edit()->deselect();
  }
  void setSelection(int Index, int Start, int End) override {
    if (Index != 0) return;
    const int size = characterCount();
    Start = std::clamp(Start, 0, size);
    End = std::clamp(End, 0, size);
    edit()->setSelection(Start, End - Start);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int Position) override { edit()->setCursorPosition(Position); }
  QString text(int Start, int End) const override {
    const int size = characterCount();
    Start = std::clamp(Start, 0, size);
    End = std::clamp(End, Start, size);
    return edit()->text().mid(Start, End - Start);
  }
  int characterCount() const override { return int(edit()->text().size()); }
  // Qt 6.4's own lookup never returns for a word or sentence asked for at the very end
  // of the text, which would hang the program under a screen reader: the end belongs
  // to the last character's word, as it does for the caret standing there.
  QString textAtOffset(int Offset, QAccessible::TextBoundaryType Type, int* Start, int* End) const override {
    const int size = characterCount();
    const bool item = Type == QAccessible::WordBoundary || Type == QAccessible::SentenceBoundary;
    if (item && size > 0 && (Offset == size || Offset == -1)) Offset = size - 1;
    return QAccessibleTextInterface::textAtOffset(Offset, Type, Start, End);
  }
  void scrollToSubstring(int Start, int) override { edit()->setCursorPosition(Start); }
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
    if (edit()->isReadOnly()) return;
    setSelection(0, Start, End);
    edit()->insert(Text);
  }
};

// One part of Owner, the Index-th. Subclasses give its text, place, role and state.
class TPartAccessible : public QAccessibleInterface {
 public:
  TPartAccessible(QWidget* Owner, int Index) : m_owner(Owner), m_index(Index) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  // Where the part stands, in Owner's coordinates; rect() maps it to the screen.
  virtual QRect LocalRect() const = 0;
  QRect rect() const override;

 protected:
  QWidget* Owner() const { return m_owner; }
  int Index() const { return m_index; }

 private:
  QPointer<QWidget> m_owner;
  int m_index;
};

// A widget whose accessible children are its parts, made on first request and kept.
class TPartsOwnerAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  ~TPartsOwnerAccessible() override;

  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;

 protected:
  virtual QAccessibleInterface* CreatePart(int Index) const = 0;

 private:
  mutable std::vector<QAccessible::Id> m_ids;
};

// The makers the table names, one for each class it lists, by family. Each makes the
// interface of Object, or declines (nullptr) an object of that class name that is not
// the toolkit's.
namespace AccessibleInterfaces {

using TMaker = QAccessibleInterface* (*)(QObject* Object);

// accessible_windows.cpp: the application, forms, panels and pictures.
void SetApplicationName(std::function<QString()> Name);
QAccessibleInterface* ForApplication(QObject* Object);
QAccessibleInterface* ForForm(QObject* Object);
QAccessibleInterface* ForPanel(QObject* Object);
QAccessibleInterface* ForImage(QObject* Object);

// accessible_bars.cpp: cool bars and bands, tool bars with their chevrons and buttons,
// status bars.
QAccessibleInterface* ForCoolBar(QObject* Object);
QAccessibleInterface* ForCoolBand(QObject* Object);
QAccessibleInterface* ForToolBar(QObject* Object);
QAccessibleInterface* ForChevron(QObject* Object);
QAccessibleInterface* ForToolButton(QObject* Object);
QAccessibleInterface* ForStatusBar(QObject* Object);

// accessible_controls.cpp: page tabs, progress bars, combo boxes, check lists.
QAccessibleInterface* ForTabRow(QObject* Object);
QAccessibleInterface* ForPageStack(QObject* Object);
QAccessibleInterface* ForProgressBar(QObject* Object);
QAccessibleInterface* ForComboBox(QObject* Object);
QAccessibleInterface* ForComboEdit(QObject* Object);
QAccessibleInterface* ForCheckList(QObject* Object);

// accessible_line_editor.cpp: the one-line editor.
QAccessibleInterface* ForLineEditor(QObject* Object);

}  // namespace AccessibleInterfaces
