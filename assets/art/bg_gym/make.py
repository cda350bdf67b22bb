#!/usr/bin/env python3
"""Writes bg_gym.svg: the gym's backdrop, a cosy tooth-care room.

Run from anywhere: python3 assets/art/bg_gym/make.py; the SVG is committed.
Soft mint walls with a wooden rail, a sunny window with a plant on the left,
a cabinet with cups of toothbrushes and a little sink, a framed picture of a
smiling tooth on the right, and a warm floor with a round mat in front.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import (H, W, Scene, circle, darker, ellipse, lighter, molar_outline, mute, rrect,  # noqa: E402
                     window)

HERE = os.path.dirname(os.path.abspath(__file__))
WALL = mute("#cfeadf", 0.15)
LOWER = mute("#b4dccd", 0.18)
WOOD = mute("#d8a06a", 0.2)
RAIL_Y = 420.0
FLOOR = 600.0


def tooth_picture(s: Scene, cx, top, w, h):
    s.svg.add(f'<path d="{rrect(cx - w / 2, top, w, h, 18)}" transform="translate(6 10)" fill="#4a1d3f" opacity="0.12"/>')
    s.body(rrect(cx - w / 2, top, w, h, 18), WOOD)
    s.shape(rrect(cx - w / 2 + 18, top + 18, w - 36, h - 36, 10), mute("#fff8ec", 0.05), 3, 0.45)
    # A smiling molar with a sparkle.
    tw, th = w * 0.42, h * 0.5
    ground = top + h * 0.78
    d = molar_outline(cx, ground, tw, th)
    s.body(d, "#fffaf0", 4)
    s.line(f"M {fmt(cx - tw * 0.25)} {fmt(ground)} q {fmt(tw * 0.1)} {fmt(th * 0.3)} {fmt(tw * 0.22)} 0 "
           f"M {fmt(cx + tw * 0.03)} {fmt(ground)} q {fmt(tw * 0.1)} {fmt(th * 0.3)} {fmt(tw * 0.22)} 0", "#fffaf0", 0.1)
    for ex in (-0.18, 0.18):
        s.shape(circle(cx + ex * tw, ground - th * 0.55, tw * 0.07), "#4a1d3f", 0)
    s.line(f"M {fmt(cx - tw * 0.16)} {fmt(ground - th * 0.32)} Q {fmt(cx)} {fmt(ground - th * 0.16)} "
           f"{fmt(cx + tw * 0.16)} {fmt(ground - th * 0.32)}", "#c0566c", 4)
    for ex in (-0.3, 0.3):
        s.shape(ellipse(cx + ex * tw, ground - th * 0.38, tw * 0.08, tw * 0.05), mute("#ff9fbf"), 0)
    sx, sy = cx + tw * 0.55, top + h * 0.3
    s.shape(f"M {fmt(sx)} {fmt(sy - 16)} Q {fmt(sx + 3)} {fmt(sy - 3)} {fmt(sx + 16)} {fmt(sy)} Q {fmt(sx + 3)} "
            f"{fmt(sy + 3)} {fmt(sx)} {fmt(sy + 16)} Q {fmt(sx - 3)} {fmt(sy + 3)} {fmt(sx - 16)} {fmt(sy)} Q "
            f"{fmt(sx - 3)} {fmt(sy - 3)} {fmt(sx)} {fmt(sy - 16)} Z", mute("#ffd35a"), 2.5, 0.6)


def cabinet(s: Scene, x, w):
    top = RAIL_Y + 10
    s.soft_shadow(x + w / 2 + 10, FLOOR + 30, w * 0.6, 14)
    s.body(rrect(x, top, w, FLOOR + 30 - top, 16), mute("#ffffff", 0.08))
    s.body(rrect(x - 12, top - 16, w + 24, 26, 10), lighter(WOOD, 0.05), lift=0.35)
    for i in range(2):
        dx = x + 12 + i * (w - 24) / 2
        s.body(rrect(dx + 4, top + 26, (w - 24) / 2 - 8, FLOOR - top - 20, 10), mute("#f4f8f6", 0.05), 3, 0.45)
        s.shape(circle(dx + ((w - 24) / 2 - 24 if i == 0 else 20), top + 90, 6), mute("#f4c76a"), 2.5, 0.6)
    # Cups of toothbrushes and a tube of paste on top.
    for k, (cup, brush) in enumerate((("#7fb8e8", "#ff8fa8"), ("#ffb45a", "#a8dc8a"), ("#c9a8f0", "#7fc8c0"))):
        cx = x + 50 + k * (w - 100) / 2
        for j, lean in enumerate((-10, 8)):
            bx = cx + lean * 0.8
            s.line(f"M {fmt(cx + lean * 0.2)} {fmt(top - 40)} L {fmt(bx + lean)} {fmt(top - 110)}",
                   mute(brush if j == 0 else cup, 0.2), 8)
            s.body(rrect(bx + lean - 8, top - 128, 16, 22, 6), "#ffffff", 2.5)
        s.body(f"M {fmt(cx - 26)} {fmt(top - 70)} h 52 l -6 54 h -40 Z", mute(cup, 0.2), 3.5)


def sink(s: Scene, x):
    top = RAIL_Y + 40
    s.body(rrect(x - 14, top + 30, 28, FLOOR + 20 - top - 30, 10), mute("#ffffff", 0.08), 3.5)
    s.body(f"M {fmt(x - 110)} {fmt(top)} H {fmt(x + 110)} Q {fmt(x + 110)} {fmt(top + 60)} {fmt(x)} {fmt(top + 64)} "
           f"Q {fmt(x - 110)} {fmt(top + 60)} {fmt(x - 110)} {fmt(top)} Z", mute("#ffffff", 0.05))
    s.body(rrect(x - 110, top - 10, 220, 20, 10), mute("#f4f8f6", 0.05))
    s.body(f"M {fmt(x - 8)} {fmt(top - 10)} V {fmt(top - 60)} Q {fmt(x - 8)} {fmt(top - 76)} {fmt(x + 10)} {fmt(top - 76)} "
           f"H {fmt(x + 44)} V {fmt(top - 58)} H {fmt(x + 14)} V {fmt(top - 10)} Z", mute("#b8c6d6", 0.15), 3.5)
    s.body(rrect(x - 40, top - 40, 28, 14, 7), mute("#7fb8e8", 0.2), 3)
    # A round mirror above the sink.
    s.body(circle(x, top - 170, 76), WOOD)
    s.shape(circle(x, top - 170, 62), s.svg.linear([(0, "#f4fbfd"), (1, mute("#c8e2ea", 0.1))], 0, 0, 0.5, 1), 3, 0.45)
    s.line(f"M {fmt(x - 30)} {fmt(top - 200)} l 24 -22 M {fmt(x - 22)} {fmt(top - 180)} l 34 -32", "#ffffff", 7, 0.8)


def main():
    s = Scene("Gym: a cosy tooth-care room")
    s.backdrop([(0, WALL), (1, darker(WALL, 0.05))])
    # Soft polka dots up the wall, the wainscot below the rail.
    for i, y in enumerate(range(40, int(RAIL_Y), 90)):
        for x in range(40 + (i % 2) * 60, int(W), 120):
            s.svg.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="9" fill="#ffffff" opacity="0.35"/>')
    s.svg.add(f'<rect x="-10" y="{fmt(RAIL_Y)}" width="{fmt(W + 20)}" height="{fmt(FLOOR - RAIL_Y)}" fill="{LOWER}"/>')
    for x in range(30, int(W), 90):
        s.line(f"M {fmt(x)} {fmt(RAIL_Y + 20)} V {fmt(FLOOR - 10)}", darker(LOWER, 0.1), 3, 0.5)
    s.body(rrect(-30, RAIL_Y - 10, W + 60, 24, 10), WOOD, lift=0.35)
    # The floor, warm boards, and a round mat in front.
    s.svg.add(f'<rect x="-10" y="{fmt(FLOOR)}" width="{fmt(W + 20)}" height="{fmt(H - FLOOR + 10)}" '
              f'fill="{s.vertical([(0, mute("#d7b08a", 0.2)), (1, mute("#e4c29c", 0.2))])}"/>')
    for y in (FLOOR + 50, FLOOR + 110, FLOOR + 180):
        s.line(f"M -20 {fmt(y)} H {fmt(W + 20)}", darker(mute("#d7b08a"), 0.15), 3, 0.4)
    s.body(rrect(-30, FLOOR - 12, W + 60, 22, 8), mute("#fff4ea", 0.1))
    s.body(ellipse(W / 2, 720, 560, 80), mute("#ffc2a8", 0.25))
    s.line(f"M {fmt(W / 2 - 500)} 720 A 500 62 0 0 0 {fmt(W / 2 + 500)} 720", "#ffffff", 5, 0.45)
    # The window with a plant on the left.
    wx = 640
    window(s, wx, 80, 220, 270, glass=mute("#a9dcf0", 0.1), round_top=True)
    s.body(f"M {fmt(wx - 40)} {fmt(RAIL_Y - 10)} l 6 -50 h 68 l 6 50 Z", mute("#e98a62", 0.2))
    for dx, dy in ((-20, -90), (0, -110), (22, -86), (40, -70), (-36, -64)):
        s.body(ellipse(wx + dx, RAIL_Y - 10 + dy, 16, 26), mute("#7cc05a", 0.25), 3)
    tooth_picture(s, 1200, 90, 210, 250)
    cabinet(s, 200, 280)
    sink(s, 1480)
    # A tall plant at the far left and a stool at the far right carry the room to the edges.
    for dx, dy in ((-30, -150), (0, -190), (30, -140), (55, -100), (-55, -95), (10, -120)):
        s.body(ellipse(70 + dx, FLOOR + 20 + dy, 22, 40), mute("#74b658", 0.25), 3)
    s.body(f"M 30 {fmt(FLOOR + 20)} h 80 l -10 80 h -60 Z", mute("#7fb8e8", 0.22))
    s.body(rrect(1650, FLOOR - 20, 120, 24, 12), mute("#ffb45a", 0.22))
    for lx in (1665, 1755):
        s.body(rrect(lx - 6, FLOOR + 2, 12, 90, 5), mute("#b8c6d6", 0.15), 3)
    s.save(HERE, "bg_gym")


if __name__ == "__main__":
    main()
