#!/usr/bin/env python3
"""Writes the SVGs of the hillsking atlas: the microbes' parts, the cowboy's hand, its toy water pistol,
the splash at its nozzle and the dirt blobs.

Run from anywhere: python3 assets/art/hillsking/make.py. The SVGs it writes are committed.
A microbe is a rig (assets/rigs/hillsking_microbe*.json): a round body that squashes, two eyes
and little feet as separate pictures, so the clips can bounce and blink it. Cheeky, never scary:
big eyes, a grin, no teeth or claws.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import BLUE, GREEN, OUTLINE, ORANGE, PINK, PLUM, PURPLE, WHITE, YELLOW, Svg, ellipse_path, fmt  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def blob_path(cx, cy, r, bumps, depth, phase=0.0):
    """A soft wobbly round outline: `bumps` gentle bulges around a circle."""
    pts = []
    n = 72
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + depth * math.sin(bumps * a + phase))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"


def body(name, colours, bumps):
    size = 150.0
    c = size / 2
    svg = Svg(size, size, pivot=(c, c + 50), title="Microbe body")
    d = blob_path(c, c, 56, bumps, 0.06)
    svg.shaded(d, colours, shade=(6, 7))
    # Little nubs on top, a grin and rosy cheeks; the eyes are their own bones.
    for dx in (-30, 0, 30):
        svg.add(f'<circle cx="{fmt(c + dx)}" cy="{fmt(c - 58 + abs(dx) * 0.35)}" r="7" fill="{colours[1]}" '
                f'stroke="{PLUM}" stroke-width="3"/>')
    svg.add(f'<path d="M {fmt(c - 22)} {fmt(c + 18)} Q {fmt(c)} {fmt(c + 40)} {fmt(c + 22)} {fmt(c + 18)}" '
            f'fill="#fff" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round"/>')
    svg.add(f'<ellipse cx="{fmt(c - 36)}" cy="{fmt(c + 12)}" rx="8" ry="5" fill="#ff8cc0" opacity="0.6"/>')
    svg.add(f'<ellipse cx="{fmt(c + 36)}" cy="{fmt(c + 12)}" rx="8" ry="5" fill="#ff8cc0" opacity="0.6"/>')
    svg.save(HERE, name)


def eye():
    size = 44.0
    c = size / 2
    svg = Svg(size, size, pivot=(c, c), title="Microbe eye")
    svg.add(f'<circle cx="{fmt(c)}" cy="{fmt(c)}" r="15" fill="#fff" stroke="{PLUM}" stroke-width="3.5"/>')
    svg.add(f'<circle cx="{fmt(c + 3)}" cy="{fmt(c + 2)}" r="7" fill="{PLUM}"/>')
    svg.add(f'<circle cx="{fmt(c + 5)}" cy="{fmt(c - 1)}" r="2.5" fill="#fff"/>')
    svg.save(HERE, "microbe_eye")


def foot(name, colours):
    svg = Svg(50, 34, pivot=(25, 8), title="Microbe foot")
    svg.shaded(ellipse_path(25, 17, 17, 10), colours, outline=OUTLINE * 0.7, shade=(3, 3), gloss=False)
    svg.save(HERE, name)


def hand():
    # A white cartoon glove, pivot at the wrist; the fingers point up (+y in the game).
    svg = Svg(120, 150, pivot=(60, 130), title="Cowboy hand")
    palm = "M 30 125 L 28 70 Q 30 40 60 38 Q 92 40 92 70 L 90 125 Q 60 138 30 125 Z"
    svg.shaded(palm, WHITE, shade=(4, 5))
    svg.add(f'<path d="M 34 118 Q 60 128 86 118" fill="none" stroke="{PLUM}" stroke-width="3"/>')
    thumb = ellipse_path(24, 80, 11, 20, -20)
    svg.shaded(thumb, WHITE, shade=(3, 3), gloss=False)
    svg.save(HERE, "hand")


def gun():
    # A chunky toy water pistol in bright colours, pivot in the grip, nozzle up: a rounded
    # pink body, a big see-through tank of water on it, a yellow trigger and a short teal nozzle.
    # Nothing about it reads as a real weapon.
    svg = Svg(90, 170, pivot=(45, 140), title="Toy water pistol")
    grip = "M 30 160 Q 26 132 32 108 L 62 106 Q 66 134 62 158 Q 46 168 30 160 Z"
    svg.shaded(grip, PINK, shade=(4, 4), gloss=False)
    trigger = "M 62 118 Q 74 120 72 134 Q 66 136 62 130 Z"
    svg.shaded(trigger, YELLOW, outline=OUTLINE * 0.7, shade=(2, 2), gloss=False)
    body = "M 17 110 Q 10 60 30 36 Q 45 26 60 36 Q 80 60 73 110 Q 45 123 17 110 Z"
    svg.shaded(body, PINK, shade=(4, 5))
    # The tank: light water behind a clear bubble, with a glint.
    tank = ellipse_path(45, 76, 22, 26)
    svg.shaded(tank, BLUE, outline=OUTLINE * 0.7, shade=(3, 3))
    svg.add('<path d="M 26 82 Q 45 92 64 82 L 62 92 Q 45 106 28 92 Z" fill="#2f83c9" opacity="0.35"/>')
    svg.add('<ellipse cx="37" cy="66" rx="5" ry="9" fill="#fff" opacity="0.85"/>')
    nozzle = "M 37 38 L 37 18 Q 45 10 53 18 L 53 38 Z"
    svg.shaded(nozzle, ("#b8f3e6", "#3fc7b0", "#25917f"), outline=OUTLINE * 0.8, shade=(2, 2), gloss=False)
    svg.add(f'<circle cx="45" cy="17" r="4.5" fill="{PLUM}"/>')
    svg.save(HERE, "gun")


def puff():
    # The splash at the nozzle: a burst of round water drops, blue with white glints, shown for a
    # moment at each squirt.
    svg = Svg(130, 110, pivot=(65, 90), title="Water splash")
    drops = ((65, 62, 22), (34, 72, 14), (96, 72, 14), (42, 38, 13), (88, 38, 13), (65, 20, 10), (18, 50, 8),
             (112, 50, 8))
    for cx, cy, r in drops:
        svg.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{BLUE[1]}" stroke="{PLUM}" stroke-width="3.5"/>')
        svg.add(f'<circle cx="{fmt(cx - r * 0.35)}" cy="{fmt(cy - r * 0.35)}" r="{fmt(r * 0.3)}" fill="#fff" opacity="0.9"/>')
    svg.save(HERE, "puff")


def dirty(i):
    size = 70.0
    c = size / 2
    svg = Svg(size, size, pivot=(c, c), title="Dirt blob")
    d = blob_path(c, c, 22 + i * 1.5, 3 + i, 0.14, phase=i)
    svg.shaded(d, ("#c9a070", "#9a6a3e", "#6e4524"), outline=OUTLINE * 0.7, shade=(3, 4), gloss=False)
    svg.add(f'<circle cx="{fmt(c - 7)}" cy="{fmt(c - 8)}" r="4" fill="#fff" opacity="0.45"/>')
    svg.save(HERE, f"dirty_{i}")


def smoke():
    svg = Svg(110, 80, pivot=(55, 40), title="Dirt splat")
    for cx, cy, r in ((55, 40, 22), (30, 46, 14), (80, 46, 14), (44, 24, 12), (68, 26, 12)):
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#d8b890" opacity="0.85"/>')
    svg.save(HERE, "smoke")


def main():
    body("microbe_green", GREEN, 5)
    body("microbe_purple", PURPLE, 7)
    body("microbe_orange", ORANGE, 6)
    foot("foot_green", GREEN)
    foot("foot_purple", PURPLE)
    foot("foot_orange", ORANGE)
    eye()
    hand()
    gun()
    puff()
    smoke()
    for i in range(1, 5):
        dirty(i)


if __name__ == "__main__":
    main()
