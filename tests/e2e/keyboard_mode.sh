#!/usr/bin/env bash
# Runs Orca, the desktop's screen reader, against the real program with speech and
# braille off, works the bars' keyboard mode as a blind user would, and checks on Orca's
# SPEECH OUTPUT lines that it was presented: each bar by what it is and each button the
# mode highlights, a check button pressed, the address band, and where a band moved by
# the keys now stands.
set -euo pipefail
binary=$1

if [ -z "${SR_INNER:-}" ]; then
  export SR_INNER=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
export HOME=$work  # Orca keeps its settings there
log=$work/orca.out
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; [ -n "${SR_KEEP:-}" ] && cp "$log" "$SR_KEEP"; rm -rf "$work"' EXIT

. "$(dirname "$0")/desktop.sh"
start_window_manager
# A Russian layout beside the Latin one, as the program's users have.
setxkbmap -layout us,ru
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$binary" >/dev/null 2>&1 &
pids+=($!)
win=""
for _ in $(seq 1 300); do
  win=$(xdotool search --onlyvisible --class bardemo 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window did not appear"; exit 1; }
# Each line Orca would speak is in the log as soon as it is spoken.
/usr/bin/python3 "$(dirname "$0")/orca_logged.py" "$log" >/dev/null 2>&1 &
pids+=($!)

failures=0
mark=0
spoken() { tr -d '\r' 2>/dev/null <"$log" | grep -a 'SPEECH OUTPUT' | sed "s/.*SPEECH OUTPUT: '//; s/'[ ]*{.*//" || true; }
# Waits until Orca has said Phrase since the last step.
expect() {
  local phrase=$1
  for _ in $(seq 1 50); do
    if spoken | tail -n +$((mark + 1)) | grep -qF -- "$phrase"; then return 0; fi
    sleep 0.1
  done
  echo "Orca did not say: $phrase"
  echo "  it said: $(spoken | tail -n +$((mark + 1)) | tr '\n' '|')"
  failures=$((failures + 1))
}
# Lets Orca finish presenting the last step.
quiet() { sleep 0.3; }
step() {
  quiet
  mark=$(spoken | wc -l)
  xdotool key --delay 80 "$@"
}

expect "TCoolBar/TToolBar/TStatusBar - демонстрационная программа frame"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
sleep 1

# F10 highlights the first button of the menu, the arrows move along it.
step F10
expect "Меню tool bar"
expect "Файл push button"
step Right
expect "Правка push button"

# Tab goes to the demo bar; its check buttons read with their states as they toggle.
step Tab
expect "TToolBar tool bar"
expect "ToolButton1"
step Right Right Right
expect "ToolButton5 check box not checked"
step space
expect "checked"

# The demo bar's band moved by the keys: into the first row, then longer.
step shift+Up
expect "Row 1 of 2, place 1 of 2"
step ctrl+Right
expect "Row 1 of 2, place 1 of 2, length 53 %"

# The address band is a stop of its own, read by its text.
step Tab Tab
expect "Статусная строка"
step shift+Up
expect "Row 1 of 1, place 1 of 3"
step Escape
sleep 0.3

if [ "$failures" -ne 0 ]; then
  echo "$failures steps not presented"
  exit 1
fi
echo "ok: Orca presented the bars, the highlighted buttons, a pressed check button and the bands moved by keys"
