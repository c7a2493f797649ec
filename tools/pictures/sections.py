"""The dimensioned section pictures shown in the profile dialogs when the figure is not
drawn to scale (227 x 228 pixels each), and the blank picture that clears a figure box."""
import math

from svg import (Svg, Style, Dims, rounded_path, fillet_point, centroid, rects_centroid,
                 i_outline, channel_outline, angle_outline, rounded_rect)

W, H = 227, 228
CX, CY = 106, 120

ROLLED = Style("#1a3fae", "#cddaff")
WELDED = Style("#8a6a00", "#ffd94d")
GENERAL = ROLLED
PLATE = Style("#4d4d4d", "#c6c6c6")
STIFF = Style("#b04a00", "#ffae5e")
BRITISH = Style("#9c1098", "#f8c9f6")


def new():
    return Svg(W, H)


# The profile dialogs lay their caption ("Figure not to scale") over the lower left corner of
# the figure, from about y = 206 down: every drawing is drawn into the height above it, and a
# picture's own note stands in the upper left corner.
CAPTION_TOP = 205


def caption(s, text, color, y=14, x=6, size=10):
    """A note of the picture (a flange slope, the making of a hollow section), kept at its
    size in the upper left corner whatever the drawing's scale."""
    s.notes = getattr(s, "notes", [])
    s.notes.append((x, y, text, color, size))


def above_caption(s):
    """Scales the drawing (everything but its white ground) into the height above the
    dialog's caption, centred across, and then adds its notes."""
    k = CAPTION_TOP / H
    dx = (W - W * k) / 2
    ground, drawing = s.items[:1], s.items[1:]
    s.items = ground + [f'<g transform="translate({dx:.2f},0) scale({k:.4f})">'] + drawing + ["</g>"]
    for x, y, text, color, size in getattr(s, "notes", []):
        s.text(x, y, text, color, size, "start")
    return s


def fibres(s, d, cx, top, bottom, cy, x, edge, from_bottom=False):
    """The top and bottom fibres marked t and b beside the z axis, and the centroid's
    distance ez from the fibre the section's calculation measures it from (the top one, or
    with from_bottom the bottom one), dimensioned at x with an extension line from the edge
    of that fibre."""
    s.text(cx - 5, top - 4, "t", d.c, 10, "end", italic=True)
    s.text(cx - 5, bottom + 12, "b", d.c, 10, "end", italic=True)
    fibre = bottom if from_bottom else top
    d.vertical(min(fibre, cy), max(fibre, cy), x, "e_z", left=True)
    s.line(x - 3, fibre, edge - 2, fibre, d.c, 0.5)


# ---- rolled I and H ------------------------------------------------------------------

def rolled_i(style, b, h, tw, tf, r, slope=0.0, r2=0.0, note=None):
    s = new()
    d = Dims(s, style.dim)
    x0, y0 = CX - b / 2, CY - h / 2
    pts, radii = i_outline(x0, y0, b, h, tw, tf, r, slope, r2)
    s.path(rounded_path(pts, radii), style.line, style.fill, 1.4)
    d.axes(CX, CY, x0 - 14, x0 + b + 10, y0 - 8, y0 + h + 10)
    d.horizontal(x0, x0 + b, y0 - 16, "b", from_y=y0)
    d.vertical(y0, y0 + h, x0 + b + 32, "h", from_x=x0 + b)
    if slope:
        d.thick_v(y0, y0 + tf, x0 + b / 4, "t_f",
                  label_x=x0 - 4)
    else:
        d.thick_v(y0, y0 + tf, x0 + 7, "t_f", label_x=x0 - 4)
    xw1, xw2 = x0 + (b - tw) / 2, x0 + (b + tw) / 2
    d.thick_h(xw1, xw2, y0 + h * 0.74, "t_w")
    fx, fy = fillet_point(pts, radii, 10)
    d.leader(fx, fy, min(xw1 - 18, fx - 14), fy + 22, "r")
    if note:
        caption(s, note, style.dim)
    return s


# ---- channels ------------------------------------------------------------------------

