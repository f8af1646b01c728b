#!/usr/bin/python3
"""Draws the program's pictures and icon and writes them into resources/.

    /usr/bin/python3 resources/generate/draw_resources.py

Needs Debian's python3-matplotlib (mathtext for the formulas; it brings numpy and
PIL, which sets the typed text) and the fonts of fonts-liberation. Writes:

  tabella.bmp     the table of the eight functions and their integrals, 889 x 563
  integrale.bmp   the integral sign with its limits, 131 x 139
  icona.ico       the program icon (32 x 32 two colours, 32 x 32 and 16 x 16 sixteen colours)
  icona-30001.dib, icona-30002.dib, icona-30003.dib
                  the three icon images alone, as the resource script links them

The output is committed; building the program never runs this script. Positions are
pixels, x rightwards and y downwards from the top-left pixel, ranges inclusive.
"""

import struct
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import numpy as np  # noqa: E402
from matplotlib import font_manager  # noqa: E402
from matplotlib.font_manager import FontProperties  # noqa: E402
from matplotlib.mathtext import MathTextParser  # noqa: E402
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

OUT = Path(__file__).resolve().parent.parent
WHITE = 255

matplotlib.rcParams["mathtext.fontset"] = "cm"
# the typed text's face: Liberation Serif Bold
TYPED_FONT = font_manager.findfont(FontProperties(family="Liberation Serif", weight="bold"),
                                   fallback_to_default=False)
_math = MathTextParser("agg")


# --- ink pieces -------------------------------------------------------------------

class Ink:
    """A grey picture cropped to its ink (255 = white) and the row of its baseline."""

    def __init__(self, grey, baseline):
        rows = np.nonzero((grey < WHITE).any(axis=1))[0]
        cols = np.nonzero((grey < WHITE).any(axis=0))[0]
        self.grey = grey[rows[0]:rows[-1] + 1, cols[0]:cols[-1] + 1]
        self.baseline = baseline - rows[0]

    @property
    def width(self):
        return self.grey.shape[1]

    @property
    def height(self):
        return self.grey.shape[0]


def typed(text, size, tracking=0):
    """Typed text: bold serif, pure black, no grey edges (drawn without anti-aliasing).
    `tracking` adds that many pixels after every glyph but the last."""
    font = ImageFont.truetype(TYPED_FONT, size)
    pad = 2 * size
    picture = Image.new("L", (int(font.getlength(text)) + 2 * pad, 3 * size), WHITE)
    draw = ImageDraw.Draw(picture)
    draw.fontmode = "1"
    if tracking == 0:
        draw.text((pad, pad), text, font=font, fill=0, anchor="ls")
    else:
        for i, ch in enumerate(text):
            x = pad + font.getlength(text[:i]) + i * tracking
            draw.text((round(x), pad), ch, font=font, fill=0, anchor="ls")
    return Ink(np.array(picture), pad)


def math(tex, size):
    """A formula set by mathtext in Computer Modern, anti-aliased."""
    parse = _math.parse(f"${tex}$", dpi=72, prop=FontProperties(size=size))
    alpha = np.asarray(parse.image).astype(np.float64)
    grey = np.round(WHITE * (1.0 - alpha / 255.0)).astype(np.uint8)
    # the Agg raster keeps one blank row above the box, so the baseline lies one row
    # higher than height - depth counts from the top
    return Ink(grey, int(round(parse.height - parse.depth)) - 1)


def integral_sign(height):
    """A large integral sign whose ink is `height` pixels tall."""
    size = 100.0 * height / math(r"\int", 100).height
    for _ in range(20):
        ink = math(r"\int", size)
        if ink.height == height:
            return ink
        size *= height / ink.height + (0.002 if ink.height < height else -0.002)
    raise RuntimeError(f"no integral sign {height} px tall")


def line(pieces):
    """Sets pieces side by side on one baseline. `pieces` holds Ink objects and ints
    (blank columns). Returns the joined Ink."""
    above = max(p.baseline for p in pieces if isinstance(p, Ink))
    below = max(p.height - p.baseline for p in pieces if isinstance(p, Ink))
    width = sum(p if isinstance(p, int) else p.width for p in pieces)
    grey = np.full((above + below, width), WHITE, np.uint8)
    x = 0
    for p in pieces:
        if isinstance(p, int):
            x += p
            continue
        top = above - p.baseline
        view = grey[top:top + p.height, x:x + p.width]
        np.minimum(view, p.grey, out=view)
        x += p.width
    return Ink(grey, above)


