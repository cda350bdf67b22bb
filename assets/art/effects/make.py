#!/usr/bin/env python3
"""Writes the SVGs of the effects atlas: star, bubble, sparkle, confetti.

Run from anywhere: python3 assets/art/effects/make.py. The SVGs it writes are
committed. Effects spin and scale, so each pivot is the picture's own centre
of rotation (for the star, the centre of the star, not of its box). Effects fly
over the scene and cast no drop shadow.
"""

import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import OUTLINE, PLUM, YELLOW, Svg, fmt, rounded_polygon, star_points  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Shading for pictures the game tints: neutral greys only, so that a tint
# multiplies into lighter and darker steps of its own colour and nothing else.
TINTABLE = ("#ffffff", "#ffffff", "#c9c9c9")


def star():
    size = 96.0
    outer = 43.0
    inner = outer * 0.52
    # Centre the star's own extent (point up: it reaches outer above its centre
    # and outer * cos 36 below) in the box.
    cx = size / 2
    cy = size / 2 + (outer - outer * math.cos(math.radians(36))) / 2
    svg = Svg(size, size, pivot=(cx, cy), title="Star")
    d = rounded_polygon(star_points(cx, cy, outer, inner), 5.5)
    svg.shaded(d, YELLOW, shade=(6, 7), gloss=False)
    clip = svg.clip(d)
    # A soft shine on the upper-left arm and a small catch-light.
    svg.add(f'<g clip-path="{clip}"><ellipse cx="{fmt(cx - 12)}" cy="{fmt(cy - 12)}" rx="13" ry="7" '
            f'transform="rotate(-40 {fmt(cx - 12)} {fmt(cy - 12)})" fill="#fff" opacity="0.7" '
            f'filter="{svg.blur(2)}"/></g>')
    svg.add(f'<circle cx="{fmt(cx - 3)}" cy="{fmt(cy - 27)}" r="3" fill="#fff" opacity="0.9"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" stroke-linejoin="round"/>')
    svg.save(HERE, "star")


def bubble():
    size = 112.0
    c = size / 2
    r = 50.0
    svg = Svg(size, size, title="Soap bubble")
    # Nearly clear in the middle, thicker and coloured towards the rim, as a
    # film seen edge-on.
    body = svg.radial([(0, "#ffffff", 0.06), (0.62, "#dff4ff", 0.14), (0.86, "#b5e3ff", 0.42),
                       (1, "#8fc8ff", 0.7)], cx=0.5, cy=0.5, r=0.5)
    svg.add(f'<circle cx="{fmt(c)}" cy="{fmt(c)}" r="{fmt(r)}" fill="{body}"/>')
    # The shimmer: soft pink, yellow and blue bands along the rim.
    shimmer = svg.linear([(0, "#ff9fd0", 0.85), (0.35, "#fff07a", 0.7), (0.65, "#8fe8ff", 0.8),
                          (1, "#c7a0ff", 0.85)], x1=0.1, y1=0.0, x2=0.9, y2=1.0)
    svg.add(f'<circle cx="{fmt(c)}" cy="{fmt(c)}" r="{fmt(r - 5)}" fill="none" stroke="{shimmer}" '
            f'stroke-width="6" filter="{svg.blur(1.6)}"/>')
    # Highlights: a long window reflection upper left, a dot beside it, and a
    # faint bounce light lower right.
    svg.add(f'<path d="M {fmt(c - 34)} {fmt(c - 2)} A 34 34 0 0 1 {fmt(c - 6)} {fmt(c - 34)}" fill="none" '
            f'stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.95"/>')
    svg.add(f'<circle cx="{fmt(c - 35)} " cy="{fmt(c + 12)}" r="4" fill="#fff" opacity="0.9"/>')
    svg.add(f'<path d="M {fmt(c + 32)} {fmt(c + 14)} A 35 35 0 0 1 {fmt(c + 14)} {fmt(c + 32)}" fill="none" '
            f'stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.55"/>')
    # A bubble is light: its outline is the game's plum, but see-through.
    svg.add(f'<circle cx="{fmt(c)}" cy="{fmt(c)}" r="{fmt(r)}" fill="none" stroke="{PLUM}" '
            f'stroke-width="{fmt(OUTLINE * 0.5)}" opacity="0.5"/>')
    svg.save(HERE, "bubble")


def sparkle_path(cx, cy, arm, waist):
    """A four-pointed glint: round tips joined by concave sides."""
    points = []
    for i in range(4):
        a = math.radians(-90 + i * 90)
        mid = math.radians(-45 + i * 90)
        points.append(((cx + arm * math.cos(a), cy + arm * math.sin(a)),
                       (cx + waist * math.cos(mid), cy + waist * math.sin(mid))))
    d = f"M {fmt(points[0][0][0])} {fmt(points[0][0][1])} "
    for i in range(4):
        ctrl = points[i][1]
        nxt = points[(i + 1) % 4][0]
        d += f"Q {fmt(ctrl[0])} {fmt(ctrl[1])} {fmt(nxt[0])} {fmt(nxt[1])} "
    return d + "Z"


def sparkle():
    size = 72.0
    c = size / 2
    svg = Svg(size, size, title="Sparkle")
    d = sparkle_path(c, c, 31, 12)
    glow = svg.radial([(0, "#ffffff"), (0.3, "#ffffff"), (0.7, "#fff3a8"), (1, "#ffd34d")], cx=0.5, cy=0.5, r=0.5)
    svg.add(f'<path d="{d}" fill="{glow}"/>')
    # A glint is light, not a thing: its edge is a warm gold instead of the
    # plum outline, so it shines on dark and on light backgrounds alike.
    svg.add(f'<path d="{d}" fill="none" stroke="#f09a1a" stroke-width="{fmt(OUTLINE * 0.7)}" '
            f'stroke-linejoin="round"/>')
    svg.save(HERE, "sparkle")


def confetti():
    w, h = 64.0, 40.0
    svg = Svg(w, h, title="Confetti (white, tinted by the game)")
    m = OUTLINE / 2 + 1
    d = rounded_polygon([(m, m + 4), (w - m, m), (w - m, h - m - 4), (m, h - m)], 7)
    svg.shaded(d, TINTABLE, shade=(5, 5), gloss=False, outline=0)
    clip = svg.clip(d)
    # A twist across the strip: its right half turned a little from the light.
    svg.add(f'<g clip-path="{clip}"><path d="M {fmt(w * 0.55)} 0 L {fmt(w)} 0 L {fmt(w)} {fmt(h)} '
            f'L {fmt(w * 0.45)} {fmt(h)} Z" fill="#000" opacity="0.08" filter="{svg.blur(3)}"/></g>')
    svg.add(f'<g clip-path="{clip}"><path d="M {fmt(m + 7)} {fmt(m + 9)} L {fmt(w * 0.45)} {fmt(m + 6)}" '
            f'fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/></g>')
    # A scrap of paper, not a figure: a finer outline than the game's own keeps
    # a cloud of them light.
    svg.add(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.6)}" stroke-linejoin="round"/>')
    svg.save(HERE, "confetti")


if __name__ == "__main__":
    star()
    bubble()
    sparkle()
    confetti()