def channel(style, b, h, tw, tf, r, slope=0.0, r2=0.0, note=None):
    s = new()
    d = Dims(s, style.dim)
    x0, y0 = 78, CY - h / 2
    pts, radii = channel_outline(x0, y0, b, h, tw, tf, r, slope, r2)
    s.path(rounded_path(pts, radii), style.line, style.fill, 1.4)
    zc = centroid(pts)[0]
    d.axes(zc, CY, x0 - 16, x0 + b + 12, y0 - 8, y0 + h + 10)
    d.horizontal(x0, x0 + b, y0 - 16, "b", from_y=y0)
    d.vertical(y0, y0 + h, x0 + b + 34, "h", from_x=x0 + b)
    d.thick_h(x0, x0 + tw, y0 + h * 0.74, "t_w", label_left=True)
    # es from the back of the web to the centroidal axis, et on to the flange tip
    ye = CY + 13
    d.thick_h(x0, zc, ye, "e_s", label_left=True, reach=9)
    d.horizontal(zc, x0 + b, ye, "e_t", below=True)
    d.mark(x0 + b, y0, "1", dx=3, dy=-3)
    if slope:
        d.thick_v(y0 + h - tf, y0 + h, x0 + b / 2, "t_f", label_left=False, label_x=x0 + b + 5)
        fx, fy = fillet_point(pts, radii, 3)
        d.leader(fx, fy, fx + 16, fy + 20, "r_1", anchor="start")
        gx, gy = fillet_point(pts, radii, 2)
        d.leader(gx, gy, gx + 14, gy + 16, "r_2", anchor="start")
    else:
        d.thick_v(y0 + h - tf, y0 + h, x0 + b - 7, "t_f", label_left=False, label_x=x0 + b + 5)
        fx, fy = fillet_point(pts, radii, 3)
        d.leader(fx, fy, fx + 18, fy + 22, "r", anchor="start")
    if note:
        caption(s, note, style.dim)
    return s


# ---- hollow sections -----------------------------------------------------------------

def hollow(style, b, h, t, ro, ri, note):
    s = new()
    d = Dims(s, style.dim)
    x0, y0 = CX - b / 2, CY - h / 2
    outer = rounded_rect(x0, y0, b, h, ro)
    inner = rounded_rect(x0 + t, y0 + t, b - 2 * t, h - 2 * t, ri)
    s.path(outer + " " + inner, style.line, style.fill, 1.4, ' fill-rule="evenodd"')
    d.axes(CX, CY, x0 - 14, x0 + b + 10, y0 - 8, y0 + h + 10)
    d.horizontal(x0, x0 + b, y0 - 16, "b", from_y=y0)
    d.vertical(y0, y0 + h, x0 + b + 32, "h", from_x=x0 + b)
    d.thick_h(x0, x0 + t, y0 + h * 0.74, "t", label_left=True)
    k = ro * (1 - math.cos(math.pi / 4))
    d.leader(x0 + b - k, y0 + k, x0 + b + 6, y0 - 4 if h > 60 else y0 - 2, "r", anchor="start")
    caption(s, note, style.dim)
    return s


# ---- angles --------------------------------------------------------------------------

def second_moments(pts, cx, cy):
    """Second moments about axes through (cx, cy), y across and z downwards (pixels)."""
    iyy = izz = iyz = 0.0
    n = len(pts)
    for i in range(n):
        x0, y0 = pts[i][0] - cx, pts[i][1] - cy
        x1, y1 = pts[(i + 1) % n][0] - cx, pts[(i + 1) % n][1] - cy
        c = x0 * y1 - x1 * y0
        iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c
        izz += (x0 * x0 + x0 * x1 + x1 * x1) * c
        iyz += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c
    return iyy / 12, izz / 12, iyz / 24


def clip_len(cx, cy, ux, uy, lo=10, hi_x=W - 10, hi_y=H - 12):
    """How far from (cx, cy) a line along (ux, uy) may go before leaving the picture (or
    crossing x = lo on the left)."""
    best = 1e9
    for p, u, a, b in ((cx, ux, lo, hi_x), (cy, uy, 10, hi_y)):
        if abs(u) > 1e-9:
            for lim in (a, b):
                tt = (lim - p) / u
                if tt > 0:
                    best = min(best, tt)
    return best


