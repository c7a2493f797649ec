"""Small SVG drawing kit for the stock pictures: outlines with fillets, plates, axes,
dimension lines, thickness callouts and leaders, all in pixel coordinates (y down).

Only features that Qt's SVG renderer draws are used: paths with arcs, polygons, circles,
text with a font, dash arrays and the even-odd fill rule. Arrow heads are small filled
triangles (no markers)."""
import math

FONT = "DejaVu Serif"
SANS = "DejaVu Sans"


class Style:
    def __init__(self, line, fill, dim=None):
        self.line = line          # outline colour
        self.fill = fill          # section fill
        self.dim = dim or line    # axes, dimensions and their symbols


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Svg:
    def __init__(self, w, h, background="#ffffff"):
        self.w, self.h = w, h
        self.items = []
        if background:
            self.items.append(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{background}"/>')

    # ---- primitives -------------------------------------------------------------
    def raw(self, s):
        self.items.append(s)

    def path(self, d, stroke, fill="none", width=1.2, extra=""):
        self.items.append(f'<path d="{d}" stroke="{stroke}" fill="{fill}" stroke-width="{fmt(width)}" '
                          f'stroke-linejoin="round"{extra}/>')

    def line(self, x1, y1, x2, y2, stroke, width=0.8, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        self.items.append(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
                          f'stroke="{stroke}" stroke-width="{fmt(width)}"{d}/>')

    def polyline(self, pts, stroke, width=1.0, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.items.append(f'<polyline points="{p}" fill="none" stroke="{stroke}" '
                          f'stroke-width="{fmt(width)}" stroke-linejoin="round"{d}/>')

    def polygon(self, pts, stroke, fill, width=1.0):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        self.items.append(f'<polygon points="{p}" fill="{fill}" stroke="{stroke}" '
                          f'stroke-width="{fmt(width)}" stroke-linejoin="round"/>')

    def rect(self, x, y, w, h, stroke, fill, width=1.2):
        self.items.append(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
                          f'fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}"/>')

    def circle(self, cx, cy, r, stroke, fill="none", width=1.0):
        self.items.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" '
                          f'stroke="{stroke}" stroke-width="{fmt(width)}"/>')

    def text(self, x, y, s, color, size=12, anchor="start", italic=False, bold=False, family=None):
        fam = family or (FONT if italic else SANS)
        st = ' font-style="italic"' if italic else ""
        wt = ' font-weight="bold"' if bold else ""
        s = s.replace("&", "&amp;").replace("<", "&lt;")
        self.items.append(f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{fam}" font-size="{fmt(size)}" '
                          f'fill="{color}" text-anchor="{anchor}"{st}{wt}>{s}</text>')

    def symbol(self, x, y, label, color, size=12, anchor="start"):
        """An engineering symbol: 't_f' is t with the subscript f; the anchor is the whole
        symbol's, y its baseline."""
        main, _, sub = label.partition("_")
        cw = 0.56 * size
        width = len(main) * cw + len(sub) * cw * 0.72
        if anchor == "middle":
            x -= width / 2
        elif anchor == "end":
            x -= width
        self.text(x, y, main, color, size, italic=True)
        if sub:
            self.text(x + len(main) * cw + 0.5, y + size * 0.3, sub, color, size * 0.72, italic=True)
        return width

    def arrow_head(self, tip, frm, color, length=6.5, half=2.3):
        ux, uy = tip[0] - frm[0], tip[1] - frm[1]
        n = math.hypot(ux, uy) or 1.0
        ux, uy = ux / n, uy / n
        bx, by = tip[0] - ux * length, tip[1] - uy * length
        self.polygon([tip, (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)],
                     color, color, 0.5)

    def arrow(self, x1, y1, x2, y2, color, width=1.0, length=6.5, half=2.3):
        """A line from (x1, y1) with its head at (x2, y2)."""
        n = math.hypot(x2 - x1, y2 - y1) or 1.0
        ex, ey = x2 - (x2 - x1) / n * length * 0.8, y2 - (y2 - y1) / n * length * 0.8
        self.line(x1, y1, ex, ey, color, width)
        self.arrow_head((x2, y2), (x1, y1), color, length, half)

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                    f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n')
            for it in self.items:
                f.write("  " + it + "\n")
            f.write("</svg>\n")


# ---- outlines ------------------------------------------------------------------------

def corner(p0, p, p1):
    """Unit vectors from corner p to its neighbours and the angle between them."""
    v0 = (p0[0] - p[0], p0[1] - p[1])
    v1 = (p1[0] - p[0], p1[1] - p[1])
    l0, l1 = math.hypot(*v0), math.hypot(*v1)
    v0 = (v0[0] / l0, v0[1] / l0)
    v1 = (v1[0] / l1, v1[1] / l1)
    return v0, v1, math.acos(max(-1.0, min(1.0, v0[0] * v1[0] + v0[1] * v1[1])))


def rounded_path(pts, radii):
    """Closed path through pts with a tangent fillet of the given radius at each corner."""
    n = len(pts)
    corners = []
    for i in range(n):
        p0, p, p1 = pts[i - 1], pts[i], pts[(i + 1) % n]
        r = radii[i]
        if r <= 0:
            corners.append((p, None, None, 0))
            continue
        v0, v1, ang = corner(p0, p, p1)
        d = r / math.tan(ang / 2)
        a = (p[0] + v0[0] * d, p[1] + v0[1] * d)
        b = (p[0] + v1[0] * d, p[1] + v1[1] * d)
        turn = -(v0[0] * v1[1] - v0[1] * v1[0])
        corners.append((a, b, 1 if turn > 0 else 0, r))
    out = []
    first = corners[0]
    start = first[1] if first[3] else first[0]
    out.append(f"M{fmt(start[0])},{fmt(start[1])}")
    for c in corners[1:] + [corners[0]]:
        if c[3]:
            out.append(f"L{fmt(c[0][0])},{fmt(c[0][1])}")
            out.append(f"A{fmt(c[3])},{fmt(c[3])} 0 0 {c[2]} {fmt(c[1][0])},{fmt(c[1][1])}")
        else:
            out.append(f"L{fmt(c[0][0])},{fmt(c[0][1])}")
    out.append("Z")
    return " ".join(out)


def fillet_point(pts, radii, i):
    """The middle of the fillet arc at corner i (where a leader for r points)."""
    n = len(pts)
    p0, p, p1 = pts[i - 1], pts[i], pts[(i + 1) % n]
    v0, v1, ang = corner(p0, p, p1)
    bis = (v0[0] + v1[0], v0[1] + v1[1])
    bl = math.hypot(*bis)
    bis = (bis[0] / bl, bis[1] / bl)
    dc = radii[i] / math.sin(ang / 2)
    c = (p[0] + bis[0] * dc, p[1] + bis[1] * dc)
    return (c[0] - bis[0] * radii[i], c[1] - bis[1] * radii[i])


def centroid(pts):
    a = cx = cy = 0.0
    n = len(pts)
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        c = x0 * y1 - x1 * y0
        a += c
        cx += (x0 + x1) * c
        cy += (y0 + y1) * c
    a *= 0.5
    return cx / (6 * a), cy / (6 * a)


def rects_centroid(rects):
    a = sum(w * h for _, _, w, h in rects)
    return (sum((x + w / 2) * w * h for x, _, w, h in rects) / a,
            sum((y + h / 2) * w * h for _, y, w, h in rects) / a)


def i_outline(x0, y0, b, h, tw, tf, r, slope=0.0, r2=0.0, tf_at=0.25):
    """An I or H: flanges of width b, web tw; with a slope the flange's inner face falls
    towards the tip and tf is its thickness at tf_at * b from the tip."""
    xw1, xw2 = x0 + (b - tw) / 2, x0 + (b + tw) / 2
    out = (b - tw) / 2
    t_tip = tf - slope * (b * tf_at)
    t_root = t_tip + slope * out
    pts = [(x0, y0), (x0 + b, y0), (x0 + b, y0 + t_tip), (xw2, y0 + t_root),
           (xw2, y0 + h - t_root), (x0 + b, y0 + h - t_tip), (x0 + b, y0 + h), (x0, y0 + h),
           (x0, y0 + h - t_tip), (xw1, y0 + h - t_root), (xw1, y0 + t_root), (x0, y0 + t_tip)]
    radii = [0, 0, r2, r, r, r2, 0, 0, r2, r, r, r2]
    return pts, radii


def channel_outline(x0, y0, b, h, tw, tf, r, slope=0.0, r2=0.0, tf_at=0.5):
    """A channel with its web on the left and the flanges pointing right."""
    out = b - tw
    t_tip = tf - slope * b * tf_at
    t_root = t_tip + slope * out
    pts = [(x0, y0), (x0 + b, y0), (x0 + b, y0 + t_tip), (x0 + tw, y0 + t_root),
           (x0 + tw, y0 + h - t_root), (x0 + b, y0 + h - t_tip), (x0 + b, y0 + h), (x0, y0 + h)]
    radii = [0, 0, r2, r, r, r2, 0, 0]
    return pts, radii


def angle_outline(x0, y0, h, b, t, r, r2):
    """An angle with its vertical leg h on the left and its horizontal leg b at the foot."""
    pts = [(x0, y0), (x0 + t, y0), (x0 + t, y0 + h - t), (x0 + b, y0 + h - t), (x0 + b, y0 + h),
           (x0, y0 + h)]
    radii = [0, r2, r, r2, 0, 0]
    return pts, radii


def rounded_rect(x, y, w, h, r):
    return rounded_path([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], [r] * 4)


# ---- dimensions ----------------------------------------------------------------------

class Dims:
    """Dimension symbols drawn in one colour on one picture."""

    def __init__(self, svg, color, size=12):
        self.s, self.c, self.size = svg, color, size

    def horizontal(self, x1, x2, y, label, from_y=None, below=False, from_y2=None):
        s, c = self.s, self.c
        for x, fy in ((x1, from_y), (x2, from_y2 if from_y2 is not None else from_y)):
            if fy is not None:
                gap = 2 if fy < y else -2
                s.line(x, fy + (gap if fy < y else gap), x, y + (3 if fy < y else -3), c, 0.6)
        s.line(x1, y, x2, y, c, 0.7)
        s.arrow_head((x1, y), (x2, y), c, 5.5, 2)
        s.arrow_head((x2, y), (x1, y), c, 5.5, 2)
        ty = y + self.size + 1 if below else y - 3
        s.symbol((x1 + x2) / 2, ty, label, c, self.size, "middle")

    def vertical(self, y1, y2, x, label, from_x=None, left=False, from_x2=None):
        s, c = self.s, self.c
        for y, fx in ((y1, from_x), (y2, from_x2 if from_x2 is not None else from_x)):
            if fx is not None:
                s.line(fx + (2 if fx < x else -2), y, x + (3 if fx < x else -3), y, c, 0.6)
        s.line(x, y1, x, y2, c, 0.7)
        s.arrow_head((x, y1), (x, y2), c, 5.5, 2)
        s.arrow_head((x, y2), (x, y1), c, 5.5, 2)
        ty = (y1 + y2) / 2 + self.size * 0.35
        if left:
            s.symbol(x - 4, ty, label, c, self.size, "end")
        else:
            s.symbol(x + 4, ty, label, c, self.size, "start")

    def thick_h(self, x1, x2, y, label, label_left=False, reach=11):
        """Arrows pointing inwards at a vertical plate between x1 and x2."""
        s, c = self.s, self.c
        s.arrow(x1 - reach, y, x1, y, c, 0.7, 5.5, 2)
        s.arrow(x2 + reach, y, x2, y, c, 0.7, 5.5, 2)
        if label_left:
            s.symbol(x1 - reach - 2, y + self.size * 0.35, label, c, self.size, "end")
        else:
            s.symbol(x2 + reach + 2, y + self.size * 0.35, label, c, self.size, "start")

    def thick_v(self, y1, y2, x, label, label_left=True, reach=11, label_dy=0, label_x=None):
        """Arrows pointing inwards at a horizontal plate between y1 and y2."""
        s, c = self.s, self.c
        s.arrow(x, y1 - reach, x, y1, c, 0.7, 5.5, 2)
        s.arrow(x, y2 + reach, x, y2, c, 0.7, 5.5, 2)
        ty = (y1 + y2) / 2 + self.size * 0.35 + label_dy
        if label_left:
            s.symbol(label_x if label_x is not None else x - 4, ty, label, c, self.size, "end")
        else:
            s.symbol(label_x if label_x is not None else x + 4, ty, label, c, self.size, "start")

    def leader(self, px, py, tx, ty, label, anchor="middle"):
        """A leader from a label near (tx, ty) to the point (px, py)."""
        s, c = self.s, self.c
        s.arrow(tx, ty, px, py, c, 0.7, 5, 1.8)
        if anchor == "end":
            s.symbol(tx - 2, ty + self.size * 0.35, label, c, self.size, "end")
        elif anchor == "start":
            s.symbol(tx + 2, ty + self.size * 0.35, label, c, self.size, "start")
        else:
            s.symbol(tx, ty - 3 if py > ty else ty + self.size, label, c, self.size, "middle")

    def axes(self, cx, cy, x1, x2, y1, y2, ylabel="y", zlabel="z", yleft=False):
        """The centroidal axes: y across, z downwards, dash-dot, with their names."""
        s, c = self.s, self.c
        s.line(x1, cy, x2, cy, c, 0.8, "9,2.5,1.5,2.5")
        s.line(cx, y1, cx, y2, c, 0.8, "9,2.5,1.5,2.5")
        if yleft:
            s.symbol(x1 - 3, cy + 4, ylabel, c, self.size, "end")
        else:
            s.symbol(x2 + 3, cy + 4, ylabel, c, self.size, "start")
        s.symbol(cx + 3, y2 + 2, zlabel, c, self.size, "start")

    def mark(self, x, y, label, dx=4, dy=-4, size=None):
        """A small numbered or lettered point."""
        s, c = self.s, self.c
        s.circle(x, y, 1.8, c, c, 0.5)
        s.text(x + dx, y + dy, label, c, size or self.size - 2, "start")
