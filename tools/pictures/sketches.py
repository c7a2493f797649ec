"""Small undimensioned pictures: the profile buttons of the main window's tab pages, the
profile picture of the input panel, the support cases, the buckling-length cases and the
load levels of lateral-torsional buckling."""
import math

from svg import (Svg, Style, rounded_path, i_outline, channel_outline, angle_outline,
                 rounded_rect)
from sections import ROLLED, WELDED, PLATE, STIFF, BRITISH

INK = "#202020"
LOAD = "#d01010"


# ---- section sketches in a box --------------------------------------------------------

def sketch(s, kind, x, y, w, h):
    """Draws the section `kind` centred in the box (x, y, w, h), scaled to fit."""
    shapes = SHAPES[kind]
    bw, bh, draw = shapes
    k = min(w / bw, h / bh)
    ox, oy = x + (w - bw * k) / 2, y + (h - bh * k) / 2
    draw(s, ox, oy, k)


def _i(style, b, h, tw, tf, r, slope=0.0, r2=0.0):
    def draw(s, ox, oy, k):
        pts, radii = i_outline(ox, oy, b * k, h * k, tw * k, tf * k, r * k, slope, r2 * k)
        s.path(rounded_path(pts, radii), style.line, style.fill, 1.1)
    return (b, h, draw)


def _u(style, b, h, tw, tf, r, slope=0.0, r2=0.0):
    def draw(s, ox, oy, k):
        pts, radii = channel_outline(ox, oy, b * k, h * k, tw * k, tf * k, r * k, slope, r2 * k)
        s.path(rounded_path(pts, radii), style.line, style.fill, 1.1)
    return (b, h, draw)


def _hollow(style, b, h, t, ro, ri):
    def draw(s, ox, oy, k):
        d = rounded_rect(ox, oy, b * k, h * k, ro * k) + " " + \
            rounded_rect(ox + t * k, oy + t * k, (b - 2 * t) * k, (h - 2 * t) * k, ri * k)
        s.path(d, style.line, style.fill, 1.1, ' fill-rule="evenodd"')
    return (b, h, draw)


def _angle(style, h, b, t, r, r2):
    def draw(s, ox, oy, k):
        pts, radii = angle_outline(ox, oy, h * k, b * k, t * k, r * k, r2 * k)
        s.path(rounded_path(pts, radii), style.line, style.fill, 1.1)
    return (b, h, draw)


def _plates(style, bw, bh, rects, plate_rects=()):
    def draw(s, ox, oy, k):
        for (x, y, w, h) in plate_rects:
            s.rect(ox + x * k, oy + y * k, w * k, h * k, PLATE.line, PLATE.fill, 1.0)
        for (x, y, w, h) in rects:
            s.rect(ox + x * k, oy + y * k, w * k, h * k, style.line, style.fill, 1.0)
    return (bw, bh, draw)


def _tube(style, d, t):
    def draw(s, ox, oy, k):
        r = d * k / 2
        cx, cy = ox + r, oy + r
        ri = r - t * k
        p = (f"M{cx - r:.2f},{cy:.2f} A{r:.2f},{r:.2f} 0 1 0 {cx + r:.2f},{cy:.2f} "
             f"A{r:.2f},{r:.2f} 0 1 0 {cx - r:.2f},{cy:.2f} Z "
             f"M{cx - ri:.2f},{cy:.2f} A{ri:.2f},{ri:.2f} 0 1 0 {cx + ri:.2f},{cy:.2f} "
             f"A{ri:.2f},{ri:.2f} 0 1 0 {cx - ri:.2f},{cy:.2f} Z")
        s.path(p, style.line, style.fill, 1.1, ' fill-rule="evenodd"')
    return (d, d, draw)


