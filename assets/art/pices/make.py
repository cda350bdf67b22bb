#!/usr/bin/env python3
"""Writes the SVGs of the puzzle atlas: the broken tooth bodies, their pieces, the stones and the
hit effect.

Run from anywhere: python3 assets/art/pices/make.py (after the Teeth atlas's bodies). The SVGs it
writes are committed. Units are the tooth rig's (y up, origin between the feet), like the Teeth
atlas, whose body pictures this script cuts:

- <body>_<n> (molar, incisor, fang; n 1 to 4): the body with piece n knocked out of its head, the
  crack outlined; the same frame and pivot as the whole body, so it swaps in on the "Body" bone.
- <body>_part_<n>: the piece itself, cut from the same picture; its pivot is where the game puts
  it on the "Body" bone (PLACES), so placed there it fills its hole exactly.
- stone_1, stone_2: two pebbles; hit: the flash where a stone strikes.
"""

import math
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import GREY, PLUM, YELLOW, Svg, fmt, rounded_polygon, star_points  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TEETH = os.path.join(HERE, "..", "Teeth")

# Where the game puts each piece on the body (rig units), by body and number.
PLACES = {
    "molar": [(48.7, 1115), (-117, 1029), (-407, 1014), (379, 1051)],
    "incisor": [(127.12, 1101.6), (17, 1106), (378, 1028), (-318, 1031)],
    "fang": [(331, 1215), (-143, 1221), (-350, 1157), (11, 1173.39)],
}
# The rig's outline width (the game's 5-unit line at the tooth's size).
LINE = 28.0
HALF_W = 150.0
# The crack stays above the eyes.
LOWEST = 1040.0


def read_body(name):
    text = open(os.path.join(TEETH, name + ".svg"), encoding="utf-8").read()
    m = re.match(r'<svg [^>]*width="([\d.]+)" height="([\d.]+)"[^>]*data-pivot="([\d.]+) ([\d.]+)">\n(.*)</svg>\n?$',
                 text, re.S)
    w, h, px, py, inner = float(m[1]), float(m[2]), float(m[3]), float(m[4]), m[5]
    outline = re.search(r'<clipPath id="c2"><path d="([^"]+)"/>', inner)[1]
    return w, h, (px, py), inner, outline


def top_at(name, x, outline_pts):
    """The highest point of the body's outline near x (rig units)."""
    best = None
    for (x0, y0), (x1, y1) in zip(outline_pts, outline_pts[1:] + outline_pts[:1]):
        if min(x0, x1) <= x <= max(x0, x1) and x0 != x1:
            y = y0 + (y1 - y0) * (x - x0) / (x1 - x0)
            best = y if best is None else max(best, y)
    return best if best is not None else 1200.0


def outline_points(d, pivot):
    """Rig points along the body outline path (its anchors are close enough for a height)."""
    nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", d)]
    pts = [(nums[i] - pivot[0], pivot[1] - nums[i + 1]) for i in range(0, len(nums) - 1, 2)]
    return pts


def chunk(name, n, px, py, tops):
    """The piece's shape in rig units: a column over its place, its bottom a zigzag crack."""
    top = top_at(name, px, tops)
    bottom = max(min(py - 30, top - 170), LOWEST)
    sway = [(-1, 1, -1), (1, -1, 1), (-1, -1, 1), (1, 1, -1)][n - 1]
    left, right = px - HALF_W, px + HALF_W
    pts = [(right + 30, 1600), (right, bottom + 30 * sway[0])]
    steps = 6
    for i in range(1, steps):
        x = right - (right - left) * i / steps
        dy = (-34 if i % 2 else 26) * sway[1] + 10 * sway[2] * math.sin(i * 1.7)
        pts.append((x, bottom + dy))
    pts += [(left, bottom - 24 * sway[0]), (left - 30, 1600)]
    return pts


def to_svg(pts, pivot):
    return [(pivot[0] + x, pivot[1] - y) for x, y in pts]


def poly_d(pts):
    return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"


