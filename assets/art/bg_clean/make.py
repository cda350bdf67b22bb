#!/usr/bin/env python3
"""Writes bg_clean.svg: Clean's backdrop, the inside of a big friendly mouth.

Run from anywhere: python3 assets/art/bg_clean/make.py; the SVG is committed.
The six molars stand in a row across the upper middle on a soft ridge of gum;
behind them the mouth goes back into a warm, dim hollow (so the creamy teeth
and the coloured microbes stand out); the tongue fills the bottom, and the
cheeks close the mouth at both sides. The palate's ridges and the little
uvula hang from the top.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import H, W, Scene, darker, ellipse, lighter, mute, smooth  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEEP = mute("#7a2a4a", 0.15)
HOLLOW = mute("#9a3e5e", 0.15)
GUM = mute("#f2889e", 0.18)
TONGUE = mute("#ff93a8", 0.18)
CHEEK = mute("#e9768f", 0.2)


def main():
    s = Scene("Clean: inside a big friendly mouth")
    # The hollow: lighter towards the edges, dimmest behind the middle.
    g = s.svg.radial([(0, DEEP), (0.45, HOLLOW), (1, mute("#c25873", 0.2))], cx=0.5, cy=0.48, r=0.62)
    s.svg.add(f'<rect x="-10" y="-10" width="{fmt(W + 20)}" height="{fmt(H + 20)}" fill="{g}"/>')
    # The way down the throat: a soft darker oval in the middle, far behind.
    s.glow(W / 2, 300, 330, 200, "#3a0c22", 0.45)

    # The uvula, small and far back.
    uv = (f"M {fmt(W / 2 - 26)} 56 C {fmt(W / 2 - 26)} 130, {fmt(W / 2 - 36)} 160, {fmt(W / 2 - 22)} 184 "
          f"C {fmt(W / 2 - 8)} 204, {fmt(W / 2 + 8)} 204, {fmt(W / 2 + 22)} 184 C {fmt(W / 2 + 36)} 160, "
          f"{fmt(W / 2 + 26)} 130, {fmt(W / 2 + 26)} 56 Z")
    s.body(uv, mute("#e8728c", 0.2), 4, 0.5)
    s.sheen(ellipse(W / 2 - 8, 160, 8, 18), opacity=0.5)

    # The palate across the top, with its soft ridges.
    palate = smooth([(-20, 150), (300, 120), (600, 96), (900, 90), (1200, 96), (1500, 120), (1820, 150)])
    palate_d = palate + " L 1820 -20 L -20 -20 Z"
    s.svg.add(f'<path d="{palate_d}" fill="{s.vertical([(0, lighter(GUM, 0.15)), (1, GUM)])}"/>')
    s.outline(palate, 4, 0.45)
    for k, dy in enumerate((-28, -58)):
        pts = [(x, y + dy + 5 * math.sin(x / 38 + k)) for x, y in
               [(x, 150 - 60 * (1 - ((x - W / 2) / (W / 2 + 20)) ** 2)) for x in range(-20, int(W) + 41, 30)]]
        s.line(smooth(pts), darker(GUM, 0.1), 5, 0.4)
    # The cheeks close the mouth at both sides.
    for side in (-1, 1):
        cx = W / 2 + side * 930
        d = ellipse(cx, 420, 330, 470)
        s.svg.add(f'<path d="{d}" fill="{s.svg.radial([(0, lighter(CHEEK, 0.2)), (0.7, CHEEK), (1, darker(CHEEK, 0.1))], cx=0.5 - side * 0.1, cy=0.4, r=0.6)}"/>')
        s.outline(d, 4, 0.45)
        # A soft fold in each cheek.
        fx = cx - side * 240
        s.line(f"M {fmt(fx)} 230 Q {fmt(fx - side * 40)} 420 {fmt(fx)} 620", darker(CHEEK, 0.15), 6, 0.45)

    # The lower gum: the ridge the molars stand on, rising a little at both sides.
    ridge = [(-20, 470)]
    for i in range(1, 18):
        x = i * W / 18
        u = (x - W / 2) / (W / 2)
        ridge.append((x, 470 - 40 * u * u + 8 * math.sin(i * 1.7)))
    ridge.append((W + 20, 470))
    gum_d = smooth(ridge) + f" L {fmt(W + 20)} {fmt(H + 20)} L -20 {fmt(H + 20)} Z"
    s.svg.add(f'<path d="{gum_d}" fill="{s.vertical([(0, lighter(GUM, 0.2)), (0.3, GUM), (1, darker(GUM, 0.2))])}"/>')
    s.outline(smooth(ridge), 4, 0.55)
    # Sockets: gentle dips where the six teeth stand (spread over the widest row).
    for i in range(6):
        x = W / 2 + (i - 2.5) * 190
        s.glow(x, 482, 90, 16, darker(GUM, 0.35), 0.45)

    # The tongue, big and soft, filling the bottom.
    tongue = ("M 200 840 C 180 700, 260 590, 420 560 C 560 534, 800 566, 900 566 C 1000 566, 1240 534, 1380 560 "
              "C 1540 590, 1620 700, 1600 840 Z")
    s.svg.add(f'<path d="{tongue}" transform="translate(6 10)" fill="#5a1430" opacity="0.2"/>')
    s.svg.add(f'<path d="{tongue}" fill="{s.svg.radial([(0, lighter(TONGUE, 0.3)), (0.6, TONGUE), (1, darker(TONGUE, 0.15))], cx=0.4, cy=0.2, r=0.9)}"/>')
    s.outline(tongue, 4, 0.6)
    s.line("M 900 580 C 892 650, 896 720, 904 820", darker(TONGUE, 0.2), 7, 0.6)
    # Little bumps on the tongue, lighter, towards the lit left.
    rnd = s.rand
    for _ in range(40):
        x = rnd.uniform(330, 1470)
        y = rnd.uniform(600, 780)
        if abs(x - 900) < 40:
            continue
        s.svg.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rnd.uniform(3, 5.5))}" fill="#ffffff" opacity="0.16"/>')
    s.sheen(ellipse(620, 610, 170, 36), opacity=0.4)
    s.save(HERE, "bg_clean")


if __name__ == "__main__":
    main()
