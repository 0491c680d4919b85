#!/usr/bin/env python3
"""Writes the program's built-in pictures as XPM files into src/resources/pictures/.

The small pictures are drawn here as text, one character a pixel; the grey image list
is derived from the colour one by a fixed table, and the two background textures and
the window icon's fan are computed. Run it after changing a drawing and commit both
this script and the files it writes: the build compiles the XPM files in.

The desktop's icon files go to src/resources/icons/: the window icon as PNG at 16, 32
and 48 px, each size drawn at its own resolution, for the desktop entry; the program
icon as a Windows icon file for the program file's resource.
"""

import math
import os
import random
import struct
import zlib

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources")
OUT = os.path.join(RESOURCES, "pictures")
ICONS = os.path.join(RESOURCES, "icons")

# The 16-colour set of the image lists: dark shades at 127.
LIST_COLOURS = {
    "k": (0, 0, 0), "n": (0, 0, 127), "m": (127, 0, 0), "b": (0, 0, 255),
    "g": (0, 127, 0), "t": (0, 127, 127), "o": (127, 127, 0), "x": (127, 127, 127),
    "r": (255, 0, 0), "a": (0, 255, 255), "y": (255, 255, 0), "w": (255, 255, 255),
}
# Grey level of each list colour in the grey list.
GREY_LEVELS = {
    (0, 0, 0): 0, (0, 0, 127): 31, (127, 0, 0): 63, (0, 0, 255): 64,
    (0, 127, 0): 111, (0, 127, 127): 111, (127, 127, 0): 112, (127, 127, 127): 127,
    (255, 0, 0): 127, (0, 255, 255): 224, (255, 255, 0): 240, (255, 255, 255): 255,
}
# Pixels the colour picture leaves transparent and the grey one paints at this level.
HIGHLIGHT = "h"
HIGHLIGHT_LEVEL = 143
# One key per grey level, darkest first, the same in every grey picture.
GREY_KEYS = {level: "0123456789A"[i] for i, level in
             enumerate(sorted(set(GREY_LEVELS.values()) | {HIGHLIGHT_LEVEL}))}

# The standard 16-colour palette in its usual order, dark shades at 128.
STANDARD16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
STANDARD16_KEYS = "kmgonpcs8RLYBFAW"


def hexc(rgb):
    return "#%02X%02X%02X" % rgb


def write_xpm(name, rows, colours, comment=None):
    """rows: strings of one key a pixel; colours: key -> (r, g, b) or None (transparent)."""
    width, height = len(rows[0]), len(rows)
    assert all(len(r) == width for r in rows), (name, [i for i, r in enumerate(rows) if len(r) != width])
    used = set("".join(rows))
    missing = used - set(colours)
    assert not missing, (name, missing)
    lines = ["/* XPM */"]
    if comment:
        lines.append("/* %s */" % comment)
    lines.append("static const char* const %s_xpm[] = {" % name)
    lines.append('"%d %d %d 1",' % (width, height, len(colours)))
    for key, rgb in colours.items():
        lines.append('"%s c %s",' % (key, "None" if rgb is None else hexc(rgb)))
    lines += ['"%s",' % r for r in rows]
    lines[-1] = lines[-1][:-1]
    lines.append("};")
    with open(os.path.join(OUT, name + ".xpm"), "w") as f:
        f.write("\n".join(lines) + "\n")


def used_colours(rows, table, extra=()):
    keys = sorted(set("".join(rows)) - {".", HIGHLIGHT} | set(extra))
    out = {".": None}
    if HIGHLIGHT in "".join(rows):
        out[HIGHLIGHT] = None
    for k in keys:
        out[k] = table[k]
    return out


def mirror(rows):
    return [r[::-1] for r in rows]


# --- ImageList2: the colour pictures ---------------------------------------------------

ARROW_LEFT = [
    "................",
    "................",
    "......kk........",
    ".....kwk........",
    "....kwak........",
    "...kwaakkkkkkkk.",
    "..kwaaaaaaaaaak.",
    ".kwaaaaaaaaaatk.",
    "..kaatttttttttk.",
    "...kaatkkkkkkkk.",
    "....katk........",
    ".....ktk........",
    "......kk........",
    "................",
    "................",
    "................",
]

