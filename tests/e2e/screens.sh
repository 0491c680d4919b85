#!/usr/bin/env bash
# Starts the real program on screens too small for its window, with a window manager:
# on a 320 x 240 screen the framed window must lie on the screen, title bar and all;
# on a 1024 x 768 screen that shrinks to 640 x 480 while the program runs (a RandR
# monitor of that size, then the screen itself) the window must come back onto it.
set -euo pipefail
binary=$1
shots=$2
mkdir -p "$shots"
. "$(dirname "$0")/requires.sh"
require xvfb-run Xvfb xauth openbox xdotool xprop xwininfo xrandr import
title='TCoolBar/TToolBar/TStatusBar - демонстрационная программа'

if [ -z "${E2E_INNER:-}" ]; then
  export E2E_INNER=1
  xvfb-run -a -s "-screen 0 320x240x24" "$0" "$@" small
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@" shrinking
fi
part=$3

. "$(dirname "$0")/desktop.sh"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
start_window_manager

"$binary" &
app=$!
pids+=("$app")
win=$(wait_for_window "$title" "$app") || exit 1

# The framed window's rectangle: the client's place and size with the frame's extents.
frame() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$win" |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
  read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
# Waits until the framed window lies within the screen's W x H, for up to 5 s.
on_screen() {
  local width=$1 height=$2 what=$3 fx fy fw fh
  for _ in $(seq 1 50); do
    read -r fx fy fw fh < <(frame)
    if [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$width" ] && [ $((fy + fh)) -le "$height" ]; then
      echo "ok: $what: the framed window lies at $fx,$fy, $fw x $fh, on the $width x $height screen"
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: $what: the framed window lies at $fx,$fy, $fw x $fh, not within the $width x $height screen"
  return 1
}

status=0
case $part in
  small)
    # The frame comes a moment after the window; the window is placed again with it.
    sleep 1
    on_screen 320 240 "a screen smaller than the window" || status=1
    import -window root "$shots/e2e-small-screen.png"
    ;;
  shrinking)
    on_screen 1024 768 "the window at start" || status=1
    xrandr --setmonitor small 640/169x480/127+0+0 screen >/dev/null
    on_screen 640 480 "a 640 x 480 monitor in place of the screen" || status=1
    import -window root "$shots/e2e-shrunk-screen.png"
    xrandr --delmonitor small >/dev/null
    sleep 0.5
    # Far right and down, then the screen itself becomes 640 x 480.
    xdotool windowmove "$win" 380 330
    sleep 0.5
    xrandr --output screen --off --fb 640x480
    on_screen 640 480 "the screen shrunk to 640 x 480" || status=1
    ;;
esac

kill -0 "$app" 2>/dev/null || { echo "the program ended"; exit 1; }
xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
for _ in $(seq 1 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && { echo "the program did not end after Alt+F4"; exit 1; }
code=0
wait "$app" || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
exit $status
