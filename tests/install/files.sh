#!/usr/bin/env bash
# Installs the build into a new prefix, as a packager would, and checks what lands there:
# the program and nothing else in bin, a desktop entry that desktop-file-validate accepts
# and that names the program's window class, and the icon at each size in its own
# hicolor directory.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

expected='bin/bardemo
share/applications/bardemo.desktop
share/icons/hicolor/16x16/apps/bardemo.png
share/icons/hicolor/32x32/apps/bardemo.png
share/icons/hicolor/48x48/apps/bardemo.png'
installed=$(find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] || { printf 'installed:\n%s\nexpected:\n%s\n' "$installed" "$expected"; exit 1; }
[ -x bin/bardemo ] || { echo "bin/bardemo is not executable"; exit 1; }

entry=share/applications/bardemo.desktop
desktop-file-validate "$entry"
for line in 'Type=Application' 'Exec=bardemo' 'Icon=bardemo' 'StartupWMClass=bardemo' \
            'Name=TCoolBar/TToolBar/TStatusBar - демонстрационная программа'; do
  grep -qxF "$line" "$entry" || { echo "$entry lacks '$line'"; exit 1; }
done

for size in 16 32 48; do
  icon=share/icons/hicolor/${size}x${size}/apps/bardemo.png
  got=$(identify -format '%m %wx%h' "$icon")
  [ "$got" = "PNG ${size}x${size}" ] || { echo "$icon is $got"; exit 1; }
done
echo "ok: program, valid desktop entry, icons at 16, 32 and 48 px"