STOP_SIGN = [
    "................",
    ".....kkkkkk.....",
    "...kkrrrrrrkk...",
    "..krrrrrrrrrrk..",
    ".krrwwrrrrwwrmk.",
    ".krrwwwrrwwwrmk.",
    ".krrrwwwwwwrrmk.",
    ".krrrrwwwwrrrmk.",
    ".krrrrwwwwrrmmk.",
    ".krrrwwwwwwrmmk.",
    ".krrwwwrrwwwmmk.",
    ".krrwwrrrrwwmxk.",
    "..kmrrrrrrmmxk..",
    "...kkmmmmmxkk...",
    ".....kkkkkk.....",
    "................",
]

SHEET_REFRESH = [
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwwwwwwwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwwwggggwgwk..",
    "..kwwgwwwwggwk..",
    "..kwgwwwwgggwk..",
    "..kwgwwwwwwwwk..",
    "..kwwwwwwwwgwk..",
    "..kwgggwwwwgwk..",
    "..kwggwwwwgwwk..",
    "..kwgwggggwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
]

HOUSE = [
    ".........kkkk...",
    ".......kkkmmk...",
    "......kyykmmk...",
    ".....kyyyykmk...",
    "....kyykkyykk...",
    "...kyykwwkyyk...",
    "..kyykwwwwkyyk..",
    ".kyykwwwwwwkyyk.",
    ".kkkwwwwwwwwkkk.",
    "...kwwwwwwwwk...",
    "...kwwkkkkwwk...",
    "...kwwkyykwwk...",
    "...kwwkyykwwk...",
    "...kwwkyykwwk...",
    "...kwwkyykwwk...",
    "...kkkkkkkkkk...",
]

# A globe of 12 pixels with the shine left open at its upper left.
GLOBE12 = [
    "....kkkk....",
    "..kkbbggkk..",
    ".kbhhbgggbk.",
    ".khhbbgggbk.",
    "kgbbbbbggbbk",
    "kggbbbbgggbk",
    "kgggbbbbggbk",
    "kbggbbbbbgbk",
    ".kbgbbbbgbk.",
    ".kbbbbbbbbk.",
    "..kkbbbbkk..",
    "....kkkk....",
]

GLOBE_MAGNIFIER = [
    "....kkkk........",
    "..kkbbggkk......",
    ".kbhhbgggbk.....",
    ".khhbbgggbk.....",
    "kgbbbbbggbbk....",
    "kggbbbbkkkbk....",
    "kgggbbkawaak....",
    "kbggbkawwaaak...",
    ".kbgbkawaaaak...",
    ".kbbbkaaaaaak...",
    "..kkbbkaaaakk...",
    "....kkkkkkkrk...",
    "...........krrk.",
    "............krrk",
    ".............krk",
    "..............k.",
]

def stamp(base, art, left, top):
    """Draws art over base with its top left corner at (left, top); '.' in art keeps base."""
    rows = [list(r) for r in base]
    for y, line in enumerate(art):
        for x, ch in enumerate(line):
            if ch != ".":
                rows[top + y][left + x] = ch
    return ["".join(r) for r in rows]


def checkered(rows, light="w", dark="y", key="#"):
    """Fills the '#' pixels with a two-colour checker."""
    return ["".join((dark if (x + y) % 2 else light) if ch == key else ch for x, ch in enumerate(r))
            for y, r in enumerate(rows)]


FOLDER = checkered([
    "................",
    "................",
    ".kkkkk..........",
    "k#####k.........",
    "k######kkkkkkkk.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "k#############k.",
    "kkkkkkkkkkkkkkk.",
])

STAR = [
    "n...n...n",
    ".n.nnn.n.",
    "..nnnnn..",
    ".nnnnnnn.",
    "nnnnnnnnn",
    ".nnnnnnn.",
    "..nnnnn..",
    ".n.nnn.n.",
    "n...n...n",
]

STAR_FOLDER = stamp(FOLDER, STAR, 3, 6)

