#pragma once
// The measures and words of the desktop a program's stored forms were laid out on, which
// the toolkit keeps in every style for that program. Each default keeps the style's own
// measure, or the toolkit's own word: with the defaults the toolkit adjusts nothing. A
// program gives its measures once, before it makes its first form (TApplication::
// SetMetrics); a control takes them as it is made and as its style changes.

#include <QString>

#include <optional>

// The toolkit's text, as classes.h names it; the compiler holds the two to one type.
using String = QString;

// Room around a text inside a control, in pixels; a negative margin takes room away.
struct TMargins {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

struct TDesktopMetrics {
  // The largest check mark and radio mark, in check boxes and check lists alike, in
  // pixels, where a style's own is larger; 0 keeps the style's own.
  int MaxIndicator = 0;
  // The room between a check box's mark and its caption; -1 keeps the style's own.
  int CheckBoxSpacing = -1;
  // The room a tab adds to its caption, both sides together; a tab is then never wider
  // than its caption and that room, and the caption stands in its middle. -1 keeps the
  // style's own tabs.
  int TabPadding = -1;
  // The margins of the text in an editable combo box's field; none keeps the field's own.
  std::optional<TMargins> ComboTextMargins;
  // What a screen reader calls a tool bar's chevron; empty: the toolkit's own word, in
  // the user's language.
  String ChevronName;
};

// The measures the program gave; the defaults until it gives any.
const TDesktopMetrics& DesktopMetrics();
void SetDesktopMetrics(const TDesktopMetrics& Metrics);
