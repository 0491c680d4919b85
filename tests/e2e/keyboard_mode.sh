#!/usr/bin/env bash
# Runs Orca, the desktop's screen reader, against the real program with no voice and
# braille off, works the bars' keyboard mode as a blind user would, and checks on Orca's
# SPEECH OUTPUT lines that it was presented: each bar by what it is and each button the
# mode highlights, a check button pressed, the address band, and where a band moved by
# the keys now stands.
set -euo pipefail
binary=$1
. "$(dirname "$0")/requires.sh"
. "$(dirname "$0")/desktop.sh"
. "$(dirname "$0")/orca.sh"
require_orca
in_orca_session "$@"
start_with_orca

expect "TCoolBar/TToolBar/TStatusBar - демонстрационная программа frame"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
sleep 1

steps <<'EOF_STEPS'
# F10 highlights the first button of the menu, the arrows move along it.
F10               | Меню tool bar | Файл push button
Right             | Правка push button
# Tab goes to the demo bar; its check buttons read with their states as they toggle.
Tab               | TToolBar tool bar | ToolButton1
Right Right Right | ToolButton5 check box not checked
space             | checked
# The demo bar's band moved by the keys: into the first row, then longer.
shift+Up          | Row 1 of 2, place 1 of 2
ctrl+Right        | Row 1 of 2, place 1 of 2, length 53 %
# The address band is a stop of its own, read by its text.
Tab Tab           | Статусная строка
shift+Up          | Row 1 of 1, place 1 of 3
EOF_STEPS
press Escape
sleep 0.3

if [ "$failures" -ne 0 ]; then
  echo "$failures steps not presented"
  exit 1
fi
echo "ok: Orca presented the bars, the highlighted buttons, a pressed check button and the bands moved by keys"
