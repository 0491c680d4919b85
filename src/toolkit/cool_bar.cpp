#include "toolkit/cool_bar.h"

#include "toolkit/tool_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <stdexcept>

namespace {

// Across the row: the room above and below a band's content. Along the row: where the
// content starts after the grip, and the room left after the control.
constexpr int kMargin = 2;
constexpr int kGripLength = 15;
constexpr int kImageGap = 4;
constexpr int kTextGap = 6;
constexpr int kEndGap = 4;
// The least room a squeezed band keeps for its control, so it stays findable.
constexpr int kMinControl = 24;
// How far the pointer must travel across the rows after one row change before the
// next: without it a band that changes rows can change them again at once, as the
// rows under the unmoved pointer shift.
constexpr int kRowHysteresis = 6;

QSize hintOf(QWidget* W) {
  const QSize s = W->sizeHint();
  return s.isValid() ? s : QSize();
}

class BandAccessible : public QAccessibleWidget {
 public:
  explicit BandAccessible(TCoolBand* band) : QAccessibleWidget(band, QAccessible::Grouping) {}
  QString text(QAccessible::Text t) const override {
    auto* band = static_cast<TCoolBand*>(widget());
    if (t == QAccessible::Name) {
      if (!band->Text().isEmpty()) return band->Text();
      return QStringLiteral("Band %1").arg(band->Index() + 1);
    }
    return QAccessibleWidget::text(t);
  }
};

class CoolBarAccessible : public QAccessibleWidget {
 public:
  explicit CoolBarAccessible(TCoolBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
  TCoolBar* bar() const { return static_cast<TCoolBar*>(widget()); }
  // Bands in the order the user sees them, not in the order they were made.
  std::vector<TCoolBand*> shown() const {
    std::vector<TCoolBand*> out;
    for (int i = 0; i < bar()->Bands().Count(); ++i)
      if (bar()->Bands()[i]->Shown()) out.push_back(bar()->Bands()[i]);
    return out;
  }
  int childCount() const override { return int(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto bands = shown();
    if (index < 0 || index >= int(bands.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(bands[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto bands = shown();
    for (size_t i = 0; i < bands.size(); ++i)
      if (child && child->object() == bands[i]) return int(i);
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(t);
      return name.isEmpty() ? widget()->objectName() : name;
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* coolBarFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TCoolBar"))
    if (auto* bar = qobject_cast<TCoolBar*>(object)) return new CoolBarAccessible(bar);
  if (className == QLatin1String("TCoolBand"))
    if (auto* band = qobject_cast<TCoolBand*>(object)) return new BandAccessible(band);
  return nullptr;
}

void notifyReorder(TCoolBar* bar) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent ev(bar, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&ev);
}

}  // namespace

TCoolBand::TCoolBand(TCoolBar* Bar) : QWidget(Bar), m_bar(Bar) {
  setMouseTracking(true);
  hide();
}

int TCoolBand::Index() const { return m_bar->Bands().IndexOf(this); }

void TCoolBand::SetControl(TControl* Value) {
  QWidget* w = Value ? Value->Widget() : nullptr;
  if (w == m_controlWidget) return;
  if (m_controlWidget) {
    m_controlWidget->removeEventFilter(this);
    if (m_controlWidget->parentWidget() == this) {
      m_controlWidget->hide();
      m_controlWidget->setParent(m_bar);
    }
  }
  // A control sits in one band at most.
  for (int i = 0; w && i < m_bar->Bands().Count(); ++i)
    if (TCoolBand* other = m_bar->Bands()[i]; other != this && other->m_controlWidget == w) {
      other->m_controlWidget->removeEventFilter(other);
      other->m_controlWidget = nullptr;
      other->m_control = nullptr;
      other->update();
    }
  m_control = Value;
  m_controlWidget = w;
  if (w) {
    const bool hidden = w->isHidden();
    w->setParent(this);
    if (!hidden) w->show();
    m_controlHeight = w->height();
    w->installEventFilter(this);
    if (auto* bar = dynamic_cast<TToolBar*>(Value)) bar->SetVertical(m_bar->Vertical());
  }
  Changed();
}

void TCoolBand::SetBreak(bool Value) {
  if (m_break == Value) return;
  m_break = Value;
  Changed();
}

void TCoolBand::SetImageIndex(int Value) {
  if (m_imageIndex == Value) return;
  m_imageIndex = Value;
  Changed();
}

void TCoolBand::SetMinHeight(int Value) {
  m_minHeight = std::max(0, Value);
  Changed();
}

void TCoolBand::SetWidth(int Value) {
  m_width = std::max(0, Value);
  Changed();
}

void TCoolBand::SetBorderStyle(TBorderStyle Value) {
  m_borderStyle = Value;
  Changed();
}

void TCoolBand::SetText(const String& Value) {
  if (m_text == Value) return;
  m_text = Value;
  Changed();
  if (QAccessible::isActive()) {
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
}

void TCoolBand::SetFixedSize(bool Value) {
  m_fixedSize = Value;
  update();
}

void TCoolBand::SetHorizontalOnly(bool Value) {
  if (m_horizontalOnly == Value) return;
  m_horizontalOnly = Value;
  Changed();
}

void TCoolBand::SetParentBitmap(bool Value) {
  m_parentBitmap = Value;
  update();
}

void TCoolBand::SetBitmap(const TBitmap* Value) {
  m_bitmap.Assign(Value);
  update();
}

void TCoolBand::SetVisible(bool Value) {
  if (m_visible == Value) return;
  m_visible = Value;
  Changed();
}

bool TCoolBand::Shown() const { return m_visible && !(m_horizontalOnly && m_bar->Vertical()); }

void TCoolBand::Changed() {
  update();
  m_bar->Relayout();
}

namespace {
bool hasImage(const TCoolBand* band) {
  const TImageList* images = band->CoolBar()->Images();
  return images && band->ImageIndex() >= 0 && band->ImageIndex() < images->Count();
}
bool hasText(const TCoolBand* band) { return band->CoolBar()->ShowText() && !band->Text().isEmpty(); }
}  // namespace

int TCoolBand::HeaderLength() const {
  const bool vertical = m_bar->Vertical();
  int length = kGripLength;
  if (hasImage(this)) length += (vertical ? m_bar->Images()->Height() : m_bar->Images()->Width()) + kImageGap;
  if (hasText(this))
    length += vertical ? fontMetrics().height() + kImageGap : fontMetrics().horizontalAdvance(m_text) + kTextGap;
  return length;
}

namespace {
// The control's length along a column: a tool bar's own layout of its buttons, any
// other control its own height.
int verticalControlLength(QWidget* w, int controlHeight) {
  if (!w) return kMinControl;
  if (dynamic_cast<TToolBar*>(w)) {
    const QSize hint = hintOf(w);
    return hint.isValid() ? hint.height() : std::max(controlHeight, kMinControl);
  }
  return controlHeight;
}
}  // namespace

int TCoolBand::MinLength() const {
  const int control = m_bar->Vertical() ? verticalControlLength(m_controlWidget, m_controlHeight) : kMinControl;
  return HeaderLength() + control + kEndGap;
}

int TCoolBand::CrossSize() const {
  int size = m_minHeight;
  if (m_bar->Vertical()) {
    if (m_controlWidget) {
      const QSize hint = hintOf(m_controlWidget);
      if (hint.isValid()) size = std::max(size, hint.width());
    }
    if (hasImage(this)) size = std::max(size, m_bar->Images()->Width());
  } else {
    size = std::max(size, m_controlHeight);
    if (hasImage(this)) size = std::max(size, m_bar->Images()->Height());
    if (hasText(this)) size = std::max(size, fontMetrics().height());
  }
  return size;
}

void TCoolBand::Place(const QRect& Geometry) {
  m_placing = true;
  setGeometry(Geometry);
  const bool vertical = m_bar->Vertical();
  const int header = HeaderLength();
  QRect r;
  if (vertical) {
    const int cross = std::max(0, Geometry.width() - 2 * kMargin);
    const int room = std::max(0, Geometry.height() - header - kEndGap);
    r = QRect(kMargin, header, cross, std::min(room, verticalControlLength(m_controlWidget, m_controlHeight)));
  } else {
    const int room = std::max(0, Geometry.height() - 2 * kMargin);
    const int h = std::min(room, std::max(m_minHeight, m_controlHeight));
    r = QRect(header, kMargin + (room - h) / 2, std::max(0, Geometry.width() - header - kEndGap), h);
  }
  if (r != m_controlRect) {
    m_controlRect = r;
    update();
  }
  if (m_controlWidget) m_controlWidget->setGeometry(r);
  m_placing = false;
}

QRect TCoolBand::GripRect() const {
  if (m_bar->Vertical()) return QRect(kMargin + 1, 3, std::max(0, width() - 2 * kMargin - 2), 7);
  return QRect(3, kMargin + 1, 7, std::max(0, height() - 2 * kMargin - 2));
}

void TCoolBand::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool vertical = m_bar->Vertical();
  const TBitmap* background = m_parentBitmap ? &m_bar->m_bitmap : &m_bitmap;
  if (!background->Empty()) {
    // Tiled from the bar's corner, so the picture runs on across the bands unbroken.
    if (m_parentBitmap)
      p.drawTiledPixmap(rect(), m_bar->m_tile, pos());
    else
      p.drawTiledPixmap(rect(), QPixmap::fromImage(background->Image()));
  } else {
    p.fillRect(rect(), palette().window());
  }

  // Etched lines between rows and between the bands of a row.
  QStyleOption line;
  line.initFrom(this);
  const auto rows = m_bar->Rows();
  const int row = m_bar->RowOf(this);
  const bool lastRow = row == int(rows.size()) - 1;
  const bool lastInRow = row >= 0 && rows[size_t(row)].back() == this;
  if (!lastRow) {
    line.rect = vertical ? QRect(width() - 2, 0, 2, height()) : QRect(0, height() - 2, width(), 2);
    line.state = vertical ? (line.state | QStyle::State_Horizontal) : (line.state & ~QStyle::State_Horizontal);
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, &p, this);
  }
  if (!lastInRow) {
    line.rect = vertical ? QRect(0, height() - 2, width(), 2) : QRect(width() - 2, 0, 2, height());
    line.state = vertical ? (line.state & ~QStyle::State_Horizontal) : (line.state | QStyle::State_Horizontal);
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &line, &p, this);
  }

  QStyleOption grip;
  grip.initFrom(this);
  grip.rect = GripRect();
  if (!vertical) grip.state |= QStyle::State_Horizontal;
  style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &grip, &p, this);

  int at = kGripLength;
  if (hasImage(this)) {
    const TImageList* images = m_bar->Images();
    if (vertical) {
      images->Draw(p, (width() - images->Width()) / 2, at, m_imageIndex);
      at += images->Height() + kImageGap;
    } else {
      images->Draw(p, at, (height() - images->Height()) / 2, m_imageIndex);
      at += images->Width() + kImageGap;
    }
  }
  if (hasText(this)) {
    const QRect textRect = vertical ? QRect(kMargin + 1, at, width() - 2 * kMargin - 2, fontMetrics().height())
                                    : QRect(at, kMargin, fontMetrics().horizontalAdvance(m_text), height() - 2 * kMargin);
    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, textRect.width());
    style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), shown, QPalette::WindowText);
  }

