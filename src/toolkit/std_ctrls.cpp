#include "toolkit/std_ctrls.h"

#include "toolkit/accessibility.h"
#include "toolkit/desktop_metrics.h"
#include "toolkit/events.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <utility>

void TGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics metrics = fontMetrics();
  // An etched frame from the style's bevel; the style's own group frame would put its
  // top under the caption.
  look::DrawBevel(p, this, rect().adjusted(0, metrics.height() / 2, 0, 0), QFrame::Box, true);
  if (title().isEmpty()) return;
  constexpr int kCaptionLeft = 8, kCaptionPadding = 2;
  const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
  p.fillRect(caption.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0), palette().brush(backgroundRole()));
  style()->drawItemText(&p, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, palette(), isEnabled(),
                        title(), QPalette::WindowText);
}

TLabel::TLabel(QWidget* Parent) : QLabel(Parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const String& Value) {
  setText(Value);
  if (m_autoSize)
    SizeToCaption();
  else
    FitCaption();
}

void TLabel::SizeToCaption() {
  // While its form is built, the label may yet get another caption, font or AutoSize;
  // it measures itself once they are all set, or, on a page not shown, when it is first
  // shown.
  if (PutOffWhileBuilding(this, m_sizePending, [this] {
        if (isVisibleTo(window())) FitPending();
      }))
    return;
  adjustSize();
}

void TLabel::FitPending() {
  if (std::exchange(m_sizePending, false) && m_autoSize) adjustSize();
  if (std::exchange(m_fitPending, false)) FitCaption(true);
}

void TLabel::SetAutoSize(bool Value) {
  m_autoSize = Value;
  if (m_autoSize) {
    SizeToCaption();
    return;
  }
  if (m_storedSize.isValid()) resize(m_storedSize);
  FitCaption();
}

bool TLabel::event(QEvent* Event) {
  if (Event->type() == FitNowEvent()) {
    FitPending();
    return true;
  }
  const bool done = QLabel::event(Event);
  if (Event->type() == QEvent::Show) FitPending();
  return done;
}

void TLabel::FitCaption(bool Now) {
  // A fixed label still never cuts its caption. Where the user's font is wider than the
  // one the size was chosen for, the caption is first drawn a little condensed, as narrow
  // as the desktop's own font, and only then does the label widen to the right. Only the
  // stretch is the label's own; family and size still come from the form.
  // It is measured when shown, in the style and font it is shown with: a label on a page
  // not yet shown costs the start-up nothing (each stretch loads a font of its own).
  if (!Now && !isVisible()) {
    m_fitPending = true;
    return;
  }
  setFont(QFont());
  const int natural = sizeHint().width();
  if (natural <= width()) return;
  // Each stretch tried loads a font of its own, so the search starts just above the one
  // that fits by proportion (2 % steps, down to 90 %).
  const int fitting = 100 * width() / natural;
  for (int stretch = std::clamp(fitting - fitting % 2 + 2, 90, 98);; stretch -= 2) {
    QFont condensed;
    condensed.setStretch(stretch);
    setFont(condensed);
    if (sizeHint().width() <= width()) return;
    if (stretch == 90) break;
  }
  resize(sizeHint().width(), height());
}

void TLabel::SetLayout(TTextLayout Value) {
  m_layout = Value;
  const Qt::Alignment vertical = Value == tlCenter ? Qt::AlignVCenter : Value == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  setAlignment(Qt::AlignLeft | vertical);
}

void TLabel::Assign(const TProps& Props) {
  // The stored size is the size to keep only when the label does not size itself.
  TControl::Assign(Props);
  if (Props.Width >= 0 && Props.Height >= 0) m_storedSize = QSize(Props.Width, Props.Height);
  if (m_autoSize) SizeToCaption();
}

