#!/usr/bin/env python3
"""Writes the SVGs of the intro atlas: the big friendly mouth the game opens with.

Run from anywhere: python3 assets/art/intro/make.py. The SVGs it writes are
committed. The pieces are drawn for the rig assets/rigs/intro_mouth.json, in
screen units at the size they are shown (the mouth fills a 768-unit-high
view); each pivot is where its bone holds it:

- skin: a small soft backdrop the rig scales up four times (gradients only,
  nothing that blurs when enlarged);
- cheek: the left cheek bulge; the rig mirrors it for the right one;
- mouth_closed: the lips pressed together in a smile (pivot on the seam);
- lips: the ring of lips round the open mouth (pivot at the opening's centre),
  with throat, uvula, tongue and both rows of teeth behind it.
"""

import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import CREAM, OUTLINE, PLUM, Svg, fmt  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

SKIN = ("#ffe0cc", "#ffcdb2", "#f0a88a")
LIP = ("#ff9eb0", "#f2607f", "#c93c62")
TONGUE = ("#ffb8c6", "#ff8aa2", "#e2587c")
TOOTH = ("#ffffff", CREAM[0], "#c8d2e6")  # creamy white with a faint blue-grey shadow
THROAT_EDGE = "#9a2448"
THROAT_DEEP = "#3c0c26"

# The opening of the open mouth, around its centre (SVG units, y down):
# corners at x = +-430, a gently curved top, a deep round bottom.
HOLE_W = 430.0
HOLE_TOP = 200.0
HOLE_BOTTOM = 205.0
CORNER_Y = -20.0


def hole_segments(w, top, bottom, corner_y, k_top=0.62, k_bottom=0.58):
    """The opening as four cubic segments (start, c1, c2, end), clockwise from the left corner."""
    left, right = (-w, corner_y), (w, corner_y)
    t, b = (0.0, -top), (0.0, bottom)
    return [
        (left, (-w, corner_y - top * 0.7), (-w * k_top, -top), t),
        (t, (w * k_top, -top), (w, corner_y - top * 0.7), right),
        (right, (w, corner_y + bottom * 0.62), (w * k_bottom, bottom), b),
        (b, (-w * k_bottom, bottom), (-w, corner_y + bottom * 0.62), left),
    ]


def path_of(segments, ox, oy, reverse=False):
    segs = segments
    if reverse:
        segs = [(e, c2, c1, s) for (s, c1, c2, e) in reversed(segments)]
    p0 = segs[0][0]
    d = f"M {fmt(p0[0] + ox)} {fmt(p0[1] + oy)}"
    for _, c1, c2, e in segs:
        d += (f" C {fmt(c1[0] + ox)} {fmt(c1[1] + oy)} {fmt(c2[0] + ox)} {fmt(c2[1] + oy)} "
              f"{fmt(e[0] + ox)} {fmt(e[1] + oy)}")
    return d + " Z"


