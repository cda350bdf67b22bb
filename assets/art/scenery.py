"""Shared pieces of the scene backgrounds (assets/art/bg_<scene>/make.py).

A background is one picture of 1800 x 800 world units, drawn at one pixel per
unit for a 768-pixel-high screen, its pivot at the centre. Every view shows
its central 1024 x 768; a 20:9 view shows 1707 x 768. So the place itself
(what makes it read as a garden, a kitchen, a stage) lies within the central
1382 units, the sides out to 1800 only continue it, and the middle stays calm:
the teeth stand in the upper middle, the things to touch lie in the lower third.

A background fills the screen, so it is the one kind of picture that is opaque
up to its border; Scene marks its SVG as meant to be cut at the edges.

Backgrounds recede behind the characters: their colours are the game's warm
palette a little muted (see mute), their outlines the game's plum but thinner
and softer (LINE_W, LINE_OPACITY), and far things fade towards the sky (haze).
Light still comes from the upper left: every shape is a simple gradient from
a light upper-left to a darker lower-right.
"""

from __future__ import annotations

import math
import os
import random

from artkit import PLUM, Svg, fmt

W = 1800.0
H = 800.0
CX = W / 2
CY = H / 2
# The part every 16:9 view shows, and the part even 4:3 shows.
SAFE_W = 1382.0
NARROW_W = 1024.0

LINE = PLUM
LINE_W = 4.0
LINE_OPACITY = 0.62


# --- colours ---------------------------------------------------------------

def rgb(hex_colour: str):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexof(r, g, b) -> str:
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in (r, g, b))