GLOBE_ARROWS = [
    "................",
    "......kkkkk.....",
    "....kkhhgkak....",
    "kkkkkkkkkkaak...",
    "kaaaaaaaaaaaaak.",
    "kkkkkkkkkkaakk..",
    ".khhbbbggkakbbk.",
    ".khgbbbgbkkgbbk.",
    ".kbgbkkbbbggbbk.",
    ".kbgkakbbbbgbbk.",
    "..kkaakkkkkkkkkk",
    ".kaaaaaaaaaaaaak",
    "...kaakkkkkkkkkk",
    "....kakbgbkk....",
    ".....kkkkk......",
    "................",
]

WINDOW_ARROW = [
    "................",
    "kkkkkkkkkkkkk...",
    "knnnnnnnnnnnk...",
    "knnnnnnnnnnnk...",
    "khhhhhhhhhhhk...",
    "kxxxxxxxxxxxk...",
    "khhhhhhhhhhhk...",
    "kxxxxxxxkkxxk...",
    "kwwwwwwktkkwk...",
    "kwwwwwktttkwk...",
    "kwwwwkttttttk...",
    "kwwwktttttttkk..",
    "kwwkkkkttttkkk..",
    "kkkkkkkttttk....",
    ".......ktttk....",
    ".......kkkkk....",
]

GLOBE_CHAIN = [
    "......kkkk......",
    "....kkbbggkk....",
    "...kbhhbgggbk...",
    "...khhbbgggbk...",
    "..kgbbbbbggbbk..",
    "..kggbbbbgggbk..",
    "..kgggbbbbggbk..",
    "..kbggbbbbbgbk..",
    "...kbgbbbbgbk...",
    "...kbbbbbbbbk...",
    "....kkbbkkkkkk..",
    "..kkkkkkwwwwwxk.",
    ".kwwwwwxkk..kxk.",
    ".kwk..kkxxxxxxk.",
    ".kxxxxxxkkkkkk..",
    "..kkkkkk........",
]

GLOBE_FOLDER = [
    "....kkkk...k....",
    "..kkbbggkk..k...",
    ".kbhhbgggbk..k.k",
    ".khhbbgggbk...kk",
    "kgbbbbbggbbk.kkk",
    "kggbbbbgggbk....",
    "kgggbbbbggbk....",
    "kkkkkbbbbgbk....",
    "kwywykkkkkkkkkk.",
    "kywywywywywywyk.",
    "kwywkkkkkkkkkkkk",
    "kywkooooooooooko",
    "kwykoooooooooko.",
    "kykoooooooooko..",
    "kkoooooooooook..",
    "kkkkkkkkkkkkk...",
]

COLOUR_PICTURES = [
    ARROW_LEFT, mirror(ARROW_LEFT), STOP_SIGN, SHEET_REFRESH, HOUSE, GLOBE_MAGNIFIER,
    STAR_FOLDER, GLOBE_ARROWS, WINDOW_ARROW, GLOBE_CHAIN, GLOBE_FOLDER,
]

# --- ImageListCB1: the band pictures ---------------------------------------------------

BLANK_SHEET = [
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwwwwwwwkwwk..",
    "..kwwwwwwwkkkkk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "..kkkkkkkkkkkkk.",
]

def line(rows, x0, y0, x1, y1, key):
    """Draws a one-pixel line from (x0, y0) to (x1, y1), both ends included."""
    rows = [list(r) for r in rows]
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        rows[y][x] = key
    return ["".join(r) for r in rows]


# The flap edges run from the upper corners to the middle and on to the lower corners.
ENVELOPE = checkered([
    "................",
    "................",
    "xxxxxxxxxxxxxxx.",
    "x#############x.",
    "x#############xk",
    "x#############xk",
    "x#############xk",
    "x#############xk",
    "x#############xk",
    "x#############xk",
    "x#############xk",
    "x#############xk",
    "xxxxxxxxxxxxxxxk",
    ".kkkkkkkkkkkkkkk",
    "................",
    "................",
])
ENVELOPE = line(line(ENVELOPE, 1, 3, 13, 11, "k"), 13, 3, 1, 11, "k")