class Canvas:
    def __init__(self, width, height):
        self.grey = np.full((height, width), WHITE, np.uint8)

    def put(self, ink, x, y):
        """Draws `ink` with its top-left ink pixel at (x, y); the darker pixel wins."""
        view = self.grey[y:y + ink.height, x:x + ink.width]
        if view.shape != ink.grey.shape:
            raise RuntimeError(f"ink of {ink.width} x {ink.height} at ({x}, {y}) leaves the picture")
        np.minimum(view, ink.grey, out=view)

    def put_in_box(self, ink, box, top=None):
        """Centres `ink` in box (x0, x1, y0, y1), or puts its top at `top`."""
        x0, x1, y0, y1 = box
        if ink.width > x1 - x0 + 1 or ink.height > y1 - y0 + 1:
            raise RuntimeError(f"ink of {ink.width} x {ink.height} does not fit box {box}")
        x = x0 + (x1 - x0 + 1 - ink.width) // 2
        y = top if top is not None else y0 + (y1 - y0 + 1 - ink.height) // 2
        self.put(ink, x, y)


def fits(ink, box):
    x0, x1, y0, y1 = box
    return ink.width <= x1 - x0 + 1 and ink.height <= y1 - y0 + 1


def largest_fitting(make, box, sizes):
    """The ink of make(size) for the largest size in `sizes` that fits the box."""
    for size in sorted(sizes, reverse=True):
        ink = make(size)
        if fits(ink, box):
            return ink
    raise RuntimeError(f"nothing fits box {box}")


# --- BMP ----------------------------------------------------------------------------

def write_bmp(path, grey):
    """A 24-bit bottom-up BMP without colour table, resolutions 0."""
    height, width = grey.shape
    row_bytes = (3 * width + 3) // 4 * 4
    pixels = bytearray()
    for y in range(height - 1, -1, -1):
        row = np.repeat(grey[y], 3).tobytes()  # blue, green, red alike
        pixels += row + bytes(row_bytes - len(row))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    path.write_bytes(header + info + pixels)


# --- the table picture --------------------------------------------------------------

TYPED_SIZE = 18  # cap height 12 px, x-height 8 px
MATH_SIZES = [s / 4 for s in range(40, 121)]

HEADINGS = [
    ("funzione", (51, 117, 9, 20)),
    ("integrale indefinito", (314, 465, 7, 22)),
]

# Left texts of the rows and their boxes (x0, x1, y0, y1). In rows 7 and 8 the z to
# the n is set in the formulas' italic, larger than the typed text.
LEFT_TEXTS = [
    (["y = arcsenh (z)"], (36, 153, 53, 68)),
    (["y = arccosh (z)"], (33, 150, 113, 129)),
    (["y = arctanh (z)"], (21, 137, 177, 192)),
    (["y = z arcsenh (z)"], (23, 156, 234, 249)),
    (["y = z arccosh (z)"], (18, 149, 302, 317)),
    (["y = z arctanh (z)"], (7, 136, 367, 382)),
    (["y =", "z^n", "arcsenh (z)"], (7, 148, 425, 446)),
    (["y =", "z^n", "arctanh (z)"], (7, 152, 511, 531)),
]

HALF = r"^{\frac{1}{2}}"
INNER_INTEGRAL = "|"  # where the second integral sign of rows 7 and 8 stands

# Formulas after the leading integral sign, their boxes and the centre line of their
# equals sign.
FORMULAS = [
    (r"\mathrm{arcsinh}\,z\;dz = z\,\mathrm{arcsinh}\,z - (1+z^2)" + HALF,
     (242, 652, 35, 87), 61),
    (r"\mathrm{arccosh}\,z\;dz = z\,\mathrm{arccosh}\,z - (z^2-1)" + HALF,
     (233, 644, 96, 147), 121),
    (r"\mathrm{arctanh}\,z\;dz = z\,\mathrm{arctanh}\,z + \frac{1}{2}\,\ln\,(1-z^2)",
     (223, 677, 158, 207), 181),
    (r"z\,\mathrm{arcsinh}\,z\;dz = \frac{2z^2+1}{4}\,\mathrm{arcsinh}\,z"
     r" - \frac{z}{4}\,(z^2+1)" + HALF,
     (216, 713, 217, 270), 244),
    (r"z\,\mathrm{arccosh}\,z\;dz = \frac{2z^2-1}{4}\,\mathrm{arccosh}\,z"
     r" - \frac{z}{4}\,(z^2-1)" + HALF,
     (208, 714, 283, 335), 308),
    (r"z\,\mathrm{arctanh}\,z\;dz = \frac{z^2-1}{2}\,\mathrm{arctanh}\,z + \frac{z}{2}",
     (203, 615, 346, 399), 372),
    (r"z^n\,\mathrm{arcsinh}\,z\;dz = \frac{z^{n+1}}{n+1}\,\mathrm{arcsinh}\,z"
     r" - \frac{1}{n+1}" + INNER_INTEGRAL + r"\frac{z^{n+1}}{(1+z^2)" + HALF + r"}\,dz",
     (202, 769, 411, 472), 445),
    (r"z^n\,\mathrm{arctanh}\,z\;dz = \frac{z^{n+1}}{n+1}\,\mathrm{arctanh}\,z"
     r" - \frac{1}{n+1}" + INNER_INTEGRAL + r"\frac{z^{n+1}}{1-z^2}\,dz",
     (200, 756, 497, 550), 524),
]