def _stiffened(kind):
    plate = [(0, 0, 100, 7)]
    if kind == "fb":
        st = [(46, 7, 8, 60)]
    elif kind == "t":
        st = [(46, 7, 8, 53), (28, 60, 44, 7)]
    elif kind == "lw":
        st = [(46, 7, 8, 53), (46, 60, 36, 7)]
    elif kind == "lr":
        def draw(s, ox, oy, k):
            s.rect(ox, oy, 100 * k, 7 * k, PLATE.line, PLATE.fill, 1.0)
            pts, radii = angle_outline(ox + 46 * k, oy + 7 * k, 60 * k, 36 * k, 8 * k, 5 * k, 2.5 * k)
            s.path(rounded_path(pts, radii), STIFF.line, STIFF.fill, 1.0)
        return (100, 67, draw)
    elif kind == "bf":
        def draw(s, ox, oy, k):
            s.rect(ox, oy, 100 * k, 7 * k, PLATE.line, PLATE.fill, 1.0)
            xw, ys = ox + 46 * k, oy + 7 * k
            pts = [(xw, ys), (xw + 8 * k, ys), (xw + 8 * k, ys + 40 * k), (xw + 17 * k, ys + 52 * k),
                   (xw + 17 * k, ys + 60 * k), (xw, ys + 60 * k)]
            s.path(rounded_path(pts, [0, 0, 10 * k, 4 * k, 3 * k, 0]), STIFF.line, STIFF.fill, 1.0)
        return (100, 67, draw)
    else:  # a plate with two flat stiffeners: the stiffened plate without a family of its own
        st = [(22, 7, 7, 50), (71, 7, 7, 50)]
    return _plates(STIFF, 100, 67, st, plate)


def _hsq(style, symmetric, loaded):
    if symmetric:
        rects = [(25, 0, 50, 9), (25, 9, 7, 51), (68, 9, 7, 51), (0, 60, 100, 9)]
        bw = 100
    else:
        rects = [(10, 0, 50, 9), (10, 9, 7, 51), (53, 9, 7, 51), (0, 60, 100, 9)]
        bw = 100
    base = _plates(style, bw, 69, rects)

    def draw(s, ox, oy, k):
        if loaded:
            # the floor load on the projecting bottom flange
            for x in ([4, 14, 86, 96] if symmetric else [72, 84, 96]):
                s.arrow(ox + x * k, oy + 36 * k, ox + x * k, oy + 59 * k, LOAD, 1.0, 5 * k + 2, 2 * k + 0.8)
        base[2](s, ox, oy, k)
    return (bw, 69, draw)


def _box2(style):
    return _plates(style, 100, 80, [(20, 0, 60, 8), (20, 8, 7, 64), (73, 8, 7, 64), (0, 72, 100, 8)])