def angle(style, h, b, t, r, r2):
    s = new()
    d = Dims(s, style.dim)
    x0, y0 = 70, 40
    pts, radii = angle_outline(x0, y0, h, b, t, r, r2)
    s.path(rounded_path(pts, radii), style.line, style.fill, 1.4)
    cx, cy = centroid(pts)
    iyy, izz, iyz = second_moments(pts, cx, cy)
    # principal axis u: the direction of the largest second moment
    alpha = 0.5 * math.atan2(-2 * iyz, izz - iyy)
    d.axes(cx, cy, x0 - 8, x0 + b + 10, y0 - 8, y0 + h + 8)
    ux, uy = math.cos(alpha), math.sin(alpha)
    if uy > 0:
        ux, uy = -ux, -uy
    # u runs along the strong direction (up to the right), v across it
    ux, uy = (abs(uy), -abs(ux)) if iyz < 0 else (ux, uy)
    for (vx, vy), name in (((ux, uy), "u"), ((-uy, ux) if ux > 0 else (uy, -ux), "v")):
        if vy > 0:
            vx, vy = -vx, -vy
        l1 = min(clip_len(cx, cy, vx, vy, lo=x0 - 4), 92)
        l2 = min(clip_len(cx, cy, -vx, -vy, lo=x0 - 4), 80)
        s.line(cx - vx * l2, cy - vy * l2, cx + vx * l1, cy + vy * l1, d.c, 0.6, "6,2,1.5,2")
        s.symbol(cx + vx * l1 + (3 if vx >= 0 else -3), cy + vy * l1 + 4, name, d.c, 12,
                 "start" if vx >= 0 else "end")
    # the angle alfa between y and u
    ang_u = math.atan2(uy, ux)
    rr = 26
    a_end = (cx + rr * math.cos(ang_u), cy + rr * math.sin(ang_u))
    s.path(f"M{cx + rr:.2f},{cy:.2f} A{rr},{rr} 0 0 0 {a_end[0]:.2f},{a_end[1]:.2f}", d.c, "none", 0.7)
    mid = ang_u / 2
    s.text(cx + (rr + 7) * math.cos(mid), cy + (rr + 7) * math.sin(mid) + 4, "\u03b1", d.c, 12,
           italic=True)
    # corner points 1, 2, 3 and their distances from the principal axes (dotted)
    corners = [(x0, y0), (x0, y0 + h), (x0 + b, y0 + h)]
    for (px, py), axis in zip(corners, ((-uy, ux), (ux, uy), (-uy, ux))):
        ax, ay = axis
        tproj = (px - cx) * ax + (py - cy) * ay
        s.line(px, py, cx + ax * tproj, cy + ay * tproj, d.c, 0.5, "1.5,1.5")
    d.mark(x0, y0, "1", dx=-10, dy=2)
    d.mark(x0, y0 + h, "2", dx=-10, dy=8)
    d.mark(x0 + b, y0 + h, "3", dx=2, dy=12)
    d.vertical(y0, y0 + h, x0 - 34, "h", from_x=x0, left=True)
    d.horizontal(x0, x0 + b, y0 + h + 22, "b", from_y=y0 + h, below=True)
    d.vertical(cy, y0 + h, x0 - 13, "e_z", left=True)
    s.line(x0 - 16, cy, cx, cy, d.c, 0.4)
    d.horizontal(x0, cx, y0 - 12, "e_y", from_y=y0)
    d.thick_h(x0, x0 + t, y0 + 14, "t")
    fx, fy = fillet_point(pts, radii, 2)
    d.leader(fx, fy, fx + 30, fy - 7, "r", anchor="start")
    return s


# ---- welded sections -----------------------------------------------------------------

def plates(s, style, rects, welds=()):
    for x, y, w, h in rects:
        s.rect(x, y, w, h, style.line, style.fill, 1.2)
    for x, y, dx, dy in welds:
        s.polygon([(x, y), (x + dx, y), (x, y + dy)], style.line, style.line, 0.5)


def i_welds(xw1, xw2, y_top, y_bot, k=4):
    return [(xw1, y_top, -k, k), (xw2, y_top, k, k), (xw1, y_bot, -k, -k), (xw2, y_bot, k, -k)]


