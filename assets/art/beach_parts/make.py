#!/usr/bin/env python3
"""Writes the SVGs of the beach_parts atlas: the beachwear pieces
"<body>_<count word>_<id>" ("1" four pieces, "2" six, "3" eight).

Run from anywhere: python3 assets/art/beach_parts/make.py. The SVGs it writes
are committed. Each piece is a real thing a child wears on the beach, drawn in
the rig's units where it sits on the body and pivoted at its place (the game's
positions in ../Teeth/placements.py), where the game puts its "BeachPart_Item"
bone:

- four pieces: a swim cap, goggles pushed up on it, a swim top and trunks;
- six: the same with a water wing on the left arm and a rubber ring on the right;
- eight: the same with a flower on the cap and a pair of flippers on the feet.

Nothing covers the face: the cap and the goggles stay above the brows, the top
dips under the widest mouth (bodies.neckline), the wing and the ring hang
beside the body. The garments that hug the body (cap, top, trunks) are cut by
the body's own outline, so they fit it with no gap of skin at its edges, and
the body's outline is drawn again along them. The pieces go in front of the
bare body and behind the face, in bone order; the goggles and the flower come
after the cap.

Which piece goes to which place follows the places' heights: the highest take
the cap (the first of them in bone order, so it lies underneath), the goggles
and the flower; the two beside the face the wing (left) and the ring (right);
the lowest the top, the trunks and the flippers, top to bottom.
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
from toothkit import FINE, OUT, Frame, Path, circle, clean_svgs, ellipse, poly, rrect, smooth, write_atlas_json  # noqa: E402
from artkit import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, YELLOW  # noqa: E402

PIXELS_PER_UNIT = 0.25
PLACE_MARGIN = 60.0
WHITE = "#ffffff"
TEAL = ("#c8f5ec", "#49c9b4", "#2a9482")
GLASS = ("#e8f8ff", "#a9def5", "#6cb7dd")

# The colours of each body's beachwear: (cap, goggles' frames, top and trunks, their pattern, pattern kind).
DESIGNS = {
    "molar": (YELLOW, ORANGE, BLUE, WHITE, "stripes"),
    "incisor": (PURPLE, TEAL, PINK, WHITE, "dots"),
    "fang": (ORANGE, BLUE, GREEN, YELLOW[0], "stripes"),
}

# Heights on the body (rig units, y up).
CAP_BOTTOM = 1112.0   # above the brows
TOP_BOTTOM = 236.0    # the swim top's hem
TOP_SIDES = 470.0     # how high the top rises beside the mouth
TRUNKS_TOP = 270.0    # the trunks' waistband
TRUNKS_BOTTOM = 92.0  # over the tops of the feet


def body_region(name, y0, y1):
    """The body between two heights, as a polygon (the body is one span wide there)."""
    out = bodies.polygon(name, 16)
    out = tk.clip_halfplane(out, 0, -1, -y0)
    return tk.clip_halfplane(out, 0, 1, y1)


def bbox_of(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def start(name, word, i, box, site, title):
    # The picture's frame also takes in its place, where the game holds and lays the piece out by:
    # a finger (or the hint's hand) there takes it, even where the place lies beside the drawing.
    x0, y0, x1, y1 = box
    sx, sy = site
    box = (min(x0, sx - PLACE_MARGIN), min(y0, sy - PLACE_MARGIN), max(x1, sx + PLACE_MARGIN), max(y1, sy + PLACE_MARGIN))
    f = Frame.around(box, OUT * 2)
    svg = f.svg(site, title=f"{title} ({name}, piece {i + 1} of {word})")
    return svg, f


def body_clip(svg, f, name):
    return svg.clip(bodies.outline(name).d(f))


def pattern(svg, f, box, ink, kind, step=90.0):
    x0, y0, x1, y1 = box
    if kind == "stripes":
        y = y0 + step * 0.35
        while y < y1:
            tk.fill(svg, f, rrect(x0 - 40, y, x1 + 40, y + step * 0.38, 1), ink, 0.9)
            y += step
    else:
        row = 0
        y = y0 + step * 0.45
        while y < y1 + step:
            x = x0 + (step / 2) * (row % 2)
            while x < x1 + step:
                tk.fill(svg, f, circle(x, y, step * 0.2), ink, 0.95)
                x += step
            y += step * 0.85
            row += 1


def hugging(svg, f, name, shape_pts, colours, ink, kind, edge_lines, band=None):
    """A garment cut by the body's outline: its fill, pattern and shading inside the body, its own
    edges (`edge_lines`, open paths) and the body's outline where it runs along it."""
    clip = body_clip(svg, f, name)
    shape = poly(shape_pts)
    box = bbox_of(shape_pts)
    svg.add(f'<g clip-path="{clip}">')
    tk.shaded(svg, f, shape, colours, width=0)
    svg.add(f'<g clip-path="{svg.clip(shape.d(f))}">')
    pattern(svg, f, box, ink, kind)
    if band is not None:
        tk.fill(svg, f, band, colours[2], 0.9)
    svg.add("</g>")
    for line in edge_lines:
        tk.stroke(svg, f, line, OUT)
    svg.add("</g>")
    svg.add(f'<g clip-path="{svg.clip(shape.d(f))}">')
    tk.stroke(svg, f, bodies.outline(name), OUT)
    svg.add("</g>")


