#!/usr/bin/env python3
"""Writes the SVGs of the beach_parts atlas: the swimsuit pieces
"<body>_<count word>_<id>" ("1" four pieces, "2" six, "3" eight).

Run from anywhere: python3 assets/art/beach_parts/make.py. The SVGs it writes
are committed. A swimsuit covers its body above the feet; its pieces are the
parts of it nearest to each piece's place (the game's positions in
../Teeth/placements.py), cut apart with a narrow gap, so that each piece fits
only its own place and all of them together make the whole suit. Each piece is
pivoted at its place, where the game puts its "BeachPart_Item" bone. The
pattern runs across the pieces, so a piece put back joins its neighbours.
The pieces go in front of the body and behind the face.

Their seams are thin and light, so the suit never looks cracked: a light line
where two pieces meet, none at all across the face (the eyes and the mouth),
where the narrow gap alone parts them; the body's own dark outline is drawn
again along the suit's edge.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import bodies  # noqa: E402
import placements as pl  # noqa: E402
import toothkit as tk  # noqa: E402
from toothkit import FINE, OUT, Frame, circle, clean_svgs, clip_halfplane, ellipse, rrect, write_atlas_json  # noqa: E402
from artkit import BLUE, GREEN, PINK, YELLOW  # noqa: E402

PIXELS_PER_UNIT = 0.25
GAP = 10.0
SUIT_BOTTOM = 150.0  # the feet stay bare
DESIGNS = {
    # body: (colours of the suit, colour of its pattern, pattern)
    "molar": (BLUE, "#ffffff", "stripes"),
    "incisor": (PINK, "#ffffff", "dots"),
    "fang": (GREEN, YELLOW[1], "stripes"),
}


def region(name):
    """The swimsuit's outline: the body above the feet."""
    return clip_halfplane(bodies.polygon(name, 16), 0, -1, -SUIT_BOTTOM)


def cell(polygon, sites, i):
    """The part of the suit nearer to site i than to any other, less half the gap."""
    px, py = sites[i]
    out = polygon
    for j, (qx, qy) in enumerate(sites):
        if j == i:
            continue
        a, b = qx - px, qy - py
        length = math.hypot(a, b)
        c = (qx * qx + qy * qy - px * px - py * py) / 2 - GAP / 2 * length
        out = clip_halfplane(out, a, b, c)
    return out


def pattern(svg, f, name):
    colours, ink, kind = DESIGNS[name]
    if kind == "stripes":
        for y in range(int(SUIT_BOTTOM) - 40, 1450, 120):
            tk.fill(svg, f, rrect(-700, y, 700, y + 50, 1), ink, 0.9)
    else:
        for row, y in enumerate(range(int(SUIT_BOTTOM), 1450, 110)):
            for x in range(-560 + 55 * (row % 2), 600, 110):
                tk.fill(svg, f, circle(x, y, 24), ink, 0.95)


# The face, where no seam is drawn: round the eyes and the mouth.
FACE = (0.0, 700.0, 400.0, 250.0)


def seam_mask(svg, f):
    """A mask that hides what is drawn over the face."""
    mid = svg.new_id("m")
    cx, cy, rx, ry = FACE
    svg.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="{tk.fmt(svg.width)}" '
                    f'height="{tk.fmt(svg.height)}"><rect width="{tk.fmt(svg.width)}" height="{tk.fmt(svg.height)}" '
                    f'fill="#fff"/><path d="{ellipse(cx, cy, rx, ry).d(f)}" fill="#000" '
                    f'filter="{svg.blur(30, (0, 0, svg.width, svg.height))}"/></mask>')
    return f"url(#{mid})"


def pieces(name, word):
    sites = pl.BEACH_POS[name][word]
    polygon = region(name)
    colours = DESIGNS[name][0]
    for i, site in enumerate(sites):
        shape_pts = cell(polygon, sites, i)
        # Round the corners a little: a cut-out a small hand can hold.
        shape = tk.rounded(thin(shape_pts), 26)
        f = Frame.around(shape.bbox(), OUT * 2)
        svg = f.svg(site, title=f"Swimsuit piece {i + 1} of {len(sites)} ({name})")
        tk.shaded(svg, f, shape, colours, width=0)
        clip = svg.clip(shape.d(f))
        svg.add(f'<g clip-path="{clip}">')
        pattern(svg, f, name)
        svg.add("</g>")
        svg.add(f'<g mask="{seam_mask(svg, f)}">')
        tk.stroke(svg, f, shape, FINE * 0.55, colours[0], 0.9)
        svg.add("</g>")
        # The body's outline along the suit's edge, inside the piece only.
        svg.add(f'<g clip-path="{clip}">')
        tk.stroke(svg, f, bodies.outline(name), OUT)
        svg.add("</g>")
        svg.save(HERE, f"{name}_{word}_{i + 1}")


def thin(points, min_step=12.0):
    """Drops points closer than min_step to the last kept one (the rounding needs real sides)."""
    out = [points[0]]
    for p in points[1:]:
        if math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) >= min_step:
            out.append(p)
    if len(out) > 2 and math.hypot(out[0][0] - out[-1][0], out[0][1] - out[-1][1]) < min_step:
        out.pop()
    return out


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for name in bodies.NAMES:
        for word in ("1", "2", "3"):
            pieces(name, word)


if __name__ == "__main__":
    main()
