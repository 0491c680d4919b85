#pragma once
// What a drawn control shows, read from its picture: where the fill of a progress bar
// lies, and where a track bar's tick marks stand.

#include <QList>
#include <QRect>

class TProgressBar;
class TTrackBar;

namespace shown {

// The bounding box of the fill colour in the bar's picture; empty when nothing is filled.
QRect Fill(TProgressBar* Bar);

// The columns of the tick marks drawn below the thumb of a horizontal bar.
QList<int> Ticks(TTrackBar* Bar);
// The columns where the bar's tick positions say those marks belong.
QList<int> TickColumns(TTrackBar* Bar);

// Whether the picture shows the thumb's edge where ThumbRect says.
bool Thumb(TTrackBar* Bar);

}  // namespace shown