  if (m_borderStyle == bsSingle && m_controlWidget && !m_controlRect.isEmpty()) {
    QStyleOptionFrame edge;
    edge.initFrom(this);
    edge.rect = m_controlRect.adjusted(-1, -1, 1, 1);
    edge.lineWidth = 1;
    edge.midLineWidth = 0;
    edge.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &edge, &p, this);
  }
}

bool TCoolBand::InHeader(QPoint Pos) const {
  if (!rect().contains(Pos)) return false;
  return (m_bar->Vertical() ? Pos.y() : Pos.x()) < HeaderLength();
}

void TCoolBand::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton && InHeader(Event->position().toPoint())) {
    m_bar->BeginDrag(this, m_bar->mapFromGlobal(Event->globalPosition().toPoint()));
    Event->accept();
    return;
  }
  QWidget::mousePressEvent(Event);
}

void TCoolBand::mouseMoveEvent(QMouseEvent* Event) {
  if (m_bar->m_dragBand == this && (Event->buttons() & Qt::LeftButton)) {
    m_bar->DragTo(m_bar->mapFromGlobal(Event->globalPosition().toPoint()));
    Event->accept();
    return;
  }
  const bool movable = !(m_bar->FixedOrder() && m_fixedSize);
  if (movable && InHeader(Event->position().toPoint()))
    setCursor(Qt::SizeAllCursor);
  else
    unsetCursor();
  QWidget::mouseMoveEvent(Event);
}

