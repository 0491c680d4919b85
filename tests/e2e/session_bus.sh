#!/usr/bin/env bash
# Starts the real program with accessibility on but no session bus, as from a bare X
# session, closes it as a user would, and checks that nothing it started outlives it:
# every process the program starts inherits a mark in its environment, so a leftover is
# found even when it has left the program's process group (dbus-launch does).
set -euo pipefail
binary=$1
. "$(dirname "$0")/requires.sh"
require xvfb-run Xvfb xauth openbox xprop xdotool
title='TCoolBar/TToolBar/TStatusBar - демонстрационная программа'

if [ -z "${E2E_INNER:-}" ]; then
  export E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

. "$(dirname "$0")/desktop.sh"
pids=()
runtime=$(mktemp -d)
mark="bardemo-session-bus-$$-$RANDOM"
# Ends what the test started, and whatever carries the mark.
marked() {
  for f in /proc/[0-9]*/environ; do
    grep -qzx "BARDEMO_TEST_MARK=$mark" "$f" 2>/dev/null && { p=${f#/proc/}; echo "${p%/environ}"; }
  done
  return 0
}
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  for p in $(marked); do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap cleanup EXIT
start_window_manager

env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime" BARDEMO_TEST_MARK="$mark" \
  QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" &
app=$!
pids+=("$app")

win=$(wait_for_window "$title" "$app") || exit 1
# The accessibility bridge looks for its bus as the window comes up; give it time to.
sleep 1

xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
status=0
for _ in $(seq 1 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && { echo "the program did not end after Alt+F4"; exit 1; }
wait "$app" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }

sleep 0.5
left=$(marked)
if [ -n "$left" ]; then
  echo "still running after the program ended:"
  for p in $left; do echo "  $p $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null)"; done
  exit 1
fi
echo "ok: without a session bus the program starts, ends with exit code 0 and leaves nothing running"
