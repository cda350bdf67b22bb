#!/usr/bin/env python3
"""Writes the SVGs of the dirty atlas: "<body>_dirty_0" ... "<body>_dirty_5".

Run from anywhere: python3 assets/art/dirty/make.py. The SVGs it writes are
committed. Each picture covers its body exactly (drawn in the rig's units from
the body outlines in ../Teeth/bodies.py, pivot at the rig's origin like the
body itself), so the "Dirty_Item" bones stand at (0, 0). Level 0 is clean: an
empty picture. Each deeper level keeps every speck and smear of the level
before and adds more, so the "Dirty" clip's change from one level to the next
reads as dirt gathering or being scrubbed away. The dirt is brown-green and
stays inside the body's outline, which it draws again on top so the edge stays
crisp; the face is drawn in front of it.

Dirt is cartoon dirt, never a blur or a tint over the whole tooth: specks,
then outlined splats of mud with a shine, crumbs, and from level 4 mud
running down from the top of the head, each level clearly worse than the one
before.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import bodies  # noqa: E402
from toothkit import (OUT, PLUM, Frame, circle, clean_svgs, ellipse, empty, fill, point_in, rng, smooth,  # noqa: E402
                      stroke, write_atlas_json)

PIXELS_PER_UNIT = 0.25
LEVELS = 5
# Dirt gathered by each level: specks, splats (outlined mud), crumbs (small lumps with a rim), drips.
SPECKS = [0, 10, 22, 36, 52, 70]
SPLATS = [0, 0, 1, 3, 6, 10]
CRUMBS = [0, 0, 2, 4, 7, 10]
DRIPS = [0, 0, 0, 0, 2, 5]
MUD_LINE = "#4a3a1e"
COLOURS = ["#8a6d3b", "#6f7a35", "#9a8a4a", "#5e4a2a", "#7a8f3a", "#a07a3a"]


def inside_points(rnd, polygon, count, margin):
    """Random points inside the body, at least `margin` from its edge (by sampling the edge)."""
    pts = []
    edge = polygon
    while len(pts) < count:
        x, y = rnd.uniform(-470, 470), rnd.uniform(40, 1330)
        if not point_in(polygon, x, y):
            continue
        if min(math.hypot(x - ex, y - ey) for ex, ey in edge) < margin:
            continue
        pts.append((x, y))
    return pts


def blob(rnd, x, y, r):
    """An irregular round smear."""
    n = 7
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.2, 0.2)
        rr = r * rnd.uniform(0.7, 1.15)
        pts.append((x + rr * math.cos(a) * 1.3, y + rr * math.sin(a)))
    return smooth(pts)


def splat(rnd, x, y, r):
    """A splash of mud: a lumpy blob with a few drops thrown off round it."""
    n = 11
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.15, 0.15)
        rr = r * (rnd.uniform(0.95, 1.25) if i % 2 else rnd.uniform(0.6, 0.8))
        pts.append((x + rr * math.cos(a) * 1.2, y + rr * math.sin(a)))
    drops = []
    for _ in range(3):
        a = rnd.uniform(0, 2 * math.pi)
        d = r * rnd.uniform(1.5, 1.9)
        drops.append(circle(x + d * math.cos(a) * 1.2, y + d * math.sin(a), r * rnd.uniform(0.12, 0.2)))
    return smooth(pts), drops


def drip(x, top, length, width):
    """Mud running down from the top of the head, ending in a round drop."""
    w = width / 2
    return smooth([(x - w * 1.6, top + 40), (x - w, top - length * 0.5), (x - w * 1.2, top - length),
                   (x, top - length - w * 1.4), (x + w * 1.2, top - length), (x + w, top - length * 0.5),
                   (x + w * 1.6, top + 40)])


def outlined_mud(svg, f, shape, colour, r):
    fill(svg, f, shape, colour, 0.95)
    stroke(svg, f, shape, OUT * 0.4, MUD_LINE, 0.9)


def dirt(name):
    path = bodies.outline(name)
    polygon = bodies.polygon(name, 10)
    rnd = rng(name + "dirt")
    specks = [(p, rnd.uniform(9, 26), rnd.choice(COLOURS), rnd.uniform(0.7, 0.95))
              for p in inside_points(rnd, polygon, SPECKS[-1], 30)]
    splats = [(p, rnd.uniform(55, 95), rnd.choice(COLOURS[:5])) for p in inside_points(rnd, polygon, SPLATS[-1], 110)]
    top = max(y for _, y in polygon)
    drips = []
    for i in range(DRIPS[-1]):
        x = -300 + 600 * (i + 0.5) / DRIPS[-1] + rnd.uniform(-40, 40)
        # The head's edge above x: the highest outline point near it.
        edge = max(y for px, y in polygon if abs(px - x) < 60)
        drips.append((x, min(edge, top) - 10, rnd.uniform(140, 320), rnd.uniform(45, 70), rnd.choice(COLOURS[:4])))
    crumbs = [(p, rnd.uniform(20, 36), rnd.choice(COLOURS), rnd.random())
              for p in inside_points(rnd, polygon, CRUMBS[-1], 50)]
    empty(HERE, f"{name}_dirty_0", f"{name}: clean")
    for level in range(1, LEVELS + 1):
        f = Frame.around(path.bbox(), OUT)
        svg = f.svg((0, 0), title=f"{name}: dirt level {level} of {LEVELS}")
        clip = svg.clip(path.d(f))
        svg.add(f'<g clip-path="{clip}">')
        for x, edge, length, width, colour in drips[:DRIPS[level]]:
            outlined_mud(svg, f, drip(x, edge, length, width), colour, width)
            fill(svg, f, ellipse(x - width * 0.2, edge - length * 0.6, width * 0.12, width * 0.3), "#ffffff", 0.3)
        for (x, y), r, colour in splats[:SPLATS[level]]:
            shape, drops = splat(rng(f"{name}{x}"), x, y, r)
            outlined_mud(svg, f, shape, colour, r)
            for d in drops:
                outlined_mud(svg, f, d, colour, r)
            fill(svg, f, ellipse(x - r * 0.4, y + r * 0.35, r * 0.3, r * 0.16, rot=-20), "#ffffff", 0.35)
        for (x, y), r, colour, opacity in specks[:SPECKS[level]]:
            fill(svg, f, ellipse(x, y, r * 1.15, r, rot=(x * 7) % 180), colour, opacity)
        for (x, y), r, colour, turn in crumbs[:CRUMBS[level]]:
            lump = blob(rng(f"{name}{y}"), x, y, r)
            fill(svg, f, lump, colour)
            stroke(svg, f, lump, OUT * 0.35, "#4a3a1e", 0.8)
            fill(svg, f, circle(x - r * 0.35, y + r * 0.35, r * 0.25), "#ffffff", 0.35)
        svg.add("</g>")
        stroke(svg, f, path, OUT)
        svg.save(HERE, f"{name}_dirty_{level}")


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for name in bodies.NAMES:
        dirt(name)


if __name__ == "__main__":
    main()
