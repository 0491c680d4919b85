#!/usr/bin/env python3
"""The line between the program and the toolkit, read from the sources.

The program (src/main.cpp, src/main_form.*, src/bars/, src/pages/, src/resources/)
uses the toolkit's API alone: it includes no Qt header, names no Qt class, macro or
function, and includes none of the toolkit's internal headers. The toolkit knows
nothing of the program: it includes none of its headers, names neither its window, nor
any of the window's components (the members of TForm1 in main_form.h), nor the program
itself, and holds no Cyrillic text, its own words being English with their
translations in catalogues.

Usage: program_line.py SRC_DIR, which prints each offence as FILE:LINE: what and exits 1
if there is any; program_line.py --self-test, which checks that it finds them.
"""

import re
import sys
from pathlib import Path

# Headers the toolkit keeps to itself. They stay in src/toolkit/ for now; in a folder
# of their own the compiler would hold the line instead of this list.
INTERNAL_HEADERS = {
    "accessibility.h",
    "accessible_interfaces.h",
    "align.h",
    "display.h",
    "fonts.h",
    "keys.h",
    "line_editor.h",
    "look.h",
    "window_place.h",
}

# Loading the built-in resources is the one Qt call the program may make.
ALLOWED_QT_NAMES = {"Q_INIT_RESOURCE", "Q_CLEANUP_RESOURCE"}

QT_INCLUDE = re.compile(r'#\s*include\s*[<"]((?:Qt\w*/)?(?:Q\w+|q\w+\.h))[>"]')
TOOLKIT_INCLUDE = re.compile(r'#\s*include\s*"toolkit/([\w.]+)"')
PROGRAM_INCLUDE = re.compile(r'#\s*include\s*"((?:main_form|bars/|pages/|resources/)[\w./]*)"')
# Qt's classes and macros (QWidget, Q_OBJECT), its namespace (Qt::), its global
# functions (qApp, qWarning, qobject_cast, qgetenv) and Qt's keywords for signals.
QT_NAME = re.compile(
    r"\bQ[A-Z_]\w*|\bQt\s*::|\bq(?:[A-Z]\w*|object_cast|variant_cast|getenv|putenv|unsetenv)\b"
    r"|\b(?:emit|signals|slots)\b"
)
CYRILLIC = re.compile("[\u0400-\u04ff]")
PROGRAM_NAME = re.compile(r"\bT?Form1\b|\bbardemo\b")
# A component member of the window: "TTrackBar* TrackBar2 = nullptr" or "*N13 = nullptr".
COMPONENT = re.compile(r"\b(\w+)\s*=\s*nullptr")


def code_only(text):
    """The text with comments, string and character literals blanked out, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def program_files(src):
    files = [src / "main.cpp", *src.glob("main_form.*")]
    for folder in ("bars", "pages"):
        files += (src / folder).rglob("*")
    files += [*(src / "resources").glob("*.cpp"), *(src / "resources").glob("*.h")]
    return sorted(f for f in files if f.is_file() and f.suffix in (".cpp", ".h"))


def check_program(path, offences):
    text = path.read_text(encoding="utf-8")
    for m in QT_INCLUDE.finditer(text):
        offences.append(f"{path}:{line_of(text, m.start())}: includes the Qt header {m.group(1)}")
    for m in TOOLKIT_INCLUDE.finditer(text):
        if m.group(1) in INTERNAL_HEADERS:
            offences.append(f"{path}:{line_of(text, m.start())}: includes the toolkit's internal toolkit/{m.group(1)}")
    code = re.sub(r"^[ \t]*#[ \t]*include\b.*$", "", code_only(text), flags=re.M)
    for m in QT_NAME.finditer(code):
        if m.group(0) not in ALLOWED_QT_NAMES:
            offences.append(f"{path}:{line_of(code, m.start())}: names Qt's {m.group(0).strip()}")


def components(src):
    """The names of the window's components, as main_form.h declares them."""
    form = src / "main_form.h"
    return set(COMPONENT.findall(form.read_text(encoding="utf-8"))) if form.is_file() else set()


