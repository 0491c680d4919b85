# Sourced first by the end-to-end scripts: where a tool a script needs is missing, the
# script says what is missing and exits with 77, which ctest reports as skipped.
# Each argument is a command on PATH, an absolute path, or one of:
#   atspi-python  Python's bindings of the accessibility library (python3-gi, gir1.2-atspi-2.0)
#   qt-plugin:P   Qt's plugin P (such as platforms/libqwayland-generic.so) beside the Qt
#                 that the program in $binary is linked with
require() {
  local missing=() tool qt
  for tool in "$@"; do
    case $tool in
      /*) [ -x "$tool" ] || missing+=("$tool") ;;
      atspi-python)
        /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
          >/dev/null 2>&1 || missing+=("Python's Atspi bindings") ;;
      qt-plugin:*)
        qt=$(ldd "$binary" 2>/dev/null | sed -n 's/.*libQt6Gui\.so[^ ]* => \(.*\)\/libQt6Gui.*/\1/p')
        [ -n "$qt" ] && [ -f "$qt/qt6/plugins/${tool#qt-plugin:}" ] || missing+=("Qt's ${tool#qt-plugin:}") ;;
      *) command -v "$tool" >/dev/null 2>&1 || missing+=("$tool") ;;
    esac
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "skipped: not installed here: ${missing[*]} (scripts/install-deps test installs them)"
  exit 77
}
