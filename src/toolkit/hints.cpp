/*
 * Splits hint texts at the first bar and finds a widget's hint by climbing its parents up to and
 * including its window, so a hint beyond that window is not used.
 */
#include "toolkit/hints.h"

String GetShortHint(const String& Hint) {
  const qsizetype bar = Hint.indexOf(u'|');
  return bar < 0 ? Hint : Hint.left(bar);
}

String GetLongHint(const String& Hint) {
  const qsizetype bar = Hint.indexOf(u'|');
  return bar < 0 ? Hint : Hint.mid(bar + 1);
}

String ResolveHint(QWidget* Widget) {
  for (QWidget* w = Widget; w; w = w->parentWidget()) {
    if (auto* c = dynamic_cast<TControl*>(w); c && !c->Hint().isEmpty()) return c->Hint();
    if (w->isWindow()) break;
  }
  return {};
}

String TooltipText(const String& Hint) {
  String tip = GetShortHint(Hint);
  tip.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return tip;
}
