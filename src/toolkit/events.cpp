#include "toolkit/events.h"

#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>

namespace {

// A plain pointer, set before any handler runs, whatever the order of static start-up.
TExceptionReporter reporter = nullptr;

void Report(const std::exception& E) {
  if (reporter)
    reporter(E);
  else
    std::fprintf(stderr, "%s\n", E.what());
}

}  // namespace

void SetExceptionReporter(TExceptionReporter Reporter) { reporter = Reporter; }

void Fire(const TNotifyEvent& Event, TObject* Sender) {
  if (!Event) return;
  try {
    Event(Sender);
  } catch (const std::exception& e) {
    Report(e);
  } catch (...) {
    // Nothing may cross Qt's frames on the way back to the event loop.
    Report(std::runtime_error(
        QCoreApplication::translate("Events", "An event handler failed with an error of unknown type").toStdString()));
  }
}
