#include "toolkit/std_ctrls.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

TLabel::TLabel(QWidget* Parent) : QLabel(Parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const String& Value) {
  setText(Value);
  if (m_autoSize) adjustSize();
}

void TLabel::SetAutoSize(bool Value) {
  m_autoSize = Value;
  if (m_autoSize)
    adjustSize();
  else if (m_storedSize.isValid())
    resize(m_storedSize);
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
  if (m_autoSize) adjustSize();
}

TCheckBox::TCheckBox(QWidget* Parent) : QCheckBox(Parent) {
  connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick, this); });
}

TButton::TButton(QWidget* Parent) : QPushButton(Parent) {
  // Enter on a focused button presses it, as on the desktop.
  setAutoDefault(true);
  connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick, this); });
}

TEdit::TEdit(QWidget* Parent) : QLineEdit(Parent) {
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange, this); });
}

TComboBox::TComboBox(QWidget* Parent) : QComboBox(Parent) {
  SetStyle(csDropDown);
  connect(this, &QComboBox::activated, this, [this] { Fire(OnChange, this); });
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
  m_style = Value;
  setEditable(Value == csDropDown);
  if (QLineEdit* edit = lineEdit()) edit->setMaxLength(std::numeric_limits<int>::max());
}

void TComboBox::SetItems(std::initializer_list<const char*> Items) {
  clear();
  for (const char* item : Items) addItem(QString::fromUtf8(item));
  setCurrentIndex(-1);
}

int TComboBox::ItemIndex() const {
  if (isEditable() && currentIndex() >= 0 && currentText() != itemText(currentIndex())) return findText(currentText());
  return currentIndex();
}

void TComboBox::SetItemIndex(int Value) {
  setCurrentIndex(Value >= 0 && Value < count() ? Value : -1);
  if (isEditable() && Value < 0) clearEditText();
}

TCheckListBox::TCheckListBox(QWidget* Parent) : QListWidget(Parent) {
  connect(this, &QListWidget::itemChanged, this, [this] {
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
    item->setSizeHint(QSize(0, m_itemHeight));
  }
  m_fromCode = false;
}

bool TCheckListBox::Checked(int Index) const {
  const QListWidgetItem* it = item(Index);
  return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int Index, bool Value) {
  QListWidgetItem* it = item(Index);
  if (!it) return;
  m_fromCode = true;
  it->setCheckState(Value ? Qt::Checked : Qt::Unchecked);
  m_fromCode = false;
}

void TCheckListBox::SetItemHeight(int Value) {
  m_itemHeight = Value;
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, Value));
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
