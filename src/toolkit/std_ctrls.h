#pragma once
// The standard controls: group box, label, check box, push button, one-line edit,
// combo box and check list box. Values set from code raise no event unless the
// toolkit's rules say so (an edit's new text does).

#include "toolkit/classes.h"
#include "toolkit/line_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <initializer_list>

// The caption sits on the frame's top line, as on the desktop, so that the controls
// placed under it by their stored positions stay clear of the frame.
class TGroupBox : public QGroupBox, public TControl {
  Q_OBJECT
 public:
  explicit TGroupBox(QWidget* Parent = nullptr) : QGroupBox(Parent) { setAutoFillBackground(true); }
  String Caption() const override { return title(); }
  void SetCaption(const String& Value) override { setTitle(Value); }

 protected:
  void paintEvent(QPaintEvent*) override;
};

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public QLabel, public TControl {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* Parent = nullptr);
  String Caption() const override { return text(); }
  void SetCaption(const String& Value) override;
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool Value);
  TTextLayout Layout() const { return m_layout; }
  void SetLayout(TTextLayout Value);
  // The control the label names: a screen reader reads the label as that control's name.
  QWidget* FocusControl() const { return buddy(); }
  void SetFocusControl(QWidget* Control) { setBuddy(Control); }
  void Assign(const TProps& Props) override;

 protected:
  bool event(QEvent* Event) override;

 private:
  void FitCaption(bool Now = false);
  void SizeToCaption();
  // Runs the measuring put off until the label was shown.
  void FitPending();
  bool m_fitPending = false;
  bool m_sizePending = false;
  bool m_autoSize = true;
  QSize m_storedSize;
  TTextLayout m_layout = tlTop;
};

class TCheckBox : public QCheckBox, public TControl {
  Q_OBJECT
 public:
  explicit TCheckBox(QWidget* Parent = nullptr);
  String Caption() const override { return text(); }
  void SetCaption(const String& Value) override;
  bool Checked() const { return isChecked(); }
  // A stored or programmatic state: raises nothing.
  void SetChecked(bool Value) { setChecked(Value); }

  TNotifyEvent OnClick;

 protected:
  bool event(QEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  // Widens the box to the right where its caption does not fit beside the mark; Now: even
  // while it is not shown.
  void FitCaption(bool Now = false);
  bool m_fitPending = false;
};

class TButton : public QPushButton, public TControl {
  Q_OBJECT
 public:
  explicit TButton(QWidget* Parent = nullptr);
  String Caption() const override { return text(); }
  void SetCaption(const String& Value) override { setText(Value); }

  TNotifyEvent OnClick;
};

// A one-line edit for a text of any length.
class TEdit : public LineEditor, public TControl {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* Parent = nullptr);
  String Text() const override { return text(); }
  // A new text from code; the same text changes nothing.
  void SetText(const String& Value) override;
  TBorderStyle BorderStyle() const { return hasFrame() ? bsSingle : bsNone; }
  void SetBorderStyle(TBorderStyle Value) { setFrame(Value == bsSingle); }

  // Raised on every change of the text, by the user or by code; an equal text raises nothing.
  TNotifyEvent OnChange;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public QComboBox, public TControl {
  Q_OBJECT
 public:
  explicit TComboBox(QWidget* Parent = nullptr);

  TComboBoxStyle Style() const { return m_style; }
  void SetStyle(TComboBoxStyle Value);
  void SetItems(std::initializer_list<const char*> Items);
  int ItemCount() const { return count(); }
  int ItemIndex() const;
  // Selects an item from code: raises nothing. -1 clears the selection.
  void SetItemIndex(int Value);
  String Text() const override { return currentText(); }
  int ItemHeight() const { return m_itemHeight; }
  void SetItemHeight(int Value) { m_itemHeight = Value; }

  // Raised for the user's choices only: a pick from the list, the arrow keys or the
  // wheel, or typed text that names an item in any case, confirmed with Enter or by
  // leaving the field. Typed text that names no item is never a choice: leaving the field brings
  // back the last choice.
  TNotifyEvent OnChange;

  void showPopup() override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Makes the edit of a drop-down box, which a box gets when it is first shown or asked
  // for (by a screen reader, say); a pick-only list, or a box that has it, is left as it is.
  void EnsureEdit();
  void UseOwnCompleter();

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  // Widens the box to the right where the style's field is too narrow for an item; Now:
  // even while it is not shown.
  void FitItems(bool Now = false);
  void EditingFinished();
  // The item the field's text names, -1 for none.
  int TypedItem() const;
  void ShowTextStart();
  void TypeAhead(const QString& Typed);

  TComboBoxStyle m_style = csDropDown;
  bool m_editWanted = false;  // a drop-down box not yet given its edit
  bool m_fitPending = false;
  bool m_windowClosing = false;
  QPointer<QObject> m_watchedList;  // the open list's view, once it has been open
  QString m_typed;                  // letters typed into a pick-only box in a row
  QElapsedTimer m_typedTime;
  int m_itemHeight = 16;
};

class TCheckListBox : public QListWidget, public TControl {
  Q_OBJECT
 public:
  explicit TCheckListBox(QWidget* Parent = nullptr);

  void SetItems(std::initializer_list<const char*> Items);
  int Count() const { return count(); }
  bool Checked(int Index) const;
  // A check mark set from code raises nothing.
  void SetChecked(int Index, bool Value);
  int ItemHeight() const { return m_itemHeight; }
  void SetItemHeight(int Value);

  // Raised when the user ticks or clears an entry.
  TNotifyEvent OnClickCheck;

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void initViewItemOption(QStyleOptionViewItem* Option) const override;

 private:
  int RowHeight() const;
  int m_itemHeight = 16;
  bool m_fromCode = false;
};