def welded_i(style):
    s = new()
    d = Dims(s, style.dim)
    b, h, tw, tf = 110, 140, 7, 11
    x0, y0 = CX - b / 2, CY - h / 2
    xw1, xw2 = CX - tw / 2, CX + tw / 2
    plates(s, style, [(x0, y0, b, tf), (xw1, y0 + tf, tw, h - 2 * tf), (x0, y0 + h - tf, b, tf)],
           i_welds(xw1, xw2, y0 + tf, y0 + h - tf))
    d.axes(CX, CY, x0 - 14, x0 + b + 10, y0 - 8, y0 + h + 10)
    d.horizontal(x0, x0 + b, y0 - 16, "b", from_y=y0)
    d.vertical(y0, y0 + h, x0 + b + 32, "h", from_x=x0 + b)
    d.thick_v(y0, y0 + tf, x0 + 7, "t_f", label_x=x0 - 4)
    d.thick_h(xw1, xw2, y0 + h * 0.74, "t_w")
    return s


def mono_i(style, wide_top):
    s = new()
    d = Dims(s, style.dim)
    CX = 116
    b1, b2 = (120, 70) if wide_top else (70, 120)
    tf1, tf2 = (12, 9) if wide_top else (9, 12)
    h, tw = 136, 7
    y0 = CY - h / 2 - 2
    xw1, xw2 = CX - tw / 2, CX + tw / 2
    rects = [(CX - b1 / 2, y0, b1, tf1), (xw1, y0 + tf1, tw, h - tf1 - tf2),
             (CX - b2 / 2, y0 + h - tf2, b2, tf2)]
    plates(s, style, rects, i_welds(xw1, xw2, y0 + tf1, y0 + h - tf2))
    _, cy = rects_centroid(rects)
    # shear centre: between the flange centres, nearer the stiffer flange
    i1, i2 = tf1 * b1 ** 3, tf2 * b2 ** 3
    yt, yb = y0 + tf1 / 2, y0 + h - tf2 / 2
    ysc = yt + (yb - yt) * i2 / (i1 + i2)
    d.axes(CX, cy, CX - 72, CX + 62, y0 - 8, y0 + h + 14)
    d.horizontal(CX - b1 / 2, CX + b1 / 2, y0 - 16, "b_1", from_y=y0)
    yb_dim = y0 + h + 20
    d.horizontal(CX - b2 / 2, CX + b2 / 2, yb_dim, "b_2", from_y=y0 + h, below=True)
    right = CX + max(b1, b2) / 2
    d.vertical(y0, y0 + h, right + 34, "h", from_x=CX + b1 / 2, from_x2=CX + b2 / 2)
    left = CX - max(b1, b2) / 2
    d.thick_v(y0, y0 + tf1, CX - b1 / 2 + 7, "t_f1", label_x=CX - b1 / 2 - 4)
    d.thick_v(y0 + h - tf2, y0 + h, CX - b2 / 2 + 7, "t_f2", label_x=CX - b2 / 2 - 4)
    d.thick_h(xw1, xw2, y0 + h * 0.30 if not wide_top else y0 + h * 0.72, "t_w")
    # ez from the bottom fibre to the centroid, zs from the centroid to the shear centre
    d.vertical(cy, ysc, CX + 22, "z_s")
    s.line(CX, ysc, CX + 25, ysc, d.c, 0.4)
    s.circle(CX, ysc, 3.2, d.c, "#ffffff", 0.9)
    s.line(CX - 3.2, ysc, CX + 3.2, ysc, d.c, 0.7)
    s.line(CX, ysc - 3.2, CX, ysc + 3.2, d.c, 0.7)
    s.text(CX - 6, ysc + 4, "sc", d.c, 10, "end", italic=True)
    fibres(s, d, CX, y0, y0 + h, cy, left - 28, CX - b2 / 2, from_bottom=True)
    return s


def box(style, kind):
    """kind 'a': flanges projecting by a beyond the webs; 'tall', 'wide', 'square': webs at
    the flange edges."""
    s = new()
    d = Dims(s, style.dim)
    dims = {"a": (130, 120), "tall": (92, 140), "wide": (140, 92), "square": (120, 120)}
    b, h = dims[kind]
    tw, tf = 7, 9
    x0, y0 = CX - b / 2, CY - h / 2
    a = 18 if kind == "a" else 0
    xw1, xw2 = x0 + a, x0 + b - a - tw
    rects = [(x0, y0, b, tf), (xw1, y0 + tf, tw, h - 2 * tf), (xw2, y0 + tf, tw, h - 2 * tf),
             (x0, y0 + h - tf, b, tf)]
    welds = []
    if a:
        welds = i_welds(xw1, xw1 + tw, y0 + tf, y0 + h - tf, 3.5) + \
            i_welds(xw2, xw2 + tw, y0 + tf, y0 + h - tf, 3.5)
    plates(s, style, rects, welds)
    d.axes(CX, CY, x0 - 14, x0 + b + 10, y0 - 8, y0 + h + 10)
    d.horizontal(x0, x0 + b, y0 - 16, "b", from_y=y0)
    d.vertical(y0, y0 + h, x0 + b + 32, "h", from_x=x0 + b)
    d.thick_v(y0, y0 + tf, xw1 + tw + 7, "t_f", label_x=x0 - 4)
    d.thick_h(xw2, xw2 + tw, y0 + h * 0.28, "t_w", label_left=True)
    if a:
        d.horizontal(x0, xw1, y0 + h + 14, "a", from_y=y0 + h, below=True)
    if kind == "square":
        caption(s, "b = h", style.dim, size=11)
    return s