def mix(a: str, b: str, t: float) -> str:
    """`a` moved a fraction `t` of the way towards `b`."""
    ra, rb = rgb(a), rgb(b)
    return hexof(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighter(c: str, t: float = 0.35) -> str:
    return mix(c, "#fffdf6", t)


def darker(c: str, t: float = 0.25) -> str:
    return mix(c, "#3c1830", t)


def mute(c: str, t: float = 0.22) -> str:
    """Takes some of the saturation out of a colour, keeping its lightness, and
    warms it a touch: backgrounds sit behind the bright characters."""
    r, g, b = rgb(c)
    grey = 0.3 * r + 0.59 * g + 0.11 * b
    warm = (grey + 8, grey + 2, grey - 6)
    return hexof(*(x + (w - x) * t for x, w in zip((r, g, b), warm)))


# --- paths -----------------------------------------------------------------

def smooth(points, closed=False) -> str:
    """A smooth path through the points (Catmull-Rom as cubic Béziers)."""
    pts = list(points)
    n = len(pts)
    if n < 2:
        return ""
    d = f"M {fmt(pts[0][0])} {fmt(pts[0][1])}"
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed else pts[max(i - 1, 0)]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed else pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C {fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + (" Z" if closed else "")


def rrect(x, y, w, h, r) -> str:
    r = max(0.0, min(r, w / 2, h / 2))
    return (f"M {fmt(x + r)} {fmt(y)} H {fmt(x + w - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)} "
            f"V {fmt(y + h - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)} "
            f"H {fmt(x + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)} "
            f"V {fmt(y + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


def circle(cx, cy, r) -> str:
    return (f"M {fmt(cx - r)} {fmt(cy)} A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx + r)} {fmt(cy)} "
            f"A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx - r)} {fmt(cy)} Z")


def ellipse(cx, cy, rx, ry) -> str:
    return (f"M {fmt(cx - rx)} {fmt(cy)} A {fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx + rx)} {fmt(cy)} "
            f"A {fmt(rx)} {fmt(ry)} 0 1 0 {fmt(cx - rx)} {fmt(cy)} Z")


def ground_line(y, amplitude, waves, phase=0.0, x0=-20.0, x1=W + 20.0, steps=36):
    """Points of a gently rolling line from x0 to x1 around height y."""
    pts = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        t = (x / W) * waves * 2 * math.pi + phase
        pts.append((x, y + amplitude * (0.65 * math.sin(t) + 0.35 * math.sin(2.3 * t + 1.1))))
    return pts


def band_below(points, bottom=H + 20) -> str:
    """The area under a line of points, down past the picture's bottom."""
    d = smooth(points)
    return d + f" L {fmt(points[-1][0])} {fmt(bottom)} L {fmt(points[0][0])} {fmt(bottom)} Z"


# --- the scene -------------------------------------------------------------

class Scene:
    """One background: the Svg plus drawing helpers in the backgrounds' style."""

    def __init__(self, title: str):
        self.svg = Svg(W, H, title=title)
        self.rand = random.Random(title)

    # Gradients
    def diagonal(self, base: str, light=None, dark=None, lift=0.28, drop=0.2) -> str:
        """Lit from the upper left, shaded towards the lower right."""
        light = light or lighter(base, lift)
        dark = dark or darker(base, drop)
        return self.svg.linear([(0, light), (0.45, base), (1, dark)], x1=0.15, y1=0.0, x2=0.85, y2=1.0)

    def diagonal_box(self, base: str, box, lift=0.28, drop=0.2) -> str:
        """The same light, in picture units over the box (x0, y0, x1, y1): for a
        figure of several shapes, which must share one gradient, not one each."""
        x0, y0, x1, y1 = box
        stops = [(0, lighter(base, lift), 1.0), (0.45, base, 1.0), (1, darker(base, drop), 1.0)]
        return self.user_linear(stops, x0 + (x1 - x0) * 0.15, y0, x0 + (x1 - x0) * 0.85, y1)

    def user_linear(self, stops, x1, y1, x2, y2) -> str:
        gid = self.svg.new_id("u")
        body = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"' + ("" if a >= 1 else f' stop-opacity="{fmt(a)}"') + "/>"
                       for o, c, a in ((st + (1.0,))[:3] for st in stops))
        self.svg.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
                             f'x2="{fmt(x2)}" y2="{fmt(y2)}">{body}</linearGradient>')
        return f"url(#{gid})"

    def vertical(self, stops) -> str:
        return self.svg.linear(stops, x1=0, y1=0, x2=0, y2=1)

    # Shapes
    def shape(self, d: str, fill: str, line=LINE_W, opacity=LINE_OPACITY, stroke=LINE, extra="") -> None:
        """A filled shape with the soft outline (line 0 for none)."""
        self.svg.add(f'<path d="{d}" fill="{fill}"{extra}/>')
        if line > 0:
            self.outline(d, line, opacity, stroke)

    def body(self, d: str, base: str, line=LINE_W, opacity=LINE_OPACITY, lift=0.28, drop=0.2) -> None:
        """A shape in one colour, lit from the upper left."""
        self.shape(d, self.diagonal(base, lift=lift, drop=drop), line, opacity)

    def outline(self, d: str, width=LINE_W, opacity=LINE_OPACITY, stroke=LINE) -> None:
        self.svg.add(f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{fmt(width)}" '
                     f'stroke-linejoin="round" stroke-linecap="round" opacity="{fmt(opacity)}"/>')

    def line(self, d: str, colour: str, width: float, opacity=1.0) -> None:
        self.svg.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
                     f'stroke-linejoin="round" stroke-linecap="round" opacity="{fmt(opacity)}"/>')

    def figure(self, parts, fill: str, line=LINE_W, opacity=LINE_OPACITY) -> None:
        """Several overlapping shapes drawn as one: the outline runs round their
        union only (strokes twice as wide behind, then every fill on top)."""
        group = "".join(f'<path d="{d}"/>' for d in parts)
        if line > 0:
            self.svg.add(f'<g fill="{LINE}" stroke="{LINE}" stroke-width="{fmt(2 * line)}" stroke-linejoin="round" '
                         f'opacity="{fmt(opacity)}">{group}</g>')
        self.svg.add(f'<g fill="{fill}">{group}</g>')

    def soft_shadow(self, cx, cy, rx, ry, opacity=0.22) -> None:
        """A soft contact shadow: a radial gradient, so no blur is needed."""
        g = self.svg.radial([(0, PLUM, opacity), (0.6, PLUM, opacity * 0.55), (1, PLUM, 0)], cx=0.5, cy=0.5, r=0.5)
        self.svg.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{g}"/>')

    def glow(self, cx, cy, rx, ry, colour: str, opacity=0.5) -> None:
        g = self.svg.radial([(0, colour, opacity), (0.5, colour, opacity * 0.45), (1, colour, 0)],
                            cx=0.5, cy=0.5, r=0.5)
        self.svg.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{g}"/>')

    def sheen(self, d: str, colour="#ffffff", opacity=0.35, x1=0.0, y1=0.0, x2=0.6, y2=0.6) -> None:
        """A soft highlight over a shape, fading out towards the lower right."""
        g = self.svg.linear([(0, colour, opacity), (1, colour, 0)], x1=x1, y1=y1, x2=x2, y2=y2)
        self.svg.add(f'<path d="{d}" fill="{g}"/>')

    # Whole-picture pieces
    def backdrop(self, stops) -> None:
        """A vertical gradient over the whole picture (sky, wall)."""
        self.svg.add(f'<rect x="-10" y="-10" width="{fmt(W + 20)}" height="{fmt(H + 20)}" fill="{self.vertical(stops)}"/>')

    def sky(self, top="#8fd0ee", bottom="#e6f6f4") -> None:
        self.backdrop([(0, mute(top, 0.12)), (0.75, mute(bottom, 0.1)), (1, mute(bottom, 0.1))])

    def sun(self, cx, cy, r=58.0) -> None:
        self.glow(cx, cy, r * 3.2, r * 3.2, "#fff4c0", 0.75)
        rays = []
        for i in range(12):
            a = math.radians(i * 30 + 8)
            x0, y0 = cx + (r + 14) * math.cos(a), cy + (r + 14) * math.sin(a)
            x1, y1 = cx + (r + 34) * math.cos(a), cy + (r + 34) * math.sin(a)
            rays.append(f"M {fmt(x0)} {fmt(y0)} L {fmt(x1)} {fmt(y1)}")
        self.line(" ".join(rays), "#ffd75e", 9, 0.8)
        self.body(circle(cx, cy, r), "#ffd659", lift=0.45, drop=0.12)
        self.sheen(circle(cx - r * 0.25, cy - r * 0.3, r * 0.55), opacity=0.45)

    def cloud(self, cx, cy, w, opacity=1.0, tint="#ffffff") -> None:
        """A soft cartoon cloud about `w` wide: puffs over a flat base."""
        puffs = [(-0.32, 0.12, 0.2), (-0.1, -0.12, 0.27), (0.17, -0.05, 0.24), (0.35, 0.14, 0.16)]
        parts = [circle(cx + dx * w, cy + dy * w, r * w) for dx, dy, r in puffs]
        parts.append(rrect(cx - 0.48 * w, cy + 0.04 * w, 0.96 * w, 0.26 * w, 0.13 * w))
        fill = self.user_linear([(0, tint), (0.55, mix(tint, "#eef3f8", 0.6)), (1, mix(tint, "#cfdbea", 0.9))],
                                cx - w * 0.2, cy - w * 0.4, cx + w * 0.1, cy + w * 0.3)
        self.svg.add(f'<g opacity="{fmt(opacity)}">')
        self.figure(parts, fill, line=LINE_W * 0.8, opacity=0.32)
        self.svg.add("</g>")

    def hills(self, y, amplitude, waves, colour, phase=0.0, line=LINE_W, opacity=0.5, shade=0.18) -> list:
        pts = ground_line(y, amplitude, waves, phase)
        d = band_below(pts)
        self.svg.add(f'<path d="{d}" fill="{self.vertical([(0, lighter(colour, 0.18)), (0.35, colour), (1, darker(colour, shade))])}"/>')
        if line > 0:
            self.outline(smooth(pts), line, opacity)
        return pts

    def tree(self, x, ground, height, crown="#7fbf5a", trunk="#b07a4f", haze=0.0, sky="#e6f6f4") -> None:
        """A round friendly tree standing at (x, ground), `height` tall."""
        crown = mix(crown, sky, haze)
        trunk = mix(trunk, sky, haze)
        tw = height * 0.12
        th = height * 0.5
        line = LINE_W * (1 - haze * 0.5)
        self.soft_shadow(x + height * 0.06, ground, height * 0.32, height * 0.06)
        self.body(rrect(x - tw / 2, ground - th, tw, th + 4, tw * 0.4), trunk, line)
        r = height * 0.26
        cy = ground - th - r * 0.55
        parts = [circle(x, cy - r * 0.55, r), circle(x - r * 0.75, cy + r * 0.15, r * 0.8),
                 circle(x + r * 0.78, cy + r * 0.12, r * 0.82), rrect(x - r * 1.2, cy, r * 2.4, r * 0.9, r * 0.45)]
        box = (x - r * 1.6, cy - r * 1.6, x + r * 1.6, cy + r * 0.95)
        self.figure(parts, self.diagonal_box(crown, box, lift=0.3, drop=0.22), line)
        # A few lighter leaf curls on the lit side.
        for dx, dy in ((-0.5, -0.7), (-0.1, -1.05), (-0.85, 0.05)):
            px, py = x + dx * r, cy + dy * r * 0.9
            self.line(f"M {fmt(px)} {fmt(py)} q {fmt(r * 0.18)} {fmt(-r * 0.14)} {fmt(r * 0.36)} 0",
                      lighter(crown, 0.45), max(3, r * 0.07), 0.8)

    def bush(self, x, ground, w, colour="#78b85a", haze=0.0, sky="#e6f6f4") -> None:
        colour = mix(colour, sky, haze)
        h = w * 0.55
        parts = [circle(x - w * 0.25, ground - h * 0.45, h * 0.45), circle(x + w * 0.05, ground - h * 0.62, h * 0.55),
                 circle(x + w * 0.3, ground - h * 0.4, h * 0.42), rrect(x - w * 0.48, ground - h * 0.5, w * 0.96, h * 0.5 + 2, h * 0.2)]
        self.soft_shadow(x + w * 0.05, ground, w * 0.55, w * 0.08)
        box = (x - w / 2, ground - h * 1.2, x + w / 2, ground)
        self.figure(parts, self.diagonal_box(colour, box), LINE_W * (1 - haze * 0.5))

    def flower(self, x, y, r, petals="#ff9fbf", centre="#ffd659", stem=True) -> None:
        if stem:
            self.line(f"M {fmt(x)} {fmt(y)} q {fmt(-r * 0.4)} {fmt(r * 1.6)} {fmt(r * 0.2)} {fmt(r * 3)}",
                      "#5f9a48", max(2.5, r * 0.28), 0.95)
        parts = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            parts.append(circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.52))
        self.figure(parts, self.diagonal_box(mute(petals, 0.12), (x - r * 1.2, y - r * 1.2, x + r * 1.2, y + r * 1.2),
                                             lift=0.35), max(2.0, LINE_W * 0.6), 0.6)
        self.shape(circle(x, y, r * 0.36), self.diagonal(centre), max(1.6, LINE_W * 0.45), 0.6)

    def tuft(self, x, y, size, colour="#6fae52") -> None:
        s = size
        d = (f"M {fmt(x - s)} {fmt(y)} Q {fmt(x - s * 0.6)} {fmt(y - s * 0.9)} {fmt(x - s * 0.15)} {fmt(y - s * 1.4)} "
             f"Q {fmt(x - s * 0.1)} {fmt(y - s * 0.6)} {fmt(x)} {fmt(y - s * 0.2)} "
             f"Q {fmt(x + s * 0.2)} {fmt(y - s * 0.9)} {fmt(x + s * 0.75)} {fmt(y - s * 1.2)} "
             f"Q {fmt(x + s * 0.55)} {fmt(y - s * 0.5)} {fmt(x + s)} {fmt(y)} Z")
        self.shape(d, self.diagonal(colour), LINE_W * 0.6, 0.45)

    def save(self, folder: str, name: str) -> None:
        self.svg.save(folder, name)
        # A background fills the screen: it is opaque up to its border on purpose.
        path = os.path.join(folder, name + ".svg")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("<svg ", f'<svg {EDGE_ATTRIBUTE} ', 1))