void TCoolBand::mouseReleaseEvent(QMouseEvent* Event) {
  if (m_bar->m_dragBand == this && Event->button() == Qt::LeftButton) {
    m_bar->EndDrag();
    Event->accept();
    return;
  }
  QWidget::mouseReleaseEvent(Event);
}

bool TCoolBand::event(QEvent* Event) {
  // A tool bar whose buttons changed asks for a new size this way.
  if (Event->type() == QEvent::LayoutRequest) m_bar->Relayout();
  return QWidget::event(Event);
}

bool TCoolBand::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == m_controlWidget && Event->type() == QEvent::Resize && !m_placing && !m_bar->Vertical()) {
    // The control sized itself (a tool bar that grew taller): the band follows it.
    const int h = static_cast<QResizeEvent*>(Event)->size().height();
    if (h != m_controlRect.height()) {
      m_controlHeight = h;
      m_bar->Relayout();
    }
  }
  return false;
}

TCoolBand* TCoolBands::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw std::out_of_range("Band index out of range: " + std::to_string(Index));
  return m_items[size_t(Index)];
}

TCoolBand* TCoolBands::Add() {
  auto* band = new TCoolBand(m_bar);
  m_items.push_back(band);
  m_bar->Relayout();
  notifyReorder(m_bar);
  return band;
}

