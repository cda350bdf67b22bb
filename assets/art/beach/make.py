#!/usr/bin/env python3
"""Writes the SVGs of the beach atlas: the pieces the beach scene moves over
its backdrop (bg_beach).

Run from anywhere: python3 assets/art/beach/make.py. The SVGs it writes are
committed. Units are world units of the 768-unit-high view, as in the
backdrops, so the pieces match bg_beach's line and colours.

- cloud_1 ... cloud_3: soft cartoon clouds of three widths that drift across
  the clear sky;
- wave_1, wave_2: rolling crests of the sea, a lighter band with a white foam
  line, that bob up and down over the water; pivot at their centre.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from artkit import Svg, fmt  # noqa: E402
from scenery import LINE, LINE_OPACITY, LINE_W, Scene, mute  # noqa: E402

SEA = mute("#6ccbe2", 0.22)


def cloud(name, w):
    # The puffs reach 0.39 w above the centre and the base 0.3 w below it.
    s = Scene(name)
    s.svg = Svg(w + 40, 0.69 * w + 40, title=f"Cloud, {name}")
    s.cloud((w + 40) / 2, 0.39 * w + 20, w)
    s.svg.save(HERE, name)


def wave(name, w, crests, phase):
    h = 70.0
    svg = Svg(w, h, title=f"Wave crest, {name}")
    top, bottom = [], []
    steps = 48
    for i in range(steps + 1):
        x = 20 + (w - 40) * i / steps
        t = i / steps
        # Tapered at both ends, so the crest melts into the sea.
        taper = math.sin(math.pi * t) ** 0.6
        y = h / 2 - 12 * taper * (0.6 + 0.4 * math.sin(crests * 2 * math.pi * t + phase))
        top.append((x, y))
        bottom.append((x, h / 2 + 10 * taper))
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in top)
    d += " L " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in reversed(bottom)) + " Z"
    svg.add(f'<path d="{d}" fill="{svg.linear([(0, "#ffffff"), (0.35, "#d8f4fa"), (1, SEA)])}" opacity="0.9"/>')
    foam = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in top)
    svg.add(f'<path d="{foam}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    svg.add(f'<path d="{foam}" fill="none" stroke="{LINE}" stroke-width="{fmt(LINE_W * 0.6)}" '
            f'stroke-linecap="round" opacity="{fmt(LINE_OPACITY * 0.5)}" transform="translate(0 4)"/>')
    svg.save(HERE, name)


if __name__ == "__main__":
    for name in os.listdir(HERE):
        if name.endswith(".svg"):
            os.remove(os.path.join(HERE, name))
    with open(os.path.join(HERE, "atlas.json"), "w", encoding="utf-8") as out:
        out.write('{"pixelsPerUnit": 1.0, "maxSize": 4096, "padding": 2}\n')
    cloud("cloud_1", 260)
    cloud("cloud_2", 190)
    cloud("cloud_3", 320)
    wave("wave_1", 520, 3, 0.0)
    wave("wave_2", 420, 2, 1.3)