SCROLL = stamp([
    "...kkkkkkkkkkk..",
    "..kwwwwwwwwwwwk.",
    "..kxxxxxxxxxxxk.",
    "...kwwywwwwywk..",
    "...kwwwwwywwxk..",
    "...kywwwwwwwxk..",
    "...kwwwywwwwxk..",
    "...kwwwwwwywxk..",
    "...kwywwwwwwxk..",
    "...kwwwwywwwxk..",
    "...kwwwwwwwwxk..",
    "...kwwywwwywxk..",
    "..kkkkkkkkkkkk..",
    "..kwwwwwwwwwkwk.",
    "..kxxxxxxxxxkxk.",
    "...kkkkkkkkkkk..",
], [
    ".kk...",
    "kaak..",
    "katkk.",
    ".kttk.",
    "katkk.",
    "kaak..",
    ".kk...",
], 0, 4)

BAND_PICTURES = [BLANK_SHEET, ENVELOPE, SCROLL]


def grey_of(rows):
    """The grey counterpart: every list colour by its grey level, highlights at 143."""
    out = []
    for row in rows:
        line = ""
        for ch in row:
            if ch == ".":
                line += "."
                continue
            level = HIGHLIGHT_LEVEL if ch == HIGHLIGHT else GREY_LEVELS[LIST_COLOURS[ch]]
            line += GREY_KEYS[level]
        out.append(line)
    colours = {".": None}
    for level, key in GREY_KEYS.items():
        if key in "".join(out):
            colours[key] = (level, level, level)
    return out, colours


def write_lists():
    for i, rows in enumerate(COLOUR_PICTURES):
        assert len(rows) == 16, i
        write_xpm("list2_%02d" % i, rows, used_colours(rows, LIST_COLOURS))
        grey, colours = grey_of(rows)
        write_xpm("list1_%02d" % i, grey, colours)
    for i, rows in enumerate(BAND_PICTURES):
        write_xpm("bands_%02d" % i, rows, used_colours(rows, LIST_COLOURS))


# --- The background textures ------------------------------------------------------------


