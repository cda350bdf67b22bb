"""Shared look of the game's art: palette, outline, shading, drop shadows.

The atlas scripts (assets/art/<atlas>/make.py) import this module and write
one SVG per texture beside themselves; the SVG files are the source of truth
and are committed, so anyone can open one in an SVG editor and improve it.
Running a script again overwrites its SVGs.

Conventions every picture follows:
- The SVG's viewBox is the texture's size in the art's own units. For the
  screen-space atlases (ui, effects) one unit is one pixel of a 768-pixel-high
  screen.
- Outline: OUTLINE units wide in PLUM, round joins and caps. Pictures shown
  larger or smaller than their units scale their outline to keep the same width
  on screen (outline_for).
- Light comes from the upper left: a soft highlight there, a soft shadow
  towards the lower right, and a drop shadow offset down and to the right.
"""

from __future__ import annotations

import math
import os
import re

# A warm, dark plum: the outline of every figure, never pure black.
PLUM = "#4a1d3f"
# Outline width in screen units (pixels of a 768-pixel-high screen).
OUTLINE = 5.0

# Bright, warm palette: (light, base, dark) per hue.
ORANGE = ("#ffd27a", "#ff9f2e", "#e0701c")
GREEN = ("#c4f07a", "#72c94a", "#3f9a3a")
RED = ("#ffb0a0", "#ff6b5e", "#d9423f")
BLUE = ("#b8ecff", "#4fb8f0", "#2f83c9")
YELLOW = ("#fff6b0", "#ffd43b", "#f0a81c")
PINK = ("#ffd0e4", "#ff8cc0", "#e05a98")
PURPLE = ("#e2c8ff", "#a87ce8", "#7752c0")
GREY = ("#f0ecf2", "#bdb3c2", "#8d8096")
CREAM = ("#fffaf0", "#fff1d6", "#f3d9b0")
PEACH = ("#ffe2b8", "#ffc47e", "#f09c52")
WHITE = ("#ffffff", "#ffffff", "#e6e0ea")

SHADOW_OPACITY = 0.28


def outline_for(scale: float) -> float:
    """The outline width for a picture drawn at `scale` screen units per art unit."""
    return OUTLINE / scale


