// The bands moved and resized without a pointer. Each move is a drag the user could
// make, held at the middle of a grip, and goes through the drag's own operations, so
// that the bands end up exactly as the same drag would leave them.

#include "toolkit/cool_bar.h"

#include "toolkit/accessibility.h"

#include <algorithm>

namespace {

// Far enough to pull a grip to the end of any row: the drag clamps it to the bands' least lengths.
constexpr int kFar = 1 << 24;

// Where each band of a row starts along it, for the given lengths.
std::vector<int> startsOf(const std::vector<int>& Lengths) {
  std::vector<int> starts(Lengths.size());
  int at = 0;
  for (size_t i = 0; i < Lengths.size(); ++i) {
    starts[i] = at;
    at += Lengths[i];
  }
  return starts;
}

}  // namespace

void TCoolBar::Batched(const std::function<void()>& Change) {
  const bool outer = !m_batching;
  m_batching = true;
  Change();
  if (!outer) return;
  m_batching = false;
  Relayout();
}

std::vector<TCoolBand*> TCoolBar::RowBands(int Row) const {
  const auto rows = Rows();
  return Row >= 0 && Row < int(rows.size()) ? rows[size_t(Row)] : std::vector<TCoolBand*>{};
}

int TCoolBar::GripOffset(const TCoolBand* Band) const {
  const QPoint middle = Band->GripRect().center();
  return m_vertical ? middle.y() : middle.x();
}

void TCoolBar::MoveToRowHeldAtGrip(TCoolBand* Band, int Target, int Along) {
  // The drag's own move reads where the pointer holds the band; no drag runs meanwhile,
  // since any press ends the keyboard's work.
  const int held = m_dragOffset;
  m_dragOffset = GripOffset(Band);
  MoveToRow(Band, Target, Along);
  m_dragOffset = held;
  Accessibility::NotifyReorder(this);
}

bool TCoolBar::MoveBandInRow(TCoolBand* Band, int Step) {
  if (m_fixedOrder || !Band || Band->CoolBar() != this || !Band->Shown() || Step == 0) return false;
  const int row = RowOf(Band);
  const Row bands = RowBands(row);
  const int at = int(std::find(bands.begin(), bands.end(), Band) - bands.begin());
  const int to = at + Step;
  if (to < 0 || to >= int(bands.size())) return false;
  const int length = RowLengths(bands)[size_t(at)];
  // The row as the drag sees it once the band has left it.
  Row rest = bands;
  rest.erase(rest.begin() + at);
  const std::vector<int> lengths = RowLengths(rest);
  const std::vector<int> starts = startsOf(lengths);
  const size_t q = size_t(to);
  int along;
  if (q == 0) {
    // Dropped on the first band's grip: in front of it, with half its length.
    along = GripOffset(rest[0]);
  } else {
    // Dropped so that the band ends where the band before its new place ended, taking
    // its own length from that band, within the stretch that puts it in that place.
    const int end = q < rest.size() ? starts[q] : MainLength();
    const int low = starts[q - 1] + rest[q - 1]->HeaderLength();
    const int high = q < rest.size() ? starts[q] + rest[q]->HeaderLength() - 1 : MainLength();
    along = std::clamp(end - length + GripOffset(Band), low, std::max(low, high));
  }
  MoveToRowHeldAtGrip(Band, row, along);
  return true;
}

bool TCoolBar::MoveBandAcross(TCoolBand* Band, int Step) {
  if (m_fixedOrder || !Band || Band->CoolBar() != this || !Band->Shown() || (Step != -1 && Step != 1)) return false;
  const int rows = RowCount();
  const int row = RowOf(Band);
  int target = row + Step;
  // A band alone in the first or last row has no new row to go to beyond it.
  if ((target < 0 || target >= rows) && RowBands(row).size() == 1) return false;
  if (target < 0) target = -1;
  if (target >= rows) target = rows;
  MoveToRowHeldAtGrip(Band, target, (m_vertical ? Band->y() : Band->x()) + GripOffset(Band));
  return true;
}

bool TCoolBar::ResizeBand(TCoolBand* Band, int Delta) {
  if (!Band || Band->CoolBar() != this || !Band->Shown() || Band->FixedSize() || Delta == 0) return false;
  const Row row = RowBands(RowOf(Band));
  const size_t k = size_t(std::find(row.begin(), row.end(), Band) - row.begin());
  const std::vector<int> before = RowLengths(row);
  const std::vector<int> starts = startsOf(before);
  // The grip after the band moves its far end; a grip of fixed size cannot be dragged,
  // and the last band of a row has none after it, so its own grip moves its start.
  if (k + 1 < row.size() && !row[k + 1]->FixedSize())
    ResizeInRow(row[k + 1], starts[k + 1] + Delta);
  else if (k > 0)
    ResizeInRow(Band, starts[k] - Delta);
  else
    return false;
  return RowLengths(row) != before;
}

bool TCoolBar::ToggleFullLength(TCoolBand* Band) {
  if (!Band || Band->CoolBar() != this || !Band->Shown() || Band->FixedSize()) return false;
  const Row row = RowBands(RowOf(Band));
  if (row.size() < 2) return false;
  auto widths = [&row] {
    std::vector<int> out;
    for (const TCoolBand* b : row) out.push_back(b->Width());
    return out;
  };
  if (m_fullBand == Band && m_fullRow == row && widths() == m_widthsAfter) {
    // Back to the lengths from before, as the drags that made them left them.
    Batched([&] {
      for (size_t i = 0; i < row.size(); ++i) row[i]->SetWidth(m_widthsBefore[i]);
    });
    m_fullBand = nullptr;
    return true;
  }
  const std::vector<int> before = RowLengths(row);
  m_widthsBefore = widths();
  const size_t k = size_t(std::find(row.begin(), row.end(), Band) - row.begin());
  Batched([&] {
    // The grips up to the band's own pulled to the row's start, each squeezing the band
    // before it to its least; then the grips after it pulled to the row's end, from the
    // last, each squeezing its own band. Grips of fixed size are not dragged.
    for (size_t i = 1; i <= k; ++i)
      if (!row[i]->FixedSize()) ResizeInRow(row[i], -kFar);
    for (size_t i = row.size() - 1; i > k; --i)
      if (!row[i]->FixedSize()) ResizeInRow(row[i], kFar);
  });
  m_fullBand = Band;
  m_fullRow = row;
  m_widthsAfter = widths();
  return RowLengths(row) != before;
}
