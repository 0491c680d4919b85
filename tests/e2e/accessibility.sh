#!/usr/bin/env bash
# Starts the program on its own display and accessibility bus, and lets
# accessibility.py read it as a screen reader would.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/requires.sh"
require dbus-run-session xvfb-run Xvfb xauth /usr/bin/python3 atspi-python /usr/libexec/at-spi-bus-launcher

if [ -z "${A11Y_INNER:-}" ]; then
  export A11Y_INNER=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
sleep 0.5
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$binary" &
app=$!
trap 'kill $app $bus 2>/dev/null || true' EXIT
status=0
/usr/bin/python3 "$here/accessibility.py" || status=$?
kill $app 2>/dev/null || true
wait $app 2>/dev/null || true
exit $status