def fmt(value: float) -> str:
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def points_path(points, closed=True) -> str:
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def rounded_polygon(points, radius: float) -> str:
    """A closed path through `points` with every corner rounded by `radius`
    (clamped to half of the shorter neighbouring side)."""
    n = len(points)
    parts = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1)
        l2 = math.hypot(*v2)
        r = min(radius, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        parts.append((a, p1, b))
    d = f"M {fmt(parts[0][0][0])} {fmt(parts[0][0][1])}"
    for i, (a, c, b) in enumerate(parts):
        if i > 0:
            d += f" L {fmt(a[0])} {fmt(a[1])}"
        d += f" Q {fmt(c[0])} {fmt(c[1])} {fmt(b[0])} {fmt(b[1])}"
    return d + " Z"


def ellipse_path(cx, cy, rx, ry, rotation=0.0) -> str:
    """A closed ellipse as a path, its x radius turned by `rotation` degrees."""
    a = math.radians(rotation)
    x0, y0 = cx - rx * math.cos(a), cy - rx * math.sin(a)
    x1, y1 = cx + rx * math.cos(a), cy + rx * math.sin(a)
    return (f"M {fmt(x0)} {fmt(y0)} A {fmt(rx)} {fmt(ry)} {fmt(rotation)} 1 0 {fmt(x1)} {fmt(y1)} "
            f"A {fmt(rx)} {fmt(ry)} {fmt(rotation)} 1 0 {fmt(x0)} {fmt(y0)} Z")


def star_points(cx, cy, outer, inner, count=5, rotation=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


_PATH_TOKEN = re.compile(r"[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_PATH_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def path_bounds(d: str):
    """A box (x0, y0, x1, y1) that holds the whole of path `d`: every point and
    control point, and for an arc the reach of its radii. It may be larger than
    the drawn shape, never smaller, so it can bound the work of a filter."""
    tokens = _PATH_TOKEN.findall(d)
    xs: list[float] = []
    ys: list[float] = []
    cx = cy = sx = sy = 0.0
    command = ""
    i = 0
    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
            if command in "Zz":
                cx, cy = sx, sy
                continue
        upper = command.upper()
        n = _PATH_ARGS[upper]
        args = [float(t) for t in tokens[i:i + n]]
        i += n
        rel = command.islower()
        if upper == "H":
            cx = args[0] + (cx if rel else 0.0)
        elif upper == "V":
            cy = args[0] + (cy if rel else 0.0)
        elif upper == "A":
            ex, ey = args[5] + (cx if rel else 0.0), args[6] + (cy if rel else 0.0)
            x0, y0, x1, y1 = _arc_ellipse_box(cx, cy, ex, ey, *args[:5])
            xs += [x0, x1]
            ys += [y0, y1]
            cx, cy = ex, ey
        else:
            for k in range(0, n, 2):
                px, py = args[k] + (cx if rel else 0.0), args[k + 1] + (cy if rel else 0.0)
                xs.append(px)
                ys.append(py)
            cx, cy = args[n - 2] + (cx if rel else 0.0), args[n - 1] + (cy if rel else 0.0)
        xs.append(cx)
        ys.append(cy)
        if upper == "M":
            sx, sy = cx, cy
            command = "l" if rel else "L"  # further pairs after a move are lines
    return min(xs), min(ys), max(xs), max(ys)


def _arc_ellipse_box(x1, y1, x2, y2, rx, ry, rotation, large, sweep):
    """The box of the whole ellipse an SVG arc runs along (its centre found as
    SVG's implementation notes find it), which holds the arc."""
    rx, ry = abs(rx), abs(ry)
    if rx == 0 or ry == 0:
        return min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2)
    phi = math.radians(rotation)
    cos, sin = math.cos(phi), math.sin(phi)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    px, py = cos * dx + sin * dy, -sin * dx + cos * dy
    grow = (px / rx) ** 2 + (py / ry) ** 2
    if grow > 1:
        rx, ry = rx * math.sqrt(grow), ry * math.sqrt(grow)
    num = max(0.0, (rx * ry) ** 2 - (rx * py) ** 2 - (ry * px) ** 2)
    den = (rx * py) ** 2 + (ry * px) ** 2
    k = math.sqrt(num / den) if den > 0 else 0.0
    if bool(large) == bool(sweep):
        k = -k
    qx, qy = k * rx * py / ry, -k * ry * px / rx
    ox, oy = cos * qx - sin * qy + (x1 + x2) / 2, sin * qx + cos * qy + (y1 + y2) / 2
    hx = math.hypot(rx * cos, ry * sin)
    hy = math.hypot(rx * sin, ry * cos)
    return ox - hx, oy - hy, ox + hx, oy + hy


def blur_region(bounds, deviation: float):
    """The region (x, y, width, height) a blur of a shape within `bounds` needs:
    three deviations round it, past which the blur leaves nothing to see."""
    x0, y0, x1, y1 = bounds
    m = deviation * 3 + 1
    return (math.floor(x0 - m), math.floor(y0 - m), math.ceil(x1 - x0 + 2 * m + 1), math.ceil(y1 - y0 + 2 * m + 1))


class Svg:
    """Builds one SVG document: definitions collected once, elements in order."""

    def __init__(self, width: float, height: float, pivot=None, title: str = ""):
        self.width = width
        self.height = height
        self.pivot = pivot
        self.title = title
        self.defs: list[str] = []
        self.body: list[str] = []
        self._ids = 0
        self._shared: dict = {}

    def new_id(self, stem: str) -> str:
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, element: str) -> None:
        self.body.append(element)

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0) -> str:
        """An objectBoundingBox linear gradient; returns its url()."""
        gid = self.new_id("g")
        s = "".join(_stop(o, c, a) for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.38, cy=0.34, r=0.75, fx=None, fy=None) -> str:
        """An objectBoundingBox radial gradient centred towards the upper left."""
        gid = self.new_id("g")
        s = "".join(_stop(o, c, a) for o, c, a in _stops(stops))
        focus = ""
        if fx is not None:
            focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{focus}>{s}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, deviation: float, region=None) -> str:
        """A Gaussian blur over `region` (x, y, width, height in user units;
        the whole picture when None). Blurs are most of a bake's time, and
        their cost grows with the region, so give small blurred parts of large
        pictures a region of their own."""
        box = tuple(region) if region is not None else (0.0, 0.0, self.width, self.height)
        key = ("blur", deviation, box)
        if key in self._shared:
            return self._shared[key]
        fid = self.new_id("b")
        x, y, w, h = box
        self.defs.append(
            f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" '
            f'height="{fmt(h)}"><feGaussianBlur stdDeviation="{fmt(deviation)}"/></filter>')
        self._shared[key] = f"url(#{fid})"
        return self._shared[key]

    def clip(self, d: str) -> str:
        cid = self.new_id("c")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return f"url(#{cid})"

    def drop_shadow(self, d: str, dx=3.0, dy=6.0, deviation=3.0, opacity=SHADOW_OPACITY) -> None:
        """A soft shadow of the shape cast down and to the right."""
        self.add(f'<path d="{d}" transform="translate({fmt(dx)} {fmt(dy)})" fill="{PLUM}" '
                 f'opacity="{fmt(opacity)}" filter="{self.blur(deviation, blur_region(path_bounds(d), deviation))}"/>')

    def shaded(self, d: str, colours, outline: float = OUTLINE, shade=(7.0, 7.0), gloss=True,
               gloss_box=None, stroke=PLUM) -> None:
        """The game's standard body: a fill lit from the upper left, a soft dark
        crescent towards the lower right, an optional glossy spot, the outline."""
        light, base, dark = colours
        self.add(f'<path d="{d}" fill="{self.radial([(0, light), (0.55, base), (1, base)])}"/>')
        clip = self.clip(d)
        sx, sy = shade
        # The crescent: the shape in the dark colour, minus the same shape moved
        # up and left, blurred a little so it reads as shading, not a second line.
        mask_id = self.new_id("m")
        shade_blur = max(sx, sy) * 0.45
        bounds = path_bounds(d)
        # Only the dark fill of the shape itself shows through the mask.
        mx, my, mw, mh = blur_region(bounds, 0.0)
        self.defs.append(
            f'<mask id="{mask_id}" maskUnits="userSpaceOnUse" x="{fmt(mx)}" y="{fmt(my)}" width="{fmt(mw)}" height="{fmt(mh)}">'
            f'<path d="{d}" fill="#fff"/>'
            f'<path d="{d}" transform="translate({fmt(-sx)} {fmt(-sy)})" fill="#000" filter="{self.blur(shade_blur, blur_region(bounds, shade_blur))}"/>'
            f'</mask>')
        self.add(f'<g clip-path="{clip}"><path d="{d}" fill="{dark}" mask="url(#{mask_id})" opacity="0.85"/></g>')
        if gloss and gloss_box is not None:
            gx, gy, gw, gh, rot = gloss_box
            # The turned ellipse stays within the circle of its longer radius.
            reach = max(gw, gh) / 2
            gloss_blur = min(gw, gh) * 0.12
            gloss_region = blur_region((gx - reach, gy - reach, gx + reach, gy + reach), gloss_blur)
            self.add(f'<g clip-path="{clip}"><ellipse cx="{fmt(gx)}" cy="{fmt(gy)}" rx="{fmt(gw / 2)}" ry="{fmt(gh / 2)}" '
                     f'transform="rotate({fmt(rot)} {fmt(gx)} {fmt(gy)})" fill="#fff" opacity="0.55" '
                     f'filter="{self.blur(gloss_blur, gloss_region)}"/></g>')
        if outline > 0:
            self.add(f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{fmt(outline)}" '
                     f'stroke-linejoin="round" stroke-linecap="round"/>')

    def text(self) -> str:
        pivot = ""
        if self.pivot is not None:
            pivot = f' data-pivot="{fmt(self.pivot[0])} {fmt(self.pivot[1])}"'
        title = f"<title>{self.title}</title>" if self.title else ""
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        body = "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.width)}" height="{fmt(self.height)}" '
                f'viewBox="0 0 {fmt(self.width)} {fmt(self.height)}"{pivot}>\n{title}{defs}{body}\n</svg>\n')

    def save(self, folder: str, name: str) -> None:
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.text())


def _stops(stops):
    for stop in stops:
        if len(stop) == 2:
            yield stop[0], stop[1], 1.0
        else:
            yield stop


def _stop(offset, colour, alpha) -> str:
    opacity = "" if alpha >= 1.0 else f' stop-opacity="{fmt(alpha)}"'
    return f'<stop offset="{fmt(offset)}" stop-color="{colour}"{opacity}/>'