# "(n != -1)" after the formulas of rows 7 and 8. Row 8's stands on the main line with
# its top at the box top, where the domain hint above it overlaps its upper tips.
CONDITIONS = [((774, 861, 458, 473), False), ((779, 866, 513, 536), True)]
# the condition plain and with thin spaces around the sign, for a box too low for its width
CONDITION_SPACINGS = ["", r"\,"]


def condition(box):
    """The condition as large as fits the box; among equally large ones the widest."""
    def variant(spacing):
        return lambda s: math(rf"(n {spacing}\neq{spacing} -1)", s)
    candidates = []
    for spacing in CONDITION_SPACINGS:
        for size in sorted(MATH_SIZES, reverse=True):
            ink = variant(spacing)(size)
            if fits(ink, box):
                candidates.append((size, ink.width, ink))
                break
    return max(candidates, key=lambda c: c[:2])[2]

INTEGRAL_HEIGHT = 50


def left_text(parts, box):
    """A row's left text; in rows 7 and 8 with the z to the n as large as the box takes."""
    if len(parts) == 1:
        return typed(parts[0], TYPED_SIZE)
    gap = int(round(ImageFont.truetype(TYPED_FONT, TYPED_SIZE).getlength(" ")))
    before, after = typed(parts[0], TYPED_SIZE), typed(parts[2], TYPED_SIZE)
    return largest_fitting(lambda s: line([before, gap, math(parts[1], s), gap, after]), box,
                           [TYPED_SIZE * f / 20 for f in range(20, 31)])


def equals_offset(size):
    """How far the centre of the equals sign lies above the baseline, in pixels."""
    # set after an x, whose box reaches down to the baseline as the formulas' do
    both = math("x=", size)
    columns = np.nonzero((both.grey < WHITE).any(axis=0))[0]
    gaps = np.nonzero(np.diff(columns) > 1)[0]
    rows = np.nonzero((both.grey[:, columns[gaps[-1] + 1]:] < WHITE).any(axis=1))[0]
    return both.baseline - (rows[0] + rows[-1]) / 2


