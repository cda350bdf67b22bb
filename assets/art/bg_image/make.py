#!/usr/bin/env python3
"""Writes bg_image.svg: Image's backdrop, a dressing room.

Run from anywhere: python3 assets/art/bg_image/make.py; the SVG is committed.
The game's own golden mirror stands in the middle in front of this wall, so
the wall there carries only a garland of little flags, up where the mirror
leaves it free; a dressing table stands behind the mirror, a
rail of clothes on the left, a hat stand and shelves of hat boxes on the right,
and a soft rug covers the floor.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import H, W, Scene, circle, darker, ellipse, lighter, mute, rrect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
WALL = mute("#f3d3e0", 0.18)
WOOD = mute("#d49a6a", 0.22)
TABLE_Y = 500.0
FLOOR = 620.0


def garland(s: Scene, cx, y, w, sag):
    """A string of little pennants in the palette's muted colours, sagging between two hooks."""
    x0, x1 = cx - w / 2, cx + w / 2
    s.line(f"M {fmt(x0)} {fmt(y)} Q {fmt(cx)} {fmt(y + 2 * sag)} {fmt(x1)} {fmt(y)}", "#8a6a7a", 3, 0.7)
    colours = ["#ff9fbf", "#f5d35a", "#7fb8e8", "#a8dc8a", "#c9a8f0"]
    n = 15
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + t * w
        py = y + 4 * sag * t * (1 - t)
        flag = f"M {fmt(px - 22)} {fmt(py)} L {fmt(px + 22)} {fmt(py)} L {fmt(px)} {fmt(py + 44)} Z"
        s.body(flag, mute(colours[i % len(colours)], 0.22), 3, 0.5)
    for hx in (x0, x1):
        s.body(circle(hx, y, 9), mute("#f4c76a", 0.2), 3, 0.55)


def table(s: Scene, cx, w):
    s.body(rrect(cx - w / 2, TABLE_Y, w, 30, 12), WOOD, lift=0.35)
    s.body(rrect(cx - w / 2 + 24, TABLE_Y + 30, w - 48, 72, 10), darker(WOOD, 0.05))
    for side in (-1, 1):
        s.body(rrect(cx + side * (w / 2 - 50) - 8, TABLE_Y + 96, 16, FLOOR - TABLE_Y - 70, 6), darker(WOOD, 0.1))
    for dx in (-w * 0.25, w * 0.25):
        s.body(rrect(cx + dx - 90, TABLE_Y + 42, 180, 48, 8), lighter(WOOD, 0.1), 3, 0.5)
        s.shape(circle(cx + dx, TABLE_Y + 66, 7), mute("#f4c76a"), 2.5, 0.6)
    # Things on the table at both ends: perfume bottles, a comb, a powder box.
    lx = cx - w / 2 + 60
    s.body(rrect(lx - 18, TABLE_Y - 60, 36, 60, 12), mute("#c9a8f0", 0.2), 3)
    s.body(rrect(lx - 7, TABLE_Y - 78, 14, 20, 5), mute("#f4c76a", 0.2), 3)
    s.body(circle(lx + 46, TABLE_Y - 20, 20), mute("#ff9fbf", 0.2), 3)
    s.body(rrect(lx + 20, TABLE_Y - 44, 52, 14, 6), mute("#ffd6e6", 0.1), 3)
    rx = cx + w / 2 - 70
    s.body(rrect(rx - 50, TABLE_Y - 20, 100, 20, 8), mute("#7fc8c0", 0.2), 3)
    teeth = " ".join(f"M {fmt(rx - 42 + i * 9)} {fmt(TABLE_Y - 20)} v -18" for i in range(10))
    s.line(teeth, mute("#7fc8c0", 0.2), 5)
    s.body(ellipse(rx + 10, TABLE_Y - 36, 30, 40), mute("#ffb45a", 0.2), 3)
    s.body(rrect(rx + 2, TABLE_Y - 90, 16, 20, 5), mute("#f4c76a", 0.2), 3)


def clothes_rail(s: Scene, x0, x1, top):
    metal = mute("#b8a8c4", 0.2)
    s.soft_shadow((x0 + x1) / 2, FLOOR + 90, (x1 - x0) * 0.6, 16)
    for px in (x0, x1):
        s.body(rrect(px - 8, top, 16, FLOOR + 90 - top, 7), metal)
        s.body(ellipse(px, FLOOR + 90, 40, 10), darker(metal, 0.1), 3)
    s.body(rrect(x0 - 20, top - 8, x1 - x0 + 40, 16, 8), metal)
    colours = ["#7fb8e8", "#ff9f7a", "#a8dc8a", "#f5d35a", "#c9a8f0"]
    n = 5
    for i in range(n):
        hx = x0 + 40 + i * (x1 - x0 - 80) / (n - 1)
        c = mute(colours[i], 0.22)
        s.line(f"M {fmt(hx)} {fmt(top)} q 10 -16 0 -24", "#8a6a7a", 3, 0.8)
        s.line(f"M {fmt(hx - 30)} {fmt(top + 26)} L {fmt(hx)} {fmt(top + 4)} L {fmt(hx + 30)} {fmt(top + 26)}",
               "#8a6a7a", 3.5, 0.8)
        if i % 2 == 0:   # a dress
            d = (f"M {fmt(hx - 22)} {fmt(top + 22)} L {fmt(hx + 22)} {fmt(top + 22)} L {fmt(hx + 18)} {fmt(top + 90)} "
                 f"L {fmt(hx + 46)} {fmt(top + 230)} Q {fmt(hx)} {fmt(top + 246)} {fmt(hx - 46)} {fmt(top + 230)} "
                 f"L {fmt(hx - 18)} {fmt(top + 90)} Z")
        else:            # a shirt
            d = (f"M {fmt(hx - 30)} {fmt(top + 22)} L {fmt(hx + 30)} {fmt(top + 22)} L {fmt(hx + 52)} {fmt(top + 70)} "
                 f"L {fmt(hx + 36)} {fmt(top + 80)} L {fmt(hx + 30)} {fmt(top + 160)} L {fmt(hx - 30)} {fmt(top + 160)} "
                 f"L {fmt(hx - 36)} {fmt(top + 80)} L {fmt(hx - 52)} {fmt(top + 70)} Z")
        s.body(d, c)
        s.line(f"M {fmt(hx)} {fmt(top + 30)} V {fmt(top + 80)}", darker(c, 0.2), 3, 0.5)


