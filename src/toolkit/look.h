#pragma once
// The toolkit's look: whatever Qt style the user chose (-style, the environment or the
// desktop), under a thin layer of the toolkit's own. The layer keeps the desktop's
// measures that the program gave (desktop_metrics.h: tab widths, mark sizes, caption
// spacing) in every style, makes focus plain to see, and draws the desktop's bevels and
// track bar thumbs from the palette's roles, so that a style or a dark palette reaches
// them too.

#include "toolkit/classes.h"

#include <QIcon>
#include <QStyle>

class QPainter;

namespace look {

// A bevel, drawn from a QStyleOptionFrame: frameShape QFrame::Panel (lineWidth 1, or 2
// for the desktop's thick sunken frame), QFrame::Box (an etched frame), QFrame::HLine or
// QFrame::VLine (an etched line along the top or left of the rectangle). State_Sunken
// draws it lowered, State_Raised raised.
inline constexpr QStyle::PrimitiveElement PE_Bevel = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 1);
// A track bar thumb, drawn from a QStyleOptionSlider: orientation, and tickPosition
// TicksAbove or TicksBelow for a thumb pointed towards marks on one side only (TicksLeft
// and TicksRight are the same values). State_Sunken while it is dragged.
inline constexpr QStyle::PrimitiveElement PE_TrackBarThumb = QStyle::PrimitiveElement(QStyle::PE_CustomBase + 2);

// The colours of a bevel's light and dark sides: the palette's Light and Dark, moved
// away from the window colour where a theme sets them too close to it to be seen.
QColor BevelLight(const QPalette& Palette);
QColor BevelDark(const QPalette& Palette);

// An icon of a small picture that stays crisp at the scale it is drawn at, Ratio: at two
// or three times it is the picture with every pixel doubled or tripled, never smoothed
// into blurred colours.
QIcon CrispIcon(const QImage& Picture, qreal Ratio);

// Draws a one- or two-pixel bevel (or etched frame/line) with Widget's style.
void DrawBevel(QPainter& Painter, const QWidget* Widget, const QRect& Rect, int FrameShape, bool Sunken,
               int LineWidth = 1);

// For a control that keeps what it drew when it is resized (Qt::WA_StaticContents):
// repaints its right and bottom edges, Width pixels deep, where they were and where
// they are now. Qt paints only the newly shown part, and shifts the rest when the
// control moves.
void UpdateEdges(QWidget* Widget, const QSize& OldSize, int Width);

}  // namespace look

// Puts the toolkit's layer over the named Qt style ("Fusion", "Windows", "Adwaita-Dark")
// and makes it the application's style, with that style's own palette. An empty name
// keeps the style Qt chose. A name Qt does not know leaves the style as it is; the
// result says whether the named style is in use.
bool UseStyle(const String& Name = {});
// The name of the style under the toolkit's layer.
String StyleName();
