#!/usr/bin/env python3
"""Writes the SVGs of the puzzle atlas: the broken tooth bodies, their pieces, the balls that pop
them out and the pop.

Run from anywhere: python3 assets/art/pices/make.py (after the Teeth atlas's bodies). The SVGs it
writes are committed. Units are the tooth rig's (y up, origin between the feet), like the Teeth
atlas, whose body pictures this script cuts:

- <body>_<n> (molar, incisor, fang; n 1 to 4): the body with piece n out of its head; the hole is
  a pale patch of the piece's colour with the piece's outline, so a child sees which piece goes
  there; the same frame and pivot as the whole body, so it swaps in on the "Body" bone.
- <body>_part_<n>: the piece itself, a bright patch of its colour in the body's shape there, every
  edge outlined; its pivot is where the game puts it on the "Body" bone (PLACES), so placed there
  it fills its hole exactly. Each number has its own colour (COLOURS), on every body.
- stone_1, stone_2: two bouncy toy balls; hit: the soft pop where a ball bumps a piece out (a
  puff with a few bright dots), never a burst star.
"""

import math
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import BLUE, GREEN, PINK, PLUM, YELLOW, ORANGE, PURPLE, Svg, fmt, rounded_polygon  # noqa: E402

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
HALF_W = 250.0
# The crack stays above the brows' middle: a big piece, still clear of the eyes.
LOWEST = 1000.0
# One colour a piece number, the same on every body: the hole shows it pale, the piece bright.
COLOURS = {1: PINK, 2: BLUE, 3: GREEN, 4: YELLOW}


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
    bottom = max(min(py - 60, top - 260), LOWEST)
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


def gradient(gid, colours, light_first=True):
    light, base, dark = colours
    return (f'<linearGradient id="{gid}" x1="0.2" y1="0" x2="0.6" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.55" stop-color="{base}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')


def broken(name):
    w, h, pivot, inner, outline = read_body(name)
    tops = outline_points(outline, pivot)
    for n, (px, py) in enumerate(PLACES[name], start=1):
        colours = COLOURS[n]
        shape = to_svg(chunk(name, n, px, py, tops), pivot)
        d = poly_d(shape)
        # The middle of the hole (the chunk where the body is), about which its dashed line is drawn in.
        inside = [(x, y) for x, y in shape if y > 0]
        top_here = pivot[1] - top_at(name, px, tops)
        hx = pivot[0] + px
        hy = (top_here + max(y for x, y in inside)) / 2
        # The body with the hole.
        body = prefixed(inner, "b")
        # Everything but the chunk: the frame with the chunk cut out of it.
        rest = f"M 0 0 H {fmt(w)} V {fmt(h)} H 0 Z {d}"
        pale = f'<linearGradient id="pale" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{colours[0]}"/>' \
               f'<stop offset="1" stop-color="{colours[1]}" stop-opacity="0.7"/></linearGradient>'
        parts = [f'<defs><clipPath id="hole"><path d="{rest}" clip-rule="evenodd"/></clipPath>'
                 f'<clipPath id="inside"><path d="{outline}"/></clipPath>'
                 f'<clipPath id="chunk"><path d="{d}"/></clipPath>{pale}</defs>',
                 f'<g clip-path="url(#hole)">{body}</g>',
                 # The hole: a pale patch of the piece's colour, a dashed line of its colour inside
                 # its edge and the body's outline round it, as the piece will sit there.
                 f'<g clip-path="url(#chunk)"><g clip-path="url(#inside)"><path d="{outline}" fill="#ffffff"/>'
                 f'<path d="{outline}" fill="url(#pale)"/>'
                 f'<path d="{d}" fill="none" stroke="{colours[2]}" stroke-width="{fmt(LINE * 0.6)}" '
                 f'stroke-dasharray="{fmt(LINE * 1.3)} {fmt(LINE * 0.9)}" stroke-linecap="round" '
                 f'transform="translate({fmt(hx)} {fmt(hy)}) scale(0.8) translate({fmt(-hx)} {fmt(-hy)})"/></g>'
                 f'<path d="{outline}" fill="none" stroke="{PLUM}" stroke-width="{fmt(LINE)}"/></g>',
                 f'<g clip-path="url(#inside)"><path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{fmt(LINE)}" '
                 f'stroke-linejoin="round"/></g>']
        write(f"{name}_{n}", w, h, pivot, "\n".join(parts), f"Broken {name}, piece {n} out")
        # The piece: a bright patch of its colour in the body's shape there, with a shine and a few
        # light dots, outlined along the crack and along the body's edge.
        parts = [f'<defs><clipPath id="chunk"><path d="{d}"/></clipPath>'
                 f'<clipPath id="inside"><path d="{outline}"/></clipPath>{gradient("fill", colours)}</defs>',
                 f'<g clip-path="url(#chunk)"><g clip-path="url(#inside)"><path d="{outline}" fill="url(#fill)"/>']
        for k, (dx, dy, r) in enumerate(((-90, 60, 26), (60, 110, 20), (110, 20, 16), (-20, 150, 14))):
            cx, cy = pivot[0] + px + dx, pivot[1] - py - dy
            parts.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="#ffffff" opacity="0.55"/>')
        parts.append(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{fmt(LINE)}" stroke-linejoin="round"/></g>'
                     f'<path d="{outline}" fill="none" stroke="{PLUM}" stroke-width="{fmt(LINE)}"/></g>')
        # The frame: what of the chunk the body covers, and a margin for the outline.
        xs = [pivot[0] + x for x, y in tops if px - HALF_W - 40 <= x <= px + HALF_W + 40]
        left = max(0.0, pivot[0] + px - HALF_W - 40 - LINE)
        right = min(w, pivot[0] + px + HALF_W + 40 + LINE)
        ys = [pivot[1] - y for x, y in tops if px - HALF_W - 40 <= x <= px + HALF_W + 40]
        top_y = max(0.0, min(ys) - LINE) if ys and xs else 0.0
        bottom_y = pivot[1] - LOWEST + 80
        box = (left - 10, top_y - 10, right - left + 20, bottom_y - top_y + 20)
        write(f"{name}_part_{n}", w, h, (pivot[0] + px, pivot[1] - py), "\n".join(parts), f"{name} piece {n}", box)


