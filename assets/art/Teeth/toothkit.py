"""Drawing helpers for the tooth's atlases (Teeth, dirty, the look families, beach).

Every tooth picture is drawn in the rig's own units with y up and the origin at
the bottom centre of the body (x about -500 ... 500, y 0 ... 1300). A picture
is a Frame: a rectangle of rig space that becomes the SVG's viewBox, and a
pivot, the rig point where the bone that shows the picture stands. Because
every picture is placed by its pivot, drawing a piece at its true rig position
and giving it its bone's position as pivot puts it where the placement tables
put the bone, on every body.

Paths are built in rig coordinates (Path) and written out through a Frame, so
a shape can be moved, mirrored or scaled before it is drawn (items that their
bone scales are drawn at 1 / scale around their pivot).

The shared look (palette, outline colour, shading, blurs) comes from artkit.
"""

from __future__ import annotations

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import PLUM, Svg, fmt, outline_for  # noqa: E402,F401

# The tooth is shown about 1300 rig units = 230 screen units tall.
TOOTH_SCALE = 0.18
# The game's outline width at that size, in rig units (about 28).
OUT = outline_for(TOOTH_SCALE)
# Inner lines (mouths, brows, folds) a little thinner than the silhouette.
INNER = OUT * 0.8
FINE = OUT * 0.55

# Creamy white with a faint blue-grey shadow.
TOOTH = ("#ffffff", "#fff7e8", "#c6d0e6")
TAN = ("#fff1e0", "#ffd9b8", "#e0a982")
MOUTH_DARK = "#7a1f3a"
MOUTH_BROWN = ("#a0704a", "#6e4528", "#4a2a16")
TONGUE = ("#ffc0cc", "#ff8aa2", "#e0587c")
BLUSH = "#ff7fa0"


class Frame:
    """A rectangle of rig space (x0, y0) ... (x1, y1) that becomes one picture."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = float(x0), float(y0), float(x1), float(y1)
        self.w = self.x1 - self.x0
        self.h = self.y1 - self.y0

    @staticmethod
    def around(box, margin):
        x0, y0, x1, y1 = box
        return Frame(math.floor(x0 - margin), math.floor(y0 - margin), math.ceil(x1 + margin), math.ceil(y1 + margin))

    def pt(self, x, y):
        return x - self.x0, self.y1 - y

    def xy(self, x, y) -> str:
        X, Y = self.pt(x, y)
        return f"{fmt(X)} {fmt(Y)}"

    def svg(self, pivot, title="") -> Svg:
        return Svg(self.w, self.h, pivot=self.pt(*pivot), title=title)

    def box(self, x0, y0, x1, y1):
        """A rig rectangle as an SVG region (x, y, width, height), for blur regions."""
        X0, Y1 = self.pt(x0, y0)
        X1, Y0 = self.pt(x1, y1)
        return (min(X0, X1), min(Y0, Y1), abs(X1 - X0), abs(Y1 - Y0))


class Path:
    """A path in rig coordinates: moves, lines, cubic and quadratic curves."""

    def __init__(self, ops=None):
        self.ops = list(ops or [])

    def M(self, x, y):
        self.ops.append(("M", [(x, y)]))
        return self

    def L(self, x, y):
        self.ops.append(("L", [(x, y)]))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.ops.append(("C", [(x1, y1), (x2, y2), (x, y)]))
        return self

    def Q(self, x1, y1, x, y):
        self.ops.append(("Q", [(x1, y1), (x, y)]))
        return self

    def Z(self):
        self.ops.append(("Z", []))
        return self

    def __add__(self, other):
        return Path(self.ops + other.ops)

    def map(self, fn):
        return Path([(c, [fn(x, y) for x, y in pts]) for c, pts in self.ops])

    def moved(self, dx, dy):
        return self.map(lambda x, y: (x + dx, y + dy))

    def mirrored(self, cx=0.0):
        """Mirrored about the vertical line x = cx (subpaths keep their winding reversed,
        which does not matter for the nonzero fills used here)."""
        return self.map(lambda x, y: (2 * cx - x, y))

    def placed(self, px, py, scale=1.0, sy=None, rot=0.0):
        """The path drawn around the origin, scaled, turned (degrees, counter-clockwise) and moved to (px, py)."""
        sy = scale if sy is None else sy
        a = math.radians(rot)
        ca, sa = math.cos(a), math.sin(a)

        def fn(x, y):
            x, y = x * scale, y * sy
            return px + x * ca - y * sa, py + x * sa + y * ca

        return self.map(fn)

    def d(self, f: Frame) -> str:
        out = []
        for c, pts in self.ops:
            out.append(c + (" " + " ".join(f.xy(x, y) for x, y in pts) if pts else ""))
        return " ".join(out)

    def sample(self, steps=12):
        """The path's subpaths as polygons of sampled points."""
        polys, cur, start, last = [], [], None, None
        for c, pts in self.ops:
            if c == "M":
                if cur:
                    polys.append(cur)
                cur = [pts[0]]
                start = last = pts[0]
            elif c == "L":
                cur.append(pts[0])
                last = pts[0]
            elif c == "C":
                p0 = last
                for i in range(1, steps + 1):
                    t = i / steps
                    u = 1 - t
                    cur.append(tuple(u ** 3 * p0[k] + 3 * u * u * t * pts[0][k] + 3 * u * t * t * pts[1][k]
                                     + t ** 3 * pts[2][k] for k in range(2)))
                last = pts[2]
            elif c == "Q":
                p0 = last
                for i in range(1, steps + 1):
                    t = i / steps
                    u = 1 - t
                    cur.append(tuple(u * u * p0[k] + 2 * u * t * pts[0][k] + t * t * pts[1][k] for k in range(2)))
                last = pts[1]
            elif c == "Z":
                last = start
        if cur:
            polys.append(cur)
        return polys

    def bbox(self):
        xs, ys = [], []
        for poly in self.sample(8):
            for x, y in poly:
                xs.append(x)
                ys.append(y)
        return min(xs), min(ys), max(xs), max(ys)


