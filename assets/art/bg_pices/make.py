#!/usr/bin/env python3
"""Writes bg_pices.svg: the puzzle's backdrop, a toymaker's workshop.

Run from anywhere: python3 assets/art/bg_pices/make.py; the SVG is committed.
Warm plank walls, a hanging lamp over the middle, a board of friendly tools
on the left, shelves of toys and puzzle pieces on the right, and a long
workbench across the front whose top holds the pieces to put back.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import H, W, Scene, circle, darker, ellipse, lighter, mute, rrect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PLANK = mute("#e9c99a", 0.18)
BENCH = mute("#d49a62", 0.2)
BENCH_Y = 548.0


def piece(x, y, size, rot=0.0):
    """A jigsaw piece: a rounded square with a knob on the right and the top."""
    s2 = size / 2
    k = size * 0.17
    d = (f"M {fmt(-s2)} {fmt(-s2)} H {fmt(-k)} A {fmt(k)} {fmt(k)} 0 1 1 {fmt(k)} {fmt(-s2)} H {fmt(s2)} "
         f"V {fmt(-k)} A {fmt(k)} {fmt(k)} 0 1 1 {fmt(s2)} {fmt(k)} V {fmt(s2)} H {fmt(-s2)} Z")
    return d, f'transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(rot)})"'


def tool_board(s: Scene, x, y, w, h):
    s.body(rrect(x, y, w, h, 16), mute("#c9b08a", 0.25))
    for i in range(1, int(w / 40)):
        for j in range(1, int(h / 40)):
            s.svg.add(f'<circle cx="{fmt(x + i * 40)}" cy="{fmt(y + j * 40)}" r="3.5" fill="{darker(mute("#c9b08a"), 0.3)}" opacity="0.5"/>')
    # A hammer.
    hx = x + 70
    s.body(rrect(hx - 9, y + 60, 18, 150, 8), mute("#e3a86a", 0.2))
    s.body(rrect(hx - 40, y + 40, 80, 34, 10), mute("#9aa8c0", 0.25))
    # A wrench.
    wx = x + 160
    s.body(rrect(wx - 10, y + 70, 20, 150, 10), mute("#9aa8c0", 0.25))
    s.body(f"M {fmt(wx - 26)} {fmt(y + 40)} a 26 26 0 1 0 52 0 h -14 v 18 h -24 v -18 Z", mute("#9aa8c0", 0.25))
    # A screwdriver.
    sx = x + 240
    s.body(rrect(sx - 13, y + 50, 26, 70, 12), mute("#ff8f7a", 0.22))
    s.body(rrect(sx - 4, y + 118, 8, 90, 4), mute("#b8c2d6", 0.2), 3)
    # A paint brush with a blob of colour.
    bx = x + 320
    s.body(rrect(bx - 7, y + 40, 14, 120, 6), mute("#f5d35a", 0.2))
    s.body(f"M {fmt(bx - 14)} {fmt(y + 160)} h 28 q 0 50 -14 62 q -14 -12 -14 -62 Z", mute("#7fb8e8", 0.2))


def shelf(s: Scene, x, y, w):
    s.body(rrect(x, y, w, 18, 8), BENCH)
    for side in (x + 30, x + w - 30):
        s.body(f"M {fmt(side - 8)} {fmt(y + 18)} h 16 l -8 30 Z", darker(BENCH, 0.1), 3)


def block(s: Scene, x, y, size, colour, letter_dots=3):
    c = mute(colour, 0.2)
    s.body(rrect(x - size / 2, y - size, size, size, size * 0.18), c)
    s.shape(rrect(x - size * 0.32, y - size * 0.82, size * 0.64, size * 0.64, size * 0.12), lighter(c, 0.25), 2.5, 0.4)
    for i in range(letter_dots):
        a = i * 2 * math.pi / max(letter_dots, 1)
        s.shape(circle(x + size * 0.14 * math.cos(a), y - size / 2 + size * 0.14 * math.sin(a), size * 0.06), darker(c, 0.2), 0)


def main():
    s = Scene("Puzzle: a toymaker's workshop")
    s.backdrop([(0, PLANK), (1, darker(PLANK, 0.08))])
    for i, x in enumerate(range(-20, int(W) + 40, 110)):
        shade = 0.04 * (i % 3)
        s.svg.add(f'<rect x="{fmt(x)}" y="-10" width="110" height="{fmt(BENCH_Y + 10)}" fill="{darker(PLANK, shade)}"/>')
        s.line(f"M {fmt(x)} -10 V {fmt(BENCH_Y)}", darker(PLANK, 0.2), 3, 0.55)
        for k in range(2):
            ky = 120 + ((i * 97 + k * 210) % 380)
            s.shape(ellipse(x + 40 + k * 30, ky, 8, 4), darker(PLANK, 0.15), 0)
    # The lamp over the middle, and its warm light on the wall.
    s.glow(W / 2, 170, 520, 300, "#fff3c8", 0.55)
    s.line(f"M {fmt(W / 2)} -10 V 46", "#6a4a5a", 4, 0.8)
    lamp = f"M {fmt(W / 2 - 70)} 100 Q {fmt(W / 2 - 60)} 44 {fmt(W / 2)} 44 Q {fmt(W / 2 + 60)} 44 {fmt(W / 2 + 70)} 100 Z"
    s.body(lamp, mute("#7fc8b0", 0.2))
    s.shape(f"M {fmt(W / 2 - 26)} 100 A 26 18 0 0 0 {fmt(W / 2 + 26)} 100 Z", "#fff8d6", 3, 0.5)
    tool_board(s, 150, 90, 380, 270)
    # Shelves with toys on the right.
    shelf(s, 1260, 210, 400)
    shelf(s, 1260, 390, 400)
    block(s, 1320, 210, 64, "#ff8f7a")
    block(s, 1390, 210, 64, "#7fb8e8", 2)
    block(s, 1355, 146, 60, "#f5d35a", 1)
    # A spinning top and a ball.
    s.body(f"M 1480 210 L 1450 170 Q 1480 130 1510 170 Z", mute("#c9a8f0", 0.2))
    s.body(rrect(1474, 120, 12, 24, 5), mute("#c9a8f0", 0.2), 3)
    s.body(circle(1580, 170, 40), mute("#ff9fbf", 0.2))
    s.line("M 1544 160 Q 1580 140 1616 160", "#ffffff", 7, 0.7)
    # Puzzle pieces on the lower shelf.
    for i, (colour, rot) in enumerate((("#a8dc8a", -8), ("#ffb45a", 12), ("#7fb8e8", -20), ("#ff8f7a", 4))):
        d, t = piece(1320 + i * 90, 350, 56, rot)
        s.svg.add(f'<path d="{d}" {t} fill="{mute(colour, 0.2)}"/>')
        s.svg.add(f'<path d="{d}" {t} fill="none" stroke="#4a1d3f" stroke-width="4" stroke-linejoin="round" opacity="0.62"/>')
    # A wooden toy train along the left wall above the bench.
    tx = 320
    s.body(rrect(tx - 90, 440, 120, 70, 12), mute("#ff8f7a", 0.22))
    s.body(rrect(tx - 80, 400, 50, 44, 8), mute("#7fb8e8", 0.22))
    s.body(rrect(tx + 40, 460, 90, 50, 10), mute("#f5d35a", 0.22))
    for wx in (tx - 60, tx, tx + 60, tx + 110):
        s.body(circle(wx, 518, 18), mute("#8a6a5a", 0.2), 3.5)
        s.shape(circle(wx, 518, 6), mute("#f5d35a"), 2, 0.5)
    # A jar of brushes on the right end of the bench.
    s.body(rrect(1470, 460, 70, 88, 16), mute("#cfe7ef", 0.1))
    for k, c in enumerate(("#ff8f7a", "#7fb8e8", "#a8dc8a")):
        s.line(f"M {fmt(1488 + k * 16)} 470 L {fmt(1478 + k * 22)} {fmt(400 + k * 8)}", mute(c, 0.2), 8)
    # The bench: a deep top seen from above, a rounded front edge, and the
    # front below it with drawers at both ends.
    edge = 672.0
    s.svg.add(f'<rect x="-10" y="{fmt(BENCH_Y)}" width="{fmt(W + 20)}" height="{fmt(edge - BENCH_Y)}" '
              f'fill="{s.vertical([(0, darker(BENCH, 0.06)), (1, lighter(BENCH, 0.12))])}"/>')
    for i in range(5):
        y = BENCH_Y + 18 + i * 24
        s.line(f"M -20 {fmt(y)} Q 600 {fmt(y - 6)} 900 {fmt(y)} T 1820 {fmt(y)}", darker(BENCH, 0.12), 2.5, 0.35)
    s.outline(f"M -20 {fmt(BENCH_Y)} H {fmt(W + 20)}", 4, 0.55)
    s.svg.add(f'<rect x="-10" y="{fmt(edge)}" width="{fmt(W + 20)}" height="{fmt(H - edge + 10)}" '
              f'fill="{s.vertical([(0, darker(BENCH, 0.22)), (1, darker(BENCH, 0.12))])}"/>')
    s.body(rrect(-30, edge - 12, W + 60, 30, 14), lighter(BENCH, 0.08), lift=0.35)
    for x in (-40, 1570):
        s.body(rrect(x, edge + 34, 270, 90, 12), BENCH)
        s.body(rrect(x + 105, edge + 72, 60, 16, 8), mute("#f4c76a", 0.2), 3)
    s.save(HERE, "bg_pices")


if __name__ == "__main__":
    main()