def two_webs(s, d, style, x1, b1, x2, b2, y0, h, tw, tf1, tf2, h_over_webs=False):
    """Two webs under a top flange b1 (x1) on a bottom flange b2 (x2): the plates, the axes
    and the dimensions b1, b2, h, tf1; h overall, or with h_over_webs from the top to the
    bottom flange (as the HSQ dialogs take it). Returns the height of the centroid."""
    rects = [(x1, y0, b1, tf1), (x1, y0 + tf1, tw, h - tf1 - tf2),
             (x1 + b1 - tw, y0 + tf1, tw, h - tf1 - tf2), (x2, y0 + h - tf2, b2, tf2)]
    plates(s, style, rects, [(x1, y0 + h - tf2, -4, -4), (x1 + b1, y0 + h - tf2, 4, -4)])
    _, cy = rects_centroid(rects)
    d.axes(CX, cy, x2 - 8, x2 + b2 + 8, y0 - 24, y0 + h + 12)
    d.horizontal(x1, x1 + b1, y0 - 14, "b_1", from_y=y0)
    d.horizontal(x2, x2 + b2, y0 + h + 24, "b_2", from_y=y0 + h, below=True)
    if h_over_webs:
        d.vertical(y0, y0 + h - tf2, x2 + b2 + 14, "h", from_x=x1 + b1, from_x2=x1 + b1)
    else:
        d.vertical(y0, y0 + h, x2 + b2 + 14, "h", from_x=x1 + b1, from_x2=x2 + b2)
    d.thick_v(y0, y0 + tf1, x1 + b1 - 12, "t_f1", label_left=False, label_x=x1 + b1 + 4,
              label_dy=-6)
    return cy


def hsq(style, symmetric):
    s = new()
    d = Dims(s, style.dim)
    b1, h, tw, tf1, tf2 = 70, 90, 7, 12, 12
    b2 = 150
    y0 = CY - h / 2
    x1 = CX - b1 / 2
    if symmetric:
        x2 = CX - b2 / 2
    else:
        x2 = x1 - 22
        b2 = 140
    cy = two_webs(s, d, style, x1, b1, x2, b2, y0, h, tw, tf1, tf2, h_over_webs=True)
    d.thick_v(y0 + h - tf2, y0 + h, x2 + b2 - 10, "t_f2", label_left=False,
              label_x=x2 + b2 - 30, label_dy=-14)
    d.thick_h(x1, x1 + tw, y0 + h * 0.58, "t_w", label_left=True)
    if not symmetric:
        d.horizontal(x2, x1, y0 + h + 42, "c", from_y=y0 + h + 26)
    fibres(s, d, CX, y0, y0 + h, cy, x2 - 6, x2, from_bottom=True)
    return s


def tee(style):
    s = new()
    d = Dims(s, style.dim)
    b, h, tw, tf = 120, 130, 9, 13
    y0 = CY - h / 2
    x0 = CX - b / 2
    rects = [(x0, y0, b, tf), (CX - tw / 2, y0 + tf, tw, h - tf)]
    plates(s, style, rects, [(CX - tw / 2, y0 + tf, -4, 4), (CX + tw / 2, y0 + tf, 4, 4)])
    _, cy = rects_centroid(rects)
    d.axes(CX, cy, x0 - 14, x0 + b + 10, y0 - 8, y0 + h + 14)
    d.horizontal(x0, x0 + b, y0 - 16, "b", from_y=y0)
    d.vertical(y0, y0 + h, x0 + b + 32, "h", from_x=x0 + b, from_x2=CX + tw / 2)
    d.thick_v(y0, y0 + tf, x0 + b - 7, "t_f", label_left=False, label_x=x0 + b + 4)
    d.thick_h(CX - tw / 2, CX + tw / 2, y0 + h * 0.78, "t_w")
    fibres(s, d, CX, y0, y0 + h, cy, x0 - 14, x0)
    return s


