#!/usr/bin/python3
# Reads the running program's page tabs and page switcher through AT-SPI and checks that
# the tab row ends left of the switcher, every tab wide enough to be seen and clicked
# (tabs beyond the row's end are scrolled to).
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
    rows = [n for n in nodes if n.get_role() == Atspi.Role.PAGE_TAB_LIST]
    switchers = [n for n in nodes if n.get_role() == Atspi.Role.SLIDER
                 and "переключает странички" in (n.get_description() or "")]
    if len(tabs) != 5 or len(rows) != 1 or not switchers:
        print("found %d page tabs, %d tab rows and %d page switchers" % (len(tabs), len(rows), len(switchers)))
        return 1
    screen = Atspi.CoordType.SCREEN
    switcher = switchers[0].get_component_iface().get_extents(screen)
    row = rows[0].get_component_iface().get_extents(screen)
    errors = []
    if row.x + row.width > switcher.x:
        errors.append("the tab row lies at x %d..%d, the switcher from %d"
                      % (row.x, row.x + row.width - 1, switcher.x))
    for tab in tabs:
        e = tab.get_component_iface().get_extents(screen)
        if e.width < 10:
            errors.append("tab %r is %d px wide" % (tab.get_name(), e.width))
    for e in errors:
        print(e)
    if not errors:
        print("ok: the tab row ends left of the page switcher at x %d" % switcher.x)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
