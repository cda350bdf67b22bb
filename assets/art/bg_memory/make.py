#!/usr/bin/env python3
"""Writes bg_memory.svg: Memory's backdrop, the far side of a little street.

Run from anywhere: python3 assets/art/bg_memory/make.py; the SVG is
committed. The scene puts its own little houses and a road in front, so this
is only what lies behind them: a bright sky with a few clouds, a hazy row of
far houses, roofs and a clock tower among trees on a low hill, and a calm
green verge below that the scene's road and houses cover.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import (W, Scene, band_below, circle, ground_line, house, mix, mute, rrect, smooth, tooth_house,  # noqa: E402
                     y_at)

HERE = os.path.dirname(os.path.abspath(__file__))
SKY_LOW = "#eef4ec"


def tower(s: Scene, x, ground, haze):
    wall = mix(mute("#f3e2c8"), SKY_LOW, haze)
    roof = mix(mute("#7fa8d8"), SKY_LOW, haze)
    line = 4 * (1 - 0.5 * haze)
    s.body(rrect(x - 34, ground - 230, 68, 232, 8), wall, line, 0.45)
    s.body(f"M {fmt(x - 46)} {fmt(ground - 226)} L {fmt(x)} {fmt(ground - 310)} L {fmt(x + 46)} {fmt(ground - 226)} Z",
           roof, line, 0.45)
    s.shape(circle(x, ground - 180, 22), mix("#ffffff", SKY_LOW, haze * 0.5), line * 0.8, 0.45)
    s.line(f"M {fmt(x)} {fmt(ground - 180)} V {fmt(ground - 196)} M {fmt(x)} {fmt(ground - 180)} L {fmt(x + 10)} "
           f"{fmt(ground - 174)}", "#6a4a5a", 3, 0.6)
    s.line(f"M {fmt(x)} {fmt(ground - 310)} V {fmt(ground - 334)}", "#8a7a8a", 3, 0.6)
    s.body(f"M {fmt(x)} {fmt(ground - 334)} l 22 6 l -22 6 Z", mix(mute("#ff8f7a"), SKY_LOW, haze), 2, 0.45)


def main():
    s = Scene("Memory: the far side of a little street")
    s.sky("#88cbee", SKY_LOW)
    s.sun(1480, 100, 46)
    for cx, cy, w, o in ((260, 110, 180, 0.95), (700, 70, 140, 0.9), (1060, 150, 170, 0.9), (1760, 80, 150, 0.85),
                         (20, 260, 130, 0.8)):
        s.cloud(cx, cy, w, o)
    # Far hill with the town, hazed.
    back = ground_line(430, 20, 1.8, phase=0.8)
    s.hills(430, 20, 1.8, mix(mute("#92c7a4"), SKY_LOW, 0.45), phase=0.8, opacity=0.28)
    haze = 0.45
    roofs = ["#e88a8a", "#8ab8e8", "#e8b46a", "#b49ae0", "#88c88a"]
    tower(s, 930, y_at(back, 930) + 14, haze)
    for i, x in enumerate(range(60, 1800, 115)):
        if abs(x - 930) < 60:
            continue
        w = 80 + (i * 37) % 30
        g = y_at(back, x) + 16
        if i % 3 == 1:
            tooth_house(s, x, g, w * 0.8, w * 0.9, mute(roofs[i % 5]), mute("#c98a5a"), haze=haze, sky=SKY_LOW)
        else:
            house(s, x, g, w, w * (0.95 + 0.1 * (i % 2)), mute("#fff2dc"), mute(roofs[i % 5]), mute("#c98a5a"),
                  haze=haze, sky=SKY_LOW, windows=1 + i % 2)
    for x in range(0, 1800, 230):
        s.tree(x + 100, y_at(back, x + 100) + 22, 110, crown=mute("#78bd5c"), haze=0.4, sky=SKY_LOW)
    # The nearer meadow and a hedge line, then the plain verge.
    near = ground_line(500, 10, 2.6, phase=2.4)
    s.svg.add(f'<path d="{band_below(near)}" fill="{s.vertical([(0, mute("#a9d98c")), (0.4, mute("#92cc70")), (1, mute("#7cb95c"))])}"/>')
    s.outline(smooth(near), 3.5, 0.45)
    # One long hedge: round tops over a band, outlined as one shape.
    parts = []
    for i, x in enumerate(range(-40, 1860, 70)):
        g = y_at(near, x)
        parts.append(circle(x, g - 18 - 6 * (i % 2), 40 + 6 * ((i * 5) % 3)))
    parts.append("M -40 470 H 1860 V 528 H -40 Z")
    s.figure(parts, s.user_linear([(0, "#a4d688"), (0.5, mute("#7cbc5e")), (1, mute("#66a64c"))], 0, 440, 0, 530),
             3.5, 0.5)
    for i in range(30):
        x = s.rand.uniform(0, W)
        y = s.rand.uniform(560, 790)
        s.tuft(x, y, 11, mute("#68aa4c"))
    s.save(HERE, "bg_memory")


if __name__ == "__main__":
    main()