def box_unequal(style):
    """The box with unequal flanges as its calculation takes it: the top flange b1, the outer
    faces of the webs c in from its edges, the bottom flange b2 centred under it (drawn
    narrower than b1, so that c is seen to be measured on b1)."""
    s = new()
    d = Dims(s, style.dim)
    b1, b2, h, tw, tf1, tf2 = 136, 112, 110, 7, 10, 12
    c = 20
    y0 = CY - h / 2 + 2
    x1 = CX - b1 / 2
    x2 = CX - b2 / 2
    xw1, xw2 = x1 + c, x1 + b1 - c - tw
    hw = h - tf1 - tf2
    rects = [(x1, y0, b1, tf1), (xw1, y0 + tf1, tw, hw), (xw2, y0 + tf1, tw, hw),
             (x2, y0 + h - tf2, b2, tf2)]
    plates(s, style, rects, i_welds(xw1, xw1 + tw, y0 + tf1, y0 + h - tf2, 3.5) +
           i_welds(xw2, xw2 + tw, y0 + tf1, y0 + h - tf2, 3.5))
    _, cy = rects_centroid(rects)
    d.axes(CX, cy, x1 - 8, x1 + b1 + 4, y0 - 24, y0 + h + 12)
    d.horizontal(x1, x1 + b1, y0 - 14, "b_1", from_y=y0)
    d.horizontal(x2, x2 + b2, y0 + h + 24, "b_2", from_y=y0 + h, below=True)
    d.vertical(y0, y0 + h, x1 + b1 + 22, "h", from_x=x1 + b1, from_x2=x2 + b2)
    d.thick_v(y0, y0 + tf1, x1 + b1 - 10, "t_f1", label_left=False, label_x=x1 + b1 + 2,
              label_dy=-17)
    d.thick_v(y0 + h - tf2, y0 + h, CX + 16, "t_f2", label_left=False, label_x=CX + 20,
              label_dy=-14)
    d.thick_h(xw2, xw2 + tw, y0 + h * 0.3, "t_w", label_left=True)
    d.horizontal(x1, xw1, y0 + tf1 + 20, "c", from_y=y0 + tf1)
    fibres(s, d, CX, y0, y0 + h, cy, x1 - 8, x2, from_bottom=True)
    return s


def flat_bar(style):
    s = new()
    d = Dims(s, style.dim)
    tw, h = 18, 150
    x0, y0 = CX - tw / 2, CY - h / 2
    s.rect(x0, y0, tw, h, style.line, style.fill, 1.3)
    d.axes(CX, CY, x0 - 40, x0 + tw + 18, y0 - 8, y0 + h + 10)
    d.vertical(y0, y0 + h, x0 + tw + 42, "h", from_x=x0 + tw)
    d.thick_h(x0, x0 + tw, y0 + h * 0.76, "t_w", label_left=True)
    return s


def tube(style):
    """The tube: wall t shown by arrows along a radius."""
    s = new()
    d = Dims(s, style.dim)
    r, t = 62, 9
    s.path(f"M{CX - r},{CY} A{r},{r} 0 1 0 {CX + r},{CY} A{r},{r} 0 1 0 {CX - r},{CY} Z "
           f"M{CX - r + t},{CY} A{r - t},{r - t} 0 1 0 {CX + r - t},{CY} "
           f"A{r - t},{r - t} 0 1 0 {CX - r + t},{CY} Z",
           style.line, style.fill, 1.4, ' fill-rule="evenodd"')
    d.axes(CX, CY, CX - r - 14, CX + r + 10, CY - r - 8, CY + r + 10)
    d.horizontal(CX - r, CX + r, CY - r - 16, "d", from_y=CY - 4)
    k = math.cos(math.pi / 4)
    ix, iy = CX + (r - t) * k, CY + (r - t) * k
    ox, oy = CX + r * k, CY + r * k
    s.arrow(ix - 13 * k, iy - 13 * k, ix, iy, d.c, 0.7, 5.5, 2)
    s.arrow(ox + 13 * k, oy + 13 * k, ox, oy, d.c, 0.7, 5.5, 2)
    s.symbol(ox + 13 * k + 2, oy + 13 * k + 10, "t", d.c, 12)
    return s


