#!/usr/bin/env python3
"""Writes bg_menu.svg: the main menu's backdrop, a cheerful little town of
tooth-shaped houses on green hills under a sunny sky.

Run from anywhere: python3 assets/art/bg_menu/make.py; the SVG is committed.
The level buttons scroll across the middle, so the middle holds only sky,
soft hills and a meadow; the town gathers on both sides and continues out to
the picture's 1800-unit-wide edges.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import (H, W, Scene, band_below, ground_line, house, mix, mute, smooth, tooth_house,  # noqa: E402
                     y_at)

HERE = os.path.dirname(os.path.abspath(__file__))
SKY_LOW = "#eaf5ee"


def main():
    s = Scene("Menu: a little town of tooth houses")
    s.sky("#86c9ec", SKY_LOW)
    s.sun(470, 112, 50)
    for cx, cy, w, o in ((700, 120, 190, 0.95), (1120, 80, 150, 0.9), (1490, 150, 210, 0.95), (60, 250, 160, 0.85),
                         (930, 215, 110, 0.75), (1760, 60, 140, 0.85)):
        s.cloud(cx, cy, w, o)

    # Far hills, hazy towards the sky.
    s.hills(420, 26, 2.2, mix(mute("#8cc7a0"), SKY_LOW, 0.45), phase=0.6, opacity=0.3)
    far = ground_line(455, 18, 3.1, phase=2.0)
    # The far town on the back hill, pale with distance.
    for x, w, roof in ((330, 70, "#e88a8a"), (420, 56, "#8ab8e8"), (1390, 64, "#e8b46a"), (1475, 74, "#b49ae0"),
                       (1560, 58, "#e88a8a"), (220, 60, "#e8b46a")):
        tooth_house(s, x, y_at(far, x) + 6, w, w * 1.05, mute(roof), mute("#c98a5a"), haze=0.5, sky=SKY_LOW)
    s.hills(455, 18, 3.1, mix(mute("#88c47a"), SKY_LOW, 0.25), phase=2.0, opacity=0.38)

    # The near hill the town stands on: low in the middle, rising to both sides.
    pts = []
    for i in range(37):
        x = -20 + (W + 40) * i / 36
        u = (x - W / 2) / (W / 2)
        pts.append((x, 560 - 70 * u * u + 9 * math.sin(i * 0.9)))
    near = pts
    s.svg.add(f'<path d="{band_below(near)}" fill="{s.vertical([(0, "#a9d98c"), (0.4, mute("#8ccc6e")), (1, mute("#6fb257"))])}"/>')
    s.outline(smooth(near), 4, 0.5)

    # A winding path from the front into the town.
    path = ("M 700 820 C 760 720, 1010 700, 930 640 C 860 590, 820 560, 880 530 "
            "L 920 530 C 880 560, 930 590, 1010 640 C 1110 700, 960 730, 1060 820 Z")
    s.shape(path, s.vertical([(0, mute("#f3e2bf")), (1, mute("#e6c998"))]), 3.5, 0.45)
    for x, y in ((880, 700), (960, 770), (905, 600), (940, 660)):
        s.shape(f"M {fmt(x - 9)} {fmt(y)} a 9 5 0 1 0 18 0 a 9 5 0 1 0 -18 0 Z", mute("#d9bb8a"), 2, 0.35)

    # Trees behind the houses at the far edges.
    for x, h in ((80, 230), (1730, 250), (650, 150), (1160, 160)):
        s.tree(x, y_at(near, x) + 4, h, crown=mute("#78bd5c"), trunk=mute("#b0794d"), haze=0.15, sky=SKY_LOW)

    # The town: tooth houses and small houses on both sides of the middle.
    left = [(240, 150, "#f08c8c", "#6aa8e0", "tooth"), (390, 112, "#7fb8ec", "#f0a95a", "house"),
            (520, 128, "#f3b55f", "#e07a8a", "tooth")]
    right = [(1280, 132, "#b59ae6", "#f0a95a", "tooth"), (1420, 110, "#f08c8c", "#7fb8ec", "house"),
             (1565, 156, "#88cf8a", "#e07a8a", "tooth")]
    for x, w, roof, door_colour, kind in left + right:
        g = y_at(near, x) + 8
        if kind == "tooth":
            tooth_house(s, x, g, w, w * 1.1, mute(roof), mute(door_colour), sky=SKY_LOW)
        else:
            house(s, x, g, w, w * 1.05, mute("#fff2dc"), mute(roof), mute(door_colour), sky=SKY_LOW)

    # Bushes and flowers along the front edges, where nothing is touched.
    for x in (60, 330, 1480, 1760):
        s.bush(x, y_at(near, x) + 40, 110, mute("#72b955"))
    colours = ["#ff9fbf", "#ffd659", "#b9a3ff", "#ffffff", "#ff9f7a"]
    rnd = s.rand
    for i in range(34):
        side = -1 if i % 2 == 0 else 1
        x = W / 2 + side * rnd.uniform(480, 890)
        y = rnd.uniform(max(y_at(near, x) + 30, 620), H - 20)
        s.flower(x, y, rnd.uniform(9, 14), mute(colours[i % len(colours)], 0.15))
    for i in range(26):
        x = rnd.uniform(0, W)
        y = rnd.uniform(640, H)
        if abs(x - W / 2) > 240:
            s.tuft(x, y, rnd.uniform(10, 16), mute("#5f9f45"))
    s.save(HERE, "bg_menu")


if __name__ == "__main__":
    main()