def texture(width, height, seed, light, flecks, strokes, stroke_dirs):
    """A ground with dithered light patches where light(x, y) is high, and dark flecks."""
    rnd = random.Random(seed)
    grid = [["G"] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            level = light(x, y)
            # Checkered dither: the stronger the light, the more of the checker is lit.
            if level > 0 and (x + y) % 2 == 0 and rnd.random() < level:
                grid[y][x] = "L"
    for _ in range(flecks):
        grid[rnd.randrange(height)][rnd.randrange(width)] = "D"
    for _ in range(strokes):
        x, y = rnd.randrange(width), rnd.randrange(height)
        dx, dy = rnd.choice(stroke_dirs)
        for _ in range(rnd.randint(2, 4)):
            if 0 <= x < width and 0 <= y < height:
                grid[y][x] = "D"
            x, y = x + dx, y + dy
    return grid


def shares(grid):
    flat = "".join("".join(r) for r in grid)
    return {k: round(100.0 * flat.count(k) / len(flat), 2) for k in sorted(set(flat))}


def write_backgrounds():
    width, height = 128, 60

    def light1(x, y):
        corner = max(0.0, 1.0 - math.hypot(x, y * 1.4) / 26.0)
        # The band rises from the middle of the bottom edge to the upper right corner.
        ax, ay, bx, by = 64.0, 59.0, 127.0, 0.0
        t = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)
        dist = abs((by - ay) * x - (bx - ax) * y + bx * ay - by * ax) / math.hypot(bx - ax, by - ay)
        band = max(0.0, 1.0 - dist / 9.0) if -0.05 <= t <= 1.05 else 0.0
        return min(1.0, 1.7 * max(corner, band) ** 0.8)

    grid = texture(width, height, 1, light1, 85, 62, [(1, 0), (1, 1), (1, -1)])
    grid[height - 1][width // 2] = "K"
    keys = dict(zip(STANDARD16_KEYS, STANDARD16))
    rows = ["".join({"G": "t", "L": "W", "D": "8", "K": "k"}[c] for c in r) for r in grid]
    # Silver is "t"? No: silver is the eighth entry; map explicitly.
    silver = STANDARD16_KEYS[STANDARD16.index((192, 192, 192))]
    rows = [r.replace("t", "\0") for r in rows]
    rows = ["".join({"G": silver, "L": "W", "D": "8", "K": "k"}[c] for c in r) for r in grid]
    write_xpm("bitmap1", rows, keys)
    print("bitmap1", shares(grid))

    def light2(x, y):
        top_left = max(0.0, 1.0 - math.hypot(x, y * 1.5) / 40.0)
        bottom_right = max(0.0, 1.0 - math.hypot(width - 1 - x, (height - 1 - y) * 1.5) / 40.0)
        return min(1.0, 1.5 * max(top_left, bottom_right) ** 0.7)

    grid = texture(width, height, 2, light2, 100, 62, [(0, 1), (1, 1), (-1, 1), (1, 0)])
    colours = {"G": (175, 207, 176), "L": (255, 255, 255), "D": (95, 159, 111)}
    write_xpm("bitmap2", ["".join(r) for r in grid], colours)
    print("bitmap2", shares(grid))


# --- The icons ---------------------------------------------------------------------------


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def window_icon(x, y, px):
    """The window icon at a point of its 32 x 32 drawing; px is one pixel of the image."""
    cream, orange = (255, 250, 214), (255, 176, 0)
    violet, blue, black = (80, 0, 112), (0, 0, 224), (0, 0, 0)
    # The nozzle, in front: an upright body with a barrel to its left ending in a rounded tip.
    def metal(v):  # v: 0 at the lit top edge, 1 at the shaded bottom edge
        return mix((236, 236, 236), (96, 96, 104), round(max(0.0, min(1.0, v)) * 8) / 8)
    body = (23.0, 13.0, 29.0, 27.0)
    barrel = (11.0, 17.0, 24.0, 23.0)
    tip_c, tip_r = (12.0, 20.0), 3.0
    def inside_box(b, m=0.0):
        return b[0] - m <= x < b[2] + m and b[1] - m <= y < b[3] + m
    in_barrel = inside_box(barrel) and x >= tip_c[0] or math.hypot(x - tip_c[0], y - tip_c[1]) < tip_r
    # Outlines are one pixel wide; "- 1e-9" keeps a centre that lies exactly one pixel
    # in, as at 48 px, out of the outline.
    if inside_box(body):
        edge = min(x - body[0], body[2] - x, y - body[1], body[3] - y)
        return black if edge < px - 1e-9 else metal((x - body[0]) / (body[2] - body[0]))
    if in_barrel:
        d_tip = tip_r - math.hypot(x - tip_c[0], y - tip_c[1]) if x < tip_c[0] else 9
        edge = min(y - barrel[1], barrel[3] - y, d_tip)
        return black if edge < px - 1e-9 else metal((y - barrel[1]) / (barrel[3] - barrel[1]))
    # The two small cylinders below the barrel, aqua on the left and red on the right.
    for left, colour, dark in ((13.0, (0, 255, 255), (0, 128, 128)), (18.0, (255, 48, 32), (128, 0, 0))):
        cyl = (left, 24.0, left + 4.0, 31.0)
        if inside_box(cyl):
            edge = min(x - cyl[0], cyl[2] - x, y - cyl[1], cyl[3] - y)
            # At 16 x 16 a cylinder is two pixels wide: colour only, no outline.
            if px <= 1 and edge < 0.9 * px:
                return black
            return colour if x < left + 2.2 else dark
    # The fan of light from its point, spreading to the upper left.
    fx, fy = 21.0, 26.0
    dx, dy = x - fx, fy - y
    r = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dy, dx))
    radius = 27.0
    if 55.0 <= angle <= 178.0 and r < radius:
        if r > radius - px:
            return violet
        if r > radius - 2 * px:
            return blue
        return mix(cream, orange, round(min(1.0, r / (radius - 2 * px - 2.5)) * 16) / 16)
    return None


def window_icon_pixels(size):
    px = 32 / size
    return [[window_icon((i + 0.5) * px, (j + 0.5) * px, px) for i in range(size)] for j in range(size)]


