#!/usr/bin/env bash
# Starts the real program where it cannot open a window: no display at all, an X display
# that is not there, a Wayland display that cannot be found, a platform that does not
# exist, an X server that refuses the user. Each time the program must end at once with
# exit code 1 (no abort, no core file) and say in one line what it could not open.
set -euo pipefail
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -c unlimited 2>/dev/null || true

# An X display number nobody uses, and an empty runtime directory for Wayland.
free=4711
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
mkdir -m 700 runtime

failures=0
# expect NAME WORD [any] -- ENV... -- ARGS...: the program, started with the given
# environment and arguments, must exit with 1 within 5 s and print one line that names
# WORD, and nothing else unless "any" allows others' lines before it.
expect() {
  local name=$1 word=$2 others=""
  shift 2
  if [ "$1" != "--" ]; then others=$1; shift; fi
  shift
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "${env[@]}" timeout 5 "$binary" "$@" >out.txt 2>err.txt || status=$?
  local count last
  count=$(wc -l <err.txt)
  last=$(tail -n 1 err.txt)
  [ -z "$others" ] || count=1
  if [ "$status" -ne 1 ] || [ "$count" -ne 1 ] || [ "$(grep -c "^$(basename "$binary"): " err.txt)" -ne 1 ] || [[ "$last" != *"$word"* ]] || ls core* >/dev/null 2>&1; then
    echo "FAIL $name: exit code $status, $count lines, cores: $(ls core* 2>/dev/null | wc -l)"
    sed 's/^/  | /' err.txt
    failures=$((failures + 1))
    rm -f core*
  else
    echo "ok   $name: $last"
  fi
}

expect "no display" "DISPLAY" -- --
expect "X display not there" ":$free" -- DISPLAY=":$free" --
expect "X display not there, by option" ":$free" -- -- -display ":$free"
expect "X11 asked for, not there" ":$free" -- QT_QPA_PLATFORM=xcb DISPLAY=":$free" --
expect "Wayland display not there" "$work/runtime/wayland-9" -- XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-9 --
expect "Wayland asked for, no runtime directory" "XDG_RUNTIME_DIR" -- QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR= --
expect "no such platform, by option" '"nosuchplatform"' -- DISPLAY=":$free" -- -platform nosuchplatform
expect "no such platform, by environment" '"nosuchplatform"' -- QT_QPA_PLATFORM=nosuchplatform --
# Xlib prints its own line before the program's when the server refuses the user.
xvfb-run -a -s "-screen 0 320x240x24" bash -c "$(declare -f expect); binary='$binary'; failures=0;
  expect 'X server refuses the user' \"\$DISPLAY\" any -- DISPLAY=\"\$DISPLAY\" XAUTHORITY=/dev/null --; exit \$failures" ||
  failures=$((failures + 1))

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "ok: every start without a usable display ends with exit code 1 and one line that names it"