SHAPES = {
    "hea": _i(ROLLED, 100, 92, 6, 9, 7),
    "heb": _i(ROLLED, 100, 100, 7, 12, 7),
    "hem": _i(ROLLED, 94, 110, 11, 18, 7),
    "he": _i(ROLLED, 100, 100, 7, 11, 7),
    "ipe": _i(ROLLED, 50, 100, 4, 7, 5),
    "inp": _i(ROLLED, 46, 100, 5, 9, 4, 0.14, 2),
    "upe": _u(ROLLED, 45, 100, 6, 8, 6),
    "unp": _u(ROLLED, 42, 100, 6, 9, 6, 0.08, 3),
    "shs": _hollow(ROLLED, 100, 100, 9, 13, 9),
    "rhs": _hollow(ROLLED, 60, 100, 8, 12, 8),
    "rhsw": _hollow(ROLLED, 100, 60, 8, 12, 8),
    "cfshs": _hollow(ROLLED, 100, 100, 8, 18, 10),
    "cfrhs": _hollow(ROLLED, 60, 100, 7, 16, 9),
    "l10": _angle(ROLLED, 100, 100, 12, 10, 5),
    "l11": _angle(ROLLED, 100, 66, 10, 9, 4),
    "iw": _plates(WELDED, 90, 100, [(0, 0, 90, 9), (41.5, 9, 7, 82), (0, 91, 90, 9)]),
    "iw_top": _plates(WELDED, 90, 100, [(0, 0, 90, 10), (41.5, 10, 7, 82), (20, 92, 50, 8)]),
    "iw_bottom": _plates(WELDED, 90, 100, [(20, 0, 50, 8), (41.5, 8, 7, 82), (0, 90, 90, 10)]),
    "box": _plates(WELDED, 90, 100, [(0, 0, 90, 8), (12, 8, 7, 84), (71, 8, 7, 84), (0, 92, 90, 8)]),
    "box2": _box2(WELDED),
    "hsq1": _hsq(WELDED, True, False),
    "hsq1L": _hsq(WELDED, True, True),
    "hsq2": _hsq(WELDED, False, False),
    "hsq2L": _hsq(WELDED, False, True),
    "t": _plates(WELDED, 90, 100, [(0, 0, 90, 10), (41, 10, 8, 90)]),
    "fb": _plates(WELDED, 16, 100, [(0, 0, 16, 100)]),
    "tube": _tube(WELDED, 100, 10),
    "general": _plates(ROLLED, 90, 100, [(0, 0, 90, 9), (41.5, 9, 7, 82), (0, 91, 90, 9)]),
    "s51": _stiffened("fb"),
    "s52": _stiffened("lr"),
    "s53": _stiffened("lw"),
    "s54": _stiffened("bf"),
    "s55": _stiffened("two"),
    "s56": _stiffened("t"),
    "ub": _i(BRITISH, 52, 100, 4, 7, 5),
    "uc": _i(BRITISH, 96, 100, 7, 11, 6),
    "ubp": _i(BRITISH, 100, 96, 9, 9, 6),
    "ubucubp": _i(BRITISH, 70, 100, 6, 9, 6),
    "j": _i(BRITISH, 50, 100, 5, 9, 4, 0.14, 2),
    "pfc": _u(BRITISH, 44, 100, 6, 9, 6),
    "ch": _u(BRITISH, 42, 100, 6, 9, 6, 0.08, 3),
    "pfcch": _u(BRITISH, 44, 100, 6, 9, 6),
}

# The picture buttons of the tab pages: (button, sketch, caption, caption colour)
BUTTONS = [
    ("p01i", "hea", "HEA", ROLLED), ("p02i", "heb", "HEB", ROLLED), ("p03i", "hem", "HEM", ROLLED),
    ("p04i", "ipe", "IPE", ROLLED), ("p15i", "inp", "INP", ROLLED), ("p05i", "upe", "UPE", ROLLED),
    ("p16i", "unp", "UNP", ROLLED), ("p06i", "shs", "RHS", ROLLED), ("p07i", "rhs", "RHS", ROLLED),
    ("p08i", "cfshs", "CFRHS", ROLLED), ("p09i", "cfrhs", "CFRHS", ROLLED),
    ("p10i", "l10", "L", ROLLED), ("p11i", "l11", "L", ROLLED),
    ("p21i", "iw", "I", WELDED), ("p22i", "iw_top", "I", WELDED), ("p23i", "box", "Box", WELDED),
    ("p27i", "box2", "Box", WELDED), ("p24i", "hsq1", "HSQ", WELDED),
    ("p25i", "hsq2", "HSQ", WELDED), ("p26i", "t", "T", WELDED),
    ("p56i", "s56", "T", STIFF), ("p52i", "s52", "L roll", STIFF), ("p53i", "s53", "L weld", STIFF),
    ("p54i", "s54", "Bulb", STIFF), ("p51i", "s51", "Flat", STIFF),
    ("p31i", "tube", "Tube", WELDED), ("p28i", "fb", "Flat", WELDED), ("p41i", "general", "General", ROLLED),
    ("p101i", "ubucubp", "UB UC", BRITISH), ("p102i", "j", "J", BRITISH), ("p103i", "pfcch", "PFC CH", BRITISH),
]

