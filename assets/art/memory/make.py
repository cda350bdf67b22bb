#!/usr/bin/env python3
"""Writes the SVGs of the memory atlas: the little house, its two sides, the road and its cars.

Run from anywhere: python3 assets/art/memory/make.py. The SVGs it writes are committed. Units are
world units at scale 1 (pixels of a 768-pixel-high screen).

- home_front: a closed cottage, every house of a round alike, so only memory tells them apart;
  it covers the tooth that stands in its doorway (feet at y -185 from the pivot, up to a tall hat).
- home_back: the same cottage open, its cosy inside behind the tooth.
  Both are shown at about half size, so their outline is twice as wide to read the same.
- road: a gently winding street across the whole view (runs to its left and right edges); the
  scene's lanes follow the same curve (ROAD_BEND), so cars keep to it.
- car_1 ... car_3: a beetle, a van and a little truck, facing right, pivot on the ground under
  their middle; wheel: the wheel they roll on (WHEELS gives where each car's wheels turn).
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import BLUE, GREEN, OUTLINE, PLUM, RED, YELLOW, Svg, ellipse_path, fmt, rounded_polygon  # noqa: E402
from scenery import circle, rrect  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

HOUSE_W, HOUSE_H = 360.0, 540.0
HOUSE_LINE = OUTLINE / 0.55
WALL = ("#fffaf0", "#ffe9c8", "#f2c99a")
ROOF = RED
DOOR = BLUE
INSIDE = ("#fff1e0", "#ffdcc0", "#f0b896")
FLOOR = ("#e8b27a", "#c98a52", "#a86a3a")

# The road's centre line: one cubic from (-1000, 0) to (1000, 0) with handles at a third of the
# way, so x runs evenly with the curve's parameter. The scene's lanes use the same numbers.
ROAD_BEND = 60.0
ROAD_W, ROAD_H = 1800.0, 190.0
ASPHALT_HALF = 56.0

WHEEL_R = 15.0
# Wheel centres of each car, from its pivot (x right, y up).
WHEELS = {"car_1": [(-42, 15), (44, 15)], "car_2": [(-52, 15), (50, 15)], "car_3": [(-50, 15), (48, 15)]}


CX = HOUSE_W / 2
WALLS = rrect(44, 196, HOUSE_W - 88, 290, 20)
ROOF_D = rounded_polygon([(8, 226), (50, 84), (CX, 14), (HOUSE_W - 50, 84), (HOUSE_W - 8, 226)], 34)
CHIMNEY = rrect(250, 40, 40, 100, 8)


def house_base(svg):
    svg.add(f'<ellipse cx="{fmt(CX)}" cy="488" rx="160" ry="14" fill="{PLUM}" opacity="0.22" '
            f'filter="{svg.blur(6, (0, 458, HOUSE_W, 60))}"/>')


def home_front():
    svg = Svg(HOUSE_W, HOUSE_H, pivot=(CX, HOUSE_H / 2), title="House, closed")
    house_base(svg)
    svg.shaded(CHIMNEY, ("#f4b0a0", "#d9776a", "#b8564c"), outline=HOUSE_LINE, shade=(6, 6), gloss=False)
    svg.shaded(WALLS, WALL, outline=HOUSE_LINE, shade=(14, 14), gloss=False)
    svg.shaded(ROOF_D, ROOF, outline=HOUSE_LINE, shade=(16, 16), gloss=True, gloss_box=(100, 110, 36, 80, 30))
    # Rows of round tiles on the roof.
    clip = svg.clip(ROOF_D)
    rows = []
    for i, y in enumerate(range(70, 240, 36)):
        off = 0 if i % 2 == 0 else 22
        d = f"M {fmt(-40 + off)} {y}"
        for x in range(-40 + off, int(HOUSE_W) + 60, 44):
            d += f" A 22 16 0 0 0 {x + 44} {y}"
        rows.append(d)
    svg.add(f'<g clip-path="{clip}"><path d="{" ".join(rows)}" fill="none" stroke="{ROOF[2]}" stroke-width="6" '
            f'stroke-linecap="round" opacity="0.8"/></g>')
    # The round attic window.
    svg.shaded(circle(CX, 128, 28), ("#e8f8ff", "#9fd8f4", "#5fa8d8"), outline=HOUSE_LINE * 0.8, shade=(6, 6),
               gloss=False)
    svg.add(f'<path d="M {fmt(CX)} 102 V 154 M {fmt(CX - 26)} 128 H {fmt(CX + 26)}" stroke="#fff" stroke-width="7" '
            f'stroke-linecap="round"/>')
    # Two windows with flower boxes.
    for wx in (62, HOUSE_W - 62 - 60):
        svg.shaded(rrect(wx, 250, 60, 62, 12), ("#e8f8ff", "#9fd8f4", "#5fa8d8"), outline=HOUSE_LINE * 0.8,
                   shade=(6, 6), gloss=False)
        svg.add(f'<path d="M {fmt(wx + 30)} 254 V 308 M {fmt(wx + 4)} 281 H {fmt(wx + 56)}" stroke="#fff" '
                f'stroke-width="7" stroke-linecap="round"/>')
        svg.add(f'<path d="M {fmt(wx + 11)} 260 L {fmt(wx + 22)} 270" stroke="#fff" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.8"/>')
        for k, colour in enumerate(("#ff8cc0", "#ffd43b", "#ff6b5e")):
            svg.shaded(circle(wx + 11 + k * 19, 322, 9), (colour, colour, colour), outline=HOUSE_LINE * 0.5,
                       shade=(2, 2), gloss=False)
        svg.shaded(rrect(wx - 6, 326, 72, 20, 8), GREEN, outline=HOUSE_LINE * 0.7, shade=(4, 4), gloss=False)
    # The door, arched, with its knob and a step.
    door = (f"M {fmt(CX - 38)} 478 V 388 A 38 38 0 0 1 {fmt(CX + 38)} 388 V 478 Z")
    svg.shaded(door, DOOR, outline=HOUSE_LINE, shade=(8, 8), gloss=False)
    svg.add(f'<path d="M {fmt(CX - 21)} 466 V 394 A 21 21 0 0 1 {fmt(CX + 21)} 394 V 466" fill="none" '
            f'stroke="{DOOR[2]}" stroke-width="6" stroke-linecap="round"/>')
    svg.shaded(circle(CX + 23, 436, 7), YELLOW, outline=HOUSE_LINE * 0.5, shade=(2, 2), gloss=False)
    svg.shaded(rrect(CX - 54, 476, 108, 16, 7), ("#f0ecf2", "#c8bfcc", "#9a8da2"), outline=HOUSE_LINE * 0.7,
               shade=(3, 3), gloss=False)
    svg.save(HERE, "home_front")


def home_back():
    svg = Svg(HOUSE_W, HOUSE_H, pivot=(CX, HOUSE_H / 2), title="House, open")
    house_base(svg)
    svg.shaded(CHIMNEY, ("#f4b0a0", "#d9776a", "#b8564c"), outline=HOUSE_LINE, shade=(6, 6), gloss=False)
    # The roof's underside, the walls' cut edge, then the room inside.
    svg.shaded(ROOF_D, ("#f7b8a8", "#e08a7a", "#c46a5c"), outline=HOUSE_LINE, shade=(16, 16), gloss=False)
    attic = rounded_polygon([(46, 220), (76, 104), (CX, 50), (HOUSE_W - 76, 104), (HOUSE_W - 46, 220)], 26)
    svg.add(f'<path d="{attic}" fill="{svg.linear([(0, "#c87a62"), (1, "#a85e4c")])}"/>')
    svg.add(f'<path d="M {fmt(CX)} 56 V 216" stroke="#8e4c3e" stroke-width="12" stroke-linecap="round"/>')
    svg.add(f'<path d="M 70 180 H {fmt(HOUSE_W - 70)}" stroke="#8e4c3e" stroke-width="12" stroke-linecap="round"/>')
    svg.shaded(WALLS, WALL, outline=HOUSE_LINE, shade=(10, 10), gloss=False)
    room = rrect(60, 212, HOUSE_W - 120, 262, 12)
    svg.add(f'<path d="{room}" fill="{svg.linear([(0, INSIDE[1]), (1, INSIDE[2])])}"/>')
    clip = svg.clip(room)
    stripes = " ".join(f"M {x} 212 V 474" for x in range(80, int(HOUSE_W) - 56, 32))
    svg.add(f'<g clip-path="{clip}"><path d="{stripes}" stroke="#fff3e6" stroke-width="10" opacity="0.7"/>'
            f'<path d="M 60 420 H {fmt(HOUSE_W - 60)} V 474 H 60 Z" fill="{svg.linear([(0, FLOOR[0]), (1, FLOOR[1])])}"/>'
            f'<path d="M 60 446 H {fmt(HOUSE_W - 60)}" stroke="{FLOOR[2]}" stroke-width="3" opacity="0.6"/>'
            f'<path d="{room}" fill="none" stroke="{PLUM}" stroke-width="14" opacity="0.18" '
            f'filter="{svg.blur(6, (46, 200, HOUSE_W - 92, 290))}"/></g>')
    svg.add(f'<path d="{room}" fill="none" stroke="{PLUM}" stroke-width="{fmt(HOUSE_LINE * 0.8)}" '
            f'stroke-linejoin="round"/>')
    # A round rug where the tooth stands, a lamp from the ridge, two little pictures.
    svg.shaded(ellipse_path(CX, 458, 110, 14), ("#c8f0f8", "#7fcde0", "#4fa0c0"), outline=HOUSE_LINE * 0.6,
               shade=(3, 3), gloss=False)
    svg.add(f'<path d="M {fmt(CX)} 186 V 206" stroke="{PLUM}" stroke-width="4"/>')
    svg.shaded(f"M {fmt(CX - 24)} 226 A 24 20 0 0 1 {fmt(CX + 24)} 226 Z", YELLOW, outline=HOUSE_LINE * 0.6,
               shade=(3, 3), gloss=False)
    for px, colour in ((68, "#ff8cc0"), (HOUSE_W - 68 - 30, "#72c94a")):
        svg.shaded(rrect(px, 232, 30, 36, 6), ("#fff", "#fff8ec", "#e8dcc8"), outline=HOUSE_LINE * 0.5,
                   shade=(2, 2), gloss=False)
        svg.add(f'<path d="{circle(px + 15, 250, 8)}" fill="{colour}"/>')
    svg.save(HERE, "home_back")


def road_y(x):
    """The centre line's height (y up) at world x, from the cubic the lanes share."""
    t = (x + 1000.0) / 2000.0
    return 3 * (1 - t) * (1 - t) * t * ROAD_BEND - 3 * (1 - t) * t * t * ROAD_BEND