def write(name, w, h, pivot, body, title, viewbox=None):
    vx, vy, vw, vh = viewbox or (0, 0, w, h)
    pv = f'{fmt(pivot[0] - vx)} {fmt(pivot[1] - vy)}'
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(vw)}" height="{fmt(vh)}" '
            f'viewBox="0 0 {fmt(vw)} {fmt(vh)}" data-pivot="{pv}">\n<title>{title}</title>\n'
            f'<g transform="translate({fmt(-vx)} {fmt(-vy)})">\n{body}\n</g>\n</svg>\n')
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def prefixed(inner, prefix):
    """The body picture's elements with ids made unique to this picture."""
    return re.sub(r'(id="|url\(#)([a-z]+\d+)', lambda m: m[1] + prefix + m[2], inner)


def broken(name):
    w, h, pivot, inner, outline = read_body(name)
    tops = outline_points(outline, pivot)
    for n, (px, py) in enumerate(PLACES[name], start=1):
        d = poly_d(to_svg(chunk(name, n, px, py, tops), pivot))
        # The body with the hole.
        body = prefixed(inner, "b")
        # Everything but the chunk: the frame with the chunk cut out of it.
        rest = f"M 0 0 H {fmt(w)} V {fmt(h)} H 0 Z {d}"
        parts = [f'<defs><clipPath id="hole"><path d="{rest}" clip-rule="evenodd"/></clipPath>'
                 f'<clipPath id="inside"><path d="{outline}"/></clipPath></defs>',
                 f'<g clip-path="url(#hole)">{body}</g>',
                 f'<g clip-path="url(#inside)"><path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{fmt(LINE)}" '
                 f'stroke-linejoin="round"/></g>']
        write(f"{name}_{n}", w, h, pivot, "\n".join(parts), f"Broken {name}, piece {n} out")
        # The piece: the same picture inside the chunk, its crack edge outlined.
        piece = prefixed(inner, "p")
        parts = [f'<defs><clipPath id="chunk"><path d="{d}"/></clipPath>'
                 f'<clipPath id="inside"><path d="{outline}"/></clipPath></defs>',
                 f'<g clip-path="url(#chunk)">{piece}'
                 f'<g clip-path="url(#inside)"><path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{fmt(LINE)}" '
                 f'stroke-linejoin="round"/></g></g>']
        # The frame: what of the chunk the body covers, and a margin for the outline.
        xs = [pivot[0] + x for x, y in tops if px - HALF_W - 40 <= x <= px + HALF_W + 40]
        left = max(0.0, pivot[0] + px - HALF_W - 40 - LINE)
        right = min(w, pivot[0] + px + HALF_W + 40 + LINE)
        ys = [pivot[1] - y for x, y in tops if px - HALF_W - 40 <= x <= px + HALF_W + 40]
        top_y = max(0.0, min(ys) - LINE) if ys and xs else 0.0
        bottom_y = pivot[1] - LOWEST + 80
        box = (left - 10, top_y - 10, right - left + 20, bottom_y - top_y + 20)
        write(f"{name}_part_{n}", w, h, (pivot[0] + px, pivot[1] - py), "\n".join(parts), f"{name} piece {n}", box)


def stone(name, seed):
    size = 300.0
    c = size / 2
    svg = Svg(size, size, title="Stone")
    pts = []
    for i in range(9):
        a = i / 9 * math.tau + seed
        r = 110 + 18 * math.sin(i * 2.3 + seed * 3)
        pts.append((c + r * math.cos(a), c + r * 0.82 * math.sin(a)))
    d = rounded_polygon(pts, 40)
    svg.shaded(d, GREY, outline=LINE, shade=(22, 22), gloss=True, gloss_box=(c - 40, c - 40, 40, 26, -20))
    svg.add(f'<path d="M {fmt(c + 10)} {fmt(c + 30)} q 26 -6 40 10" fill="none" stroke="{PLUM}" stroke-width="10" '
            f'stroke-linecap="round" opacity="0.5"/>')
    svg.save(HERE, name)


def hit():
    size = 340.0
    c = size / 2
    svg = Svg(size, size, title="Hit")
    outer = rounded_polygon(star_points(c, c, 150, 78, count=8, rotation=-90), 16)
    inner = rounded_polygon(star_points(c, c, 92, 50, count=8, rotation=-67.5), 10)
    svg.shaded(outer, YELLOW, outline=LINE * 0.8, shade=(10, 10), gloss=False)
    svg.add(f'<path d="{inner}" fill="#fffbe8"/>')
    svg.save(HERE, "hit")


def main():
    for name in PLACES:
        broken(name)
    stone("stone_1", 0.3)
    stone("stone_2", 1.9)
    hit()


if __name__ == "__main__":
    main()
