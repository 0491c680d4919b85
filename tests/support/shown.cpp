/*
 * Reads controls back from their rendered pixels, matching them against palette colours or the
 * background. Ticks finds columns in the picture and TickColumns computes them from positions;
 * both lists ascend, so they can be compared directly.
 */
#include "shown.h"

#include "toolkit/progress_bar.h"
#include "toolkit/track_bar.h"

#include <QImage>

#include <algorithm>

namespace shown {

QRect Fill(TProgressBar* Bar) {
  const QImage image = Bar->grab().toImage();
  const QColor fill = Bar->palette().color(QPalette::Highlight);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == fill) box |= QRect(x, y, 1, 1);
  return box;
}

QList<int> Ticks(TTrackBar* Bar) {
  const QImage image = Bar->grab().toImage();
  const QColor ink = Bar->palette().color(QPalette::WindowText);
  const int y = Bar->ThumbRect().bottom() + 3;
  QList<int> xs;
  for (int x = 2; x < image.width() - 2 && y < image.height(); ++x)  // inside the focus frame
    if (image.pixelColor(x, y) == ink) xs << x;
  return xs;
}

QList<int> TickColumns(TTrackBar* Bar) {
  QList<int> xs;
  for (int t : Bar->TickPositions()) xs << Bar->PixelOf(t);
  std::sort(xs.begin(), xs.end());
  // Close positions can share a column, and unique drops only neighbours, hence the sort first:
  // 12, 10, 10 becomes 10, 12.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}

bool Thumb(TTrackBar* Bar) {
  // Along the thumb's top edge, where the channel does not reach.
  const QImage image = Bar->grab().toImage();
  const QRect thumb = Bar->ThumbRect();
  int edge = 0;
  for (int x = thumb.left(); x <= thumb.right(); ++x) edge += image.pixelColor(x, thumb.top()) != image.pixelColor(0, 0);
  // More than half the edge must differ from the corner pixel: for a width of 11, at least 6
  // columns.
  return edge > thumb.width() / 2;
}

}  // namespace shown
