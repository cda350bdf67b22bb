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
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import bodies  # noqa: E402
from toothkit import (OUT, PLUM, Frame, circle, clean_svgs, ellipse, empty, fill, point_in, rng, smooth,  # noqa: E402
                      soft, stroke, write_atlas_json)

PIXELS_PER_UNIT = 0.25
LEVELS = 5
# Dirt gathered by each level: specks, smears (soft blobs), crumbs (small lumps with a rim).
SPECKS = [0, 10, 22, 36, 52, 70]
SMEARS = [0, 1, 3, 5, 8, 12]
CRUMBS = [0, 0, 2, 4, 7, 10]
FILM = [0, 0, 0, 0.18, 0.3, 0.42]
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


def dirt(name):
    path = bodies.outline(name)
    polygon = bodies.polygon(name, 10)
    rnd = rng(name + "dirt")
    specks = [(p, rnd.uniform(9, 26), rnd.choice(COLOURS), rnd.uniform(0.7, 0.95))
              for p in inside_points(rnd, polygon, SPECKS[-1], 30)]
    smears = [(p, rnd.uniform(70, 150), rnd.choice(COLOURS[:5]), rnd.uniform(0.35, 0.55), rnd.random())
              for p in inside_points(rnd, polygon, SMEARS[-1], 60)]
    crumbs = [(p, rnd.uniform(20, 36), rnd.choice(COLOURS), rnd.random())
              for p in inside_points(rnd, polygon, CRUMBS[-1], 50)]
    empty(HERE, f"{name}_dirty_0", f"{name}: clean")
    for level in range(1, LEVELS + 1):
        f = Frame.around(path.bbox(), OUT)
        svg = f.svg((0, 0), title=f"{name}: dirt level {level} of {LEVELS}")
        clip = svg.clip(path.d(f))
        svg.add(f'<g clip-path="{clip}">')
        if FILM[level] > 0:
            film = svg.linear([(0, "#8a7a3a", 0.0), (0.55, "#8a7a3a", FILM[level] * 0.5), (1, "#6e5a2a", FILM[level])],
                              0.2, 0, 0.8, 1)
            fill(svg, f, path, film)
        for (x, y), r, colour, opacity, turn in smears[:SMEARS[level]]:
            soft(svg, f, blob(rng(f"{name}{x}"), x, y, r), colour, r * 0.22, opacity)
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
