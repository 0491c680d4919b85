#pragma once
// Helpers for driving the real controls the way a person does.

#include <QPoint>
#include <QString>

class QPixmap;
class QWidget;

namespace ui {

// Runs the real event loop for Ms milliseconds, so that idle-time work (the hint
// feed) happens; QTest::qWait does not let the loop go idle.
void Idle(int Ms = 30);

// Moves the pointer onto a widget (its centre by default) and lets the loop go idle.
void PointAt(QWidget* Widget, QPoint Pos = QPoint(-1, -1));

// Saves a picture of a widget as build/screenshots/<Name>.png.
void Screenshot(QWidget* Widget, const QString& Name);
void Screenshot(const QPixmap& Picture, const QString& Name);

}  // namespace ui
