#include "toolkit/cool_bar.h"

#include "toolkit/accessibility.h"
#include "toolkit/align.h"
#include "toolkit/tool_bar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// How far the pointer must travel across the rows after one row change before the
// next: without it a band that changes rows can change them again at once, as the
// rows under the unmoved pointer shift.
constexpr int kRowHysteresis = 6;

}  // namespace

TCoolBand* TCoolBands::Items(int Index) const {
  return m_items[size_t(CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Band index"), Index, Count()))];
}

TCoolBand* TCoolBands::Add() {
  auto* band = new TCoolBand(m_bar);
  band->installEventFilter(m_bar);
  m_items.push_back(band);
  m_bar->Relayout();
  Accessibility::NotifyReorder(m_bar);
  return band;
}

int TCoolBands::IndexOf(const TCoolBand* Band) const {
  const auto it = std::find(m_items.begin(), m_items.end(), Band);
  return it == m_items.end() ? -1 : int(it - m_items.begin());
}

TCoolBar::TCoolBar(QWidget* Parent) : QWidget(Parent) {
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
  // The bar moves to the matching side at the rank it had across (the first control
  // from the top edge becomes the first from the left), and takes that rank back among
  // the controls of its edge when it turns back.
  const int rank = AlignManager::Rank(this);
  if (Value) {
    m_acrossRank = rank;
    if (Align() == alTop) AlignManager::AlignAt(this, alLeft, rank);
    else if (Align() == alBottom) AlignManager::AlignAt(this, alRight, rank);
  } else if (Align() == alLeft || Align() == alRight) {
    AlignManager::AlignAt(this, Align() == alLeft ? alTop : alBottom, m_acrossRank >= 0 ? m_acrossRank : rank);
  }
  Relayout();
  Accessibility::NotifyReorder(this);
}

std::vector<TCoolBar::Row> TCoolBar::Rows() const {
  std::vector<Row> rows;
  for (TCoolBand* band : m_bands.m_items) {
    if (!band->Shown()) continue;
    // The first shown band opens a row even with Break False, so no row here is empty, which
    // RowLengths relies on. A hidden band is passed over together with its Break.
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

// R must not be empty. The last band's stored width is left out of the sum. Example: a bar 300
// long, stored widths 100, 150 and 80, least lengths 40, 40 and 60. The first two leave 50, which
// is 10 short of 60, so the second gives up 10 and the result is 100, 140, 60. The stored widths
// stay as they were, so the bands grow back with the bar.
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
  // With the others at their least lengths the rest can still be too small or negative; the last
  // band then shrinks as far as 0.
  lengths[n - 1] = std::max(0, rest);
  return lengths;
}

// Batches nest: just the one that found m_batching off turns it off again and lays out, so
// MoveToRow can hold one around the Batch in SetOrder.
class TCoolBar::Batch {
 public:
  explicit Batch(TCoolBar* Bar) : m_bar(Bar), m_outer(!Bar->m_batching) { Bar->m_batching = true; }
  ~Batch() {
    if (!m_outer) return;
    m_bar->m_batching = false;
    m_bar->Relayout();
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  TCoolBar* m_bar;
  bool m_outer;
};

void TCoolBar::Relayout() {
  if (m_batching) return;
  // The stored description sets each band's settings one by one; the bands are laid out
  // once, when all are set.
  if (PutOffWhileBuilding(this, m_layoutPending, [this] { Relayout(); })) return;
  if (m_inLayout) {
    m_layoutAgain = true;
    return;
  }
  m_inLayout = true;
  bool settled = false;
  for (int pass = 0; pass < 4 && !settled; ++pass) {
    m_layoutAgain = false;
    LayoutOnce();
    settled = !m_layoutAgain;
  }
  m_inLayout = false;
#ifndef NDEBUG
  if (!settled) qWarning("Bands of %s did not settle after 4 passes", qPrintable(objectName()));
#endif
  // Longer band headers or more rows ask the window for more room.
  if (const QSize least = minimumSizeHint(); least != m_least) {
    m_least = least;
    updateGeometry();
  }
}

void TCoolBar::LayoutOnce() {
  const auto rows = Rows();
  // Lengths first: how high a row must be depends on how long its bands are.
  std::vector<std::vector<int>> lengths;
  std::vector<int> crosses;
  int extent = 0;
  for (const Row& row : rows) {
    lengths.push_back(RowLengths(row));
    int cross = 0;
    for (size_t i = 0; i < row.size(); ++i) cross = std::max(cross, row[i]->CrossSize(lengths.back()[i]));
    crosses.push_back(cross);
    extent += cross;
  }
  if (m_autoSize) {
    // Resizing makes the parent lay itself out again, which may come back here.
    if (m_vertical && width() != extent) AlignManager::Resize(this, QSize(extent, height()));
    else if (!m_vertical && height() != extent) AlignManager::Resize(this, QSize(width(), extent));
    // The resize came back here, so the lengths above belong to an old size; the next pass
    // measures again before placing anything.
    if (m_layoutAgain) return;
  }
  int across = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    int along = 0;
    for (size_t i = 0; i < rows[r].size(); ++i) {
      const int length = lengths[r][i];
      const QRect g = m_vertical ? QRect(across, along, crosses[r], length) : QRect(along, across, length, crosses[r]);
      TCoolBand* band = rows[r][i];
      band->Place(g, r + 1 == rows.size(), i + 1 == rows[r].size(), {});
      if (band->isHidden()) band->show();
      along += length;
    }
    across += crosses[r];
  }
  for (TCoolBand* band : m_bands.m_items)
    if (!band->Shown() && !band->isHidden()) band->hide();
}

QSize TCoolBar::minimumSizeHint() const {
  int longest = 0;
  for (const Row& row : Rows()) {
    int length = 0;
    for (const TCoolBand* band : row) length += band->MinLength();
    longest = std::max(longest, length);
  }
  return m_vertical ? QSize(width(), longest) : QSize(longest, height());
}

// NewRows must hold every shown band, since m_items is replaced by what is collected here. A
// hidden band looks backwards for its nearest predecessor in the new order: A, hidden H, B
// reordered to B, A gives B, A, H. With no predecessor it goes to the front.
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
  Batch batch(this);
  // A break on the first band of each row, and on no other, is what makes Rows find the same rows
  // again.
  for (const Row& row : NewRows)
    for (size_t i = 0; i < row.size(); ++i) row[i]->SetBreak(i == 0);
  m_bands.m_items = order;
}

void TCoolBar::BeginDrag(TCoolBand* Band, QPoint Pos) {
  m_dragBand = Band;
  // Keeps the pointer on the same spot of the band: pressed at 110 on a band that starts at 100,
  // the offset is 10, and a pointer at 130 later asks for a start at 120.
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
      Accessibility::NotifyReorder(this);
      return;
    }
  }
  if (!band->FixedSize()) ResizeInRow(band, along - m_dragOffset);
}

