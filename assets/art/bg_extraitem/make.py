#!/usr/bin/env python3
"""Writes bg_extraitem.svg: Find the extra one's backdrop, a playground on a
spring meadow.

Run from anywhere: python3 assets/art/bg_extraitem/make.py; the SVG is
committed. A slide stands on the left, a swing on the right, a kite flies
high; between them the meadow and the sky stay open for the teeth.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import W, Scene, band_below, darker, ellipse, mix, mute, rrect, smooth, y_at  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SKY_LOW = "#f0f4e4"


def slide(s: Scene, x, ground):
    """A slide: a ladder on the left, a platform, a wavy chute down to the right."""
    top = ground - 250
    rail = mute("#7fb8e8")
    s.soft_shadow(x + 90, ground + 2, 200, 18)
    # Ladder.
    for lx in (x - 70, x - 20):
        s.body(rrect(lx - 8, top, 16, ground - top, 7), rail)
    for i in range(5):
        y = top + 40 + i * 42
        s.body(rrect(x - 70, y, 50, 10, 5), mute("#ffd35a"), 3)
    # Chute.
    chute = (f"M {fmt(x - 20)} {fmt(top + 10)} C {fmt(x + 70)} {fmt(top + 10)}, {fmt(x + 60)} {fmt(ground - 60)}, "
             f"{fmt(x + 190)} {fmt(ground - 30)} L {fmt(x + 220)} {fmt(ground - 26)} Q {fmt(x + 232)} {fmt(ground - 22)} "
             f"{fmt(x + 228)} {fmt(ground - 6)} L {fmt(x + 186)} {fmt(ground - 6)} C {fmt(x + 40)} {fmt(ground - 36)}, "
             f"{fmt(x + 56)} {fmt(top + 40)}, {fmt(x - 20)} {fmt(top + 40)} Z")
    s.body(chute, mute("#f2786e"))
    s.sheen(chute, opacity=0.3)
    # Platform roof: a little tent.
    roof = (f"M {fmt(x - 92)} {fmt(top - 6)} Q {fmt(x - 45)} {fmt(top - 90)} {fmt(x - 45)} {fmt(top - 96)} "
            f"Q {fmt(x - 45)} {fmt(top - 90)} {fmt(x + 2)} {fmt(top - 6)} Z")
    s.line(f"M {fmt(x - 80)} {fmt(top)} V {fmt(top - 20)} M {fmt(x - 10)} {fmt(top)} V {fmt(top - 20)}", rail, 10)
    s.body(roof, mute("#ffd35a"))
    s.body(rrect(x - 95, top - 8, 100, 18, 8), mute("#9fd07a"))


def swing(s: Scene, x, ground):
    """A swing frame with two seats."""
    top = ground - 260
    wood = mute("#e08a5a")
    s.soft_shadow(x, ground + 2, 190, 16)
    for side in (-1, 1):
        fx = x + side * 150
        s.body(f"M {fmt(fx - side * 40)} {fmt(top)} L {fmt(fx + side * 10)} {fmt(ground)} L {fmt(fx + side * 30)} "
               f"{fmt(ground)} L {fmt(fx - side * 22)} {fmt(top)} Z", wood)
    s.body(rrect(x - 200, top - 14, 400, 26, 12), darker(wood, 0.05))
    for sx, swing_dx in ((x - 60, -14), (x + 60, 10)):
        for dx in (-26, 26):
            s.line(f"M {fmt(sx + dx)} {fmt(top + 10)} L {fmt(sx + dx + swing_dx)} {fmt(ground - 70)}", "#8a6a5a", 4, 0.8)
        s.body(rrect(sx + swing_dx - 40, ground - 76, 80, 16, 7), mute("#7fb8e8"), 3.5)


def kite(s: Scene, x, y):
    d = (f"M {fmt(x)} {fmt(y - 60)} Q {fmt(x + 6)} {fmt(y - 56)} {fmt(x + 44)} {fmt(y - 6)} Q {fmt(x + 46)} {fmt(y)} "
         f"{fmt(x + 40)} {fmt(y + 6)} L {fmt(x + 4)} {fmt(y + 76)} Q {fmt(x)} {fmt(y + 82)} {fmt(x - 4)} {fmt(y + 76)} "
         f"L {fmt(x - 40)} {fmt(y + 6)} Q {fmt(x - 46)} {fmt(y)} {fmt(x - 44)} {fmt(y - 6)} Q {fmt(x - 6)} {fmt(y - 56)} "
         f"{fmt(x)} {fmt(y - 60)} Z")
    tail = smooth([(x, y + 78), (x - 30, y + 130), (x + 10, y + 180), (x - 20, y + 230), (x + 20, y + 290)])
    s.line(tail, "#8a6a7a", 3, 0.7)
    for i, (bx, by) in enumerate(((x - 22, y + 128), (x + 6, y + 178), (x - 16, y + 228))):
        s.body(f"M {fmt(bx - 12)} {fmt(by - 8)} L {fmt(bx + 12)} {fmt(by + 8)} L {fmt(bx + 12)} {fmt(by - 8)} "
               f"L {fmt(bx - 12)} {fmt(by + 8)} Z", mute(("#ffd35a", "#7fb8e8", "#ff9fbf")[i]), 2.5)
    s.body(d, mute("#ff8fa8"))
    clip = s.svg.clip(d)
    s.svg.add(f'<g clip-path="{clip}"><path d="M {fmt(x)} {fmt(y - 70)} V {fmt(y + 90)} H {fmt(x + 60)} '
              f'V {fmt(y)} H {fmt(x - 60)} V {fmt(y - 70)} Z" fill="{mute("#ffd35a")}" opacity="0.8"/></g>')
    s.outline(d)
    s.line(f"M {fmt(x)} {fmt(y - 58)} V {fmt(y + 76)} M {fmt(x - 42)} {fmt(y)} H {fmt(x + 42)}", "#8a6a7a", 3, 0.6)


def butterfly(s: Scene, x, y, colour):
    for side in (-1, 1):
        s.body(ellipse(x + side * 12, y - 8, 12, 10), colour, 2.5)
        s.body(ellipse(x + side * 9, y + 8, 8, 7), colour, 2.5)
    s.body(rrect(x - 3, y - 14, 6, 28, 3), "#7a5a6a", 2)


def main():
    s = Scene("Find the extra one: a playground on a meadow")
    s.sky("#94d4f0", SKY_LOW)
    s.sun(1330, 100, 44)
    for cx, cy, w, o in ((300, 150, 180, 0.95), (900, 80, 130, 0.85), (1120, 170, 150, 0.9), (1760, 210, 150, 0.85),
                         (40, 60, 120, 0.8)):
        s.cloud(cx, cy, w, o)
    kite(s, 660, 96)
    s.line("M 660 176 Q 620 330 420 330", "#ffffff", 2.5, 0.7)
    s.hills(400, 30, 1.6, mix(mute("#93cba4"), SKY_LOW, 0.45), phase=0.4, opacity=0.28)
    mid = s.hills(445, 22, 2.4, mix(mute("#9acd7a"), SKY_LOW, 0.22), phase=2.2, opacity=0.34)
    for x, h in ((110, 210), (600, 120), (1250, 110), (1700, 220)):
        s.tree(x, y_at(mid, x) + 12, h, crown=mute("#74bb5a"), haze=0.25 if h < 150 else 0.05, sky=SKY_LOW)
    # The meadow in front, lightly rolling.
    front = [(x, 505 + 10 * math.sin(x / 210 + 0.5)) for x in range(-20, int(W) + 41, 60)]
    s.svg.add(f'<path d="{band_below(front)}" fill="{s.vertical([(0, mute("#acd986")), (0.5, mute("#94cc6c")), (1, mute("#7dba58"))])}"/>')
    s.outline(smooth(front), 3.5, 0.45)
    slide(s, 320, 600)
    swing(s, 1480, 600)
    # A sandpit with a bucket, at the front left edge.
    s.body(ellipse(140, 720, 170, 50), mute("#c98d57"))
    s.body(ellipse(140, 714, 150, 38), mute("#f3dca8"), 3)
    s.body("M 120 690 L 126 660 H 170 L 176 690 Z", mute("#ff9f4a"), 3)
    s.line("M 122 664 Q 148 634 174 664", darker(mute("#ff9f4a"), 0.2), 4)
    # Flowers and butterflies only towards the sides.
    colours = ["#ffffff", "#ffd659", "#ff9fbf", "#b9a3ff"]
    for i in range(44):
        side = -1 if i % 2 else 1
        x = W / 2 + side * s.rand.uniform(430, 900)
        y = s.rand.uniform(530, 790)
        if (x < 560 and y < 640) or (x > 1240 and y < 620) or ((x - 140) / 200) ** 2 + ((y - 715) / 80) ** 2 < 1:
            continue
        s.flower(x, y, s.rand.uniform(8, 12), s.rand.choice(colours))
    butterfly(s, 620, 330, mute("#ffb45a"))
    butterfly(s, 1200, 300, mute("#b9a3ff"))
    for x in range(30, 1800, 75):
        y = 560 + (x * 37) % 220
        if abs(x - W / 2) > 480:
            s.tuft(x, y, 12, mute("#68aa4c"))
    s.save(HERE, "bg_extraitem")


if __name__ == "__main__":
    main()
