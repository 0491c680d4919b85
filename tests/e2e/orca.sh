# Sourced by the end-to-end scripts that run Orca, the desktop's screen reader, against
# the real program with no voice and braille off, and check on Orca's SPEECH OUTPUT lines
# what it presents. The script sources requires.sh and desktop.sh first and has set
# binary; start_with_orca leaves the program's window in win and counts in failures the
# steps Orca did not present.

# What Orca needs, besides the program.
require_orca() {
  require dbus-run-session xvfb-run Xvfb xauth openbox xprop setxkbmap xdotool orca /usr/bin/python3 atspi-python \
    /usr/libexec/at-spi-bus-launcher
}

# Runs the script again on a session bus and a virtual display of its own, and goes on
# there.
in_orca_session() {
  if [ -z "${SR_INNER:-}" ]; then
    export SR_INNER=1
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
  fi
}

# Starts the program in a desktop of its own, with a Russian layout beside the Latin
# one as the program's users have, and Orca, whose log is kept in SR_KEEP when that is
# set.
start_with_orca() {
  work=$(mktemp -d)
  export HOME=$work  # Orca keeps its settings there
  log=$work/orca.out
  pids=()
  trap 'kill "${pids[@]}" 2>/dev/null || true; [ -n "${SR_KEEP:-}" ] && cp "$log" "$SR_KEEP"; rm -rf "$work"' EXIT
  start_window_manager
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
  : >"$log"
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_logged.py" "$log" >/dev/null 2>&1 &
  pids+=($!)
  failures=0
  mark=0
}

# What Orca has said, a line for each utterance, without the full stop it ends with.
spoken() {
  tr -d '\r' <"$log" | grep -a 'SPEECH OUTPUT' |
    sed "s/.*SPEECH OUTPUT: '//; s/'\( voice=[a-z_]*\)\? *\[\?{'established.*//; s/[. ]*$//" || true
}
# Whether Orca has said each of the phrases, in their order, since the last key. A
# phrase "=text" is a whole utterance; any other is a part of one.
said() {
  local lines i=0 phrase
  mapfile -t lines < <(spoken | tail -n +$((mark + 1)))
  for phrase in "$@"; do
    while [ "$i" -lt "${#lines[@]}" ]; do
      if [ "${phrase:0:1}" = "=" ]; then
        [ "${lines[$i]}" = "${phrase:1}" ] && break
      else
        case ${lines[$i]} in *"$phrase"*) break ;; esac
      fi
      i=$((i + 1))
    done
    [ "$i" -lt "${#lines[@]}" ] || return 1
    i=$((i + 1))
  done
}
# Waits up to five seconds until Orca has said the phrases.
expect() {
  for _ in $(seq 1 50); do
    said "$@" && return 0
    sleep 0.1
  done
  echo "after '${keys:-the start}' Orca did not say: $(printf '%s | ' "$@")"
  echo "  it said: $(spoken | tail -n +$((mark + 1)) | tr '\n' '|')"
  failures=$((failures + 1))
}
# Lets Orca finish the last presentation, then presses the keys.
press() {
  sleep 0.15
  mark=$(spoken | wc -l)
  keys=$*
  xdotool key --delay 40 "$@" </dev/null
}
# Runs a script of steps, a line each: the keys, then what Orca says to them, each
# phrase after a "|".
steps() {
  local line keys_part phrases
  while IFS= read -r line; do
    line=${line%%#*}
    [ -n "${line// /}" ] || continue
    keys_part=${line%%|*}
    IFS='|' read -r -a phrases <<<"${line#*|}"
    for i in "${!phrases[@]}"; do
      phrases[$i]=$(echo "${phrases[$i]}" | sed 's/^ *//; s/ *$//')
    done
    # shellcheck disable=SC2086
    press $keys_part
    expect "${phrases[@]}"
  done
}
