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
