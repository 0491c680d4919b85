#!/usr/bin/env bash
# Runs Orca, the desktop's screen reader, against the real program with speech and
# braille off, drives the window from the keyboard as a blind user would, and checks on
# Orca's SPEECH OUTPUT lines that each step was presented: the window, check boxes with
# their states, a list and a combo box as they move, every page, an open menu and the
# menu bar's keyboard mode.
set -euo pipefail
binary=$1
. "$(dirname "$0")/requires.sh"
require dbus-run-session xvfb-run Xvfb xauth openbox xprop setxkbmap xdotool orca /usr/bin/python3 atspi-python \
  /usr/libexec/at-spi-bus-launcher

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
spoken() { tr -d '\r' <"$log" 2>/dev/null | grep -a 'SPEECH OUTPUT' | sed "s/.*SPEECH OUTPUT: '//; s/'[ ]*{.*//" || true; }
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
# Waits until Orca has said exactly Line since the last step.
expect_line() {
  for _ in $(seq 1 50); do
    if spoken | tail -n +$((mark + 1)) | grep -qxF -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "Orca did not say: $1"
  failures=$((failures + 1))
}
step() {
  quiet
  mark=$(spoken | wc -l)
  xdotool key --delay 80 "$@"
}
# Waits until Orca has presented something after the echo of the key itself.
settle() {
  for _ in $(seq 1 30); do
    if spoken | tail -n +$((mark + 1)) | grep -qvE '^(tab|space|left|right|down) ?$'; then break; fi
    sleep 0.1
  done
  quiet
}
# Presses Tab until Orca says Phrase, at most Max times.
tab_to() {
  local phrase=$1 max=${2:-20}
  for _ in $(seq 1 "$max"); do
    step Tab
    settle
    if spoken | tail -n +$((mark + 1)) | grep -qF -- "$phrase"; then return 0; fi
  done
  expect "$phrase"
}

expect "TCoolBar/TToolBar/TStatusBar - демонстрационная программа frame"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
sleep 1

# The "TToolBar" page: a check box with its state as it is toggled, moving in the
# list, the combo box.
tab_to "Flat check box checked"
step space
expect "not checked"
step space
expect "checked"
tab_to "List with 9 items"
step Down
expect "ToolButton2"
tab_to "tbsButton combo box"

# Every other page, chosen with the page switcher over the tab row, and its controls.
pages=("Right|2|SimplePanel check box not checked" "Right|3|LineSize 1 spin button"
       "Right|4|Запуск длительного процесса push button" "Home|0|Apply push button")
for page in "${pages[@]}"; do
  IFS='|' read -r key value phrase <<<"$page"
  tab_to "slider" 30
  step "$key"
  expect_line "$value"
  tab_to "$phrase" 30
done

# A menu dropped by its access key reads its items as they are highlighted.
step alt+Cyrillic_ef
expect "Создать"
step Down
expect "Открыть"
step Escape
sleep 0.5

# The menu bar from the keyboard: the highlighted button with its hint.
step F10
expect "Файл push button"
expect "Команды работы с выделенными элементами"
step Right
expect "Правка push button"
step Escape
sleep 0.3

if [ "$failures" -ne 0 ]; then
  echo "$failures steps not presented"
  exit 1
fi
echo "ok: Orca presented the window, every page, a list, a combo box, a menu and the menu bar"