def stone(name, colours, stripe):
    """A bouncy toy ball with a band round it: it bumps a piece out, it does not break it."""
    size = 300.0
    c = size / 2
    svg = Svg(size, size, title="Toy ball")
    ball = f"M {fmt(c - 118)} {fmt(c)} A 118 118 0 1 1 {fmt(c + 118)} {fmt(c)} A 118 118 0 1 1 {fmt(c - 118)} {fmt(c)} Z"
    svg.shaded(ball, colours, outline=LINE, shade=(20, 20), gloss=False)
    clip = svg.clip(ball)
    svg.add(f'<g clip-path="{clip}"><path d="M 0 {fmt(c - 34)} Q {fmt(c)} {fmt(c - 4)} {fmt(size)} {fmt(c - 34)} '
            f'L {fmt(size)} {fmt(c + 26)} Q {fmt(c)} {fmt(c + 56)} 0 {fmt(c + 26)} Z" fill="{stripe[1]}" '
            f'stroke="{PLUM}" stroke-width="{fmt(LINE * 0.6)}"/></g>')
    svg.add(f'<ellipse cx="{fmt(c - 46)}" cy="{fmt(c - 56)}" rx="30" ry="18" transform="rotate(-30 {fmt(c - 46)} '
            f'{fmt(c - 56)})" fill="#ffffff" opacity="0.7"/>')
    svg.add(f'<path d="{ball[:0]}M {fmt(c - 118)} {fmt(c)} A 118 118 0 1 1 {fmt(c + 118)} {fmt(c)} A 118 118 0 1 1 '
            f'{fmt(c - 118)} {fmt(c)} Z" fill="none" stroke="{PLUM}" stroke-width="{fmt(LINE)}"/>')
    svg.save(HERE, name)


def hit():
    """The pop: a round puff of cloud with a few bright dots flying from it."""
    size = 340.0
    c = size / 2
    svg = Svg(size, size, title="Pop")
    for cx, cy, r in ((c, c, 70), (c - 62, c + 18, 46), (c + 62, c + 16, 48), (c - 30, c - 50, 44), (c + 38, c - 48, 42),
                      (c + 4, c + 56, 44)):
        svg.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="#ffffff" stroke="{PLUM}" '
                f'stroke-width="{fmt(LINE * 0.6)}"/>')
    for cx, cy, r in ((c, c, 62), (c - 58, c + 18, 38), (c + 58, c + 16, 40), (c - 28, c - 46, 36), (c + 36, c - 44, 34),
                      (c + 4, c + 52, 36)):
        svg.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="#fffdf6"/>')
    for k, colours in enumerate((PINK, BLUE, GREEN, YELLOW, PURPLE, ORANGE)):
        a = math.radians(20 + k * 60)
        x, y = c + 138 * math.cos(a), c + 138 * math.sin(a)
        svg.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="15" fill="{colours[1]}" stroke="{PLUM}" stroke-width="6"/>')
    svg.save(HERE, "hit")


def main():
    for name in PLACES:
        broken(name)
    stone("stone_1", ORANGE, YELLOW)
    stone("stone_2", BLUE, PINK)
    hit()


if __name__ == "__main__":
    main()
