/*
 * Splits hint texts at their first bar and passes hint calls on to the one feed set by
 * SetHintFeed. Without a feed those calls do nothing and are not remembered, so displays must be
 * added after it is set.
 */
#include "toolkit/hints.h"

namespace {

// A plain pointer, null before any feed is set, whatever the order of static start-up.
THintFeed* feed = nullptr;

}  // namespace

String GetShortHint(const String& Hint) {
  const qsizetype bar = Hint.indexOf(u'|');
  return bar < 0 ? Hint : Hint.left(bar);
}

// "Open|Opens a file" gives "Opens a file"; without a bar, both parts are the whole text.
String GetLongHint(const String& Hint) {
  const qsizetype bar = Hint.indexOf(u'|');
  return bar < 0 ? Hint : Hint.mid(bar + 1);
}

String TooltipText(const String& Hint) {
  String tip = GetShortHint(Hint);
  tip.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return tip;
}

THintDisplay::~THintDisplay() { RemoveHintDisplay(this); }

void SetHintFeed(THintFeed* Feed) { feed = Feed; }

void InvalidateHint() {
  if (feed) feed->InvalidateHint();
}

void SetHintSource(QWidget* Control) {
  if (feed) feed->SetHintSource(Control);
}

void AddHintDisplay(THintDisplay* Display) {
  if (feed) feed->AddHintDisplay(Display);
}

void RemoveHintDisplay(THintDisplay* Display) {
  if (feed) feed->RemoveHintDisplay(Display);
}
