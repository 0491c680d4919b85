#!/usr/bin/env bash
# Starts the real program on a machine with no fonts at all (fontconfig given no font
# directories), where every character is drawn as a box, wider than the stored layout
# counts on. The tab row must still end left of the page switcher that lies over it, each
# tab wide enough to click: read through AT-SPI, as a screen reader reads the window.
set -euo pipefail
binary=$1
shots=$2
mkdir -p "$shots"
. "$(dirname "$0")/requires.sh"
require dbus-run-session xvfb-run Xvfb xauth import /usr/bin/python3 atspi-python /usr/libexec/at-spi-bus-launcher
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${E2E_INNER:-}" ]; then
  export E2E_INNER=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

. "$here/desktop.sh"
pids=()
fonts=$(mktemp -d)
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$fonts"' EXIT
cat >"$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$fonts/cache</cachedir></fontconfig>
CONF
start_accessibility_bus

FONTCONFIG_FILE="$fonts/fonts.conf" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$binary" &
pids+=($!)
status=0
/usr/bin/python3 "$here/tab_row.py" || status=$?
import -window root "$shots/e2e-no-fonts.png"
exit $status
