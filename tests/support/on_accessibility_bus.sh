#!/usr/bin/env bash
# Runs a test executable on a display and a session bus of its own, with the
# accessibility bus that a screen reader meets a program on, so that Qt's bridge to
# screen readers is live and the test hears what the program tells them.
set -euo pipefail
. "$(dirname "$0")/../e2e/requires.sh"
require dbus-run-session xvfb-run Xvfb xauth /usr/libexec/at-spi-bus-launcher

if [ -z "${A11Y_BUS_INNER:-}" ]; then
  export A11Y_BUS_INNER=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
. "$(dirname "$0")/../e2e/desktop.sh"
start_accessibility_bus
status=0
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
exit $status