// Moves the band's start by trading length with the nearest band before it that has no fixed size;
// fixed bands in between slide along unchanged.
void TCoolBar::ResizeInRow(TCoolBand* Band, int NewStart) {
  const auto rows = Rows();
  const int row = RowOf(Band);
  const Row& r = rows[size_t(row)];
  const size_t k = size_t(std::find(r.begin(), r.end(), Band) - r.begin());
  if (k == 0) return;  // the first band of a row starts where the row starts
  size_t j = k;
  // When no such band exists, j wraps below zero to a huge value, which the test after the loop
  // catches.
  while (j-- > 0 && r[j]->FixedSize()) {
  }
  if (j >= k) return;  // every band before it has a fixed size
  std::vector<int> lengths = RowLengths(r);
  int start = 0;
  for (size_t i = 0; i < k; ++i) start += lengths[i];
  int delta = NewStart - start;
  // Keeps both bands at their least lengths: with both 100 long and least lengths 40 and 50, a
  // wish to move by 60 is cut to 50 and gives 150 and 50.
  delta = std::max(delta, r[j]->MinLength() - lengths[j]);
  delta = std::min(delta, lengths[k] - r[k]->MinLength());
  if (delta == 0) return;
  lengths[j] += delta;
  lengths[k] -= delta;
  Batch batch(this);
  // Stores the whole row, because in a squeezed row the stored widths of the other bands differ
  // from the lengths the user sees.
  for (size_t i = 0; i < r.size(); ++i) r[i]->SetWidth(lengths[i]);
}

void TCoolBar::MoveToRow(TCoolBand* Band, int Target, int Along) {
  Batch batch(this);
  auto rows = Rows();
  const int from = RowOf(Band);
  Row& source = rows[size_t(from)];
  source.erase(std::find(source.begin(), source.end(), Band));
  // Dropping an emptied row moves the later ones up by one: a band alone in row 0 and aimed at row
  // 2 now has target 1.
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
      // The band before the gap keeps what lies left of the moved band's start: 100 long from 0,
      // with that start at 70, it keeps 70 and hands over 30. The upper bound allows for a last
      // band squeezed below its least length, since std::clamp needs its bounds in order.
      const int keep = std::clamp(bandStart - prevStart, least, std::max(least, lengths[prev]));
      newLengths[prev] = keep;
      Band->SetWidth(std::max(Band->MinLength(), lengths[prev] - keep));
    } else {
      Band->SetWidth(std::max(Band->MinLength(), lengths[0] / 2));
    }
    for (size_t i = 0; i < row.size(); ++i) row[i]->SetWidth(newLengths[i]);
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
  // The bands measure their texts again on their own font or style change.
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange) Relayout();
  QWidget::changeEvent(Event);
}

bool TCoolBar::eventFilter(QObject* Watched, QEvent* Event) {
  auto* band = qobject_cast<TCoolBand*>(Watched);
  if (!band || band->CoolBar() != this) return QWidget::eventFilter(Watched, Event);
  const auto type = Event->type();
  if (type == QEvent::MouseButtonDblClick) {
    // A double click on a grip gives the band its row's full length, and back.
    auto* click = static_cast<QMouseEvent*>(Event);
    if (click->button() != Qt::LeftButton || !band->InHeader(click->position().toPoint())) return false;
    EndDrag();
    ToggleFullLength(band);
    return true;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* mouse = static_cast<QMouseEvent*>(Event);
  const QPoint here = mapFromGlobal(mouse->globalPosition().toPoint());
  switch (type) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton || !band->InHeader(mouse->position().toPoint())) return false;
      BeginDrag(band, here);
      return true;
    case QEvent::MouseMove:
      if (m_dragBand == band && (mouse->buttons() & Qt::LeftButton)) {
        DragTo(here);
        return true;
      }
      if (!(m_fixedOrder && band->FixedSize()) && band->InHeader(mouse->position().toPoint()))
        band->setCursor(Qt::SizeAllCursor);
      else
        band->unsetCursor();
      return false;
    default:
      if (m_dragBand != band || mouse->button() != Qt::LeftButton) return false;
      EndDrag();
      return true;
  }
}