int TCoolBands::IndexOf(const TCoolBand* Band) const {
  const auto it = std::find(m_items.begin(), m_items.end(), Band);
  return it == m_items.end() ? -1 : int(it - m_items.begin());
}

TCoolBar::TCoolBar(QWidget* Parent) : QWidget(Parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(coolBarFactory), true);
  (void)factoryInstalled;
  SetAlign(alTop);
}

void TCoolBar::SetAutoSize(bool Value) {
  m_autoSize = Value;
  Relayout();
}

void TCoolBar::SetBitmap(const TBitmap* Value) {
  m_bitmap.Assign(Value);
  m_tile = m_bitmap.Empty() ? QPixmap() : QPixmap::fromImage(m_bitmap.Image());
  update();
  for (TCoolBand* band : m_bands.m_items) band->update();
}

void TCoolBar::SetImages(TImageList* Value) {
  if (m_images == Value) return;
  m_images = Value;
  for (TCoolBand* band : m_bands.m_items) band->update();
  Relayout();
}

void TCoolBar::SetFixedOrder(bool Value) { m_fixedOrder = Value; }

void TCoolBar::SetShowText(bool Value) {
  if (m_showText == Value) return;
  m_showText = Value;
  for (TCoolBand* band : m_bands.m_items) band->update();
  Relayout();
}

void TCoolBar::SetVertical(bool Value) {
  if (m_vertical == Value) return;
  m_vertical = Value;
  EndDrag();
  for (TCoolBand* band : m_bands.m_items) {
    if (auto* bar = dynamic_cast<TToolBar*>(band->Control())) bar->SetVertical(Value);
    band->update();
  }
  // The bar moves to the matching side; a horizontal bar goes back in front of the
  // other top-aligned controls, where it stood.
  if (Value) {
    if (Align() == alTop) SetAlign(alLeft);
    else if (Align() == alBottom) SetAlign(alRight);
  } else if (Align() == alLeft || Align() == alRight) {
    if (Align() == alLeft) move(x(), -1);
    SetAlign(Align() == alLeft ? alTop : alBottom);
  }
  Relayout();
  notifyReorder(this);
}

std::vector<TCoolBar::Row> TCoolBar::Rows() const {
  std::vector<Row> rows;
  for (TCoolBand* band : m_bands.m_items) {
    if (!band->Shown()) continue;
    if (rows.empty() || band->Break()) rows.emplace_back();
    rows.back().push_back(band);
  }
  return rows;
}

int TCoolBar::RowCount() const { return int(Rows().size()); }

