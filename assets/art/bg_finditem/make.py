#!/usr/bin/env python3
"""Writes bg_finditem.svg: Find the item's backdrop, a sunny garden market.

Run from anywhere: python3 assets/art/bg_finditem/make.py; the SVG is
committed. A fruit stall stands on the left, tall sunflowers and a
wheelbarrow on the right, a picket fence and soft hills behind the teeth in
the middle, and an open lawn in front where the pictures of fruit,
vegetables and flowers slide up.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import (LINE_W, W, Scene, band_below, circle, darker, ellipse, lighter, mix, mute, rrect,  # noqa: E402
                     smooth)

HERE = os.path.dirname(os.path.abspath(__file__))
SKY_LOW = "#eef6e6"
WOOD = mute("#d19a62")


def fence(s: Scene, x0, x1, ground, height):
    """A white picket fence: two rails and round-topped pickets."""
    rail = mute("#f6efe2", 0.15)
    for y in (ground - height * 0.72, ground - height * 0.32):
        s.body(rrect(x0, y, x1 - x0, height * 0.11, 5), darker(rail, 0.1), 3, 0.5)
    step = height * 0.42
    x = x0 + step * 0.3
    while x < x1:
        w = step * 0.6
        d = (f"M {fmt(x - w / 2)} {fmt(ground)} V {fmt(ground - height + w / 2)} "
             f"A {fmt(w / 2)} {fmt(w / 2)} 0 0 1 {fmt(x + w / 2)} {fmt(ground - height + w / 2)} V {fmt(ground)} Z")
        s.body(d, rail, 3, 0.5, lift=0.4, drop=0.15)
        x += step


def crate(s: Scene, x, top, w, h, fruit, count_row, rows=2):
    """A wooden crate heaped with round fruit."""
    r = w / count_row / 2 * 0.98
    for row in range(rows):
        n = count_row - row
        for i in range(n):
            fx = x - (n - 1) * r + i * 2 * r
            fy = top - row * r * 1.45 + 2
            light, base = fruit
            s.shape(circle(fx, fy, r), s.svg.radial([(0, light), (0.6, base), (1, darker(base, 0.15))],
                                                    cx=0.35, cy=0.3, r=0.8), 3, 0.5)
            s.shape(ellipse(fx - r * 0.35, fy - r * 0.4, r * 0.22, r * 0.13), "#ffffff", 0, extra=' opacity="0.6"')
    s.body(rrect(x - w / 2, top, w, h, 8), WOOD, LINE_W, 0.62)
    for i in range(1, 3):
        y = top + h * i / 3
        s.line(f"M {fmt(x - w / 2 + 6)} {fmt(y)} H {fmt(x + w / 2 - 6)}", darker(WOOD, 0.2), 3, 0.6)


def stall(s: Scene, x, ground):
    """The fruit stall: a striped awning on two posts over a counter of crates."""
    w = 430.0
    top = ground - 330
    for px in (x - w / 2 + 22, x + w / 2 - 22):
        s.body(rrect(px - 10, top + 40, 20, ground - top - 40, 8), WOOD)
    # Counter and crates.
    ctop = ground - 120
    s.soft_shadow(x + 20, ground + 4, w * 0.55, 18)
    s.body(rrect(x - w / 2 + 10, ctop, w - 20, 120, 14), mute("#c98d57"))
    for i in range(3):
        s.line(f"M {fmt(x - w / 2 + 24)} {fmt(ctop + 40 + i * 30)} H {fmt(x + w / 2 - 24)}", darker(WOOD, 0.22), 3, 0.5)
    crate(s, x - 130, ctop - 44, 120, 44, (mute("#ffb3a0"), mute("#ec5a4e")), 4)      # apples
    crate(s, x, ctop - 44, 120, 44, (mute("#ffd89a"), mute("#ff9a2e")), 4)           # oranges
    crate(s, x + 130, ctop - 44, 120, 44, (mute("#fff3a6"), mute("#f5d03a")), 4)     # lemons
    # The awning: stripes with a scalloped edge.
    aw_top, aw_bottom = top - 20, top + 70
    stripes = 8
    sw = (w + 60) / stripes
    left = x - w / 2 - 30
    canopy = (f"M {fmt(left + 20)} {fmt(aw_top)} H {fmt(left + w + 40)} Q {fmt(left + w + 60)} {fmt(aw_top)} "
              f"{fmt(left + w + 60)} {fmt(aw_top + 20)} V {fmt(aw_bottom)} H {fmt(left)} V {fmt(aw_top + 20)} "
              f"Q {fmt(left)} {fmt(aw_top)} {fmt(left + 20)} {fmt(aw_top)} Z")
    clip = s.svg.clip(canopy)
    s.svg.add(f'<g clip-path="{clip}">')
    for i in range(stripes):
        colour = mute("#f26b6b") if i % 2 == 0 else mute("#fff4e4")
        s.svg.add(f'<rect x="{fmt(left + i * sw)}" y="{fmt(aw_top - 5)}" width="{fmt(sw + 1)}" height="120" '
                  f'fill="{s.vertical([(0, lighter(colour, 0.2)), (1, darker(colour, 0.08))])}"/>')
    s.svg.add("</g>")
    s.outline(canopy)
    for i in range(stripes):
        cx = left + i * sw + sw / 2
        colour = mute("#f26b6b") if i % 2 == 0 else mute("#fff4e4")
        d = f"M {fmt(cx - sw / 2)} {fmt(aw_bottom - 2)} A {fmt(sw / 2)} {fmt(sw / 2.4)} 0 0 0 {fmt(cx + sw / 2)} {fmt(aw_bottom - 2)} Z"
        s.shape(d, colour, 3.5, 0.6)
    # A small sign with a drawn apple.
    s.body(rrect(x - 60, top + 96, 120, 56, 14), mute("#fff6e0"), 3.5)
    s.line(f"M {fmt(x - 30)} {fmt(top + 86)} L {fmt(x - 40)} {fmt(top + 70)} M {fmt(x + 30)} {fmt(top + 86)} "
           f"L {fmt(x + 40)} {fmt(top + 70)}", darker(WOOD, 0.3), 3, 0.7)
    s.shape(circle(x, top + 126, 17), mute("#ec5a4e"), 3, 0.6)
    s.shape(f"M {fmt(x + 1)} {fmt(top + 110)} q 10 -10 18 -4 q -8 8 -18 4 Z", mute("#7cc05a"), 2.5, 0.6)


def sunflower(s: Scene, x, ground, h, lean=0.0):
    top = ground - h
    hx = x + lean
    s.line(f"M {fmt(x)} {fmt(ground)} Q {fmt(x + lean * 0.2)} {fmt(ground - h * 0.5)} {fmt(hx)} {fmt(top)}",
           mute("#5f9a48"), 9, 1)
    for side in (-1, 1):
        ly = ground - h * (0.45 if side < 0 else 0.6)
        lx = x + lean * (0.4 if side < 0 else 0.6)
        leaf = (f"M {fmt(lx)} {fmt(ly)} q {fmt(side * 30)} -34 {fmt(side * 62)} -14 "
                f"q {fmt(-side * 28)} 30 {fmt(-side * 62)} 14 Z")
        s.body(leaf, mute("#72b452"), 3, 0.55)
    r = h * 0.14
    petals = []
    for i in range(12):
        a = math.radians(i * 30)
        petals.append(ellipse(hx + r * 1.05 * math.cos(a), top + r * 1.05 * math.sin(a), r * 0.5, r * 0.5))
    s.figure(petals, s.diagonal_box(mute("#ffd24a", 0.35), (hx - r * 1.6, top - r * 1.6, hx + r * 1.6, top + r * 1.6)), 3, 0.55)
    s.shape(circle(hx, top, r * 0.8), s.svg.radial([(0, "#b0774a"), (1, "#7a4a2c")]), 3, 0.6)
    for i in range(7):
        a = i * 2.4
        s.shape(circle(hx + r * 0.45 * math.cos(a) * (i / 7), top + r * 0.45 * math.sin(a) * (i / 7), 2.6),
                "#5e3822", 0)


def watering_can(s: Scene, x, ground):
    """A blue watering can resting on the lawn."""
    can = mute("#7fb8e8")
    s.soft_shadow(x + 14, ground, 80, 12)
    s.body(f"M {fmt(x + 24)} {fmt(ground - 40)} L {fmt(x + 78)} {fmt(ground - 86)} L {fmt(x + 88)} {fmt(ground - 78)} "
           f"L {fmt(x + 34)} {fmt(ground - 18)} Z", can, 3.5)
    s.body(rrect(x + 72, ground - 98, 26, 18, 8), darker(can, 0.1), 3.5)
    s.line(f"M {fmt(x - 36)} {fmt(ground - 70)} Q {fmt(x)} {fmt(ground - 130)} {fmt(x + 30)} {fmt(ground - 70)}",
           darker(can, 0.2), 9)
    s.body(rrect(x - 46, ground - 76, 86, 76, 16), can)
    s.sheen(rrect(x - 40, ground - 70, 30, 60, 10), opacity=0.5, x2=1, y2=0)


def wheelbarrow(s: Scene, x, ground):
    red = mute("#e9806e", 0.25)
    s.soft_shadow(x, ground + 4, 170, 18)
    # Handles and legs behind the tub.
    s.line(f"M {fmt(x - 40)} {fmt(ground - 70)} L {fmt(x + 170)} {fmt(ground - 120)}", mute("#c98d57", 0.2), 12)
    s.outline(f"M {fmt(x - 40)} {fmt(ground - 70)} L {fmt(x + 170)} {fmt(ground - 120)}", 2.5, 0.45)
    s.line(f"M {fmt(x + 60)} {fmt(ground - 60)} L {fmt(x + 80)} {fmt(ground)}", mute("#8a6a5a", 0.2), 8)
    # The spade leaning in the soil.
    s.line(f"M {fmt(x - 30)} {fmt(ground - 120)} L {fmt(x - 70)} {fmt(ground - 230)}", mute("#c98d57", 0.2), 9)
    s.body(rrect(x - 92, ground - 262, 40, 22, 10), mute("#c98d57", 0.2), 3)
    s.body(f"M {fmt(x - 44)} {fmt(ground - 126)} L {fmt(x - 10)} {fmt(ground - 136)} L {fmt(x)} {fmt(ground - 96)} "
           f"Q {fmt(x - 24)} {fmt(ground - 74)} {fmt(x - 40)} {fmt(ground - 96)} Z", mute("#b8c2d6", 0.2), 3)
    tub = (f"M {fmt(x - 130)} {fmt(ground - 130)} H {fmt(x + 90)} Q {fmt(x + 100)} {fmt(ground - 130)} "
           f"{fmt(x + 94)} {fmt(ground - 118)} L {fmt(x + 50)} {fmt(ground - 56)} H {fmt(x - 100)} Z")
    s.body(ellipse(x - 20, ground - 128, 104, 18), mute("#8a6248", 0.2), 3)
    s.body(tub, red)
    s.sheen(tub, opacity=0.3)
    # The wheel at the front.
    s.body(circle(x - 118, ground - 34, 34), mute("#6f6a80", 0.2))
    s.shape(circle(x - 118, ground - 34, 12), mute("#f5d35a", 0.2), 3, 0.6)


def main():
    s = Scene("Find the item: a sunny garden market")
    s.sky("#8fd2ee", SKY_LOW)
    s.sun(1330, 105, 50)
    for cx, cy, w, o in ((430, 90, 170, 0.95), (860, 150, 120, 0.8), (1080, 70, 150, 0.9), (1650, 190, 170, 0.9),
                         (120, 200, 150, 0.85)):
        s.cloud(cx, cy, w, o)
    s.hills(405, 24, 2.0, mix(mute("#8cc7a0"), SKY_LOW, 0.4), phase=1.4, opacity=0.3)
    s.hills(440, 16, 3.0, mix(mute("#86c474"), SKY_LOW, 0.2), phase=0.3, opacity=0.36)
    for x, h in ((250, 150), (640, 120), (1180, 130), (1560, 160)):
        s.tree(x, 452, h, crown=mute("#7abf5e"), haze=0.35, sky=SKY_LOW)
    # The lawn.
    lawn = [(x, 492 + 6 * math.sin(x / 170)) for x in range(-20, int(W) + 41, 60)]
    s.svg.add(f'<path d="{band_below(lawn)}" fill="{s.vertical([(0, mute("#a6d67e")), (0.5, mute("#8dc868")), (1, mute("#76b556"))])}"/>')
    s.outline(smooth(lawn), 3.5, 0.45)
    # Soft mown stripes across the lawn give it depth without detail.
    for i, y in enumerate((560, 640, 730)):
        s.svg.add(f'<path d="M -20 {fmt(y)} Q 900 {fmt(y - 22)} 1820 {fmt(y)} L 1820 {fmt(y + 36 + i * 8)} '
                  f'Q 900 {fmt(y + 14 + i * 8)} -20 {fmt(y + 36 + i * 8)} Z" fill="#ffffff" opacity="0.07"/>')
    fence(s, -20, W + 20, 500, 96)
    # Flowers in the bed along the fence.
    colours = ["#ff9fbf", "#ffffff", "#b9a3ff", "#ffd659", "#ff8f7a"]
    for i in range(40):
        x = -10 + i * 47 + s.rand.uniform(-10, 10)
        s.flower(x, 500 + s.rand.uniform(-8, 10), s.rand.uniform(10, 13), colours[i % 5])
    # The stall on the left, the vegetable patch on the right.
    stall(s, 330, 612)
    for x, h, lean in ((1170, 240, -10), (1245, 290, 6), (1320, 225, 12)):
        sunflower(s, x, 520, h, lean)
    # A wheelbarrow of soil with a spade at the right, clearly part of the garden and not a
    # picture to match: no fruit, vegetable or flower in the lower part of the scene.
    wheelbarrow(s, 1640, 660)
    watering_can(s, 80, 700)
    for x in range(40, 1800, 90):
        y = 700 + 60 * math.sin(x * 0.7)
        if abs(x - W / 2) > 520:
            s.tuft(x, min(y, 790), 13, mute("#66a84a"))
    s.save(HERE, "bg_finditem")


if __name__ == "__main__":
    main()