TCheckBox::TCheckBox(QWidget* Parent) : QCheckBox(Parent) {
  connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TCheckBox::SetCaption(const String& Value) {
  setText(Value);
  FitCaption();
}

bool TCheckBox::event(QEvent* Event) {
  if (Event->type() == FitNowEvent()) {
    if (std::exchange(m_fitPending, false)) FitCaption(true);
    return true;
  }
  const bool done = QCheckBox::event(Event);
  if (Event->type() == QEvent::Show && std::exchange(m_fitPending, false)) FitCaption();
  return done;
}

void TCheckBox::FitCaption(bool Now) {
  // Measured when shown, in the style and font it is shown with, as a label is: a box
  // on a page not yet shown costs the start-up nothing.
  if (!Now && !isVisible()) {
    m_fitPending = true;
    return;
  }
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
  // One pixel more than the caption's advance, so that its last stroke is never cut.
  if (const int need = fontMetrics().horizontalAdvance(text()) + 1 + width() - room.width(); need > width())
    resize(need, height());
}

void TCheckBox::changeEvent(QEvent* Event) {
  QCheckBox::changeEvent(Event);
  if (Event->type() == QEvent::StyleChange || Event->type() == QEvent::FontChange) FitCaption();
}

void TCheckBox::resizeEvent(QResizeEvent* Event) {
  QCheckBox::resizeEvent(Event);
  FitCaption();
}

TButton::TButton(QWidget* Parent) : QPushButton(Parent) {
  // Enter on a focused button presses it, as on the desktop.
  setAutoDefault(true);
  connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick, this); });
}

TEdit::TEdit(QWidget* Parent) : LineEditor(Parent) {
  connect(this, &LineEditor::textChanged, this, [this] { Fire(OnChange, this); });
}

void TEdit::SetText(const String& Value) {
  if (Value != text()) setText(Value);
}

namespace {

// The most characters a combo box's field takes, far more than any item has: typing
// into it stays within a millisecond or so a key.
constexpr int kComboTextLimit = 1000;

// The margins the desktop's edit keeps around a combo box's text, where the program gave
// them; the field keeps its own otherwise.
void useDesktopMargins(QLineEdit* Edit) {
  if (const auto& m = DesktopMetrics().ComboTextMargins) Edit->setTextMargins(m->Left, m->Top, m->Right, m->Bottom);
}

}  // namespace

TComboBox::TComboBox(QWidget* Parent) : QComboBox(Parent) {
  // Typed text selects an item or nothing; it never becomes an item of its own.
  setInsertPolicy(QComboBox::NoInsert);
  // A drop-down box, as a new box is, gets its edit when it is first shown or asked for:
  // a stored description may yet make it a pick-only list, which needs none, and a box
  // on a page not yet shown needs none yet.
  m_editWanted = true;
  connect(this, &QComboBox::currentIndexChanged, this, [this] { Accessibility::NotifyComboItemShown(this); });
  connect(this, &QComboBox::activated, this, [this] {
    // Qt also takes the field's text for the item it names as the window closes.
    if (m_windowClosing) return;
    ShowTextStart();
    Fire(OnChange, this);
  });
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
  m_style = Value;
  m_editWanted = Value == csDropDown && !isEditable();
  if (Value == csDropDownList && isEditable()) setEditable(false);
  if (m_editWanted && isVisible()) EnsureEdit();
}

void TComboBox::EnsureEdit() {
  if (!std::exchange(m_editWanted, false)) return;
  // Made editable through its edit alone: setEditable would also build the drop-down
  // list's popup at once, which Qt otherwise builds when the list first opens.
  auto* edit = new QLineEdit(this);
  edit->setPalette(palette());
  // An empty completer holds the place of the one Qt would make here until the box
  // first takes the focus (UseOwnCompleter). Made now, while the box has never had the
  // focus, Qt's completes typed text in place without telling a screen reader of the
  // inserted text, and Orca left the completed item unsaid.
  edit->setCompleter(new QCompleter(edit));
  setLineEdit(edit);
  // Qt's line edit lays out its whole text at every keystroke, 25 ms a key with a
  // pasted 19 000 characters; a text that long can name no item anyway.
  edit->setMaxLength(kComboTextLimit);
  useDesktopMargins(edit);
  // Wired where it is made rather than remembered: a field deleted by an earlier
  // switch to a pick-only list may have left this one its address.
  connect(edit, &QLineEdit::editingFinished, this, [this] { EditingFinished(); });
  // The item chosen before the box had its edit.
  if (currentIndex() >= 0) setEditText(itemText(currentIndex()));
  ShowTextStart();
}

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab switch the pages around a box, as they do around every
// other control; Qt's box takes them for typed text.
bool isPageSwitchKey(const QKeyEvent* Event) {
  return (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab) && (Event->modifiers() & Qt::ControlModifier);
}

}  // namespace

