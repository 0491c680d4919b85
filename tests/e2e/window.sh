#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager, checks the window's caption,
# class and size, saves a screenshot, closes the window as a user would (Alt+F4) and checks
# that the program ends with exit code 0.
set -euo pipefail
binary=$1
shots=$2
. "$(dirname "$0")/requires.sh"
require xvfb-run Xvfb xauth openbox xdotool xprop xwininfo import
mkdir -p "$shots"
title='TCoolBar/TToolBar/TStatusBar - демонстрационная программа'

if [ -z "${E2E_INNER:-}" ]; then
  export E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

. "$(dirname "$0")/desktop.sh"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
start_window_manager

"$binary" &
app=$!
pids+=("$app")

win=$(wait_for_window "$title" "$app") || exit 1

name=$(xdotool getwindowname "$win")
[ "$name" = "$title" ] || { echo "caption is '$name'"; exit 1; }
# The window class names the desktop entry (bardemo.desktop), so a dock can match them.
class=$(xprop -id "$win" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "bardemo", "bardemo"' ] || { echo "$class"; exit 1; }
geometry=""
for _ in $(seq 1 50); do
  geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "632x424" ] && break
  sleep 0.1
done
[ "$geometry" = "632x424" ] || { echo "client size is $geometry, not 632x424"; exit 1; }
# Centred on the 1024 x 768 screen with its frame, as the desktop centres a window: the
# frame's extents come from the window manager, and may arrive a moment after the window.
centred=""
for _ in $(seq 1 30); do
  read -r x y < <(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
  read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  fx=$((x - ${l:-0})); fy=$((y - ${t:-0}))
  fw=$((632 + ${l:-0} + ${r:-0})); fh=$((424 + ${t:-0} + ${b:-0}))
  cx=$((fx + fw / 2)); cy=$((fy + fh / 2))
  if [ $((cx - 512)) -le 1 ] && [ $((512 - cx)) -le 1 ] && [ $((cy - 384)) -le 1 ] && [ $((384 - cy)) -le 1 ]; then
    centred=1; break
  fi
  sleep 0.1
done
[ -n "$centred" ] || { echo "the framed window's centre is at $cx,$cy, not the screen's centre"; exit 1; }

sleep 1.5   # the clock writes its first time after one second
import -window root "$shots/e2e-window.png"

xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
status=0
for _ in $(seq 1 100); do
  kill -0 $app 2>/dev/null || break
  sleep 0.1
done
if kill -0 $app 2>/dev/null; then echo "the program did not end after Alt+F4"; kill $app; exit 1; fi
wait $app || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status"; exit 1; }
echo "ok: caption, class, size, centred, screenshot, closed with exit code 0"