def general(style):
    s = new()
    d = Dims(s, style.dim)
    b, h, tw, tf = 100, 120, 7, 11
    x0, y0 = CX - b / 2 + 8, 58
    cx = x0 + b / 2
    xw1 = cx - tw / 2
    plates(s, style, [(x0, y0, b, tf), (xw1, y0 + tf, tw, h - 2 * tf), (x0, y0 + h - tf, b, tf)],
           i_welds(xw1, xw1 + tw, y0 + tf, y0 + h - tf))
    d.axes(cx, y0 + h / 2, x0 - 14, x0 + b + 10, y0 - 8, y0 + h + 10)
    s.text(W / 2, 26, "General profile", d.c, 14, "middle", bold=True)
    s.text(W / 2, 212, "Calculated as a double-symmetric", d.c, 10, "middle")
    s.text(W / 2, 224, "welded I section", d.c, 10, "middle")
    return s


# ---- plates with a stiffener -------------------------------------------------------

def stiffened(kind):
    s = new()
    dp = Dims(s, STIFF.dim)
    b1, tf1 = 140, 10
    x0, y0 = CX - b1 / 2 + 10, 46
    px = x0 + b1 / 2
    ys = y0 + tf1
    hs = 118
    rects = [(x0, y0, b1, tf1)]
    s.rect(x0, y0, b1, tf1, PLATE.line, PLATE.fill, 1.2)
    tw = 9
    xw = px - tw / 2
    if kind == "fb":
        st = [(xw, ys, tw, hs)]
        for r in st:
            s.rect(*r, STIFF.line, STIFF.fill, 1.2)
        rects += st
    elif kind in ("t", "lw"):
        bs, tf = 64, 10
        fx = px - bs / 2 if kind == "t" else xw
        st = [(xw, ys, tw, hs - tf), (fx, ys + hs - tf, bs, tf)]
        for r in st:
            s.rect(*r, STIFF.line, STIFF.fill, 1.2)
        rects += st
    elif kind == "lr":
        bs, tf = 60, 10
        pts, radii = angle_outline(xw, ys, hs, bs, tw, 7, 3.5)
        s.path(rounded_path(pts, radii), STIFF.line, STIFF.fill, 1.2)
        rects += [(xw, ys, tw, hs - tf), (xw, ys + hs - tf, bs, tf)]
    elif kind == "bf":
        bulb = 13
        pts = [(xw, ys), (xw + tw, ys), (xw + tw, ys + hs - 36), (xw + tw + bulb, ys + hs - 12),
               (xw + tw + bulb, ys + hs), (xw, ys + hs)]
        s.path(rounded_path(pts, [0, 0, 14, 5, 4, 0]), STIFF.line, STIFF.fill, 1.2)
        rects += [(xw, ys, tw, hs), (xw + tw, ys + hs - 22, bulb, 22)]
    # welds of the stiffener to the plate
    s.polygon([(xw, ys), (xw - 4, ys), (xw, ys + 4)], STIFF.line, STIFF.line, 0.5)
    s.polygon([(xw + tw, ys), (xw + tw + 4, ys), (xw + tw, ys + 4)], STIFF.line, STIFF.line, 0.5)
    _, cy = rects_centroid(rects)
    d = dp
    d.axes(px, cy, x0 - 12, x0 + b1 + 8, y0 - 8, ys + hs + 12)
    d.horizontal(x0, x0 + b1, y0 - 14, "b_1", from_y=y0)
    # The labels are the dialog's boxes: the flat-bar plate's thickness is "tf", the
    # T-girder's flange "b2" and "tf2".
    d.thick_v(y0, y0 + tf1, x0 + 8, "t_f" if kind == "fb" else "t_f1", label_x=x0 - 3)
    right = x0 + b1 + 16
    d.vertical(ys, ys + hs, right, "h", from_x=px + 20, from_x2=px + 64)
    fibres(s, d, px, y0, ys + hs, cy, x0 - 26, x0)
    yt = ys + hs * 0.45
    if kind in ("fb", "bf"):
        d.thick_h(xw, xw + tw, yt, "t", label_left=True)
    else:
        d.thick_h(xw, xw + tw, yt, "t_w", label_left=True)
    if kind in ("t", "lw", "lr"):
        bs, tf = (64, 10) if kind != "lr" else (60, 10)
        fx = px - bs / 2 if kind == "t" else xw
        d.thick_v(ys + hs - tf, ys + hs, fx + bs - 8, "t_f2" if kind == "t" else "t_f", label_left=False,
                  label_x=fx + bs + 4, label_dy=-4)
        d.horizontal(fx, fx + bs, ys + hs + 16, "b_2" if kind == "t" else "b", from_y=ys + hs, below=True)
    return s


