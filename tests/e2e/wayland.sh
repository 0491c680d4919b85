#!/usr/bin/env bash
# Starts the real program in a Wayland session that also offers X11 (a headless weston
# with XWayland), once as a desktop starts it and once with the user's choice of
# Wayland: the program must run on X11 in the first case, where it can centre its
# window and follow the pointer, with the window class of its desktop entry, and must
# respect the choice in the second.
set -euo pipefail
binary=$1
title='TCoolBar/TToolBar/TStatusBar - демонстрационная программа'

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
socket=bardemo-test-$$
log=$XDG_RUNTIME_DIR/weston.log
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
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
x11_window() { DISPLAY="$display" xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true; }

start
win=""
for _ in $(seq 1 300); do
  win=$(x11_window)
  [ -n "$win" ] && break
  kill -0 "$app" 2>/dev/null || { echo "the program ended in the Wayland session"; exit 1; }
  sleep 0.1
done
[ -n "$win" ] || { echo "no X11 window: the program did not choose XWayland"; exit 1; }
class=$(DISPLAY="$display" xprop -id "$win" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "bardemo", "bardemo"' ] || { echo "$class"; exit 1; }
kill "$app"; wait "$app" 2>/dev/null || true

start QT_QPA_PLATFORM=wayland
sleep 3
kill -0 "$app" 2>/dev/null || { echo "the program did not run on Wayland when asked to"; exit 1; }
[ -z "$(x11_window)" ] || { echo "the program ran on X11 although Wayland was asked for"; exit 1; }
echo "ok: X11 by choice in a Wayland session, with its window class; Wayland when asked"
