#!/usr/bin/env bash
# Starts the real program in a Wayland session that also offers X11: weston with
# XWayland, its output a window on Xvfb, so that keys reach it and its picture can be
# taken. Once as a desktop starts it and once with the user's choice of Wayland: the
# program must run on X11 in the first case, where it can centre its window and follow
# the pointer, with the window class of its desktop entry, and must respect the choice
# in the second. Then on both, a menu dropped down from the keyboard must open right
# under its button on the screen, as the compositor shows it (menu_place.cpp measures
# it); a plain Qt tool button's menu is measured too, for comparison, and only shown.
set -euo pipefail
binary=$1
helper=$2
. "$(dirname "$0")/requires.sh"
require xvfb-run Xvfb xauth weston Xwayland xdotool xprop xwininfo timeout qt-plugin:platforms/libqwayland-generic.so
title='TCoolBar/TToolBar/TStatusBar - демонстрационная программа'

if [ -z "${E2E_INNER:-}" ]; then
  export E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
screen_display=$DISPLAY

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
socket=bardemo-test-$$
log=$XDG_RUNTIME_DIR/weston.log
pids=()
# Ends what the test started, by force if need be, and waits for none of it: a hung
# compositor must not hold the test past its end.
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  sleep 0.3
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

# Weston's XWayland binds its socket in the X servers' directory but does not make it.
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
weston --backend=x11-backend.so --use-pixman --socket="$socket" --xwayland --width=1024 --height=768 \
  --idle-time=0 --log="$log" &
pids+=($!)
display=""
for _ in $(seq 1 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" 2>/dev/null | head -n 1 || true)
  [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "weston did not start with XWayland:"; cat "$log"; exit 1; }

# Runs a program in the session with the given extra environment; sets $app.
start() {
  env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" DISPLAY="$display" XDG_SESSION_TYPE=wayland "$@" &
  app=$!
  pids+=("$app")
}
# Every X client is limited in time: XWayland starts on the first one and may not answer.
xclient() { DISPLAY="$display" timeout 10 "$@"; }
x11_window() { xclient xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true; }

start "$binary"
win=""
for _ in $(seq 1 300); do
  win=$(x11_window)
  [ -n "$win" ] && break
  kill -0 "$app" 2>/dev/null || { echo "the program ended in the Wayland session"; exit 1; }
  sleep 0.1
done
[ -n "$win" ] || { echo "no X11 window: the program did not choose XWayland"; exit 1; }
class=$(xclient xprop -id "$win" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "bardemo", "bardemo"' ] || { echo "$class"; exit 1; }
# Centred on weston's 1024 x 768 output, give or take the frame weston draws.
centred=""
for _ in $(seq 1 50); do
  read -r x y w h < <(xclient xwininfo -id "$win" |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x+0, y+0, w+0, h+0}')
  cx=$((x + w / 2)); cy=$((y + h / 2))
  if [ "$w" -eq 632 ] && [ $((cx - 512)) -le 20 ] && [ $((512 - cx)) -le 20 ] &&
     [ $((cy - 384)) -le 40 ] && [ $((384 - cy)) -le 40 ]; then centred=1; break; fi
  sleep 0.1
done
[ -n "$centred" ] || { echo "window of width $w centred at $cx,$cy, not at the output's centre"; exit 1; }
kill "$app"

start QT_QPA_PLATFORM=wayland "$binary"
sleep 3
kill -0 "$app" 2>/dev/null || { echo "the program did not run on Wayland when asked to"; exit 1; }
[ -z "$(x11_window)" ] || { echo "the program ran on X11 although Wayland was asked for"; exit 1; }
kill "$app"

# A DISPLAY left over from an X server that is gone: Wayland is still there.
gone=4711
while [ -e "/tmp/.X11-unix/X$gone" ]; do gone=$((gone + 1)); done
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" DISPLAY=":$gone" "$binary" 2>"$XDG_RUNTIME_DIR/gone.txt" &
app=$!
pids+=("$app")
sleep 3
kill -0 "$app" 2>/dev/null || { echo "the program did not start on Wayland with DISPLAY gone:"; cat "$XDG_RUNTIME_DIR/gone.txt"; exit 1; }
kill "$app"
echo "ok: X11 by choice in a Wayland session, centred, with its window class; Wayland when asked, and when DISPLAY names no server"

# menu NAME PLATFORM WINDOW KEYS...: the helper's WINDOW on PLATFORM, a menu dropped down
# with KEYS; prints where it opened and returns the helper's verdict.
menu() {
  local name=$1 platform=$2 which=$3 out=$XDG_RUNTIME_DIR/menu.txt
  shift 3
  start QT_QPA_PLATFORM="$platform" SHOT_DISPLAY="$screen_display" "$helper" "$which" >"$out"
  local helper_pid=$app
  for _ in $(seq 1 100); do grep -q ready "$out" && break; sleep 0.1; done
  # The window maps, and weston gives it the keyboard.
  sleep 2
  # The pointer rests on weston's empty corner, so that the keys go to weston.
  DISPLAY="$screen_display" xdotool mousemove 1020 760
  sleep 0.3
  for k in "$@"; do DISPLAY="$screen_display" xdotool key "$k"; sleep 0.4; done
  local code=0
  wait "$helper_pid" || code=$?
  echo "$name: $(grep -v ready "$out" || echo "no menu opened")"
  return $code
}

status=0
menu "the program's menu, XWayland" xcb bardemo F10 Down || { echo "FAIL: it must open under its button"; status=1; }
menu "the program's menu, Wayland" wayland bardemo F10 Down || { echo "FAIL: it must open under its button"; status=1; }
menu "for comparison, a plain Qt menu, XWayland" xcb plain space || true
menu "for comparison, a plain Qt menu, Wayland" wayland plain space || true
[ "$status" -ne 0 ] || echo "ok: the program's menus open under their buttons on XWayland and on Wayland"
exit $status
