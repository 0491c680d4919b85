#!/usr/bin/python3
# Reads the running program's page tabs and page switcher through AT-SPI and checks that
# every tab lies left of the switcher, wide enough to be seen and clicked.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from accessibility import find_app, walk  # noqa: E402


def main():
    frame = find_app()
    if frame is None:
        print("no window with the program's caption on the accessibility bus")
        return 1
    # The layout settles once the window is shown.
    time.sleep(1)
    nodes = list(walk(frame))
    tabs = [n for n in nodes if n.get_role() == Atspi.Role.PAGE_TAB]
    switchers = [n for n in nodes if n.get_role() == Atspi.Role.SLIDER
                 and "переключает странички" in (n.get_description() or "")]
    if len(tabs) != 5 or not switchers:
        print("found %d page tabs and %d page switchers" % (len(tabs), len(switchers)))
        return 1
    screen = Atspi.CoordType.SCREEN
    switcher = switchers[0].get_component_iface().get_extents(screen)
    errors = []
    for tab in tabs:
        e = tab.get_component_iface().get_extents(screen)
        if e.width < 10 or e.x + e.width > switcher.x:
            errors.append("tab %r lies at x %d..%d, the switcher from %d"
                          % (tab.get_name(), e.x, e.x + e.width - 1, switcher.x))
    for e in errors:
        print(e)
    if not errors:
        print("ok: all five tabs end left of the page switcher at x %d" % switcher.x)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
