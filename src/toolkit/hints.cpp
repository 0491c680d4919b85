#include "toolkit/hints.h"

String GetShortHint(const String& Hint) {
  const qsizetype bar = Hint.indexOf(u'|');
  return bar < 0 ? Hint : Hint.left(bar);
}

String GetLongHint(const String& Hint) {
  const qsizetype bar = Hint.indexOf(u'|');
  return bar < 0 ? Hint : Hint.mid(bar + 1);
}

String TooltipText(const String& Hint) {
  String tip = GetShortHint(Hint);
  tip.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return tip;
}