int TCoolBar::RowOf(const TCoolBand* Band) const {
  const auto rows = Rows();
  for (size_t r = 0; r < rows.size(); ++r)
    if (std::find(rows[r].begin(), rows[r].end(), Band) != rows[r].end()) return int(r);
  return -1;
}

int TCoolBar::MainLength() const { return m_vertical ? height() : width(); }

std::vector<int> TCoolBar::RowLengths(const Row& R) const {
  const size_t n = R.size();
  std::vector<int> lengths(n), least(n);
  int used = 0;
  for (size_t i = 0; i < n; ++i) {
    least[i] = R[i]->MinLength();
    lengths[i] = std::max(R[i]->Width(), least[i]);
    if (i + 1 < n) used += lengths[i];
  }
  int rest = MainLength() - used;
  // Squeeze the bands from the right until the last one has its least length.
  for (size_t i = n - 1; i-- > 0 && rest < least[n - 1];) {
    const int take = std::min(lengths[i] - least[i], least[n - 1] - rest);
    lengths[i] -= take;
    rest += take;
  }
  lengths[n - 1] = std::max(0, rest);
  return lengths;
}

void TCoolBar::Relayout() {
  if (m_inLayout) {
    m_layoutAgain = true;
    return;
  }
  m_inLayout = true;
  for (int pass = 0; pass < 4; ++pass) {
    m_layoutAgain = false;
    LayoutOnce();
    if (!m_layoutAgain) break;
  }
  m_inLayout = false;
}

void TCoolBar::LayoutOnce() {
  const auto rows = Rows();
  std::vector<int> crosses;
  int extent = 0;
  for (const Row& row : rows) {
    int cross = 0;
    for (TCoolBand* band : row) cross = std::max(cross, band->CrossSize());
    crosses.push_back(cross + 2 * kMargin);
    extent += crosses.back();
  }
  if (m_autoSize) {
    // Resizing makes the parent lay itself out again, which may come back here.
    if (m_vertical && width() != extent) resize(extent, height());
    else if (!m_vertical && height() != extent) resize(width(), extent);
    if (m_layoutAgain) return;
  }
  int across = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<int> lengths = RowLengths(rows[r]);
    int along = 0;
    for (size_t i = 0; i < rows[r].size(); ++i) {
      const QRect g = m_vertical ? QRect(across, along, crosses[r], lengths[i]) : QRect(along, across, lengths[i], crosses[r]);
      rows[r][i]->Place(g);
      rows[r][i]->show();
      along += lengths[i];
    }
    across += crosses[r];
  }
  for (TCoolBand* band : m_bands.m_items)
    if (!band->Shown()) band->hide();
}

void TCoolBar::SetOrder(const std::vector<Row>& NewRows) {
  // Bands that are not shown keep their place after the band they followed.
  std::vector<TCoolBand*> order;
  for (const Row& row : NewRows) order.insert(order.end(), row.begin(), row.end());
  const std::vector<TCoolBand*> old = m_bands.m_items;
  for (size_t i = 0; i < old.size(); ++i) {
    if (old[i]->Shown()) continue;
    auto at = order.begin();
    for (size_t j = i; j-- > 0;)
      if (auto it = std::find(order.begin(), order.end(), old[j]); it != order.end()) {
        at = it + 1;
        break;
      }
    order.insert(at, old[i]);
  }
  for (const Row& row : NewRows)
    for (size_t i = 0; i < row.size(); ++i) row[i]->m_break = i == 0;
  m_bands.m_items = order;
  for (TCoolBand* band : order) band->update();
  Relayout();
  notifyReorder(this);
}

void TCoolBar::BeginDrag(TCoolBand* Band, QPoint Pos) {
  m_dragBand = Band;
  m_dragOffset = (m_vertical ? Pos.y() - Band->y() : Pos.x() - Band->x());
  m_dragRowChangedAt = m_vertical ? Pos.x() : Pos.y();
  m_dragRowChanged = false;
}

void TCoolBar::EndDrag() { m_dragBand = nullptr; }