def check_toolkit(path, names, offences):
    text = path.read_text(encoding="utf-8")
    for m in PROGRAM_INCLUDE.finditer(text):
        offences.append(f"{path}:{line_of(text, m.start())}: the toolkit includes the program's {m.group(1)}")
    for m in PROGRAM_NAME.finditer(text):
        offences.append(f"{path}:{line_of(text, m.start())}: the toolkit names the program's {m.group(0)}")
    if names:
        named = re.compile(r"\b(?:" + "|".join(sorted(map(re.escape, names))) + r")\b")
        for m in named.finditer(text):
            offences.append(f"{path}:{line_of(text, m.start())}: the toolkit names the program's component {m.group(0)}")
    for m in CYRILLIC.finditer(text):
        offences.append(f"{path}:{line_of(text, m.start())}: Cyrillic text in the toolkit; its words go to a catalogue")
        break


def check(src):
    offences = []
    programs = program_files(src)
    for f in programs:
        check_program(f, offences)
    toolkit = sorted(p for p in (src / "toolkit").iterdir() if p.suffix in (".cpp", ".h"))
    names = components(src)
    for f in toolkit:
        check_toolkit(f, names, offences)
    return programs, toolkit, offences


# Each line of a made-up program and toolkit with the offence it must be found for,
# and lines that look like offences but are not.
SELF_TEST = {
    "main.cpp": [
        ('#include <QWidget>', "includes the Qt header QWidget"),
        ('#include <QtWidgets/QLabel>', "includes the Qt header QtWidgets/QLabel"),
        ('#include "toolkit/look.h"', "includes the toolkit's internal toolkit/look.h"),
        ('#include "toolkit/forms.h"', None),
        ('void f() { QString s; }', "names Qt's QString"),
        ('int a = Qt::AlignLeft;', "names Qt's Qt::"),
        ('auto* app = qApp;', "names Qt's qApp"),
        ('auto* w = qobject_cast<TForm*>(x);', "names Qt's qobject_cast"),
        ('emit changed();', "names Qt's emit"),
        ('// QWidget in a comment, qApp too', None),
        ('const char* s = "QString in a text";', None),
        ('/* QTimer', None),
        ('   still a comment */ int quiet = 0;', None),
        ('Q_INIT_RESOURCE(pictures);', None),
        ('String Caption = "Qt"; TQuery q; int qty;', None),
    ],
    "main_form.h": [
        ('TTrackBar* TrackBar2 = nullptr;', None),
        ('TMenuItem *N12 = nullptr, *N13 = nullptr;', None),
    ],
    "toolkit/x.cpp": [
        ('#include "main_form.h"', "the toolkit includes the program's main_form.h"),
        ('#include "pages/page_rows.h"', "the toolkit includes the program's pages/page_rows.h"),
        ('const char* name = "Другие кнопки";', "Cyrillic text in the toolkit; its words go to a catalogue"),
        ('#include "toolkit/look.h"', None),
        ('if (w == Form1) return;', "the toolkit names the program's Form1"),
        ('auto* f = qobject_cast<TForm1*>(w); // TFormBase, Form10', "the toolkit names the program's TForm1"),
        ('// The tabs end before TrackBar2 over the row.', "the toolkit names the program's component TrackBar2"),
        ('if (item->objectName() == "N13") return;', "the toolkit names the program's component N13"),
        ('// TrackBar20, N130 and SetTrackBar2 are none of them.', None),
    ],
}


def self_test():
    import tempfile

    with tempfile.TemporaryDirectory() as d:
        src = Path(d)
        (src / "toolkit").mkdir()
        expected = set()
        for name, lines in SELF_TEST.items():
            (src / name).write_text("\n".join(line for line, _ in lines) + "\n", encoding="utf-8")
            expected |= {f"{src / name}:{i + 1}: {what}" for i, (_, what) in enumerate(lines) if what}
        found = set(check(src)[2])
    for o in sorted(expected - found):
        print(f"not found: {o}")
    for o in sorted(found - expected):
        print(f"found wrongly: {o}")
    print("self-test: " + ("passed" if found == expected else "FAILED"))
    return 0 if found == expected else 1


def main(args):
    if args == ["--self-test"]:
        return self_test()
    if len(args) != 1:
        print(__doc__.strip().split('Usage: ')[-1], file=sys.stderr)
        return 2
    programs, toolkit, offences = check(Path(args[0]))
    for o in offences:
        print(o)
    print(f"{len(programs)} program files, {len(toolkit)} toolkit files: "
          + (f"{len(offences)} offences" if offences else "the line holds"))
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
