#!/usr/bin/env python3
"""Writes the SVGs of the games atlas: the hint's pointing hand and the
pieces of the completion burst that the effects atlas lacks.

Run from anywhere: python3 assets/art/games/make.py. The SVGs it writes are
committed. Units are pixels of a 768-pixel-high screen, like ui and effects.

- hand: a white cartoon glove pointing up and a little to the left; its
  pivot is the tip of the pointing finger, so placing the hand at a point
  puts the fingertip on it.
- confetti_2, confetti_3: a round and a triangular scrap in their own bright
  colours (the effects atlas's confetti is white for tinting);
- streamer: a curly paper ribbon; balloon, balloon_2, balloon_3: party
  balloons in red, blue and yellow, pivot at the knot so a string or a
  sway turns them from there.
Burst pieces fly over the scene and cast no drop shadow; the hand does, as
it hovers above what it points at.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import BLUE, OUTLINE, PINK, PLUM, RED, YELLOW, Svg, fmt, rounded_polygon  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

GLOVE = ("#ffffff", "#fbf8fb", "#cfd6e6")  # white with a faint blue-grey shade
GLOVE_LINE = "#d2d8e8"


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M {fmt(x + r)} {fmt(y)} H {fmt(x + w - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)} "
            f"V {fmt(y + h - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)} "
            f"H {fmt(x + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)} "
            f"V {fmt(y + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


def hand():
    w, h = 150.0, 156.0
    # The glove is drawn upright with the fingertip at (tip_x, tip_y), then
    # turned about that tip, so the pivot stays exactly on it.
    tip_x, tip_y = 46.0, 6.0
    tilt = -14.0
    svg = Svg(w, h, pivot=(tip_x, tip_y), title="Pointing hand")
    ox = tip_x - 52  # the shapes below are laid out for a tip at x = 52
    finger = rrect(39 + ox, tip_y, 26, 82, 13)
    palm = (f"M {fmt(36 + ox)} 80 C {fmt(36 + ox)} 66, {fmt(46 + ox)} 60, {fmt(60 + ox)} 60 L {fmt(92 + ox)} 62 "
            f"C {fmt(102 + ox)} 63, {fmt(106 + ox)} 72, {fmt(104 + ox)} 84 L {fmt(100 + ox)} 110 "
            f"C {fmt(98 + ox)} 122, {fmt(88 + ox)} 128, {fmt(74 + ox)} 128 L {fmt(58 + ox)} 128 "
            f"C {fmt(44 + ox)} 128, {fmt(36 + ox)} 118, {fmt(36 + ox)} 104 Z")
    curled = [rrect(58 + ox, 60, 46, 22, 11), rrect(60 + ox, 79, 46, 22, 11), rrect(60 + ox, 98, 40, 22, 11)]
    thumb = (f"M {fmt(42 + ox)} 106 C {fmt(26 + ox)} 104, {fmt(16 + ox)} 92, {fmt(20 + ox)} 80 "
             f"C {fmt(24 + ox)} 70, {fmt(36 + ox)} 72, {fmt(44 + ox)} 82 L {fmt(54 + ox)} 94 "
             f"C {fmt(58 + ox)} 102, {fmt(52 + ox)} 108, {fmt(42 + ox)} 106 Z")
    cuff = rrect(44 + ox, 123, 52, 22, 10)
    parts = [palm, finger, thumb] + curled + [cuff]
    group = "".join(f'<path d="{d}"/>' for d in parts)
    rot = f'rotate({fmt(tilt)} {fmt(tip_x)} {fmt(tip_y)})'
    # A soft shadow below and to the right: the hand hovers over the scene.
    svg.add(f'<g transform="translate(4 7) {rot}" fill="{PLUM}" opacity="0.25" filter="{svg.blur(3.5)}">{group}</g>')
    svg.add(f'<g transform="{rot}">')
    svg.add(f'<g fill="{PLUM}" stroke="{PLUM}" stroke-width="{fmt(2 * OUTLINE)}" stroke-linejoin="round">{group}</g>')
    shade = svg.radial([(0, GLOVE[0]), (0.55, GLOVE[1]), (1, GLOVE[2])], cx=0.35, cy=0.3, r=0.85)
    for d in [palm] + curled:
        svg.add(f'<path d="{d}" fill="{shade}"/>')
    svg.add(f'<path d="{finger}" fill="{svg.linear([(0, GLOVE[0]), (0.6, GLOVE[1]), (1, GLOVE[2])], 0, 0, 1, 0.3)}"/>')
    svg.add(f'<path d="{thumb}" fill="{svg.radial([(0, GLOVE[0]), (0.7, GLOVE[1]), (1, "#e2e6f0")], cx=0.4, cy=0.3)}"/>')
    # Inner lines: between the curled fingers, along the thumb, at the finger's base.
    line = f'fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.6)}" stroke-linecap="round" opacity="0.8"'
    svg.add(f'<path d="M {fmt(68 + ox)} 81 Q {fmt(86 + ox)} 78 {fmt(101 + ox)} 82 '
            f'M {fmt(68 + ox)} 100 Q {fmt(84 + ox)} 97 {fmt(98 + ox)} 101" {line}/>')
    svg.add(f'<path d="M {fmt(65 + ox)} 62 V {fmt(80)}" {line}/>')
    svg.add(f'<path d="M {fmt(44 + ox)} 82 L {fmt(54 + ox)} 94 C {fmt(58 + ox)} 102, {fmt(52 + ox)} 108, '
            f'{fmt(42 + ox)} 106" {line}/>')
    # The cuff: a rolled band with two stitched ridges.
    svg.add(f'<path d="{cuff}" fill="{svg.linear([(0, "#ffffff"), (1, "#dfe3ef")])}"/>')
    svg.add(f'<path d="M {fmt(53 + ox)} 131 H {fmt(87 + ox)} M {fmt(53 + ox)} 138 H {fmt(87 + ox)}" fill="none" '
            f'stroke="{GLOVE_LINE}" stroke-width="3" stroke-linecap="round"/>')
    svg.add(f'<path d="{cuff}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.7)}" stroke-linejoin="round"/>')
    # Shine on the finger and the back of the hand.
    svg.add(f'<path d="M {fmt(tip_x - 5)} {fmt(tip_y + 14)} V {fmt(tip_y + 52)}" stroke="#ffffff" stroke-width="6" '
            f'stroke-linecap="round" opacity="0.9"/>')
    svg.add(f'<ellipse cx="{fmt(46 + ox)}" cy="112" rx="6" ry="4" fill="#ffffff" opacity="0.7"/>')
    svg.add("</g>")
    svg.save(HERE, "hand")


def confetti_2():
    size = 40.0
    c = size / 2
    svg = Svg(size, size, title="Confetti, round")
    d = f"M {fmt(c - 15)} {fmt(c)} A 15 15 0 1 0 {fmt(c + 15)} {fmt(c)} A 15 15 0 1 0 {fmt(c - 15)} {fmt(c)} Z"
    svg.shaded(d, YELLOW, outline=OUTLINE * 0.6, shade=(4, 4), gloss=False)
    svg.add(f'<path d="M {fmt(c - 8)} {fmt(c - 6)} Q {fmt(c - 6)} {fmt(c - 10)} {fmt(c - 1)} {fmt(c - 10)}" fill="none" '
            f'stroke="#fff" stroke-width="3.5" stroke-linecap="round" opacity="0.9"/>')
    svg.save(HERE, "confetti_2")


def confetti_3():
    w, h = 46.0, 42.0
    svg = Svg(w, h, pivot=(w / 2, h * 0.58), title="Confetti, triangle")
    d = rounded_polygon([(w / 2, 5), (w - 5, h - 6), (5, h - 6)], 6)
    svg.shaded(d, BLUE, outline=OUTLINE * 0.6, shade=(4, 4), gloss=False)
    svg.add(f'<path d="M {fmt(w / 2 - 4)} 14 L {fmt(w / 2 - 10)} 24" fill="none" stroke="#fff" stroke-width="3.5" '
            f'stroke-linecap="round" opacity="0.9"/>')
    svg.save(HERE, "confetti_3")


def streamer():
    w, h = 60.0, 150.0
    svg = Svg(w, h, title="Streamer")
    # A ribbon curling down: a centre line swinging left and right, the strip
    # drawn as a thick round stroke over a slightly thicker plum one.
    pts = []
    for i in range(41):
        t = i / 40
        pts.append((w / 2 + 16 * math.sin(t * math.pi * 3.2), 10 + t * (h - 20)))
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    svg.add(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{fmt(12 + 2 * OUTLINE * 0.6)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{PINK[1]}" stroke-width="12" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    # The lit edge of each curl.
    svg.add(f'<path d="{d}" fill="none" stroke="{PINK[0]}" stroke-width="4" stroke-linecap="round" '
            f'stroke-linejoin="round" transform="translate(-2 -1)"/>')
    svg.save(HERE, "streamer")


def balloon(name, colours, title):
    w, h = 96.0, 150.0
    cx = w / 2
    knot_y = 112.0
    svg = Svg(w, h, pivot=(cx, knot_y), title=title)
    body = (f"M {fmt(cx)} {fmt(knot_y - 4)} C {fmt(cx - 20)} {fmt(knot_y - 10)}, {fmt(cx - 42)} {fmt(knot_y - 40)}, "
            f"{fmt(cx - 42)} {fmt(knot_y - 64)} C {fmt(cx - 42)} {fmt(knot_y - 92)}, {fmt(cx - 22)} {fmt(knot_y - 106)}, "
            f"{fmt(cx)} {fmt(knot_y - 106)} C {fmt(cx + 22)} {fmt(knot_y - 106)}, {fmt(cx + 42)} {fmt(knot_y - 92)}, "
            f"{fmt(cx + 42)} {fmt(knot_y - 64)} C {fmt(cx + 42)} {fmt(knot_y - 40)}, {fmt(cx + 20)} {fmt(knot_y - 10)}, "
            f"{fmt(cx)} {fmt(knot_y - 4)} Z")
    knot = rounded_polygon([(cx, knot_y - 6), (cx + 8, knot_y + 6), (cx - 8, knot_y + 6)], 3)
    svg.add(f'<path d="M {fmt(cx)} {fmt(knot_y + 6)} C {fmt(cx - 10)} {fmt(knot_y + 16)}, {fmt(cx + 10)} '
            f'{fmt(knot_y + 24)}, {fmt(cx - 2)} {fmt(h - 4)}" fill="none" stroke="{PLUM}" stroke-width="2.5" '
            f'stroke-linecap="round" opacity="0.8"/>')
    svg.shaded(knot, colours, outline=OUTLINE * 0.7, shade=(2, 2), gloss=False)
    svg.shaded(body, colours, shade=(9, 10), gloss=True, gloss_box=(cx - 18, knot_y - 80, 16, 30, 20))
    svg.add(f'<circle cx="{fmt(cx - 22)}" cy="{fmt(knot_y - 58)}" r="3.5" fill="#fff" opacity="0.85"/>')
    svg.save(HERE, name)


if __name__ == "__main__":
    hand()
    confetti_2()
    confetti_3()
    streamer()
    balloon("balloon", RED, "Balloon, red")
    balloon("balloon_2", BLUE, "Balloon, blue")
    balloon("balloon_3", YELLOW, "Balloon, yellow")
