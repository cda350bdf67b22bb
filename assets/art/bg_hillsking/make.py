#!/usr/bin/env python3
"""Writes bg_hillsking.svg: King of the hill's backdrop, a wild-west hill.

Run from anywhere: python3 assets/art/bg_hillsking/make.py; the SVG is
committed. A broad round hill rises in the middle to a flat top where the
cowboy tooth stands guard; sandy paths wind up to it from both sides and from
the front, the way the microbes climb. Far red mesas stand under a warm sky,
cacti and rocks dot the sides.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import H, W, Scene, circle, darker, ellipse, lighter, mix, mute, rrect, smooth  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SKY_LOW = mute("#ffe2b8", 0.1)
HILL = mute("#e0a25e", 0.22)
PATH = mute("#f6dcaa", 0.15)
TOP_Y = 392.0   # the hill's flat top


def cactus(s: Scene, x, ground, h, arms=((0.55, -1), (0.4, 1))):
    green = mute("#79b36a", 0.25)
    w = h * 0.2
    parts = [rrect(x - w / 2, ground - h, w, h, w / 2)]
    for at, side in arms:
        ay = ground - h * at
        ax = x + side * w * 1.2
        parts.append(rrect(min(x, ax) - w * 0.1 if side < 0 else x, ay - w * 0.34, w * 1.3, w * 0.68, w * 0.34))
        parts.append(rrect(ax - w * 0.34, ay - h * 0.32, w * 0.68, h * 0.32, w * 0.34))
    s.soft_shadow(x + 8, ground, h * 0.3, h * 0.05)
    s.figure(parts, s.diagonal_box(green, (x - h * 0.4, ground - h, x + h * 0.4, ground)))
    s.line(f"M {fmt(x)} {fmt(ground - h + w * 0.4)} V {fmt(ground - 6)}", darker(green, 0.2), 3, 0.5)
    # A flower on top.
    s.shape(circle(x, ground - h - 2, w * 0.24), mute("#ff8fa8"), 2.5, 0.6)


def rock(s: Scene, x, ground, w):
    d = (f"M {fmt(x - w / 2)} {fmt(ground)} Q {fmt(x - w / 2)} {fmt(ground - w * 0.5)} {fmt(x - w * 0.1)} "
         f"{fmt(ground - w * 0.55)} Q {fmt(x + w * 0.5)} {fmt(ground - w * 0.5)} {fmt(x + w / 2)} {fmt(ground)} Z")
    s.soft_shadow(x + 6, ground, w * 0.6, w * 0.09)
    s.body(d, mute("#c8a48c", 0.25))


def mesa(s: Scene, x, base, w, h, colour):
    d = (f"M {fmt(x - w / 2)} {fmt(base)} L {fmt(x - w * 0.38)} {fmt(base - h + 14)} Q {fmt(x - w * 0.37)} "
         f"{fmt(base - h)} {fmt(x - w * 0.3)} {fmt(base - h)} L {fmt(x + w * 0.3)} {fmt(base - h)} Q {fmt(x + w * 0.37)} "
         f"{fmt(base - h)} {fmt(x + w * 0.38)} {fmt(base - h + 14)} L {fmt(x + w / 2)} {fmt(base)} Z")
    s.shape(d, s.vertical([(0, lighter(colour, 0.12)), (1, colour)]), 3, 0.3)
    for k in (0.35, 0.6):
        y = base - h + h * k
        s.line(f"M {fmt(x - w * 0.38 - w * 0.1 * k)} {fmt(y)} H {fmt(x + w * 0.38 + w * 0.1 * k)}", darker(colour, 0.1),
               3, 0.35)


def wheel(s: Scene, x, y, r):
    s.shape(circle(x, y, r), "none", 0)
    s.line(circle(x, y, r - 5), mute("#a8744a"), 10)
    s.outline(circle(x, y, r), 3, 0.55)
    s.outline(circle(x, y, r - 10), 3, 0.55)
    spokes = " ".join(f"M {fmt(x)} {fmt(y)} L {fmt(x + (r - 8) * math.cos(a))} {fmt(y + (r - 8) * math.sin(a))}"
                      for a in [i * math.pi / 4 for i in range(8)])
    s.line(spokes, mute("#a8744a"), 5)
    s.body(circle(x, y, 8), mute("#8a5a3a"), 3)


def signpost(s: Scene, x, ground):
    wood = mute("#c98d57", 0.2)
    s.body(rrect(x - 8, ground - 150, 16, 150, 6), wood)
    s.body(f"M {fmt(x - 70)} {fmt(ground - 140)} H {fmt(x + 60)} L {fmt(x + 82)} {fmt(ground - 122)} "
           f"L {fmt(x + 60)} {fmt(ground - 104)} H {fmt(x - 70)} Z", wood)
    s.body(f"M {fmt(x + 60)} {fmt(ground - 92)} H {fmt(x - 60)} L {fmt(x - 82)} {fmt(ground - 74)} "
           f"L {fmt(x - 60)} {fmt(ground - 56)} H {fmt(x + 60)} Z", lighter(wood, 0.1))
    # A little sheriff's star on the top board.
    from artkit import star_points
    pts = star_points(x - 30, ground - 122, 12, 6)
    s.shape("M " + " L ".join(f"{fmt(a)} {fmt(b)}" for a, b in pts) + " Z", mute("#f4c24e"), 2.5, 0.6)


def main():
    s = Scene("King of the hill: a wild-west hill")
    s.backdrop([(0, mute("#8fcdea", 0.15)), (0.55, mute("#cfe6e6", 0.1)), (0.75, SKY_LOW), (1, SKY_LOW)])
    s.sun(1300, 105, 50)
    for cx, cy, w in ((420, 120, 150), (860, 70, 170), (1640, 170, 130)):
        s.cloud(cx, cy, w, 0.9)
    # Far mesas on the plain.
    far = mix(mute("#d9896a", 0.3), SKY_LOW, 0.4)
    for x, w, h in ((170, 300, 150), (480, 220, 100), (1320, 260, 120), (1640, 340, 170)):
        mesa(s, x, 470, w, h, far)
    plain = [(x, 468 + 6 * math.sin(x / 200)) for x in range(-20, int(W) + 41, 60)]
    s.svg.add(f'<path d="{smooth(plain)} L {fmt(W + 20)} {fmt(H + 20)} L -20 {fmt(H + 20)} Z" '
              f'fill="{mix(mute("#e9c48a", 0.2), SKY_LOW, 0.25)}"/>')
    s.outline(smooth(plain), 3, 0.35)
    # The hill: a broad dome with a flat top in the middle.
    hill = [(-20, 720), (200, 680), (420, 590), (600, 470), (740, TOP_Y + 6), (900, TOP_Y), (1060, TOP_Y + 6),
            (1200, 470), (1380, 590), (1600, 680), (1820, 720)]
    hd = smooth(hill) + f" L {fmt(W + 20)} {fmt(H + 20)} L -20 {fmt(H + 20)} Z"
    s.svg.add(f'<path d="{hd}" fill="{s.svg.radial([(0, lighter(HILL, 0.2)), (0.55, HILL), (1, darker(HILL, 0.12))], cx=0.42, cy=0.1, r=0.9)}"/>')
    s.outline(smooth(hill))
    # Paths winding up: from the left, from the right and from the front.
    def path(points, width):
        d = smooth(points)
        s.line(d, "#4a1d3f", width + 7, 0.32)
        s.line(d, PATH, width)
        s.line(d, lighter(PATH, 0.3), width * 0.25, 0.5)
    path([(-20, 760), (220, 700), (420, 640), (560, 560), (640, 480), (760, TOP_Y + 16), (850, TOP_Y + 14)], 36)
    path([(1820, 760), (1580, 700), (1380, 640), (1240, 560), (1160, 480), (1040, TOP_Y + 16), (950, TOP_Y + 14)], 36)
    path([(860, 830), (930, 720), (860, 620), (920, 510), (900, TOP_Y + 24)], 34)
    # Pebbles along the paths and tufts of dry grass on the slopes.
    for i in range(36):
        x = s.rand.uniform(0, W)
        y = s.rand.uniform(520, 790)
        if s.rand.random() < 0.5:
            s.shape(ellipse(x, y, 7, 4), mute("#c8a48c", 0.2), 2, 0.4)
        else:
            s.tuft(x, y, 12, mute("#a3b35e", 0.3))
    for x, y in ((700, 470), (1130, 500), (520, 600), (1290, 620), (760, 700), (1080, 720)):
        s.bush(x, y, 62, mute("#a9b35e", 0.3))
    cactus(s, 120, 650, 190)
    cactus(s, 1700, 660, 210, arms=((0.5, 1), (0.62, -1)))
    cactus(s, 1480, 600, 120, arms=((0.5, -1),))
    cactus(s, 380, 520, 90, arms=((0.5, 1),))
    rock(s, 190, 760, 110)
    rock(s, 1560, 770, 90)
    rock(s, 1250, 470, 50)
    wheel(s, 1640, 740, 50)
    signpost(s, 330, 650)
    s.save(HERE, "bg_hillsking")


if __name__ == "__main__":
    main()
