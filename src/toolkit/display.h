#pragma once
// Reaching the display before Qt starts. Qt aborts, with a core file and a hint to
// reinstall, when no platform plugin can start; a desktop program says in one line
// which display or platform it could not use and what to do, and ends with exit code 1.

#include <QByteArray>
#include <QList>
#include <QString>

namespace display {

// The platforms Qt is to try, in Qt's own syntax ("xcb;wayland"). ByUser when the
// -platform option or QT_QPA_PLATFORM named them; otherwise those of Preferred that the
// session offers and that answer, in Preferred's order, or none, which leaves the choice
// to Qt. Problem, when set, is why no platform can start.
struct TChoice {
  QByteArray Platforms;
  bool ByUser = false;
  QString Problem;
};
TChoice Choose(int argc, char** argv, const QList<QByteArray>& Preferred);

// Between the two calls Qt starts its platform: its messages are held back, and if it
// cannot start after all (a plugin that is not installed, a display that refuses the
// user), one line naming the platform is printed in their place and the process ends
// with exit code 1. EndStart lets the held messages through.
void BeginStart(const TChoice& Choice, const QString& Program);
void EndStart();

// The program's name as the user started it, the first word of its messages.
QString ProgramName(const char* Argv0);

}  // namespace display