def span(name, y):
    """The body's half width at height y."""
    pts = bodies.polygon(name, 16)
    best = 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        if (y0 - y) * (y1 - y) <= 0 and y0 != y1:
            best = max(best, abs(x0 + (x1 - x0) * (y - y0) / (y1 - y0)))
    return best


# --- the pieces --------------------------------------------------------------

def cap(name, word, i, site):
    colours = DESIGNS[name][0]
    top = max(p[1] for p in bodies.polygon(name, 16)) + 40
    w = span(name, CAP_BOTTOM) + 60
    pts = [(-w, CAP_BOTTOM), (w, CAP_BOTTOM), (w, top), (-w, top)]
    region = body_region(name, CAP_BOTTOM - 10, top)
    box = bbox_of(region)
    svg, f = start(name, word, i, box, site, "Swim cap")
    # A rolled rim along its lower edge, and a white stripe over the crown.
    rim = rrect(-w, CAP_BOTTOM, w, CAP_BOTTOM + 46, 1)
    stripe = rrect(-60, CAP_BOTTOM + 40, 60, top, 1)
    clip = body_clip(svg, f, name)
    shape = poly(pts)
    svg.add(f'<g clip-path="{clip}">')
    tk.shaded(svg, f, shape, colours, width=0)
    tk.fill(svg, f, stripe, WHITE, 0.85)
    tk.fill(svg, f, rim, colours[2], 0.95)
    tk.stroke(svg, f, Path().M(-w, CAP_BOTTOM + 46).L(w, CAP_BOTTOM + 46), FINE, opacity=0.6)
    tk.stroke(svg, f, Path().M(-w, CAP_BOTTOM).L(w, CAP_BOTTOM), OUT)
    # A shine on the rubber, upper left.
    tk.fill(svg, f, ellipse(-w * 0.45, CAP_BOTTOM + (top - CAP_BOTTOM) * 0.62, 60, 26, 25), WHITE, 0.55)
    svg.add("</g>")
    svg.add(f'<g clip-path="{svg.clip(shape.d(f))}">')
    tk.stroke(svg, f, bodies.outline(name), OUT)
    svg.add("</g>")
    svg.save(HERE, f"{name}_{word}_{i + 1}")


def goggles(name, word, i, site):
    frame = DESIGNS[name][1]
    y = CAP_BOTTOM + 92
    w = 300.0
    box = (-w - 10, y - 80, w + 10, y + 80)
    svg, f = start(name, word, i, box, site, "Swim goggles pushed up on the cap")
    # The strap round the cap, cut by the head's outline.
    clip = body_clip(svg, f, name)
    svg.add(f'<g clip-path="{clip}">')
    tk.outlined(svg, f, rrect(-w, y - 16, w, y + 16, 8), frame[2], width=FINE)
    svg.add("</g>")
    for side in (-1, 1):
        lens = ellipse(side * 150, y, 86, 62)
        tk.shaded(svg, f, lens, frame, width=OUT)
        glass = ellipse(side * 150, y, 62, 42)
        tk.shaded(svg, f, glass, GLASS, width=FINE, gloss=(side * 150 - 24, y + 18, 34, 16, 20))
    tk.outlined(svg, f, rrect(-70, y - 12, 70, y + 12, 10), frame[1], width=FINE)
    svg.save(HERE, f"{name}_{word}_{i + 1}")


