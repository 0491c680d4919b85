#!/usr/bin/env bash
# The first access key of a program's life, as an instant chord after the keyboard
# layout was switched to Russian: each of several fresh programs, under a window
# manager, must open the Файл menu and keep it open (first_access_key.py watches).
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/requires.sh"
require dbus-run-session xvfb-run Xvfb xauth openbox xprop setxkbmap xdotool /usr/bin/python3 atspi-python \
  /usr/libexec/at-spi-bus-launcher

if [ -z "${FAK_INNER:-}" ]; then
  export FAK_INNER=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; setxkbmap -layout us 2>/dev/null || true' EXIT
. "$here/desktop.sh"
start_window_manager
start_accessibility_bus

status=0
for how in layout group layout group layout group; do
  setxkbmap -layout us
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$binary" >/dev/null 2>&1 &
  app=$!
  /usr/bin/python3 "$here/first_access_key.py" "$how" || status=1
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
done
[ $status -eq 0 ] && echo "ok: the first Alt+Ф opened Файл and kept it open in every fresh program"
exit $status
