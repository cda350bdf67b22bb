#!/usr/bin/env python3
"""Writes bg_trash.svg: Trash's backdrop, a bright family kitchen.

Run from anywhere: python3 assets/art/bg_trash/make.py; the SVG is committed.
A window with curtains sits high in the middle behind the teeth, cupboards
hang on both sides, a fridge stands on the left and a stove with a pot on the
right; the worktop runs across below the teeth, and the tiled floor in front
stays plain for the food and the bin.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import H, W, Scene, circle, darker, ellipse, lighter, mute, rrect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
WALL = mute("#fbe9c9", 0.1)
TILE = mute("#d6ecef", 0.15)
WOOD = mute("#d8a06a", 0.2)
MINT = mute("#a8dcc4", 0.2)
TOP = 452.0      # the worktop's upper edge
FLOOR = 640.0    # where the floor begins


def cupboard(s: Scene, x, y, w, h, colour=MINT, knobs=True, doors=2):
    s.body(rrect(x, y, w, h, 14), colour)
    dw = (w - 16 - (doors - 1) * 8) / doors
    for i in range(doors):
        dx = x + 8 + i * (dw + 8)
        s.body(rrect(dx, y + 8, dw, h - 16, 10), lighter(colour, 0.12), 3, 0.45)
        if knobs:
            kx = dx + (dw - 14 if i == 0 and doors > 1 else 14)
            s.shape(circle(kx, y + h / 2, 6), mute("#f6c85a"), 2.5, 0.6)


def window(s: Scene, cx, top, w, h):
    # The view out: sky, a soft hill and a tree, all pale.
    frame = rrect(cx - w / 2, top, w, h, 24)
    s.body(frame, mute("#ffffff", 0.05))
    inner = rrect(cx - w / 2 + 16, top + 16, w - 32, h - 32, 14)
    s.svg.add(f'<path d="{inner}" fill="{s.vertical([(0, mute("#a7dcf2", 0.15)), (1, mute("#e6f6f0", 0.1))])}"/>')
    clip = s.svg.clip(inner)
    s.svg.add(f'<g clip-path="{clip}">')
    s.svg.add(f'<path d="M {fmt(cx - w)} {fmt(top + h)} Q {fmt(cx - 80)} {fmt(top + h - 110)} {fmt(cx + w)} '
              f'{fmt(top + h - 60)} V {fmt(top + h + 10)} Z" fill="{mute("#a9d48f", 0.25)}"/>')
    s.cloud(cx - 70, top + 70, 110, 0.9)
    s.tree(cx + 110, top + h - 40, 120, crown=mute("#8cc86a", 0.25), haze=0.2)
    s.svg.add("</g>")
    s.outline(inner, 3, 0.45)
    s.line(f"M {fmt(cx)} {fmt(top + 16)} V {fmt(top + h - 16)} M {fmt(cx - w / 2 + 16)} {fmt(top + h * 0.45)} "
           f"H {fmt(cx + w / 2 - 16)}", "#ffffff", 12)
    s.outline(f"M {fmt(cx)} {fmt(top + 16)} V {fmt(top + h - 16)}", 2, 0.25)
    # The sill.
    s.body(rrect(cx - w / 2 - 24, top + h - 8, w + 48, 22, 10), mute("#ffffff", 0.05))
    # A little pot plant on the sill.
    px = cx - w / 2 + 40
    s.body(f"M {fmt(px - 20)} {fmt(top + h - 40)} h 40 l -6 32 h -28 Z", mute("#e98a62"), 3)
    for dx, dy in ((-14, -58), (0, -70), (14, -56)):
        s.body(ellipse(px + dx, top + h + dy, 10, 18), mute("#7cc05a"), 3)
    # Curtains with tie-backs, gathered at the sides.
    for side in (-1, 1):
        ex = cx + side * (w / 2 + 40)
        ix = cx + side * (w / 2 - 30)
        d = (f"M {fmt(ex)} {fmt(top - 24)} L {fmt(ix)} {fmt(top - 24)} Q {fmt(ix - side * 20)} {fmt(top + 120)} "
             f"{fmt(ex - side * 30)} {fmt(top + 190)} Q {fmt(ix)} {fmt(top + 250)} {fmt(ix - side * 10)} {fmt(top + h + 4)} "
             f"L {fmt(ex)} {fmt(top + h + 4)} Z")
        s.body(d, mute("#f49a9a", 0.25))
        for k in range(3):
            fx = ex - side * (14 + k * 14)
            s.line(f"M {fmt(fx)} {fmt(top - 10)} Q {fmt(fx - side * 6)} {fmt(top + 100)} {fmt(fx)} {fmt(top + h - 6)}",
                   darker(mute("#f49a9a", 0.25), 0.12), 3, 0.5)
    s.body(rrect(cx - w / 2 - 70, top - 40, w + 140, 22, 11), WOOD)


def fridge(s: Scene, x, w):
    top = 120.0
    s.soft_shadow(x + w / 2 + 10, FLOOR + 40, w * 0.7, 18)
    s.body(rrect(x, top, w, FLOOR + 40 - top, 30), mute("#e8f2f6", 0.1))
    s.line(f"M {fmt(x + 6)} {fmt(top + 170)} H {fmt(x + w - 6)}", darker(mute("#e8f2f6"), 0.2), 4, 0.6)
    for y0, y1 in ((top + 50, top + 140), (top + 210, top + 330)):
        s.body(rrect(x + w - 34, y0, 14, y1 - y0, 7), mute("#bcc9d6"), 3)
    # Magnets and a child's drawing of a smiling tooth.
    s.body(rrect(x + 26, top + 220, 84, 100, 8), "#ffffff", 3)
    s.body("M {0} {1} c 0 -24 14 -28 22 -16 c 8 -12 22 -8 22 16 c 0 16 -6 26 -10 34 c -4 -10 -8 -10 -12 0 "
           "c -4 -8 -22 -18 -22 -34 Z".format(fmt(x + 46), fmt(top + 262)), "#ffffff", 3)
    s.line(f"M {fmt(x + 58)} {fmt(top + 268)} q 10 8 20 0", "#c0566c", 3)
    s.shape(circle(x + 60, top + 254, 3), "#4a1d3f", 0)
    s.shape(circle(x + 76, top + 254, 3), "#4a1d3f", 0)
    s.shape(circle(x + 68, top + 222, 9), mute("#ff8f8f"), 3, 0.6)
    s.shape(circle(x + 60, top + 60, 12), mute("#ffd35a"), 3, 0.6)
    s.shape(circle(x + 90, top + 90, 10), mute("#7fb8e8"), 3, 0.6)


def stove(s: Scene, x, w):
    s.body(rrect(x, TOP, w, FLOOR + 40 - TOP, 18), mute("#f2f2f2", 0.1))
    s.body(rrect(x + 24, TOP + 50, w - 48, FLOOR - TOP - 40, 14), mute("#6f6a80", 0.2), 3.5)
    s.body(rrect(x + 40, TOP + 64, w - 80, 30, 10), mute("#ffb86a", 0.3), 2.5, 0.4)
    for i in range(3):
        s.shape(circle(x + 50 + i * (w - 100) / 2, TOP + 26, 9), mute("#ffd35a"), 3, 0.6)
    # A pot with a lid on the hob, steaming a little.
    px = x + w / 2
    s.body(rrect(px - 80, TOP - 100, 160, 104, 26), mute("#f27a6a", 0.2))
    s.body(rrect(px - 96, TOP - 84, 20, 16, 8), mute("#f27a6a", 0.2), 3)
    s.body(rrect(px + 76, TOP - 84, 20, 16, 8), mute("#f27a6a", 0.2), 3)
    s.body(ellipse(px, TOP - 100, 88, 14), darker(mute("#f27a6a", 0.2), 0.05), 3.5)
    s.body(rrect(px - 14, TOP - 126, 28, 18, 9), mute("#ffd35a"), 3)
    for dx in (-40, 0, 40):
        s.line(f"M {fmt(px + dx)} {fmt(TOP - 140)} q -14 -24 0 -44 q 14 -20 0 -42", "#ffffff", 7, 0.55)


def main():
    s = Scene("Trash: a bright family kitchen")
    s.backdrop([(0, WALL), (1, darker(WALL, 0.06))])
    # Tiles behind the worktop.
    tiles_top = 300.0
    s.svg.add(f'<rect x="-10" y="{fmt(tiles_top)}" width="{fmt(W + 20)}" height="{fmt(TOP - tiles_top)}" fill="{TILE}"/>')
    for x in range(-10, int(W) + 10, 60):
        s.line(f"M {fmt(x)} {fmt(tiles_top)} V {fmt(TOP)}", "#ffffff", 3, 0.8)
    for y in range(int(tiles_top) + 50, int(TOP), 50):
        s.line(f"M -10 {fmt(y)} H {fmt(W + 10)}", "#ffffff", 3, 0.8)
    s.outline(f"M -10 {fmt(tiles_top)} H {fmt(W + 10)}", 3, 0.35)
    window(s, W / 2, 60, 400, 250)
    # Upper cupboards, with a shelf of jars between them and the window.
    cupboard(s, -30, 20, 330, 210)
    cupboard(s, 1500, 20, 330, 210)
    for sx in (380, 1220):
        s.body(rrect(sx, 210, 200, 16, 8), WOOD)
        for i, colour in enumerate(("#ffb46a", "#ff8fa8", "#a9d88a")):
            jx = sx + 36 + i * 64
            s.body(rrect(jx - 20, 150, 40, 60, 10), mute("#e8f4f6", 0.1), 3)
            s.body(rrect(jx - 16, 172, 32, 34, 8), mute(colour, 0.2), 2, 0.4)
            s.body(rrect(jx - 22, 140, 44, 14, 6), mute(colour, 0.25), 3)
    # A wall clock on the left.
    s.body(circle(470, 90, 44), "#ffffff")
    s.shape(circle(470, 90, 36), mute("#fff8ea"), 2.5, 0.4)
    s.line("M 470 90 V 64 M 470 90 L 488 100", "#4a1d3f", 4, 0.8)
    # The worktop and the low cupboards under it.
    s.body(rrect(-30, TOP - 6, W + 60, 34, 10), WOOD, lift=0.35)
    s.svg.add(f'<rect x="-10" y="{fmt(TOP + 28)}" width="{fmt(W + 20)}" height="{fmt(FLOOR - TOP - 28)}" '
              f'fill="{mute("#98cdb6", 0.25)}"/>')
    for x in range(40, 1800, 220):
        cupboard(s, x - 100, TOP + 36, 200, FLOOR - TOP - 48, mute("#a8dcc4", 0.3), doors=1)
    # The floor: big soft tiles.
    floor = mute("#f4dcb8", 0.15)
    s.svg.add(f'<rect x="-10" y="{fmt(FLOOR)}" width="{fmt(W + 20)}" height="{fmt(H - FLOOR + 10)}" '
              f'fill="{s.vertical([(0, darker(floor, 0.08)), (1, floor)])}"/>')
    for i, x in enumerate(range(-60, int(W) + 60, 120)):
        for j, y in enumerate((FLOOR, FLOOR + 80)):
            if (i + j) % 2 == 0:
                s.svg.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="120" height="80" fill="#ffffff" opacity="0.28"/>')
    s.outline(f"M -10 {fmt(FLOOR)} H {fmt(W + 10)}", 4, 0.5)
    fridge(s, 120, 220)
    stove(s, 1390, 250)
    s.save(HERE, "bg_trash")


if __name__ == "__main__":
    main()