void TComboBox::showPopup() {
  EnsureEdit();
  // The list scrolls as setEditable would have it, which the edit made alone skips.
  if (isEditable()) view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (m_watchedList != view()) {
    m_watchedList = view();
    view()->installEventFilter(this);
  }
  QComboBox::showPopup();
}

void TComboBox::keyPressEvent(QKeyEvent* Event) {
  if (isPageSwitchKey(Event)) {
    Event->ignore();
    return;
  }
  // Space opens the list, as Qt has it.
  const bool typed = Event->key() != Qt::Key_Space && !Event->text().isEmpty() && Event->text().at(0).isPrint() &&
                     !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (!isEditable() && typed) {
    TypeAhead(Event->text());
    Event->accept();
    return;
  }
  QComboBox::keyPressEvent(Event);
}

void TComboBox::TypeAhead(const QString& Typed) {
  // Letters typed in a row choose the next item that starts with them, as Qt's box
  // does; the same letter again goes on to the next item with it. Qt searches through
  // the box's list, moving the current item of the hidden list on the way, and a screen
  // reader takes each move for the focus going into that list.
  if (!m_typedTime.isValid() || m_typedTime.restart() > QApplication::keyboardInputInterval()) {
    m_typed.clear();
    m_typedTime.start();
  }
  m_typed += Typed;
  const bool sameLetter = m_typed.count(m_typed.back()) == m_typed.size();
  const QString wanted = sameLetter ? QString(m_typed.front()) : m_typed;
  // A new search and a repeated letter start after the current item, a longer one at it.
  const int from = std::max(0, currentIndex() + (m_typed.size() == 1 || sameLetter ? 1 : 0));
  for (int k = 0; k < count(); ++k) {
    const int index = (from + k) % count();
    if (!itemText(index).startsWith(wanted, Qt::CaseInsensitive)) continue;
    if (index != currentIndex()) {
      setCurrentIndex(index);
      // A choice of the user's, as a pick from the list is.
      emit activated(index);
      emit textActivated(itemText(index));
    }
    return;
  }
}

bool TComboBox::eventFilter(QObject* Watched, QEvent* Event) {
  // With the list open, the page switch closes it, choosing nothing, as a click
  // elsewhere would, and goes to the pages from the box.
  if (Watched == m_watchedList && Event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(Event);
    if (isPageSwitchKey(key)) {
      hidePopup();
      QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
      QCoreApplication::sendEvent(this, &again);
      return true;
    }
  }
  return QComboBox::eventFilter(Watched, Event);
}

void TComboBox::EditingFinished() {
  // A window that closes, or is destroyed, takes the focus away too; its handlers must
  // not run then, as the form may be half destroyed.
  if (!isEditable() || m_windowClosing) return;
  const int index = TypedItem();
  if (index < 0) {
    setEditText(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
    ShowTextStart();
    return;
  }
  const bool changed = index != currentIndex();
  setCurrentIndex(index);
  setEditText(itemText(index));
  ShowTextStart();
  if (changed) Fire(OnChange, this);
}

void TComboBox::SetItems(std::initializer_list<const char*> Items) {
  clear();
  for (const char* item : Items) addItem(QString::fromUtf8(item));
  setCurrentIndex(-1);
  FitItems();
}

void TComboBox::FitItems(bool Now) {
  // Measured when shown, as a label is.
  if (!Now && !isVisible()) {
    m_fitPending = true;
    return;
  }
  m_fitPending = false;
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Measured as the box will be once it has its edit.
  option.editable = option.editable || m_editWanted;
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
  // Two pixels for the edit's caret and margins.
  if (const int need = widest + 2 + width() - field.width(); field.isValid() && need > width())
    resize(need, height());
}

bool TComboBox::event(QEvent* Event) {
  if (Event->type() == FitNowEvent()) {
    if (m_fitPending) FitItems(true);
    return true;
  }
  if (Event->type() == QEvent::Show) EnsureEdit();
  // A style may give the field margins of its own when it polishes it.
  if (Event->type() == QEvent::ChildPolished && lineEdit()) useDesktopMargins(lineEdit());
  const bool done = QComboBox::event(Event);
  if (Event->type() == QEvent::Show && m_fitPending) FitItems();
  return done;
}

QSize TComboBox::sizeHint() const {
  const_cast<TComboBox*>(this)->EnsureEdit();
  return QComboBox::sizeHint();
}

QSize TComboBox::minimumSizeHint() const {
  const_cast<TComboBox*>(this)->EnsureEdit();
  return QComboBox::minimumSizeHint();
}

void TComboBox::UseOwnCompleter() {
  QLineEdit* edit = lineEdit();
  if (!edit || !edit->completer() || edit->completer()->model()) return;
  // What Qt would have made: typed text completed in place from the items.
  auto* completer = new QCompleter(model(), edit);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::InlineCompletion);
  completer->setCompletionColumn(modelColumn());
  setCompleter(completer);
}

