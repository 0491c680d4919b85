#!/usr/bin/python3
# Reads the running program's window through AT-SPI, as a screen reader does, and
# checks what it hears: the application's name and the caption, the page tabs with the
# shown one, the page switcher with its value and range, each status panel with its
# text, and the two tool bars with their buttons.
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
            if app is None:
                continue
            for j in range(app.get_child_count()):
                frame = app.get_child_at_index(j)
                if frame is not None and frame.get_name() == TITLE:
                    return frame
        time.sleep(0.3)
    return None


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    frame = find_app()
    if frame is None:
        print("no window with the program's caption on the accessibility bus")
        return 1
    errors = []
    # The application reads by its title too, not by the desktop's identifier.
    app_name = frame.get_application().get_name()
    if app_name != TITLE:
        errors.append("the application reads as %r" % app_name)
    nodes = list(walk(frame))
    roles = lambda role: [n for n in nodes if n.get_role() == role]  # noqa: E731

    tabs = roles(Atspi.Role.PAGE_TAB)
    names = [t.get_name() for t in tabs]
    if names[:5] != ["TCoolBar", "TToolBar", "TStatusBar", "TTrackBar", "TProgressBar"]:
        errors.append("page tabs read as %r" % names)
    shown = [t.get_name() for t in tabs if t.get_state_set().contains(Atspi.StateType.SELECTED)]
    if shown != ["TToolBar"]:
        errors.append("the shown tab reads as %r" % shown)

    sliders = [s for s in roles(Atspi.Role.SLIDER)]
    switcher = [s for s in sliders if "переключает странички" in (s.get_description() or "")]
    if not switcher:
        errors.append("no page switcher among %d sliders" % len(sliders))
    else:
        value = switcher[0].get_value_iface()
        got = (value.get_current_value(), value.get_minimum_value(), value.get_maximum_value())
        if got != (1.0, 0.0, 4.0):
            errors.append("page switcher reads value, min, max %r" % (got,))

    bars = roles(Atspi.Role.STATUS_BAR)
    if not bars:
        errors.append("no status bar")
    else:
        bar = bars[0]
        panels = [bar.get_child_at_index(i) for i in range(bar.get_child_count())]
        texts = [p.get_name() for p in panels if p is not None]
        if len(texts) != 3 or texts[1] != "about:blank":
            errors.append("status panels read as %r" % texts)

    toolbars = {b.get_name(): b for b in roles(Atspi.Role.TOOL_BAR)}
    expected = [
        ("Меню", "Файл", Atspi.Role.PUSH_BUTTON),
        ("Панель кнопок", "ToolButton5", Atspi.Role.CHECK_BOX),
    ]
    for bar_name, name, role in expected:
        if bar_name not in toolbars:
            errors.append("no tool bar %s among %r" % (bar_name, sorted(toolbars)))
            continue
        bar = toolbars[bar_name]
        buttons = [bar.get_child_at_index(i) for i in range(bar.get_child_count())]
        found = [b for b in buttons if b is not None and b.get_name() == name]
        if not found or found[0].get_role() != role:
            errors.append("%s reads %r, no %s %r" % (bar_name, [(b.get_name(), b.get_role_name()) for b in buttons if b is not None], role.value_nick, name))
            continue
        states = found[0].get_state_set()
        # Nothing has been pressed yet.
        if states.contains(Atspi.StateType.CHECKED) or states.contains(Atspi.StateType.PRESSED):
            errors.append("%s reads as pressed" % name)

    for e in errors:
        print(e)
    if not errors:
        print("ok: caption, page tabs, page switcher, status panels and tool bars read through AT-SPI")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