def hat_corner(s: Scene, x, top):
    wood = WOOD
    # Shelves with hat boxes.
    for k, y in enumerate((top + 120, top + 270)):
        s.body(rrect(x - 150, y, 300, 18, 8), wood)
        for j, (bw, colour) in enumerate(((90, "#ff9fbf"), (70, "#7fb8e8"), (100, "#f5d35a"))):
            bx = x - 120 + j * 100 + (k * 20)
            c = mute(colour, 0.22)
            bh = 70 - j * 8
            s.body(rrect(bx - bw / 2 + 40, y - bh, bw, bh, 12), c, 3.5)
            s.body(rrect(bx - bw / 2 + 34, y - bh - 8, bw + 12, 18, 8), lighter(c, 0.15), 3.5)
            s.line(f"M {fmt(bx + 40)} {fmt(y - bh + 10)} V {fmt(y)}", "#ffffff", 5, 0.6)
    # A hat stand with a top hat and a straw hat.
    sx = x - 20
    s.body(rrect(sx - 8, top + 330, 16, FLOOR + 80 - top - 330, 7), darker(wood, 0.08))
    s.body(ellipse(sx, FLOOR + 80, 60, 12), darker(wood, 0.12), 3)
    s.body(ellipse(sx - 40, top + 350, 60, 14), mute("#f3d08a", 0.2), 3.5)
    s.body(f"M {fmt(sx - 72)} {fmt(top + 348)} Q {fmt(sx - 70)} {fmt(top + 300)} {fmt(sx - 40)} {fmt(top + 300)} "
           f"Q {fmt(sx - 10)} {fmt(top + 300)} {fmt(sx - 8)} {fmt(top + 348)} Z", mute("#f3d08a", 0.2), 3.5)
    s.line(f"M {fmt(sx - 70)} {fmt(top + 336)} Q {fmt(sx - 40)} {fmt(top + 344)} {fmt(sx - 10)} {fmt(top + 336)}",
           mute("#ff7d72", 0.2), 8)


def main():
    s = Scene("Image: a dressing room")
    s.backdrop([(0, WALL), (1, darker(WALL, 0.06))])
    # Wallpaper: soft stripes with little dots between them.
    for x in range(-20, int(W) + 20, 80):
        s.svg.add(f'<rect x="{fmt(x)}" y="-10" width="34" height="{fmt(FLOOR + 10)}" fill="#ffffff" opacity="0.22"/>')
        for y in range(40, int(FLOOR), 80):
            s.svg.add(f'<circle cx="{fmt(x + 57)}" cy="{fmt(y + (x // 80 % 2) * 40)}" r="5" fill="{darker(WALL, 0.12)}" '
                      f'opacity="0.6"/>')
    # A skirting board and the floor.
    s.svg.add(f'<rect x="-10" y="{fmt(FLOOR)}" width="{fmt(W + 20)}" height="{fmt(H - FLOOR + 10)}" '
              f'fill="{s.vertical([(0, mute("#c89a78", 0.25)), (1, mute("#dcae88", 0.25))])}"/>')
    for x in range(-40, int(W) + 40, 150):
        s.line(f"M {fmt(x)} {fmt(FLOOR)} L {fmt(x - 60)} {fmt(H + 10)}", darker(mute("#c89a78"), 0.15), 3, 0.4)
    s.body(rrect(-30, FLOOR - 14, W + 60, 26, 8), mute("#fff4ea", 0.1))
    # The rug in front.
    s.body(ellipse(W / 2, 720, 620, 88), mute("#b9a3e6", 0.28))
    s.body(ellipse(W / 2, 718, 560, 70), mute("#cdb9f0", 0.25), 3, 0.4)
    s.line(f"M {fmt(W / 2 - 520)} 718 A 520 58 0 0 0 {fmt(W / 2 + 520)} 718", "#ffffff", 4, 0.35)
    garland(s, W / 2, 180, 820, 16)
    table(s, W / 2, 820)
    clothes_rail(s, 40, 380, 170)
    hat_corner(s, 1560, 80)
    # A little potted plant on the left by the table.
    px = 480
    s.body(f"M {fmt(px - 34)} {fmt(FLOOR + 20)} h 68 l -10 70 h -48 Z", mute("#e98a62", 0.22))
    for a in (-60, -30, 0, 30, 60):
        r = math.radians(a - 90)
        ex, ey = px + 90 * math.cos(r), FLOOR + 20 + 90 * math.sin(r)
        s.body(f"M {fmt(px)} {fmt(FLOOR + 20)} Q {fmt((px + ex) / 2 - 20)} {fmt((FLOOR + 20 + ey) / 2)} {fmt(ex)} {fmt(ey)} "
               f"Q {fmt((px + ex) / 2 + 20)} {fmt((FLOOR + 20 + ey) / 2)} {fmt(px)} {fmt(FLOOR + 20)} Z",
               mute("#7cc05a", 0.25), 3)
    s.save(HERE, "bg_image")


if __name__ == "__main__":
    main()
