#pragma once
// Helpers for driving the real window the way a person does.

#include <QPoint>
#include <QString>

class QPixmap;
class QWidget;
class TForm1;

namespace ui {

// Creates Form1 as the program does, shows it and waits until it is on screen.
TForm1* OpenForm();
// Closes and destroys Form1.
void CloseForm();

// Clicks the tab of page Index as a person does, and checks that the page is shown.
void ShowPage(int Index);

// Runs the real event loop for Ms milliseconds, so that idle-time work (the hint
// feed) happens; QTest::qWait does not let the loop go idle.
void Idle(int Ms = 30);

// Moves the pointer onto a widget (its centre by default) and lets the loop go idle.
void PointAt(QWidget* Widget, QPoint Pos = QPoint(-1, -1));

// Saves a picture of a widget as build/screenshots/<Name>.png.
void Screenshot(QWidget* Widget, const QString& Name);
void Screenshot(const QPixmap& Picture, const QString& Name);

}  // namespace ui
