/*
 * Holds one process-wide metrics value, read by reference and replaced whole.
 */
#include "toolkit/desktop_metrics.h"

namespace {

TDesktopMetrics& metrics() {
  // Built on first call, so other files' static initialisers can use it.
  static TDesktopMetrics value;
  return value;
}

}  // namespace

const TDesktopMetrics& DesktopMetrics() { return metrics(); }

void SetDesktopMetrics(const TDesktopMetrics& Metrics) { metrics() = Metrics; }
