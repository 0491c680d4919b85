#pragma once
// How the toolkit raises events. Whatever escapes a handler ends that handler only and
// goes to one reporter, which the application sets to its message box.

#include "toolkit/classes.h"

#include <exception>

// Raises an event: calls the handler, if any, and reports whatever escapes it.
void Fire(const TNotifyEvent& Event, TObject* Sender);

// Where Fire reports what escapes a handler; until one is set, to the error stream.
using TExceptionReporter = void (*)(const std::exception& E);
void SetExceptionReporter(TExceptionReporter Reporter);
