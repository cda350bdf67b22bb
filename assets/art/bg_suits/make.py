#!/usr/bin/env python3
"""Writes bg_suits.svg: Suits' backdrop, a little theatre stage.

Run from anywhere: python3 assets/art/bg_suits/make.py; the SVG is committed.
Red curtains hang gathered at both sides under a scalloped pelmet, a soft
spotlight falls on the back curtain behind the costumed teeth, and the
wooden stage in front, lit by a row of footlights, holds the lost pieces.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import Svg, fmt  # noqa: E402
from scenery import H, W, Scene, circle, darker, lighter, mute, rrect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RED = mute("#e0505e", 0.25)
BACK = mute("#8a4f86", 0.3)
GOLD = mute("#f4c24e", 0.2)
WOOD = mute("#d7975c", 0.22)
STAGE = 560.0   # the stage floor's back edge
FRONT = 716.0   # the stage's front edge


def folds(s: Scene, x0, x1, top, bottom, colour, fold_w):
    """A curtain hanging straight: vertical folds as light and dark bands."""
    stops = []
    n = max(1, int((x1 - x0) / fold_w))
    for i in range(n):
        a = i / n
        stops += [(a, darker(colour, 0.16)), (a + 0.5 / n, lighter(colour, 0.14))]
    stops.append((1, darker(colour, 0.16)))
    g = s.user_linear(stops, x0, 0, x1, 0)
    s.svg.add(f'<rect x="{fmt(x0)}" y="{fmt(top)}" width="{fmt(x1 - x0)}" height="{fmt(bottom - top)}" fill="{g}"/>')


# The side curtain is a picture of its own, the left one (the right is it
# mirrored): the game hangs one at each edge of the view, whatever its width,
# so they frame the stage at 4:3 as at 20:9. Its pivot is the view's edge.
CURTAIN_W = 300.0
CURTAIN_OVERHANG = 40.0  # cloth beyond the view's edge, for the swing of a resize


def side_curtain(s: Scene, side):
    """A curtain gathered by a tie-back: full at the top, pulled in at the
    waist, flaring out to the floor. Narrow, so that even a 4:3 view keeps
    the whole row of teeth between the two."""
    edge = -20.0 if side < 0 else W + 20
    inner_top = CURTAIN_OVERHANG + 175.0 if side < 0 else W - 175
    waist = CURTAIN_OVERHANG + 95.0 if side < 0 else W - 95
    foot = CURTAIN_OVERHANG + 130.0 if side < 0 else W - 130
    d = (f"M {fmt(edge)} -20 L {fmt(inner_top)} -20 C {fmt(inner_top - side * 20)} 200, {fmt(waist)} 300, "
         f"{fmt(waist)} 400 C {fmt(waist)} 480, {fmt(foot)} 600, {fmt(foot + side * 30)} {fmt(FRONT + 10)} "
         f"L {fmt(edge)} {fmt(FRONT + 10)} Z")
    clip = s.svg.clip(d)
    s.svg.add(f'<g clip-path="{clip}">')
    lo, hi = (edge, inner_top + 40) if side < 0 else (inner_top - 40, edge)
    folds(s, lo, hi, -20, FRONT + 20, RED, 70)
    # Shade towards the stage-side edge, where the cloth turns away from the light.
    s.svg.add(f'<path d="{d}" fill="{s.user_linear([(0, "#3c1830", 0.0), (1, "#3c1830", 0.3)], edge, 0, waist, 0)}"/>')
    # Fold lines gathered into the tie-back.
    for k in range(4):
        inward = -side
        fx = edge + inward * (80 + k * 80)
        s.line(f"M {fmt(fx)} 0 Q {fmt(fx + inward * 30)} 250 {fmt(waist - inward * (40 + (3 - k) * 40))} 400 "
               f"Q {fmt(fx + inward * 30)} 560 {fmt(fx + inward * (20 + k * 16))} {fmt(FRONT)}", darker(RED, 0.22), 4, 0.5)
    s.svg.add("</g>")
    s.outline(d)
    # The golden tie-back with a tassel.
    mid = (edge + waist) / 2
    s.body(f"M {fmt(edge)} 384 Q {fmt(mid)} 404 {fmt(waist + side * 6)} 390 L {fmt(waist + side * 6)} 418 "
           f"Q {fmt(mid)} 434 {fmt(edge)} 414 Z", GOLD, 4)
    s.body(circle(waist + side * 4, 402, 18), GOLD, 4)
    s.body(f"M {fmt(waist - 10 + side * 4)} 418 L {fmt(waist - 18 + side * 4)} 470 Q {fmt(waist + side * 4)} 480 "
           f"{fmt(waist + 18 + side * 4)} 470 L {fmt(waist + 10 + side * 4)} 418 Z", GOLD, 3.5)


def main():
    s = Scene("Suits: a little theatre stage")
    # The back curtain and a soft spotlight on it.
    folds(s, -20, W + 20, -20, STAGE + 10, BACK, 90)
    s.glow(W / 2, 300, 520, 330, "#fff0c8", 0.42)
    # Light beams from above, faint.
    for bx, lean in ((W / 2 - 260, 60), (W / 2 + 260, -60)):
        s.svg.add(f'<path d="M {fmt(bx - 30)} 80 L {fmt(bx + 30)} 80 L {fmt(bx + lean + 200)} {fmt(STAGE + 60)} '
                  f'L {fmt(bx + lean - 200)} {fmt(STAGE + 60)} Z" fill="{s.vertical([(0, "#fff4d0", 0.22), (1, "#fff4d0", 0.0)])}"/>')
    # The stage floor: planks running towards the front.
    floor = f"M -20 {fmt(STAGE)} H {fmt(W + 20)} V {fmt(FRONT)} H -20 Z"
    s.svg.add(f'<path d="{floor}" fill="{s.vertical([(0, darker(WOOD, 0.15)), (1, lighter(WOOD, 0.1))])}"/>')
    for i in range(-12, 13):
        x_back = W / 2 + i * 90
        x_front = W / 2 + i * 130
        s.line(f"M {fmt(x_back)} {fmt(STAGE)} L {fmt(x_front)} {fmt(FRONT)}", darker(WOOD, 0.2), 3, 0.45)
    for y in (STAGE + 50, STAGE + 108):
        s.line(f"M -20 {fmt(y)} H {fmt(W + 20)}", darker(WOOD, 0.15), 2.5, 0.3)
    s.glow(W / 2, STAGE + 80, 560, 70, "#fff0c8", 0.35)
    s.outline(f"M -20 {fmt(STAGE)} H {fmt(W + 20)}", 4, 0.5)
    # The stage's front: a rounded lip and the dark apron below it.
    s.body(rrect(-30, FRONT - 8, W + 60, 24, 12), darker(WOOD, 0.05), lift=0.35)
    s.svg.add(f'<rect x="-10" y="{fmt(FRONT + 16)}" width="{fmt(W + 20)}" height="{fmt(H - FRONT)}" '
              f'fill="{s.vertical([(0, mute("#7a3a58", 0.3)), (1, mute("#5c2a46", 0.3))])}"/>')
    for i in range(0, 19):
        x = 50 + i * 100
        s.glow(x, FRONT + 2, 60, 26, "#fff0b0", 0.5)
        s.shape(f"M {fmt(x - 18)} {fmt(FRONT + 8)} A 18 14 0 0 1 {fmt(x + 18)} {fmt(FRONT + 8)} Z", mute("#fff6c8", 0.1),
                3, 0.6)
    s.line(f"M -20 {fmt(FRONT + 40)} H {fmt(W + 20)}", GOLD, 6, 0.8)
    # The pelmet: a scalloped band of curtain with a golden fringe.
    top = 96.0
    scallops = 12
    sw = (W + 40) / scallops
    d = f"M -20 -20 H {fmt(W + 20)} V {fmt(top)}"
    for i in range(scallops):
        x1 = W + 20 - (i + 1) * sw
        d += f" A {fmt(sw / 2)} {fmt(sw / 3)} 0 0 1 {fmt(x1)} {fmt(top)}"
    d += " Z"
    s.svg.add(f'<path d="{d}" fill="{s.vertical([(0, darker(RED, 0.1)), (0.7, RED), (1, lighter(RED, 0.1))])}"/>')
    s.outline(d)
    fringe = ""
    for i in range(scallops):
        x0 = -20 + i * sw
        for k in range(9):
            t = (k + 0.5) / 9
            fx = x0 + t * sw
            fy = top + (sw / 3) * math.sin(math.pi * t) - 2
            fringe += f"M {fmt(fx)} {fmt(fy)} v 16 "
    s.line(fringe, GOLD, 5, 0.95)
    for i in range(scallops + 1):
        s.body(circle(-20 + i * sw, top, 10), GOLD, 3)
    s.save(HERE, "bg_suits")
    curtain = Scene("Suits: the side curtain, hung at the left edge of the view")
    curtain.svg = Svg(CURTAIN_W, H, pivot=(CURTAIN_OVERHANG, H / 2), title=curtain.svg.title)
    side_curtain(curtain, -1)
    curtain.save(HERE, "curtain")


if __name__ == "__main__":
    main()