void TCoolBar::DragTo(QPoint Pos) {
  TCoolBand* band = m_dragBand;
  if (!band || !band->Shown()) return;
  const int along = m_vertical ? Pos.y() : Pos.x();
  const int across = m_vertical ? Pos.x() : Pos.y();
  const auto rows = Rows();
  const int row = RowOf(band);
  if (row < 0) return;
  const bool settled = !m_dragRowChanged || std::abs(across - m_dragRowChangedAt) >= kRowHysteresis;
  if (!m_fixedOrder && settled) {
    // The row under the pointer; beyond the bar's edges, a new first or last row.
    int target = -1, top = 0;
    for (const Row& r : rows) {
      const int size = m_vertical ? r.front()->width() : r.front()->height();
      if (across < top + size) break;
      top += size;
      ++target;
    }
    if (across >= 0) ++target;
    const bool alone = rows[size_t(row)].size() == 1;
    const bool beyond = target < 0 || target >= int(rows.size());
    // A band alone in the first or last row has no new row to go to beyond it.
    const bool stays = target == row || (beyond && alone && (target < 0 ? row == 0 : row == int(rows.size()) - 1));
    if (!stays) {
      m_dragRowChanged = true;
      m_dragRowChangedAt = across;
      MoveToRow(band, target, along);
      return;
    }
  }
  if (!band->FixedSize()) ResizeInRow(band, along - m_dragOffset);
}

void TCoolBar::ResizeInRow(TCoolBand* Band, int NewStart) {
  const auto rows = Rows();
  const int row = RowOf(Band);
  const Row& r = rows[size_t(row)];
  const size_t k = size_t(std::find(r.begin(), r.end(), Band) - r.begin());
  if (k == 0) return;  // the first band of a row starts where the row starts
  size_t j = k;
  while (j-- > 0 && r[j]->FixedSize()) {
  }
  if (j >= k) return;  // every band before it has a fixed size
  std::vector<int> lengths = RowLengths(r);
  int start = 0;
  for (size_t i = 0; i < k; ++i) start += lengths[i];
  int delta = NewStart - start;
  delta = std::max(delta, r[j]->MinLength() - lengths[j]);
  delta = std::min(delta, lengths[k] - r[k]->MinLength());
  if (delta == 0) return;
  lengths[j] += delta;
  lengths[k] -= delta;
  for (size_t i = 0; i < r.size(); ++i) r[i]->m_width = lengths[i];
  Relayout();
}

void TCoolBar::MoveToRow(TCoolBand* Band, int Target, int Along) {
  auto rows = Rows();
  const int from = RowOf(Band);
  Row& source = rows[size_t(from)];
  source.erase(std::find(source.begin(), source.end(), Band));
  if (source.empty()) {
    rows.erase(rows.begin() + from);
    if (Target > from) --Target;
  }
  const int bandStart = Along - m_dragOffset;
  if (Target < 0) {
    rows.insert(rows.begin(), Row{Band});
  } else if (Target >= int(rows.size())) {
    rows.push_back(Row{Band});
  } else {
    Row& row = rows[size_t(Target)];
    const std::vector<int> lengths = RowLengths(row);
    // The band goes in after the band under the pointer, taking the room right of
    // the pointer; over that band's header it goes in before it.
    size_t at = 0;
    int start = 0;
    while (at < row.size() && start + row[at]->HeaderLength() <= Along) start += lengths[at++];
    std::vector<int> newLengths = lengths;
    if (at > 0) {
      const size_t prev = at - 1;
      const int prevStart = start - lengths[prev];
      const int least = row[prev]->MinLength();
      const int keep = std::clamp(bandStart - prevStart, least, std::max(least, lengths[prev]));
      newLengths[prev] = keep;
      Band->m_width = std::max(Band->MinLength(), lengths[prev] - keep);
    } else {
      Band->m_width = std::max(Band->MinLength(), lengths[0] / 2);
    }
    for (size_t i = 0; i < row.size(); ++i) row[i]->m_width = newLengths[i];
    row.insert(row.begin() + std::ptrdiff_t(at), Band);
  }
  SetOrder(rows);
}

void TCoolBar::paintEvent(QPaintEvent*) {
  if (m_bitmap.Empty()) return;
  QPainter p(this);
  p.drawTiledPixmap(rect(), m_tile);
}

void TCoolBar::resizeEvent(QResizeEvent*) { Relayout(); }

void TCoolBar::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) Relayout();
  QWidget::changeEvent(Event);
}
