#!/usr/bin/python3
# Sends the first access key of a fresh program, Alt+Ф as one instant chord, after the
# keyboard layout was switched to Russian, and watches the application's open menus
# through AT-SPI: the "Файл" menu must open and stay open.
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)
TITLE = "TCoolBar/TToolBar/TStatusBar - демонстрационная программа"


def find_app(timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == TITLE:
                return app
        time.sleep(0.1)
    return None


def open_menu(app):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_role() in (Atspi.Role.POPUP_MENU, Atspi.Role.MENU):
            return child
    return None


def main():
    how = sys.argv[1]
    app = find_app()
    if app is None:
        print("no application with the program's title on the accessibility bus")
        return 1
    time.sleep(0.3)
    if how == "layout":
        subprocess.run(["setxkbmap", "-layout", "ru"], check=True)
    else:
        subprocess.run(["setxkbmap", "-layout", "us,ru"], check=True)
        subprocess.run(["xdotool", "key", "ISO_Next_Group"], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "alt+Cyrillic_ef"], check=True)
    start = time.time()
    trail = []
    while time.time() - start < 0.8:
        menu = open_menu(app)
        state = menu.get_name() if menu is not None else None
        if not trail or trail[-1][1] != state:
            trail.append((int((time.time() - start) * 1000), state))
        time.sleep(0.005)
    subprocess.run(["xdotool", "key", "Escape"])
    if trail[-1][1] != "Файл" or any(state is None for _, state in trail[1:]):
        print("%s: the Файл menu did not stay open: %r (ms, open menu)" % (how, trail))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