# The profile picture of the input panel, by its name
PROFILES = {
    "pic_hea": "he", "pic_ipe": "ipe", "pic_upe": "upe", "pic_shs": "shs", "pic_rhs": "rhs",
    "pic_rhsw": "rhsw", "pic_l10": "l10", "pic_l11": "l11", "pic_inp": "inp", "pic_unp": "unp",
    "pic_it": "iw_top", "pic_ib": "iw_bottom", "pic_box_1": "box", "pic_hsq1": "hsq1",
    "pic_hsq1L": "hsq1L", "pic_hsq2": "hsq2", "pic_hsq2L": "hsq2L", "pic_t": "t", "pic_box2": "box2",
    "pic_fb": "fb", "pic_tube": "tube", "pic_i": "general", "pic_51s": "s51", "pic_52s": "s52",
    "pic_53s": "s53", "pic_54s": "s54", "pic_55s": "s55", "pic_56s": "s56", "pic_ub": "ub",
    "pic_uc": "uc", "pic_ubp": "ubp", "pic_j": "j", "pic_pfc": "pfc", "pic_ch": "ch",
}


def button(kind, label, style):
    s = Svg(48, 48, background=None)
    sketch(s, kind, 7, 3, 34, 31)
    size = 9 if len(label) <= 5 else 8
    s.text(24, 45, label, style.dim, size, "middle", bold=True)
    return s


def profile(kind):
    s = Svg(64, 64, background=None)
    sketch(s, kind, 6, 6, 52, 52)
    return s


# ---- supports -------------------------------------------------------------------------

def _hatch(s, x1, y1, x2, y2, dx, dy, n):
    """Short hatch strokes along the line (x1, y1)-(x2, y2), each offset by (dx, dy)."""
    for i in range(n + 1):
        t = i / n
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        s.line(x, y, x + dx, y + dy, INK, 0.7)


def pin(s, x, y, size=6):
    s.polygon([(x, y), (x - size, y + size * 1.5), (x + size, y + size * 1.5)], INK, "#ffffff", 1.0)
    yb = y + size * 1.5
    s.line(x - size - 3, yb, x + size + 3, yb, INK, 1.0)
    _hatch(s, x - size - 1, yb, x + size + 3, yb, -3, 3, 4)


def wall(s, x, y, side, half=9):
    """A clamped end: a wall on the left (side -1) or right (+1) of the end point."""
    s.line(x, y - half, x, y + half, INK, 1.4)
    _hatch(s, x, y - half + 1, x, y + half, 4 * side, -3, 5)


def spiral(s, x, y):
    """A rotational spring around a pinned end."""
    pts = []
    for i in range(0, 50):
        a = -math.pi / 2 + i * 0.24
        r = 2.5 + i * 0.11
        pts.append((x + r * math.cos(a), y + r * math.sin(a)))
    s.polyline(pts, "#1a3fae", 0.9)


def support(case):
    s = Svg(60, 34, background=None)
    y = 14
    xl, xr = 8, 52
    s.line(xl, y, xr, y, INK, 2.2)
    left = {0: "pin", 1: "pin", 2: "wall", 3: "spring", 4: "wall", 5: "pin"}[case]
    right = {0: "pin", 1: "wall", 2: "wall", 3: "spring", 4: "free", 5: "spring"}[case]
    for end, x, side in ((left, xl, -1), (right, xr, 1)):
        if end == "pin":
            pin(s, x, y)
        elif end == "wall":
            wall(s, x, y, side)
        elif end == "spring":
            pin(s, x, y)
            spiral(s, x, y)
    return s


# ---- buckling lengths ---------------------------------------------------------------

def _mode(case, t):
    """Buckled shape of the column at t (0 foot, 1 head), largest value 1."""
    if case == 1:
        return 1 - math.cos(math.pi * t / 2)
    if case == 2 or case == 6:
        return math.sin(math.pi * t)
    if case == 3:
        k = 4.4934
        return math.sin(k * t) / k - math.cos(k * t) - t + 1
    return (1 - math.cos(2 * math.pi * t)) / 2


