#!/usr/bin/env bash
# Starts the real program in a Wayland session that also offers X11 (a headless weston
# with XWayland), once as a desktop starts it and once with the user's choice of
# Wayland: the program must run on X11 in the first case, where it can centre its
# window and follow the pointer, with the window class of its desktop entry, and must
# respect the choice in the second.
set -euo pipefail
binary=$1
. "$(dirname "$0")/requires.sh"
require weston Xwayland xdotool xprop xwininfo timeout qt-plugin:platforms/libqwayland-generic.so
title='TCoolBar/TToolBar/TStatusBar - демонстрационная программа'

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
weston --backend=headless-backend.so --socket="$socket" --xwayland --width=1024 --height=768 \
  --idle-time=0 --log="$log" &
pids+=($!)
display=""
for _ in $(seq 1 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" 2>/dev/null | head -n 1 || true)
  [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "weston did not start with XWayland:"; cat "$log"; exit 1; }

# Runs the program in the session with the given extra environment; sets $app.
start() {
  env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" DISPLAY="$display" XDG_SESSION_TYPE=wayland "$@" "$binary" &
  app=$!
  pids+=("$app")
}
# Every X client is limited in time: XWayland starts on the first one and may not answer.
xclient() { DISPLAY="$display" timeout 10 "$@"; }
x11_window() { xclient xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true; }

start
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

start QT_QPA_PLATFORM=wayland
sleep 3
kill -0 "$app" 2>/dev/null || { echo "the program did not run on Wayland when asked to"; exit 1; }
[ -z "$(x11_window)" ] || { echo "the program ran on X11 although Wayland was asked for"; exit 1; }
echo "ok: X11 by choice in a Wayland session, centred, with its window class; Wayland when asked"