# The root attribute that tells the atlas bake a picture touches its border on
# purpose (it fills the screen and is cut by the view's edges).
EDGE_ATTRIBUTE = 'data-edges="cut"'


def y_at(points, x) -> float:
    """The height of a line of points at x (linear between the samples)."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[0][1] if x < points[0][0] else points[-1][1]


def molar_outline(x, ground, w, h) -> str:
    """A molar crown standing on the ground: straight sides, two round cusps."""
    l, r, top = x - w / 2, x + w / 2, ground - h
    return (f"M {fmt(l)} {fmt(ground)} L {fmt(l)} {fmt(top + h * 0.3)} "
            f"C {fmt(l)} {fmt(top - h * 0.04)} {fmt(x - w * 0.08)} {fmt(top - h * 0.06)} {fmt(x)} {fmt(top + h * 0.1)} "
            f"C {fmt(x + w * 0.08)} {fmt(top - h * 0.06)} {fmt(r)} {fmt(top - h * 0.04)} {fmt(r)} {fmt(top + h * 0.3)} "
            f"L {fmt(r)} {fmt(ground)} Z")


def window(scene: Scene, x, y, w, h, glass="#a9dcf0", frame="#fff8ea", line=LINE_W, opacity=LINE_OPACITY,
           round_top=True, bars=True) -> None:
    """A friendly window: a frame, glass lit at the top, a cross of bars."""
    r = w / 2 if round_top else w * 0.18
    outer = (f"M {fmt(x - w / 2)} {fmt(y + h)} V {fmt(y + r)} A {fmt(w / 2)} {fmt(r)} 0 0 1 {fmt(x + w / 2)} {fmt(y + r)} "
             f"V {fmt(y + h)} Z") if round_top else rrect(x - w / 2, y, w, h, r)
    scene.shape(outer, frame, line, opacity)
    iw, ih = w * 0.74, h * 0.8
    ir = iw / 2 if round_top else r * 0.7
    ix, iy = x, y + (h - ih) * 0.5
    inner = (f"M {fmt(ix - iw / 2)} {fmt(iy + ih)} V {fmt(iy + ir)} A {fmt(iw / 2)} {fmt(ir)} 0 0 1 {fmt(ix + iw / 2)} "
             f"{fmt(iy + ir)} V {fmt(iy + ih)} Z") if round_top else rrect(ix - iw / 2, iy, iw, ih, ir)
    scene.shape(inner, scene.vertical([(0, lighter(glass, 0.5)), (1, glass)]), line * 0.6, opacity * 0.8)
    if bars:
        scene.line(f"M {fmt(ix)} {fmt(iy + 2)} V {fmt(iy + ih)} M {fmt(ix - iw / 2)} {fmt(iy + ih * 0.55)} "
                   f"H {fmt(ix + iw / 2)}", frame, max(2.0, w * 0.08))
    scene.line(f"M {fmt(ix - iw * 0.25)} {fmt(iy + ih * 0.35)} l {fmt(iw * 0.12)} {fmt(-ih * 0.12)}", "#ffffff",
               max(2.0, w * 0.07), 0.8)


def door(scene: Scene, x, ground, w, h, colour, line=LINE_W, opacity=LINE_OPACITY) -> None:
    d = (f"M {fmt(x - w / 2)} {fmt(ground)} V {fmt(ground - h + w / 2)} A {fmt(w / 2)} {fmt(w / 2)} 0 0 1 "
         f"{fmt(x + w / 2)} {fmt(ground - h + w / 2)} V {fmt(ground)} Z")
    scene.body(d, colour, line, opacity)
    scene.shape(circle(x + w * 0.25, ground - h * 0.45, max(2.0, w * 0.07)), "#ffe07a", line * 0.4, opacity)


def tooth_house(scene: Scene, x, ground, w, h, roof, door_colour, haze=0.0, sky="#e6f6f4") -> None:
    """A house shaped like a molar, a coloured cap over its cusps."""
    line = LINE_W * (1 - 0.5 * haze)
    op = LINE_OPACITY * (1 - 0.4 * haze)
    wall = mix(mute("#fff6e6", 0.1), sky, haze)
    roof = mix(roof, sky, haze)
    door_colour = mix(door_colour, sky, haze)
    d = molar_outline(x, ground, w, h)
    scene.soft_shadow(x + w * 0.08, ground + 2, w * 0.62, w * 0.07)
    scene.svg.add(f'<path d="{d}" fill="{scene.svg.linear([(0, "#ffffff"), (0.5, wall), (1, mix(wall, "#b8c4dc", 0.35))], x1=0.1, y1=0, x2=0.9, y2=1)}"/>')
    clip = scene.svg.clip(d)
    cap = (f"M {fmt(x - w)} {fmt(ground - h * 0.66)} Q {fmt(x)} {fmt(ground - h * 0.56)} {fmt(x + w)} "
           f"{fmt(ground - h * 0.66)} V {fmt(ground - h * 1.5)} H {fmt(x - w)} Z")
    scene.svg.add(f'<g clip-path="{clip}"><path d="{cap}" fill="{scene.diagonal(roof)}"/>'
                  f'<path d="M {fmt(x - w)} {fmt(ground - h * 0.66)} Q {fmt(x)} {fmt(ground - h * 0.56)} {fmt(x + w)} '
                  f'{fmt(ground - h * 0.66)}" fill="none" stroke="{LINE}" stroke-width="{fmt(line)}" '
                  f'opacity="{fmt(op)}"/></g>')
    # Scallops along the cap's edge, like icing.
    for i in range(5):
        px = x - w * 0.4 + i * w * 0.2
        py = ground - h * 0.66 + (h * 0.1) * (1 - ((px - x) / (w / 2)) ** 2) * 0.4 + h * 0.02
        scene.shape(circle(px, py, w * 0.055), roof, line * 0.5, op * 0.7)
    scene.outline(d, line, op)
    scene.sheen(f"M {fmt(x - w * 0.42)} {fmt(ground - h * 0.6)} h {fmt(w * 0.16)} V {fmt(ground - h * 0.12)} "
                f"h {fmt(-w * 0.16)} Z", opacity=0.45, x2=1, y2=0)
    door(scene, x, ground, w * 0.24, h * 0.36, door_colour, line, op)
    glass = mix("#a9dcf0", sky, haze)
    window(scene, x - w * 0.25, ground - h * 0.56, w * 0.17, h * 0.2, glass, line=line, opacity=op)
    window(scene, x + w * 0.25, ground - h * 0.56, w * 0.17, h * 0.2, glass, line=line, opacity=op)


def house(scene: Scene, x, ground, w, h, wall, roof, door_colour, haze=0.0, sky="#e6f6f4", windows=2) -> None:
    """A small house with a soft pitched roof."""
    line = LINE_W * (1 - 0.5 * haze)
    op = LINE_OPACITY * (1 - 0.4 * haze)
    wall, roof, door_colour = (mix(c, sky, haze) for c in (wall, roof, door_colour))
    scene.soft_shadow(x + w * 0.08, ground + 2, w * 0.62, w * 0.07)
    body_h = h * 0.62
    scene.body(rrect(x - w / 2, ground - body_h, w, body_h + 2, w * 0.06), wall, line, op)
    roof_d = (f"M {fmt(x - w * 0.62)} {fmt(ground - body_h + 6)} Q {fmt(x - w * 0.66)} {fmt(ground - body_h - 6)} "
              f"{fmt(x - w * 0.5)} {fmt(ground - body_h - h * 0.12)} L {fmt(x - w * 0.08)} {fmt(ground - h + 4)} "
              f"Q {fmt(x)} {fmt(ground - h - 6)} {fmt(x + w * 0.08)} {fmt(ground - h + 4)} "
              f"L {fmt(x + w * 0.5)} {fmt(ground - body_h - h * 0.12)} Q {fmt(x + w * 0.66)} {fmt(ground - body_h - 6)} "
              f"{fmt(x + w * 0.62)} {fmt(ground - body_h + 6)} Z")
    scene.body(roof_d, roof, line, op)
    door(scene, x + (w * 0.18 if windows == 1 else 0), ground, w * 0.22, body_h * 0.62, door_colour, line, op)
    glass = mix("#a9dcf0", sky, haze)
    if windows == 1:
        window(scene, x - w * 0.2, ground - body_h * 0.78, w * 0.2, body_h * 0.38, glass, line=line, opacity=op,
               round_top=False)
    else:
        for side in (-1, 1):
            window(scene, x + side * w * 0.3, ground - body_h * 0.8, w * 0.18, body_h * 0.36, glass, line=line,
                   opacity=op, round_top=False)