def flower(name, word, i, site):
    cx, cy = 330.0, CAP_BOTTOM + 140
    box = (cx - 95, cy - 95, cx + 95, cy + 95)
    svg, f = start(name, word, i, box, site, "A flower on the cap")
    for k in range(5):
        a = math.radians(90 + k * 72)
        tk.shaded(svg, f, ellipse(cx + 48 * math.cos(a), cy + 48 * math.sin(a), 40, 34, math.degrees(a)), PINK,
                  width=FINE)
    tk.shaded(svg, f, circle(cx, cy, 28), YELLOW, width=FINE)
    svg.save(HERE, f"{name}_{word}_{i + 1}")


def top(name, word, i, site):
    colours, ink, kind = DESIGNS[name][2], DESIGNS[name][3], DESIGNS[name][4]
    w = span(name, TOP_SIDES) + 60
    neck = bodies.neckline(w, TOP_SIDES, outline=OUT)
    pts = [(-w, TOP_BOTTOM)] + neck + [(w, TOP_BOTTOM)]
    region = body_region(name, TOP_BOTTOM - 10, TOP_SIDES + 10)
    box = bbox_of(region)
    svg, f = start(name, word, i, box, site, "Swim top")
    edges = [poly(neck, closed=False), Path().M(-w, TOP_BOTTOM).L(w, TOP_BOTTOM)]
    hugging(svg, f, name, pts, colours, ink, kind, edges)
    # A little bow in the middle of the neckline.
    by = bodies.chest_limit(0) - OUT - 28
    for side in (-1, 1):
        tk.shaded(svg, f, poly([(0, by), (side * 46, by + 24), (side * 46, by - 24)]), RED, width=FINE)
    tk.shaded(svg, f, circle(0, by, 13), RED, width=FINE)
    svg.save(HERE, f"{name}_{word}_{i + 1}")


def trunks(name, word, i, site):
    colours, ink, kind = DESIGNS[name][2], DESIGNS[name][3], DESIGNS[name][4]
    w = span(name, TRUNKS_TOP) + 60
    # The legs' openings: an upturned V between the feet.
    pts = [(-w, TRUNKS_BOTTOM), (-120, TRUNKS_BOTTOM), (-24, 168), (24, 168), (120, TRUNKS_BOTTOM),
           (w, TRUNKS_BOTTOM), (w, TRUNKS_TOP), (-w, TRUNKS_TOP)]
    region = body_region(name, TRUNKS_BOTTOM - 10, TRUNKS_TOP + 10)
    box = bbox_of(region)
    svg, f = start(name, word, i, box, site, "Swim trunks")
    band = rrect(-w, TRUNKS_TOP - 40, w, TRUNKS_TOP, 1)
    edges = [Path().M(-w, TRUNKS_TOP).L(w, TRUNKS_TOP),
             poly([(-w, TRUNKS_BOTTOM), (-120, TRUNKS_BOTTOM), (-24, 168), (24, 168), (120, TRUNKS_BOTTOM),
                   (w, TRUNKS_BOTTOM)], closed=False),
             Path().M(-w, TRUNKS_TOP - 40).L(w, TRUNKS_TOP - 40)]
    hugging(svg, f, name, pts, colours, ink, kind, edges, band=band)
    # The drawstring's two ends hanging from the waistband, each with a little knot.
    for side in (-1, 1):
        end = (side * 34, TRUNKS_TOP - 100)
        tk.stroke(svg, f, Path().M(side * 10, TRUNKS_TOP - 20).Q(side * 40, TRUNKS_TOP - 50, *end), FINE * 1.2, WHITE)
        tk.outlined(svg, f, circle(*end, 11), WHITE, width=FINE * 0.7)
    svg.save(HERE, f"{name}_{word}_{i + 1}")


