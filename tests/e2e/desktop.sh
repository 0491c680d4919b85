# Sourced by the end-to-end scripts: what a desktop session gives the program, started
# on the script's own display. Each start_* appends what it started to the array pids,
# which the script ends on exit.

# A window manager places the window and draws its frame; waits until it has taken
# charge of the display.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
}

# The accessibility bus that a screen reader and the program meet on.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}

# Waits up to 30 s for the window captioned exactly $1 and prints its id; with a
# process id as $2, gives up as soon as that process has ended. Fails with a line that
# says which happened.
wait_for_window() {
  local title=$1 app=${2:-} win
  for _ in $(seq 1 300); do
    win=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && { echo "$win"; return 0; }
    if [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null; then
      echo "the program ended before its window appeared" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "the window did not appear" >&2
  return 1
}
