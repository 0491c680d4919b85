#pragma once
// Whether a window shows what painting it afresh shows: the check that finds a repaint
// which left stale pixels behind (a region drawn too small, an edge not updated, pixels
// shifted that should have been painted again).

#include <QImage>
#include <QString>

class QWidget;

namespace repaint {

// What the window shows on its screen once pending events are handled.
QImage Shown(QWidget* Window);
// What painting all of it afresh shows.
QImage Fresh(QWidget* Window);
// Empty when the window shows what a fresh paint shows; else how many pixels differ, in
// which box, by how much at most, and which widget lies under the first of them.
QString Stale(QWidget* Window);

}  // namespace repaint
