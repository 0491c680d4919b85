#pragma once
// The hint convention: a hint text splits at its first "|" into the tooltip part
// (before) and the status part (after); a hint without "|" is both. Which control's
// hint applies where, ResolveHint in classes.h says.
//
// And the feed of the current hint: one object (the application) keeps it and hands it
// to the displays; the controls tell it when the hint may have changed through the
// functions below, so that none of them needs to know who keeps it.

#include <QString>

class QWidget;

// The toolkit's text, as classes.h names it; the compiler holds the two to one type.
using String = QString;

String GetShortHint(const String& Hint);
String GetLongHint(const String& Hint);

// The tooltip that a hint text shows: its tooltip part, one line per CR LF piece.
String TooltipText(const String& Hint);

// A control that shows the current hint (a status bar with AutoHint).
class THintDisplay {
 public:
  virtual ~THintDisplay();
  virtual bool AutoHint() const = 0;
  virtual void DisplayHint(const String& Hint) = 0;
};

// Whoever keeps the current hint.
class THintFeed {
 public:
  virtual ~THintFeed() = default;
  // Makes the next idle pass resolve the hint anew.
  virtual void InvalidateHint() = 0;
  // While set, the hint is that control's, not the one under the pointer.
  virtual void SetHintSource(QWidget* Control) = 0;
  virtual void AddHintDisplay(THintDisplay* Display) = 0;
  virtual void RemoveHintDisplay(THintDisplay* Display) = 0;
};

// The feed the functions below reach; none until one is set, and then they do nothing.
void SetHintFeed(THintFeed* Feed);

void InvalidateHint();
void SetHintSource(QWidget* Control);
void AddHintDisplay(THintDisplay* Display);
void RemoveHintDisplay(THintDisplay* Display);