def union_bbox(*boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


K = 0.5522847


def ellipse(cx, cy, rx, ry, rot=0.0) -> Path:
    p = (Path().M(rx, 0).C(rx, K * ry, K * rx, ry, 0, ry).C(-K * rx, ry, -rx, K * ry, -rx, 0)
         .C(-rx, -K * ry, -K * rx, -ry, 0, -ry).C(K * rx, -ry, rx, -K * ry, rx, 0).Z())
    return p.placed(cx, cy, rot=rot)


def circle(cx, cy, r) -> Path:
    return ellipse(cx, cy, r, r)


def poly(points, closed=True) -> Path:
    p = Path().M(*points[0])
    for q in points[1:]:
        p.L(*q)
    return p.Z() if closed else p


def rounded(points, radius) -> Path:
    """A closed polygon with every corner rounded by `radius` (clamped to half the shorter side)."""
    n = len(points)
    parts = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        r = min(radius, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        parts.append((a, p1, b))
    p = Path().M(*parts[0][0])
    for i, (a, c, b) in enumerate(parts):
        if i > 0:
            p.L(*a)
        p.Q(c[0], c[1], b[0], b[1])
    return p.Z()


def rrect(x0, y0, x1, y1, r) -> Path:
    return rounded([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)


def smooth(points, closed=True, tension=1.0) -> Path:
    """A Catmull-Rom curve through the points, as cubic segments."""
    n = len(points)
    p = Path().M(*points[0])
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        t = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    return p.Z() if closed else p


def symmetric(right_half, tension=1.0) -> Path:
    """A closed smooth curve from the right half of a left-right symmetric outline,
    given from the top centre clockwise down to the bottom centre."""
    pts = list(right_half) + [(-x, y) for x, y in reversed(right_half[1:-1])]
    return smooth(pts, True, tension)


def arc_points(cx, cy, rx, ry, a0, a1, n=16):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# --- drawing through a frame -------------------------------------------------

def fill(svg: Svg, f: Frame, path: Path, colour, opacity=1.0, extra=""):
    op = "" if opacity >= 1 else f' opacity="{fmt(opacity)}"'
    svg.add(f'<path d="{path.d(f)}" fill="{colour}"{op}{extra}/>')


def stroke(svg: Svg, f: Frame, path: Path, width=INNER, colour=PLUM, opacity=1.0, extra=""):
    op = "" if opacity >= 1 else f' opacity="{fmt(opacity)}"'
    svg.add(f'<path d="{path.d(f)}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{op}{extra}/>')


def outlined(svg: Svg, f: Frame, path: Path, colour, width=OUT):
    svg.add(f'<path d="{path.d(f)}" fill="{colour}" stroke="{PLUM}" stroke-width="{fmt(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def shaded(svg: Svg, f: Frame, path: Path, colours, width=OUT, shade=None, gloss=None, stroke_colour=PLUM):
    """artkit's standard body (light from the upper left, a soft crescent of shade
    towards the lower right, a glossy spot, the outline) for a rig-space path.
    `gloss` is (x, y, width, height, degrees) in rig units; the shade offset
    defaults to 5 % of the shape's smaller side."""
    x0, y0, x1, y1 = path.bbox()
    if shade is None:
        s = max(6.0, min(x1 - x0, y1 - y0) * 0.05)
        shade = (s, s)
    gloss_box = None
    if gloss is not None:
        gx, gy, gw, gh, rot = gloss
        X, Y = f.pt(gx, gy)
        gloss_box = (X, Y, gw, gh, rot)
    svg.shaded(path.d(f), colours, outline=width, shade=shade, gloss=gloss is not None, gloss_box=gloss_box,
               stroke=stroke_colour)


def soft(svg: Svg, f: Frame, path: Path, colour, deviation, opacity=1.0, region=None):
    """A blurred fill (blush, smears, glows); `region` is a rig box (x0, y0, x1, y1)."""
    if region is None:
        x0, y0, x1, y1 = path.bbox()
        m = deviation * 3
        region = (x0 - m, y0 - m, x1 + m, y1 + m)
    blur = svg.blur(deviation, f.box(*region))
    fill(svg, f, path, colour, opacity, f' filter="{blur}"')


def group_open(svg: Svg, attrs: str):
    svg.add(f"<g {attrs}>")


def group_close(svg: Svg):
    svg.add("</g>")


def clip_to(svg: Svg, f: Frame, path: Path) -> str:
    return svg.clip(path.d(f))


def empty(folder: str, name: str, title: str):
    """A fully transparent picture: a bone that must show nothing under this name."""
    svg = Svg(4, 4, pivot=(2, 2), title=title)
    svg.save(folder, name)


def rng(name: str) -> random.Random:
    """A generator seeded by a picture's name, so every run writes the same SVGs."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2_147_483_647
    return random.Random(seed)


# The look families a tooth wears. Teeth are laid out small (0.15 of their art in the games), so
# even a 2048x1536 screen shows these pictures at under 0.3 pixels a unit: an "@2x" image at 1.5
# times the normal density (0.375) holds all they show, in a little over half the memory of 2.
WORN_FAMILIES = {"accessory", "animals", "beach_parts", "beach_skin", "dirty", "flowers", "fruits", "hairstyle",
                 "suits", "vegetables"}


def write_atlas_json(folder: str, pixels_per_unit: float, edge_to_edge=()):
    """The atlas's settings. `edge_to_edge` names the pictures meant to run to
    their border (see ../README.md); the bake refuses any other picture whose
    border is opaque. A worn family's "@2x" image is 1.5 times the normal one."""
    dense = ""
    if os.path.basename(os.path.normpath(folder)) in WORN_FAMILIES:
        dense = ', "denseScale": 1.5'
    edges = ""
    if edge_to_edge:
        edges = ', "edgeToEdge": [' + ", ".join(f'"{name}"' for name in sorted(edge_to_edge)) + "]"
    with open(os.path.join(folder, "atlas.json"), "w", encoding="utf-8") as out:
        out.write(f'{{"pixelsPerUnit": {pixels_per_unit}, "maxSize": 4096, "padding": 2{dense}{edges}}}\n')


def clean_svgs(folder: str):
    """Removes the SVGs a script wrote before, so a renamed picture leaves nothing behind."""
    for name in os.listdir(folder):
        if name.endswith(".svg"):
            os.remove(os.path.join(folder, name))


# --- polygon clipping (beach pieces, dirt kept inside a body) -------------------

def clip_halfplane(polygon, a, b, c):
    """The part of a polygon where a*x + b*y <= c (Sutherland-Hodgman, one edge)."""
    out = []
    n = len(polygon)
    for i in range(n):
        p, q = polygon[i], polygon[(i + 1) % n]
        dp = a * p[0] + b * p[1] - c
        dq = a * q[0] + b * q[1] - c
        if dp <= 0:
            out.append(p)
        if (dp <= 0) != (dq <= 0):
            t = dp / (dp - dq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def polygon_area(polygon):
    s = 0.0
    for i in range(len(polygon)):
        x0, y0 = polygon[i]
        x1, y1 = polygon[(i + 1) % len(polygon)]
        s += x0 * y1 - x1 * y0
    return s / 2


def point_in(polygon, x, y):
    inside = False
    n = len(polygon)
    for i in range(n):
        x0, y0 = polygon[i]
        x1, y1 = polygon[(i + 1) % n]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside
