#pragma once
// The hint convention: a hint text splits at its first "|" into the tooltip part
// (before) and the status part (after); a hint without "|" is both. Which control's
// hint applies where, ResolveHint in classes.h says.

#include <QString>

// The toolkit's text, as classes.h names it; the compiler holds the two to one type.
using String = QString;

String GetShortHint(const String& Hint);
String GetLongHint(const String& Hint);

// The tooltip that a hint text shows: its tooltip part, one line per CR LF piece.
String TooltipText(const String& Hint);