def formula(tex, box, equals_y, size):
    """Lays out one formula at a font size: the large integral sign, then the formula,
    whose equals sign is centred on `equals_y`; in rows 7 and 8 a second large sign
    stands in the room left at INNER_INTEGRAL. Returns the pieces as (ink, x, y), x
    counted from the left of the ink, and the width of the ink, or None if it leaves
    the box."""
    x0, x1, y0, y1 = box
    before, _, after = tex.partition(INNER_INTEGRAL)
    sign = integral_sign(min(INTEGRAL_HEIGHT, y1 - y0 - 1))
    gap = max(2, round(size * 0.15))
    baseline = int(round(equals_y + equals_offset(size)))
    placed = []  # (ink, x, y)
    sign_top = min(max(equals_y - (sign.height - 1) // 2, y0), y1 - sign.height + 1)
    placed.append((sign, 0, sign_top))
    x = sign.width + gap
    if after:
        first = math(before, size)
        room = sign.width + 2 * gap
        body = math(before + r"\hspace{%.3f}" % (room / hspace_unit(size)) + after, size)
        placed.append((body, x, baseline - body.baseline))
        placed.append((sign, x + first.width + gap, sign_top))
    else:
        body = math(tex, size)
        placed.append((body, x, baseline - body.baseline))
    right = max(px + ink.width for ink, px, _ in placed) - 1
    top = min(py for _, _, py in placed)
    bottom = max(py + ink.height for ink, _, py in placed) - 1
    if right + 1 > x1 - x0 + 1 or top < y0 or bottom > y1:
        return None
    return placed, right + 1


_hspace_units = {}


def hspace_unit(size):
    """Pixels of one unit of \\hspace at a font size."""
    if size not in _hspace_units:
        plain = _math.parse("$a b$", dpi=72, prop=FontProperties(size=size)).width
        spaced = _math.parse(r"$a\hspace{1}b$", dpi=72, prop=FontProperties(size=size)).width
        _hspace_units[size] = spaced - plain
    return _hspace_units[size]


def draw_formula(canvas, tex, box, equals_y):
    for size in sorted(MATH_SIZES, reverse=True):
        laid = formula(tex, box, equals_y, size)
        if laid:
            placed, width = laid
            left = box[0] + (box[1] - box[0] + 1 - width) // 2
            for ink, x, y in placed:
                canvas.put(ink, left + x, y)
            return
    raise RuntimeError(f"formula does not fit box {box}")


def table_picture():
    canvas = Canvas(889, 563)
    for text, box in HEADINGS:
        canvas.put_in_box(typed(text, TYPED_SIZE), box)
    for parts, box in LEFT_TEXTS:
        canvas.put_in_box(left_text(parts, box), box)
    for tex, box, equals_y in FORMULAS:
        draw_formula(canvas, tex, box, equals_y)
    for box, top_aligned in CONDITIONS:
        ink = condition(box)
        canvas.put_in_box(ink, box, top=box[2] if top_aligned else None)
    return canvas.grey


# --- the integral-sign picture ------------------------------------------------------

BLACK = 0
FRINGE = 0xC0

# Black runs (x from, x to) of the drawn integral sign, row by row. A light-grey pixel
# borders every run on both sides.
SIGN_RUNS = {
    24: [(40, 45)],
    25: [(38, 47)],
    26: [(37, 48)],
    27: [(36, 48)],
    28: [(36, 40), (44, 48)],
    29: [(35, 40), (44, 48)],
    30: [(35, 40), (45, 47)],
    31: [(35, 40)],
    32: [(34, 40)],
    33: [(34, 40)],
    34: [(34, 40)],
    35: [(34, 40)],
    36: [(34, 40)],
}


def _stem_runs():
    runs = {}
    for y in range(37, 105):
        # widest (31-40) in the middle, narrower towards both ends, in steps
        taper_top = max(0, 3 - (y - 37) // 4)
        taper_bottom = max(0, 3 - (104 - y) // 4)
        runs[y] = [(31 + taper_top, 40 - taper_bottom)]
    return runs


SIGN_RUNS.update(_stem_runs())
SIGN_RUNS.update({
    105: [(21, 24), (31, 37)],
    106: [(20, 25), (31, 37)],
    107: [(20, 25), (30, 37)],
    108: [(20, 25), (29, 36)],
    109: [(20, 35)],
    110: [(21, 34)],
    111: [(22, 32)],
    112: [(24, 29)],
})

SIGN_TEXT_SIZE = 20  # tall letters 14 px above the baseline
SIGN_TEXTS = [
    ("z2", (58, 76, 13, 26)),
    ("z1", (14, 28, 122, 134)),
    ("f(z) dz", (50, 96, 59, 75)),
]


def integral_picture():
    canvas = Canvas(131, 139)
    grey = canvas.grey
    for y, runs in SIGN_RUNS.items():
        for a, b in runs:
            grey[y, a:b + 1] = BLACK
    for y, runs in SIGN_RUNS.items():
        for a, b in runs:
            for x in (a - 1, b + 1):
                if grey[y, x] == WHITE:
                    grey[y, x] = FRINGE
    for text, box in SIGN_TEXTS:
        # as large as fits, tightening the spacing by up to 2 px a glyph
        candidates = [typed(text, size, t) for size in (SIGN_TEXT_SIZE, 19, 18)
                      for t in (0, -1, -2)]
        ink = next(c for c in candidates if fits(c, box))
        canvas.put_in_box(ink, box)
    grey[64:66, 112:126] = BLACK
    grey[68:70, 112:126] = BLACK
    return grey


# --- the icon -----------------------------------------------------------------------

# The standard 16-colour palette (red, green, blue).
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
I_BLACK, I_SILVER, I_GREY, I_CYAN, I_WHITE = 0, 7, 8, 14, 15
CLEAR = -1


def window_icon(size, left, right, top_y, bottom_y, shadow):
    """A small blank window in perspective: vertical left and right edges at x `left`
    and `right`; top and bottom edges falling right in steps of 4 px across and 1 px
    down (top_y(x), bottom_y(x)); `shadow` lists grey runs (y, x from, x to).
    Returns a size x size array of palette indices, CLEAR outside the shape."""
    px = np.full((size, size), CLEAR, np.int16)
    for y, a, b in shadow:
        px[y, a:b + 1] = I_GREY
    for x in range(left, right + 1):
        top, bottom = top_y(x), bottom_y(x)
        px[top, x] = px[bottom, x] = I_BLACK
        if left < x < right:
            px[top + 1, x] = I_CYAN
            px[top + 2, x] = I_SILVER
            px[top + 3:bottom, x] = I_WHITE
            if bottom_y(x - 1) < bottom:  # inner corner of a step of the bottom edge
                px[bottom - 1, x] = I_SILVER
    px[top_y(left):bottom_y(left) + 1, left] = I_BLACK
    px[top_y(right):bottom_y(right) + 1, right] = I_BLACK
    return px


ICON_32 = window_icon(
    32, 5, 22,
    top_y=lambda x: 6 + (x - 5) // 4,
    bottom_y=lambda x: 23 + max(0, (x - 7) // 4),
    shadow=[(21, 23, 23), (22, 23, 24), (23, 23, 26), (24, 23, 28), (25, 24, 28)])
ICON_16 = window_icon(
    16, 2, 11,
    top_y=lambda x: 3 + (x - 2) // 4,
    bottom_y=lambda x: 11 + (x - 2) // 4,
    shadow=[(10, 12, 12), (11, 12, 13), (12, 12, 14), (13, 13, 14)])


def two_colour(px):
    """The two-colour form: outline, the line below the title bar and the shadow black;
    title bar and body white."""
    mono = np.where(np.isin(px, [I_BLACK, I_SILVER, I_GREY]), 0, 1).astype(np.int16)
    line_below_title = np.zeros(px.shape, bool)
    for x in range(px.shape[1]):
        cyan = np.nonzero(px[:, x] == I_CYAN)[0]
        if cyan.size:
            line_below_title[cyan[0] + 1, x] = True
    mono[(px == I_SILVER) & ~line_below_title] = 1  # the shading of the steps is body
    mono[px == CLEAR] = CLEAR
    return mono


def pack_rows(values, bits):
    """Bottom-up rows of `bits`-bit values, each row padded to 4 bytes."""
    out = bytearray()
    per_byte = 8 // bits
    for row in values[::-1]:
        packed = bytearray()
        for i in range(0, len(row), per_byte):
            byte = 0
            for v in row[i:i + per_byte]:
                byte = (byte << bits) | int(v)
            byte <<= bits * (per_byte - len(row[i:i + per_byte]))
            packed.append(byte)
        out += packed + bytes(-len(packed) % 4)
    return bytes(out)


def icon_image(px, palette, bits):
    """One icon image: header with doubled height, colour table, colour bits, mask."""
    size = px.shape[0]
    colours = pack_rows(np.where(px == CLEAR, 0, px), bits)
    mask = pack_rows((px == CLEAR).astype(np.int16), 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0,
                         len(colours) + len(mask), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + colours + mask


ICON_IMAGES = [
    (30001, icon_image(two_colour(ICON_32), [(0, 0, 0), (255, 255, 255)], 1), 2, 1),
    (30002, icon_image(ICON_32, PALETTE16, 4), 16, 4),
    (30003, icon_image(ICON_16, PALETTE16, 4), 16, 4),
]


def icon_file():
    directory = struct.pack("<HHH", 0, 1, len(ICON_IMAGES))
    offset = len(directory) + 16 * len(ICON_IMAGES)
    entries, images = b"", b""
    for _, image, colours, bits in ICON_IMAGES:
        size = struct.unpack_from("<i", image, 4)[0]
        entries += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(image), offset)
        images += image
        offset += len(image)
    return directory + entries + images


def main():
    write_bmp(OUT / "tabella.bmp", table_picture())
    write_bmp(OUT / "integrale.bmp", integral_picture())
    (OUT / "icona.ico").write_bytes(icon_file())
    for number, image, _, _ in ICON_IMAGES:
        (OUT / f"icona-{number}.dib").write_bytes(image)


if __name__ == "__main__":
    main()