void TComboBox::focusInEvent(QFocusEvent* Event) {
  UseOwnCompleter();
  QComboBox::focusInEvent(Event);
  Accessibility::NotifyComboEditFocus(this);
}

void TComboBox::focusOutEvent(QFocusEvent* Event) {
  // The window is being hidden: closed, or on its way to being destroyed.
  m_windowClosing = Event->reason() == Qt::ActiveWindowFocusReason && window()->isHidden();
  QComboBox::focusOutEvent(Event);
  m_windowClosing = false;
  Accessibility::NotifyComboEditFocus(this);
}

void TComboBox::changeEvent(QEvent* Event) {
  QComboBox::changeEvent(Event);
  if (Event->type() == QEvent::StyleChange || Event->type() == QEvent::FontChange) FitItems();
}

void TComboBox::resizeEvent(QResizeEvent* Event) {
  QComboBox::resizeEvent(Event);
  FitItems();
}

int TComboBox::ItemIndex() const {
  // While the user types, the item index is that of the item the text names, if any.
  if (isEditable() && (currentIndex() < 0 || currentText() != itemText(currentIndex()))) return TypedItem();
  return currentIndex();
}

int TComboBox::TypedItem() const {
  // As in the desktop's combo box, typed text names an item in any case: "two" is "Two"
  // while it is typed and when it is confirmed.
  return findText(currentText(), Qt::MatchFixedString);
}

void TComboBox::SetItemIndex(int Value) {
  setCurrentIndex(Value >= 0 && Value < count() ? Value : -1);
  if (isEditable() && Value < 0) clearEditText();
  ShowTextStart();
}

void TComboBox::ShowTextStart() {
  // A text wider than the field shows its beginning, not its end.
  if (QLineEdit* edit = lineEdit(); edit && !edit->hasFocus()) edit->setCursorPosition(0);
}

TCheckListBox::TCheckListBox(QWidget* Parent) : QListWidget(Parent) {
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
    Accessibility::NotifyCheckEntryChanged(this, row(Item));
    if (!m_fromCode) Fire(OnClickCheck, this);
  });
}

void TCheckListBox::SetItems(std::initializer_list<const char*> Items) {
  m_fromCode = true;
  clear();
  for (const char* text : Items) {
    auto* item = new QListWidgetItem(QString::fromUtf8(text), this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, RowHeight()));
  }
  m_fromCode = false;
}

bool TCheckListBox::Checked(int Index) const {
  return item(CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Item index"), Index, count()))->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int Index, bool Value) {
  QListWidgetItem* it = item(CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Item index"), Index, count()));
  m_fromCode = true;
  it->setCheckState(Value ? Qt::Checked : Qt::Unchecked);
  m_fromCode = false;
}

void TCheckListBox::SetItemHeight(int Value) {
  m_itemHeight = Value;
  // Qt reports a new row size as a change of the item, like a tick.
  m_fromCode = true;
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, RowHeight()));
  m_fromCode = false;
}

int TCheckListBox::RowHeight() const {
  // A row never cuts its check mark, whatever the theme's mark size.
  QStyleOptionButton option;
  option.initFrom(this);
  return std::max(m_itemHeight, style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this));
}

void TCheckListBox::initViewItemOption(QStyleOptionViewItem* Option) const {
  QListWidget::initViewItemOption(Option);
  // Qt draws the entries of an unfocused list as in an inactive window, which some themes
  // grey like disabled ones; on the desktop they read as any other text of the window.
  if (isActiveWindow()) Option->state |= QStyle::State_Active;
}

void TCheckListBox::keyPressEvent(QKeyEvent* Event) {
  // Space ticks the current entry, as in a desktop check list.
  if (Event->key() == Qt::Key_Space && currentItem()) {
    QListWidgetItem* it = currentItem();
    it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    Event->accept();
    return;
  }
  QListWidget::keyPressEvent(Event);
}
