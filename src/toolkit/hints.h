#pragma once
// The hint convention: a hint text splits at its first "|" into the tooltip part
// (before) and the status part (after); a hint without "|" is both. A control whose
// own hint is empty takes the hint of its nearest enclosing control that has one.

#include "toolkit/classes.h"

String GetShortHint(const String& Hint);
String GetLongHint(const String& Hint);

// The hint text that applies to a widget: its control's own, or the nearest enclosing one's.
String ResolveHint(QWidget* Widget);

// The tooltip that a hint text shows: its tooltip part, one line per CR LF piece.
String TooltipText(const String& Hint);