def blank():
    return Svg(W, H)


def build():
    """name -> Svg for every section picture."""
    p = {}
    p["pic_blank"] = blank()
    p["pic01"] = rolled_i(ROLLED, 124, 114, 7, 10, 10)          # HEA: wider than deep
    p["pic02"] = rolled_i(ROLLED, 122, 122, 8, 13, 10)          # HEB: square
    p["pic03"] = rolled_i(ROLLED, 116, 134, 12, 20, 10)         # HEM: deep, thick
    p["pic04"] = rolled_i(ROLLED, 70, 140, 5, 8, 8)             # IPE: slender
    p["pic05"] = channel(ROLLED, 62, 140, 7, 10, 9)
    p["pic06"] = hollow(ROLLED, 120, 120, 10, 15, 10, "hot-finished")
    p["pic07"] = hollow(ROLLED, 84, 140, 9, 13.5, 9, "hot-finished")
    p["pic07_90"] = hollow(ROLLED, 140, 84, 9, 13.5, 9, "hot-finished")
    p["pic08"] = hollow(ROLLED, 120, 120, 8, 20, 12, "cold-formed")
    p["pic09"] = hollow(ROLLED, 84, 140, 8, 20, 12, "cold-formed")
    p["pic09_90"] = hollow(ROLLED, 140, 84, 8, 20, 12, "cold-formed")
    p["pic10"] = angle(ROLLED, 120, 120, 14, 12, 6)
    p["pic11"] = angle(ROLLED, 132, 86, 12, 11, 5.5)
    p["pic15"] = rolled_i(ROLLED, 66, 140, 6, 11, 6, slope=0.14, r2=3.5,
                          note="Flange slope 14 %")
    p["pic16"] = channel(ROLLED, 58, 140, 7, 11, 8, slope=0.08, r2=4,
                         note="Inner flange slope 8 %")
    p["pic21"] = welded_i(WELDED)
    p["pic22"] = mono_i(WELDED, True)
    p["pic22a"] = mono_i(WELDED, False)
    p["pic23"] = box(WELDED, "a")
    p["pic23a"] = box(WELDED, "tall")
    p["pic23b"] = box(WELDED, "wide")
    p["pic23c"] = box(WELDED, "square")
    p["pic24"] = hsq(WELDED, True)
    p["pic25"] = hsq(WELDED, False)
    p["pic26"] = tee(WELDED)
    p["pic27"] = box_unequal(WELDED)
    p["pic28"] = flat_bar(WELDED)
    p["pic31"] = tube(WELDED)
    p["pic41"] = general(GENERAL)
    p["pic51"] = stiffened("fb")
    p["pic52"] = stiffened("lr")
    p["pic53"] = stiffened("lw")
    p["pic54"] = stiffened("bf")
    p["pic56"] = stiffened("t")
    p["picub"] = rolled_i(BRITISH, 76, 142, 6, 9, 8)
    p["picuc"] = rolled_i(BRITISH, 120, 124, 8, 13, 9)
    p["picubp"] = rolled_i(BRITISH, 124, 120, 11, 11, 9)
    p["picj"] = rolled_i(BRITISH, 70, 132, 7, 11, 7, slope=0.14, r2=3.5)
    p["picpfc"] = channel(BRITISH, 62, 140, 7, 11, 9)
    p["picch"] = channel(BRITISH, 58, 140, 7, 11, 8, slope=0.08, r2=4)
    # The general profile's dialog has no caption: its notes at the foot stay.
    for name, svg in p.items():
        if name not in ("pic_blank", "pic41"):
            above_caption(svg)
    return p