def write_png(path, pixels):
    """pixels: rows of (r, g, b) or None (transparent); written as 8-bit RGBA."""
    raw = b"".join(b"\0" + b"".join(bytes(c + (255,)) if c else bytes(4) for c in row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def write_ico(path, rows, colours):
    """One image with the XPM's palette, 4 bits a pixel for up to 16 colours, else 8,
    and the 1-bit mask from its transparent key."""
    palette = [rgb for rgb in colours.values() if rgb is not None]
    index = {key: (palette.index(rgb) if rgb is not None else 0) for key, rgb in colours.items()}
    bpp = 4 if len(palette) <= 16 else 8
    w, h = len(rows[0]), len(rows)
    colour_stride = (w * bpp + 31) // 32 * 4
    mask_stride = (w + 31) // 32 * 4
    bitmap = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bpp, 0, (colour_stride + mask_stride) * h, 0, 0,
                         1 << bpp, 0)
    for i in range(1 << bpp):
        r, g, b = palette[i] if i < len(palette) else (0, 0, 0)
        bitmap += bytes((b, g, r, 0))
    for row in reversed(rows):  # bottom row first
        line = bytearray(colour_stride)
        for x, key in enumerate(row):
            v = index[key]
            if bpp == 8:
                line[x] = v
            else:
                line[x // 2] |= v if x % 2 else v << 4
        bitmap += line
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, key in enumerate(row):
            if colours[key] is None:
                line[x // 8] |= 0x80 >> (x % 8)
        bitmap += line
    directory = struct.pack("<HHHBBBBHHII", 0, 1, 1, w % 256, h % 256, 16 if bpp == 4 else 0, 0, 1, bpp,
                            len(bitmap), 22)
    with open(path, "wb") as f:
        f.write(directory + bitmap)


def write_icons():
    os.makedirs(ICONS, exist_ok=True)
    for size in (48, 32, 16):
        write_png(os.path.join(ICONS, "bardemo_%d.png" % size), window_icon_pixels(size))
    for size in (32, 16):
        pixels = window_icon_pixels(size)
        colours = sorted({c for row in pixels for c in row if c is not None})
        keychars = [chr(c) for c in range(33, 127) if chr(c) not in '"\\.']
        assert len(colours) <= len(keychars)
        keys = {c: keychars[i] for i, c in enumerate(colours)}
        rows = ["".join("." if c is None else keys[c] for c in row) for row in pixels]
        table = {".": None}
        table.update({k: c for c, k in keys.items()})
        write_xpm("window_icon_%d" % size, rows, table)
        print("window icon", size, len(colours), "colours")

    # The program icon: a bowl with a tick, in the standard 16 colours.
    grid = [["."] * 16 for _ in range(16)]
    outline = {
        5: [4, 5, 6, 7, 8, 9, 10, 11], 6: [1, 2, 3, 12, 13, 14], 7: [0, 15],
        8: [0, 1, 2, 3, 12, 13, 14, 15], 9: [0, 4, 5, 6, 7, 8, 9, 10, 11, 15],
        10: [0, 15], 11: [1, 14], 12: [1, 14], 13: [2, 13], 14: [3, 4, 11, 12], 15: list(range(5, 11)),
    }
    for y, xs in outline.items():
        for x in range(min(xs) + 1, max(xs)):
            if x < 8:
                grid[y][x] = "A" if (x + y) % 2 else "W"
            else:
                grid[y][x] = "A" if (x + y) % 2 else ("s" if (x // 2 + y) % 2 else "8")
        for x in xs:
            grid[y][x] = "k"
    # The tick: its long arm runs out to the top right corner, edged with yellow.
    for y in range(0, 12):
        for x in (15 - y, 16 - y):
            if x < 16:
                grid[y][x] = "m"
        if y <= 9:
            grid[y][14 - y] = "Y"
    for y in range(8, 12):
        grid[y][y - 6] = grid[y][y - 7] = "m"
    rows = ["".join(r) for r in grid]
    table = {".": None}
    table.update(dict(zip(STANDARD16_KEYS, STANDARD16)))
    write_xpm("mainicon", rows, table)
    write_ico(os.path.join(ICONS, "mainicon.ico"), rows, table)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_lists()
    write_backgrounds()
    write_icons()