def bezier(seg, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    return (u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
            u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3)


def edge_y(segments, x, upper=True):
    """The y of the opening's top (or bottom) edge at x, by sampling."""
    best = None
    for seg in (segments[:2] if upper else segments[2:]):
        for i in range(401):
            px, py = bezier(seg, i / 400)
            if best is None or abs(px - x) < abs(best[0] - x):
                best = (px, py)
    return best[1]


def round_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M {fmt(x + r)} {fmt(y)} H {fmt(x + w - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)} "
            f"V {fmt(y + h - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)} "
            f"H {fmt(x + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)} "
            f"V {fmt(y + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


def skin():
    # The rig scales it six times: enough to cover the widest (20:9) view at full size and
    # the narrowest (4:3) one when the intro shrinks the mouth to fit.
    svg = Svg(400, 220, title="Face skin")
    fill = svg.radial([(0, SKIN[0]), (0.3, SKIN[1]), (0.66, SKIN[1]), (1, SKIN[2])], cx=0.5, cy=0.42, r=0.75)
    svg.add(f'<rect x="0" y="0" width="400" height="220" fill="{fill}"/>')
    svg.save(HERE, "skin")


def cheek():
    w, h = 300.0, 270.0
    cx, cy, r = 150.0, 135.0, 118.0
    svg = Svg(w, h, pivot=(cx, cy), title="Cheek (left)")
    # The same skin as the backdrop at its edge, a little lighter towards the upper left,
    # so the bulge shows by its crease and blush, not by a seam.
    fill = svg.radial([(0, "#ffe6d6"), (0.7, SKIN[1]), (1, SKIN[1])], cx=0.4, cy=0.36, r=0.62)
    svg.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"/>')
    blush_box = (cx - 100, cy - 50, 220, 150)
    svg.add(f'<ellipse cx="{fmt(cx + 8)}" cy="{fmt(cy + 22)}" rx="72" ry="44" fill="#ff8aa5" opacity="0.55" '
            f'filter="{svg.blur(11, blush_box)}"/>')
    for dx, dy, rr in ((-18, 10, 5), (6, 22, 4.5), (28, 12, 4)):
        svg.add(f'<circle cx="{fmt(cx + dx)}" cy="{fmt(cy + dy)}" r="{fmt(rr)}" fill="#ffffff" opacity="0.45"/>')
    # The crease on the side towards the mouth (to the right and below).
    a0, a1 = math.radians(-38), math.radians(78)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    svg.add(f'<path d="M {fmt(x0)} {fmt(y0)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x1)} {fmt(y1)}" fill="none" '
            f'stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" stroke-linecap="round" opacity="0.85"/>')
    svg.save(HERE, "cheek")


def mouth_closed():
    w, h = 1000.0, 260.0
    svg = Svg(w, h, pivot=(500, 146), title="Mouth, closed in a smile")
    seam = "M 30 105 C 250 180, 750 180, 970 105"
    upper = ("M 30 105 C 170 52, 360 58, 446 76 Q 500 96 554 76 C 640 58, 830 52, 970 105 "
             "C 750 180, 250 180, 30 105 Z")
    lower = "M 30 105 C 250 180, 750 180, 970 105 C 900 200, 700 250, 500 250 C 300 250, 100 200, 30 105 Z"
    shadow = lower.replace("Z", "Z")
    svg.add(f'<path d="{shadow}" transform="translate(4 8)" fill="{PLUM}" opacity="0.22" '
            f'filter="{svg.blur(5, (0, 60, w, h - 60))}"/>')
    svg.shaded(lower, LIP, shade=(10, 12), gloss=True, gloss_box=(380, 205, 150, 26, -4))
    svg.shaded(upper, LIP, shade=(8, 10), gloss=True, gloss_box=(300, 90, 130, 18, -12))
    svg.add(f'<path d="{seam}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" stroke-linecap="round"/>')
    # Little curls at the corners: the smile pushes into the cheeks.
    svg.add(f'<path d="M 40 82 Q 18 104 40 128" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" '
            f'stroke-linecap="round"/>')
    svg.add(f'<path d="M 960 82 Q 982 104 960 128" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" '
            f'stroke-linecap="round"/>')
    svg.save(HERE, "mouth_closed")


def lips():
    w, h = 1080.0, 660.0
    ox, oy = 540.0, 315.0
    svg = Svg(w, h, pivot=(ox, oy), title="Lips round the open mouth")
    inner = hole_segments(HOLE_W, HOLE_TOP, HOLE_BOTTOM, CORNER_Y)
    outer = hole_segments(505, 292, 318, CORNER_Y - 6, k_top=0.66, k_bottom=0.62)
    ring = path_of(outer, ox, oy) + " " + path_of(inner, ox, oy, reverse=True)
    svg.add(f'<path d="{ring}" transform="translate(4 9)" fill="{PLUM}" opacity="0.22" '
            f'filter="{svg.blur(6)}"/>')
    svg.shaded(ring, LIP, shade=(12, 14), gloss=False)
    clip = svg.clip(ring)
    # Shine on the upper lip's left and on the plump lower lip.
    for gx, gy, gw, gh, rot in ((330, 62, 180, 26, -14), (470, 578, 220, 30, -2), (760, 70, 90, 16, 12)):
        svg.add(f'<g clip-path="{clip}"><ellipse cx="{fmt(gx)}" cy="{fmt(gy)}" rx="{fmt(gw / 2)}" '
                f'ry="{fmt(gh / 2)}" transform="rotate({fmt(rot)} {fmt(gx)} {fmt(gy)})" fill="#fff" opacity="0.5" '
                f'filter="{svg.blur(6)}"/></g>')
    # The cupid's bow: a soft dip in the middle of the upper lip's outline.
    svg.add(f'<path d="M {fmt(ox - 60)} {fmt(oy - 286)} Q {fmt(ox)} {fmt(oy - 250)} {fmt(ox + 60)} {fmt(oy - 286)}" '
            f'fill="none" stroke="{LIP[2]}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    svg.save(HERE, "lips")


def throat():
    w, h = 900.0, 440.0
    ox, oy = 450.0, 218.0
    svg = Svg(w, h, pivot=(ox, oy), title="Throat")
    shape = hole_segments(HOLE_W + 12, HOLE_TOP + 12, HOLE_BOTTOM + 12, CORNER_Y)
    d = path_of(shape, ox, oy)
    fill = svg.radial([(0, THROAT_DEEP), (0.45, "#5a1434"), (1, THROAT_EDGE)], cx=0.5, cy=0.42, r=0.62)
    svg.add(f'<path d="{d}" fill="{fill}"/>')
    # The way down: a darker soft hollow behind the tongue.
    svg.add(f'<ellipse cx="{fmt(ox)}" cy="{fmt(oy + 20)}" rx="150" ry="95" fill="#1e0414" opacity="0.7" '
            f'filter="{svg.blur(30, (ox - 260, oy - 160, 520, 360))}"/>')
    svg.save(HERE, "throat")


def uvula():
    """The uvula at the back of the throat, hanging from the arch of the soft palate; the
    arch fades out at its ends into the throat's dark. It hangs well below the upper teeth,
    so it reads as part of the throat, not as a drip between two teeth."""
    w, h = 300.0, 112.0
    cx = w / 2
    svg = Svg(w, h, pivot=(cx, 12), title="Uvula under the soft palate")
    fade = svg.linear([(0, THROAT_EDGE, 0.0), (0.3, THROAT_EDGE, 1.0), (0.7, THROAT_EDGE, 1.0),
                       (1, THROAT_EDGE, 0.0)], x1=0, y1=0, x2=1, y2=0)
    svg.add(f'<path d="M 12 46 Q {fmt(cx)} -8 {fmt(w - 12)} 46" fill="none" stroke="{fade}" stroke-width="10" '
            f'stroke-linecap="round"/>')
    d = (f"M {fmt(cx - 13)} 16 C {fmt(cx - 13)} 36, {fmt(cx - 20)} 54, {fmt(cx - 17)} 74 "
         f"C {fmt(cx - 14)} 94, {fmt(cx + 14)} 94, {fmt(cx + 17)} 74 C {fmt(cx + 20)} 54, {fmt(cx + 13)} 36, "
         f"{fmt(cx + 13)} 16 Q {fmt(cx)} 8 {fmt(cx - 13)} 16 Z")
    svg.shaded(d, TONGUE, outline=OUTLINE * 0.8, shade=(3, 4), gloss=True, gloss_box=(cx - 6, 66, 8, 12, -10))
    svg.save(HERE, "uvula")


def tooth_path(cx, top, width, height, round_bottom=True):
    """A soft rounded tooth hanging from `top` (or standing on it, for negative heights)."""
    x = cx - width / 2
    r = width * 0.38
    if height > 0:
        return round_rect(x, top - 30, width, height + 30, r)
    return round_rect(x, top + height, width, -height + 30, r)


def teeth_row(name, title, xs, widths, height, upper):
    segments = hole_segments(HOLE_W, HOLE_TOP, HOLE_BOTTOM, CORNER_Y)
    span = max(abs(x) + wd / 2 for x, wd in zip(xs, widths)) + 10
    w = 2 * span
    h = abs(height) + 90
    svg = Svg(w, h, pivot=(span, 45 if upper else h - 45), title=title)
    oy = 45 if upper else h - 45
    # Each tooth meets the lip along the opening's edge: the pivot row is the edge at x = 0.
    base = edge_y(segments, 0, upper)
    parts = []
    for x, wd in zip(xs, widths):
        edge = edge_y(segments, x, upper) - base
        if upper:
            parts.append(tooth_path(span + x, oy + edge, wd, height))
        else:
            parts.append(tooth_path(span + x, oy + edge, wd, -height))
    for d in parts:
        svg.shaded(d, TOOTH, shade=(6, 7), gloss=True,
                   gloss_box=None)
    # A catch-light on each tooth, towards the upper left.
    for x, wd in zip(xs, widths):
        edge = edge_y(segments, x, upper) - base
        y = oy + edge + (height * 0.45 if upper else -height * 0.55)
        svg.add(f'<ellipse cx="{fmt(span + x - wd * 0.18)}" cy="{fmt(y)}" rx="{fmt(wd * 0.09)}" '
                f'ry="{fmt(abs(height) * 0.16)}" fill="#ffffff" opacity="0.9"/>')
    svg.save(HERE, name)


def tongue():
    w, h = 480.0, 240.0
    svg = Svg(w, h, pivot=(240, 150), title="Tongue")
    d = ("M 30 200 C 20 120, 80 40, 170 36 C 205 34, 225 52, 240 52 C 255 52, 275 34, 310 36 "
         "C 400 40, 460 120, 450 200 C 440 240, 40 240, 30 200 Z")
    svg.shaded(d, TONGUE, shade=(10, 12), gloss=True, gloss_box=(150, 80, 90, 30, -18))
    svg.add(f'<path d="M 240 70 C 236 110, 236 140, 244 178" fill="none" stroke="{TONGUE[2]}" '
            f'stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    svg.save(HERE, "tongue")


def main():
    skin()
    cheek()
    mouth_closed()
    lips()
    throat()
    uvula()
    teeth_row("teeth_top", "Upper teeth", [-285, -171, -57, 57, 171, 285], [104, 108, 110, 110, 108, 104], 74, True)
    teeth_row("teeth_bottom", "Lower teeth", [-192, -96, 0, 96, 192], [86, 88, 90, 88, 86], 50, False)
    tongue()


if __name__ == "__main__":
    main()
