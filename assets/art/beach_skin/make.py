#!/usr/bin/env python3
"""Writes the SVGs of the beach_skin atlas: the bare, sun-kissed beach bodies
"<body>_naked" (the same size and pivot as the bodies of the Teeth atlas, so
they replace them on the "Body" bone), their arms "<body>_arm_1" (left) and
"<body>_arm_2" (right), and the cheeks "cheek_naked".

Run from anywhere: python3 assets/art/beach_skin/make.py. The SVGs it writes are
committed. The arms are drawn hanging from each body's side; their pivots are
the shoulder points of ../Teeth/bodies.py (SHOULDER_L, SHOULDER_R), where the
"Beach_HandL" and "Beach_HandR" bones stand, so turning those bones swings the
arms from the shoulder. The arms are meant to be drawn behind the body.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import bodies  # noqa: E402
import toothkit as tk  # noqa: E402
from toothkit import FINE, OUT, PLUM, TAN, Frame, Path, circle, clean_svgs, ellipse, smooth, write_atlas_json  # noqa: E402

PIXELS_PER_UNIT = 0.25
SUN = "#ffb07a"


def naked(name):
    path = bodies.outline(name)
    f = Frame.around(path.bbox(), OUT)
    svg = f.svg((0, 0), title=f"Beach body: {name}")
    tk.shaded(svg, f, path, TAN, shade=(46, 40))
    clip = svg.clip(path.d(f))
    svg.add(f'<g clip-path="{clip}">')
    tk.soft(svg, f, ellipse(-300, 1080, 120, 62, rot=38), "#fffaf0", 16, opacity=0.9)
    tk.soft(svg, f, circle(-175, 1175, 26), "#ffffff", 6, opacity=0.9)
    # A warm glow of sun on the top of the head.
    tk.soft(svg, f, ellipse(60, 1230, 260, 90), SUN, 40, opacity=0.35)
    svg.add("</g>")
    if name == "molar":
        tk.stroke(svg, f, smooth([(-70, 1170), (0, 1130), (70, 1170)], closed=False), FINE, PLUM, 0.55)
    tk.stroke(svg, f, smooth([(-60, 150), (0, 172), (60, 150)], closed=False), FINE, PLUM, 0.4)
    svg.save(HERE, f"{name}_naked")


def edge_x(name, y):
    """The body's half-width at height y (from its polygon)."""
    best = 0.0
    poly = bodies.polygon(name)
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if (y0 - y) * (y1 - y) <= 0 and y0 != y1:
            best = max(best, abs(x0 + (y - y0) * (x1 - x0) / (y1 - y0)))
    return best


def arm(name, side):
    sx, sy = bodies.SHOULDER_R if side > 0 else bodies.SHOULDER_L
    ex = edge_x(name, 600) * side
    # From inside the body's edge, out and down to a round hand.
    root = ex - side * 60
    limb = (Path().M(root, 660).C(ex + side * 60, 670, ex + side * 130, 560, ex + side * 150, 430)
            .L(ex + side * 80, 420).C(ex + side * 60, 520, ex + side * 20, 560, root, 560).Z())
    hand = circle(ex + side * 118, 400, 62)
    f = Frame.around(tk.union_bbox(limb.bbox(), hand.bbox(), (sx - 10, sy - 10, sx + 10, sy + 10)), OUT * 2)
    svg = f.svg((sx, sy), title=f"Beach arm ({'right' if side > 0 else 'left'}) for the {name}")
    tk.shaded(svg, f, limb, TAN)
    tk.shaded(svg, f, hand, TAN)
    tk.stroke(svg, f, Path().M(ex + side * 90, 380).Q(ex + side * 110, 360, ex + side * 140, 365), FINE, PLUM, 0.6)
    svg.save(HERE, f"{name}_arm_{1 if side < 0 else 2}")


def cheek():
    rx, ry = 96, 60
    f = Frame.around((-rx, -ry, rx, ry), 40)
    svg = f.svg((0, 0), title="Cheek, sun-kissed")
    tk.soft(svg, f, ellipse(0, 0, rx, ry), "#ff6a5a", 14, opacity=0.6)
    for dx, dy in ((-30, 10), (0, -8), (28, 12)):
        tk.fill(svg, f, circle(dx, dy, 7), "#d0583a", 0.6)
    svg.save(HERE, "cheek_naked")


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for name in bodies.NAMES:
        naked(name)
        arm(name, -1)
        arm(name, 1)
    cheek()


if __name__ == "__main__":
    main()