def buckling(case):
    s = Svg(40, 60, background=None)
    x, top, foot = 20, 7, 42
    if case == 3:
        peak = max(abs(_mode(3, i / 100)) for i in range(101))
    else:
        peak = 1
    s.line(x, top, x, foot, "#9a9a9a", 1.2)
    if case == 5:
        s.line(9, 12, 31, 40, "#e00000", 3.0)
        s.line(31, 12, 9, 40, "#e00000", 3.0)
        return s
    amp = 9
    pts = [(x + amp * _mode(case, i / 40) / peak, foot - (foot - top) * i / 40) for i in range(41)]
    s.polyline(pts, "#1a3fae", 1.6)
    # foot
    if case in (1, 3, 4):
        s.line(x - 9, foot, x + 9, foot, INK, 1.4)
        _hatch(s, x - 8, foot, x + 9, foot, -3, 3, 5)
    else:
        pin(s, x, foot, 4)
    # head
    hx = pts[-1][0]
    if case == 4:
        s.line(x - 9, top, x + 9, top, INK, 1.4)
        _hatch(s, x - 9, top, x + 8, top, 3, -3, 5)
    elif case in (2, 3, 6):
        s.polygon([(x, top), (x - 4, top - 5), (x + 4, top - 5)], INK, "#ffffff", 0.9)
    else:
        s.arrow(hx, top - 6, hx, top, INK, 1.0, 4, 1.6)
    label = {1: "2.0", 2: "1.0", 3: "0.7", 4: "0.5", 6: "k"}[case]
    s.text(x, 58, label, INK, 9, "middle", bold=True, italic=case == 6)
    return s


# ---- load levels ---------------------------------------------------------------------

def load_level(level, mono):
    s = Svg(56, 60, background=None)
    cx = 22
    y0, h = 17, 27
    if mono:
        b1, b2, tf1, tf2 = 26, 14, 4, 3
    else:
        b1, b2, tf1, tf2 = 20, 20, 3.5, 3.5
    tw = 2.5
    for x, y, w, hh in ((cx - b1 / 2, y0, b1, tf1), (cx - tw / 2, y0 + tf1, tw, h - tf1 - tf2),
                        (cx - b2 / 2, y0 + h - tf2, b2, tf2)):
        s.rect(x, y, w, hh, ROLLED.line, ROLLED.fill, 0.9)
    a = b1 * tf1 + b2 * tf2 + tw * (h - tf1 - tf2)
    cy = (b1 * tf1 * (y0 + tf1 / 2) + b2 * tf2 * (y0 + h - tf2 / 2) +
          tw * (h - tf1 - tf2) * (y0 + h / 2 + (tf1 - tf2) / 2)) / a
    s.line(cx - 17, cy, cx + 17, cy, ROLLED.line, 0.6, "5,1.5,1,1.5")
    if level == 1:
        s.arrow(cx, 1, cx, y0, LOAD, 1.6, 6, 2.6)
    elif level == 2:
        s.arrow(cx, 1, cx, cy, LOAD, 1.6, 6, 2.6)
        s.circle(cx, cy, 1.6, LOAD, LOAD, 0.5)
    elif level == 3:
        s.arrow(cx, y0 + h, cx, 59, LOAD, 1.6, 6, 2.6)
    else:
        s.arrow(cx, 0, cx, 9, LOAD, 1.6, 6, 2.6)
        xd = cx + 20
        s.line(cx + 2, 9, xd + 2, 9, INK, 0.5)
        s.line(cx + b1 / 2 + 1, cy, xd + 2, cy, INK, 0.5)
        s.line(xd, 9, xd, cy, INK, 0.7)
        s.arrow_head((xd, 9), (xd, cy), INK, 4.5, 1.6)
        s.arrow_head((xd, cy), (xd, 9), INK, 4.5, 1.6)
        s.text(xd + 2, 7, "z", INK, 9, italic=True)
        s.text(xd + 7, 10, "a", INK, 7, italic=True)
    return s


def build():
    p = {}
    for name, kind, label, style in BUTTONS:
        p[name] = button(kind, label, style)
    for name, kind in PROFILES.items():
        p[name] = profile(kind)
    for case in range(6):
        p[f"support{case}"] = support(case)
    for case in range(1, 7):
        p[f"bucklingy{case}"] = buckling(case)
    for level in range(1, 5):
        p[f"pic_loadlevel_{level}"] = load_level(level, False)
        p[f"pic_loadlevel_{level}_22"] = load_level(level, True)
    return p
