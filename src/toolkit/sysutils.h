#pragma once
// The run-time library's clock and formatting.

#include "toolkit/classes.h"

#include <QTime>

using TDateTime = QTime;

// The current local time of day.
TDateTime Time();
// A time of day in the user's long time format, without a time-zone name.
String TimeToStr(const TDateTime& Value);