def wing(name, word, i, site):
    cx, cy = -(span(name, 560) + 50), 560.0
    box = (cx - 110, cy - 100, cx + 110, cy + 100)
    svg, f = start(name, word, i, box, site, "Water wing on the left arm")
    body = rrect(cx - 90, cy - 78, cx + 90, cy + 78, 64)
    tk.shaded(svg, f, body, ORANGE, width=OUT, gloss=(cx - 36, cy + 38, 54, 22, 15))
    tk.stroke(svg, f, Path().M(cx - 90, cy).L(cx + 90, cy), FINE, YELLOW[2], 0.9)
    tk.shaded(svg, f, rrect(cx + 24, cy + 64, cx + 52, cy + 94, 7), YELLOW, width=FINE)
    svg.save(HERE, f"{name}_{word}_{i + 1}")


def ring(name, word, i, site):
    cx, cy, r_out, r_in = span(name, 330) + 130, 330.0, 125.0, 58.0
    box = (cx - r_out, cy - r_out, cx + r_out, cy + r_out)
    svg, f = start(name, word, i, box, site, "Rubber ring at the right hip")
    # The ring's band in red and white sections, outlined outside and in.
    donut = circle(cx, cy, r_out) + circle(cx, cy, r_in).mirrored(cx)
    svg.add(f'<path d="{donut.d(f)}" fill="{RED[1]}" fill-rule="evenodd"/>')
    svg.add(f'<g clip-path="{svg.clip(donut.d(f))}">')
    for k in range(4):
        a0 = math.radians(45 + k * 90)
        a1 = a0 + math.radians(40)
        wedge = poly([(cx, cy), (cx + 300 * math.cos(a0), cy + 300 * math.sin(a0)),
                      (cx + 300 * math.cos(a1), cy + 300 * math.sin(a1))])
        tk.fill(svg, f, wedge, WHITE, 0.95)
    tk.fill(svg, f, ellipse(cx - 55, cy + 60, 38, 16, 40), WHITE, 0.6)
    svg.add("</g>")
    tk.stroke(svg, f, circle(cx, cy, r_out), OUT)
    tk.stroke(svg, f, circle(cx, cy, r_in), OUT)
    svg.save(HERE, f"{name}_{word}_{i + 1}")


def flippers(name, word, i, site):
    box = (-470, -60, 470, 140)
    svg, f = start(name, word, i, box, site, "Flippers on the feet")
    for side in (-1, 1):
        fin = smooth([(side * 170, 110), (side * 380, 110), (side * 455, -40), (side * 320, -10), (side * 280, -50),
                      (side * 230, -10), (side * 110, -40)], tension=0.8)
        tk.shaded(svg, f, fin, TEAL, width=OUT, gloss=(side * 300, 80, 70, 20, 0))
        for k in (-1, 1):
            tk.stroke(svg, f, Path().M(side * (280 + k * 55), 70).L(side * (280 + k * 80), -10), FINE, TEAL[2], 0.8)
    svg.save(HERE, f"{name}_{word}_{i + 1}")


KINDS = {"cap": cap, "goggles": goggles, "flower": flower, "top": top, "trunks": trunks, "wing": wing, "ring": ring,
         "flippers": flippers}


def kinds_for(sites):
    """The kind of piece at each place (see the module notes)."""
    n = len(sites)
    high, mid, low = {4: (2, 0, 2), 6: (2, 2, 2), 8: (3, 2, 3)}[n]
    order = sorted(range(n), key=lambda k: -sites[k][1])
    out = [None] * n
    heads = sorted(order[:high])
    for k, kind in zip(heads, ("cap", "goggles", "flower")):
        out[k] = kind
    beside = sorted(order[high:high + mid], key=lambda k: sites[k][0])
    for k, kind in zip(beside, ("wing", "ring")):
        out[k] = kind
    for k, kind in zip(order[high + mid:], ("top", "trunks", "flippers")):
        out[k] = kind
    return out


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for name in bodies.NAMES:
        for word in ("1", "2", "3"):
            sites = pl.BEACH_POS[name][word]
            for i, kind in enumerate(kinds_for(sites)):
                KINDS[kind](name, word, i, sites[i])


if __name__ == "__main__":
    main()