def road():
    svg = Svg(ROAD_W, ROAD_H, pivot=(ROAD_W / 2, ROAD_H / 2), title="Road")
    cy = ROAD_H / 2
    xs = [-900 + i * 20 for i in range(91)]

    def edge(off):
        return [(x + 900, cy - road_y(x) - off) for x in xs]

    def band(top, bottom):
        a, b = edge(top), edge(bottom)
        return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in a + b[::-1]) + " Z"

    kerb = ASPHALT_HALF + 12
    svg.add(f'<path d="{band(kerb + 6, -kerb - 6)}" fill="{PLUM}" opacity="0.12"/>')
    svg.add(f'<path d="{band(kerb, -kerb)}" fill="#e8e0ea"/>')
    svg.add(f'<path d="{band(ASPHALT_HALF, -ASPHALT_HALF)}" fill="{svg.linear([(0, "#9a9cb4"), (1, "#7c7e98")])}"/>')
    for off in (kerb, -kerb, ASPHALT_HALF, -ASPHALT_HALF):
        pts = edge(off)
        svg.add(f'<path d="M {" L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)}" fill="none" stroke="{PLUM}" '
                f'stroke-width="{fmt(OUTLINE * (0.9 if abs(off) == kerb else 0.6))}" opacity="0.8"/>')
    # The dashed middle line.
    dashes = []
    for x0 in range(-890, 900, 90):
        seg = [(x + 900, cy - road_y(x)) for x in range(x0, x0 + 46, 9)]
        dashes.append("M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in seg))
    svg.add(f'<path d="{" ".join(dashes)}" fill="none" stroke="#fff8e0" stroke-width="7" stroke-linecap="round"/>')
    text = svg.text().replace("<svg ", '<svg data-edges="cut" ', 1)
    with open(os.path.join(HERE, "road.svg"), "w", encoding="utf-8") as f:
        f.write(text)


def car(name, colours, kind):
    w, h = 180.0, 110.0
    ground = 100.0
    px = w / 2
    svg = Svg(w, h, pivot=(px, ground), title=f"Car: {kind}")
    svg.add(f'<ellipse cx="{fmt(px)}" cy="{fmt(ground + 2)}" rx="74" ry="6" fill="{PLUM}" opacity="0.25" '
            f'filter="{svg.blur(3)}"/>')
    glass = ("#e8f8ff", "#a8dcf4", "#68b0d8")
    if kind == "beetle":
        body = (f"M 22 {fmt(ground - 14)} C 14 {fmt(ground - 40)}, 30 {fmt(ground - 50)}, 48 {fmt(ground - 54)} "
                f"C 60 {fmt(ground - 88)}, 122 {fmt(ground - 92)}, 138 {fmt(ground - 56)} "
                f"C 160 {fmt(ground - 52)}, 170 {fmt(ground - 38)}, 164 {fmt(ground - 14)} Z")
        svg.shaded(body, colours, outline=OUTLINE, shade=(6, 6), gloss=True, gloss_box=(70, ground - 70, 18, 30, 40))
        svg.shaded(f"M 62 {fmt(ground - 56)} C 70 {fmt(ground - 80)}, 88 {fmt(ground - 82)}, 92 {fmt(ground - 80)} "
                   f"V {fmt(ground - 56)} Z", glass, outline=OUTLINE * 0.7, shade=(3, 3), gloss=False)
        svg.shaded(f"M 100 {fmt(ground - 80)} C 114 {fmt(ground - 80)}, 124 {fmt(ground - 70)}, 128 {fmt(ground - 56)} "
                   f"H 100 Z", glass, outline=OUTLINE * 0.7, shade=(3, 3), gloss=False)
        svg.shaded(circle(160, ground - 32, 7), YELLOW, outline=OUTLINE * 0.5, shade=(2, 2), gloss=False)
    elif kind == "van":
        body = rrect(14, ground - 84, 160, 70, 18)
        svg.shaded(body, colours, outline=OUTLINE, shade=(6, 6), gloss=True, gloss_box=(50, ground - 70, 16, 26, 40))
        for wx in (28, 68, 108):
            svg.shaded(rrect(wx, ground - 74, 32, 26, 7), glass, outline=OUTLINE * 0.7, shade=(3, 3), gloss=False)
        svg.shaded(f"M 146 {fmt(ground - 74)} H 158 C 166 {fmt(ground - 74)}, 168 {fmt(ground - 60)}, 168 "
                   f"{fmt(ground - 48)} H 146 Z", glass, outline=OUTLINE * 0.7, shade=(3, 3), gloss=False)
        svg.add(f'<path d="M 16 {fmt(ground - 36)} H 172" stroke="#fff" stroke-width="6" opacity="0.8"/>')
        svg.shaded(circle(168, ground - 28, 6), YELLOW, outline=OUTLINE * 0.5, shade=(2, 2), gloss=False)
    else:
        cargo = rrect(14, ground - 80, 96, 66, 10)
        cab = (f"M 112 {fmt(ground - 14)} V {fmt(ground - 70)} C 112 {fmt(ground - 76)}, 118 {fmt(ground - 78)}, 126 "
               f"{fmt(ground - 78)} H 140 C 152 {fmt(ground - 78)}, 158 {fmt(ground - 56)}, 170 {fmt(ground - 50)} "
               f"C 174 {fmt(ground - 46)}, 174 {fmt(ground - 30)}, 170 {fmt(ground - 14)} Z")
        svg.shaded(cargo, ("#fff6b0", "#ffd43b", "#f0a81c"), outline=OUTLINE, shade=(6, 6), gloss=False)
        for i in range(3):
            svg.shaded(circle(36 + i * 26, ground - 48, 10), ("#ffd0e4", "#ff8cc0", "#e05a98"), outline=OUTLINE * 0.5,
                       shade=(2, 2), gloss=False)
        svg.shaded(cab, colours, outline=OUTLINE, shade=(6, 6), gloss=True, gloss_box=(126, ground - 60, 12, 20, 40))
        svg.shaded(f"M 122 {fmt(ground - 70)} H 140 C 148 {fmt(ground - 70)}, 152 {fmt(ground - 60)}, 156 "
                   f"{fmt(ground - 52)} H 122 Z", glass, outline=OUTLINE * 0.7, shade=(3, 3), gloss=False)
        svg.shaded(circle(168, ground - 32, 6), YELLOW, outline=OUTLINE * 0.5, shade=(2, 2), gloss=False)
    # Wheel arches, dark, for the wheels to turn in.
    for wx, wy in WHEELS[name]:
        svg.add(f'<path d="{circle(px + wx, ground - wy, WHEEL_R + 5)}" fill="{PLUM}" opacity="0.85"/>')
    svg.save(HERE, name)


def wheel():
    size = WHEEL_R * 2 + 10
    c = size / 2
    svg = Svg(size, size, title="Wheel")
    svg.add(f'<path d="{circle(c, c, WHEEL_R)}" fill="#4a3a4a" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.6)}"/>')
    svg.add(f'<path d="{circle(c, c, WHEEL_R * 0.55)}" fill="#d8d4e0"/>')
    svg.add(f'<path d="M {fmt(c)} {fmt(c - WHEEL_R * 0.5)} V {fmt(c + WHEEL_R * 0.5)} M {fmt(c - WHEEL_R * 0.5)} {fmt(c)} '
            f'H {fmt(c + WHEEL_R * 0.5)}" stroke="#8d8096" stroke-width="3" stroke-linecap="round"/>')
    svg.add(f'<path d="{circle(c, c, 2.5)}" fill="{PLUM}"/>')
    svg.save(HERE, "wheel")


def main():
    home_front()
    home_back()
    road()
    car("car_1", RED, "beetle")
    car("car_2", BLUE, "van")
    car("car_3", GREEN, "truck")
    wheel()


if __name__ == "__main__":
    main()
