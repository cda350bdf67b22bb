#!/usr/bin/env python3
"""Writes the SVGs of the gym atlas: the stones stuck on the tooth, the toy hammer, the bottle with
its glass front and lid, the leaf, the leaf's green juice and the cream it turns into, and the
pictures of the tooth's state shown in the corner badge.

Run from anywhere: python3 assets/art/gym/make.py. The SVGs it writes are committed.
Sizes are world units (the atlas bakes one pixel a unit, "@2x" two). The microbes are the hill's
rigs (assets/rigs/hillsking_microbe_*.json).

- stone_1 .. stone_3: lumps of tartar, pivot in the middle (where the hammer's face must be).
- hammer: a toy mallet, handle down to the left; the pivot is the middle of the head's striking
  face, the point the game tests against the stones.
- bottle: the jar, pivot at its middle; its rim (where the lid closes) is 134 units above the
  pivot. bottle_front: the glass's shine, drawn in front of the microbes inside. bottle_lid: the
  cap, pivot at its middle.
- leaf, leaf_juice_1, leaf_juice_2, cream: the leaf is rubbed on the tooth; the juice grows there,
  then turns into the cream, which soaks in.
- gym_1, gym_2, gym_3: the badge's tooth tired, better, shining; pimple_1 (bumps of tartar) and
  pimple_2 (germ spots) lie over it until their step is done. All five share one frame and pivot.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import (CREAM, GREEN, OUTLINE, PLUM, RED, WHITE, YELLOW, Svg, ellipse_path,  # noqa: E402
                    fmt, rounded_polygon)

HERE = os.path.dirname(os.path.abspath(__file__))
WOOD = ("#f6d3a0", "#d89a5c", "#a86a3a")
TARTAR = ("#fff3c8", "#e8d08a", "#b99a52")
GLASS = "#bfe8f6"
MINT = ("#ffffff", "#e6fbf1", "#b9e9d4")
BADGE = 220.0


def blob_path(cx, cy, r, bumps, depth, phase=0.0, squash=1.0):
    """A soft wobbly round outline: `bumps` gentle bulges around a circle."""
    pts = []
    n = 72
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + depth * math.sin(bumps * a + phase))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"


def stone(i):
    w, h = 84.0, 74.0
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Tartar stone")
    d = blob_path(w / 2, h / 2, 27 + i * 2, 4 + i, 0.1, phase=i * 1.3, squash=0.85)
    svg.shaded(d, TARTAR, outline=OUTLINE * 0.8, shade=(4, 4), gloss=True,
               gloss_box=(w / 2 - 9, h / 2 - 9, 14, 9, -25))
    # A few darker specks: it is a crust, not a pebble.
    for dx, dy, r in ((8, 6, 3.5), (-10, 9, 2.5), (12, -7, 2.0)):
        svg.add(f'<circle cx="{fmt(w / 2 + dx)}" cy="{fmt(h / 2 + dy)}" r="{fmt(r)}" fill="{TARTAR[2]}" opacity="0.7"/>')
    svg.save(HERE, f"stone_{i}")


def hammer():
    w, h = 250.0, 210.0
    # The head's striking face is its lower side; its middle is the pivot.
    hx, hy = 168.0, 92.0
    svg = Svg(w, h, pivot=(hx, hy), title="Toy hammer")
    angle = math.radians(35)
    # The handle runs from under the head down to the left.
    ux, uy = -math.cos(angle), math.sin(angle)
    nx, ny = -uy, ux
    length, half = 150.0, 11.0
    sx, sy = hx - 6, hy - 40
    ex, ey = sx + ux * length, sy + uy * length
    handle = (f"M {fmt(sx + nx * half)} {fmt(sy + ny * half)} L {fmt(ex + nx * half)} {fmt(ey + ny * half)} "
              f"Q {fmt(ex + ux * 16)} {fmt(ey + uy * 16)} {fmt(ex - nx * half)} {fmt(ey - ny * half)} "
              f"L {fmt(sx - nx * half)} {fmt(sy - ny * half)} Z")
    svg.drop_shadow(handle, 3, 5, 3, 0.18)
    svg.shaded(handle, WOOD, outline=OUTLINE, shade=(3, 3), gloss=False)
    # A grip band near the end.
    gx, gy = sx + ux * (length - 40), sy + uy * (length - 40)
    svg.add(f'<path d="M {fmt(gx + nx * half)} {fmt(gy + ny * half)} L {fmt(gx - nx * half)} {fmt(gy - ny * half)}" '
            f'stroke="{PLUM}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    # The head: a barrel lying across the handle's top, a yellow cap on each end.
    head = rounded_polygon([(hx - 62, hy - 78), (hx + 62, hy - 78), (hx + 62, hy - 4), (hx - 62, hy - 4)], 22)
    svg.drop_shadow(head, 3, 6, 4, 0.2)
    svg.shaded(head, RED, shade=(5, 5), gloss=True, gloss_box=(hx - 24, hy - 60, 50, 14, 0))
    for side in (-1, 1):
        cap = rounded_polygon([(hx + side * 62 - 12, hy - 84), (hx + side * 62 + 12, hy - 84),
                               (hx + side * 62 + 12, hy + 2), (hx + side * 62 - 12, hy + 2)], 10)
        svg.shaded(cap, YELLOW, outline=OUTLINE * 0.9, shade=(3, 3), gloss=False)
    svg.save(HERE, "hammer")


def bottle():
    # The jar: rim 134 units above the pivot, body down to 150 below it.
    w, h = 300.0, 330.0
    px, py = w / 2, 160.0
    rim = py - 134
    svg = Svg(w, h, pivot=(px, py), title="Bottle")
    body = (f"M {fmt(px - 88)} {fmt(rim + 8)} L {fmt(px - 88)} {fmt(rim + 34)} "
            f"C {fmt(px - 140)} {fmt(rim + 60)} {fmt(px - 140)} {fmt(rim + 90)} {fmt(px - 138)} {fmt(rim + 130)} "
            f"L {fmt(px - 136)} {fmt(py + 110)} Q {fmt(px - 134)} {fmt(py + 148)} {fmt(px - 96)} {fmt(py + 150)} "
            f"L {fmt(px + 96)} {fmt(py + 150)} Q {fmt(px + 134)} {fmt(py + 148)} {fmt(px + 136)} {fmt(py + 110)} "
            f"L {fmt(px + 138)} {fmt(rim + 130)} C {fmt(px + 140)} {fmt(rim + 90)} {fmt(px + 140)} {fmt(rim + 60)} "
            f"{fmt(px + 88)} {fmt(rim + 34)} L {fmt(px + 88)} {fmt(rim + 8)} Z")
    svg.drop_shadow(body, 4, 8, 5, 0.2)
    fill = svg.linear([(0, "#e9f8fd", 0.9), (1, GLASS, 0.8)], 0, 0, 1, 1)
    svg.add(f'<path d="{body}" fill="{fill}"/>')
    # A little water at the bottom, the microbes stand in it.
    water = (f"M {fmt(px - 134)} {fmt(py + 70)} Q {fmt(px)} {fmt(py + 52)} {fmt(px + 134)} {fmt(py + 70)} "
             f"L {fmt(px + 135)} {fmt(py + 110)} Q {fmt(px + 133)} {fmt(py + 146)} {fmt(px + 96)} {fmt(py + 148)} "
             f"L {fmt(px - 96)} {fmt(py + 148)} Q {fmt(px - 133)} {fmt(py + 146)} {fmt(px - 135)} {fmt(py + 110)} Z")
    svg.add(f'<path d="{water}" fill="#7fd0ee" opacity="0.45"/>')
    svg.add(f'<path d="{body}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" stroke-linejoin="round"/>')
    # The rim's thick lip.
    lip = rounded_polygon([(px - 98, rim - 4), (px + 98, rim - 4), (px + 98, rim + 18), (px - 98, rim + 18)], 9)
    svg.shaded(lip, ("#ffffff", "#d8f1fa", "#9fd3e6"), outline=OUTLINE, shade=(3, 3), gloss=False)
    svg.save(HERE, "bottle")

    front = Svg(w, h, pivot=(px, py), title="Bottle glass")
    front.add(f'<path d="M {fmt(px - 112)} {fmt(rim + 70)} Q {fmt(px - 122)} {fmt(py + 20)} {fmt(px - 108)} '
              f'{fmt(py + 110)}" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.55"/>')
    front.add(f'<path d="M {fmt(px - 84)} {fmt(rim + 66)} Q {fmt(px - 90)} {fmt(rim + 90)} {fmt(px - 88)} '
              f'{fmt(rim + 112)}" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.5"/>')
    front.add(f'<path d="M {fmt(px + 110)} {fmt(py + 30)} Q {fmt(px + 116)} {fmt(py + 70)} {fmt(px + 104)} '
              f'{fmt(py + 112)}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.35"/>')
    front.save(HERE, "bottle_front")

    lw, lh = 230.0, 80.0
    lid = Svg(lw, lh, pivot=(lw / 2, lh / 2), title="Bottle lid")
    cap = rounded_polygon([(18, 18), (lw - 18, 18), (lw - 12, lh - 16), (12, lh - 16)], 14)
    lid.drop_shadow(cap, 3, 5, 3, 0.2)
    lid.shaded(cap, RED, shade=(4, 4), gloss=True, gloss_box=(lw / 2 - 40, 30, 70, 10, 0))
    for i in range(7):
        x = 38 + i * (lw - 76) / 6
        lid.add(f'<path d="M {fmt(x)} 30 L {fmt(x)} {fmt(lh - 26)}" stroke="{PLUM}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.35"/>')
    lid.save(HERE, "bottle_lid")


def leaf():
    w, h = 250.0, 150.0
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Leaf")
    d = (f"M 22 {fmt(h / 2)} C 60 14 170 4 228 {fmt(h / 2 - 6)} C 170 {fmt(h - 8)} 64 {fmt(h - 16)} 22 {fmt(h / 2)} Z")
    svg.drop_shadow(d, 3, 6, 4, 0.2)
    svg.shaded(d, GREEN, shade=(5, 5), gloss=True, gloss_box=(96, 48, 70, 16, -8))
    svg.add(f'<path d="M 30 {fmt(h / 2)} Q 130 {fmt(h / 2 - 8)} 218 {fmt(h / 2 - 6)}" fill="none" stroke="{GREEN[2]}" '
            f'stroke-width="5" stroke-linecap="round"/>')
    for i in range(4):
        x = 70 + i * 36
        svg.add(f'<path d="M {fmt(x)} {fmt(h / 2 - 5)} q 18 -16 34 -22 M {fmt(x)} {fmt(h / 2 - 3)} q 18 16 32 20" '
                f'fill="none" stroke="{GREEN[2]}" stroke-width="3.5" stroke-linecap="round" opacity="0.8"/>')
    # The stalk.
    svg.add(f'<path d="M 24 {fmt(h / 2)} q -12 6 -16 18" fill="none" stroke="{PLUM}" stroke-width="6" '
            f'stroke-linecap="round"/>')
    svg.save(HERE, "leaf")


def juice(i):
    w, h = 280.0, 240.0
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Leaf juice")
    colours = (("#d8ffb0", "#9fe070", "#6cbf4a"), ("#e6ffc8", "#b6ea88", "#84cc5c"))[i - 1]
    for k, (dx, dy, r) in enumerate(((0, 0, 70), (-62, 30, 42), (66, 26, 44), (-30, -52, 36), (44, -48, 34))):
        d = blob_path(w / 2 + dx * (1.0 if i == 1 else -0.9), h / 2 + dy, r, 5 + k, 0.07, phase=i + k)
        svg.add(f'<path d="{d}" fill="{colours[1]}" opacity="0.75"/>')
    svg.add(f'<ellipse cx="{fmt(w / 2 - 20)}" cy="{fmt(h / 2 - 22)}" rx="30" ry="12" fill="#fff" opacity="0.45"/>')
    svg.save(HERE, f"leaf_juice_{i}")


def cream():
    w, h = 300.0, 250.0
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Cream")
    d = blob_path(w / 2, h / 2 + 10, 92, 6, 0.09, phase=0.4, squash=0.78)
    svg.shaded(d, MINT, outline=OUTLINE * 0.6, shade=(5, 5), gloss=False, stroke="#8fcfb4")
    # A soft swirl on top and a few shiny dots.
    svg.add(f'<path d="M {fmt(w / 2 - 50)} {fmt(h / 2 + 4)} C {fmt(w / 2 - 46)} {fmt(h / 2 - 40)} {fmt(w / 2 + 50)} '
            f'{fmt(h / 2 - 40)} {fmt(w / 2 + 40)} {fmt(h / 2 + 6)} C {fmt(w / 2 + 30)} {fmt(h / 2 + 30)} {fmt(w / 2 - 20)} '
            f'{fmt(h / 2 + 24)} {fmt(w / 2 - 10)} {fmt(h / 2 - 4)}" fill="none" stroke="#a8e2c8" stroke-width="8" '
            f'stroke-linecap="round"/>')
    for dx, dy in ((-60, -20), (62, -8), (20, 40)):
        svg.add(f'<circle cx="{fmt(w / 2 + dx)}" cy="{fmt(h / 2 + dy)}" r="6" fill="#ffffff" opacity="0.9"/>')
    svg.save(HERE, "cream")


# --- The badge pictures -------------------------------------------------------------------------

def molar(cx, ground, w, h):
    l, r, top = cx - w / 2, cx + w / 2, ground - h
    return (f"M {fmt(l + 6)} {fmt(ground)} Q {fmt(l)} {fmt(ground - h * 0.3)} {fmt(l)} {fmt(top + h * 0.32)} "
            f"C {fmt(l)} {fmt(top - h * 0.04)} {fmt(cx - w * 0.1)} {fmt(top - h * 0.06)} {fmt(cx)} {fmt(top + h * 0.1)} "
            f"C {fmt(cx + w * 0.1)} {fmt(top - h * 0.06)} {fmt(r)} {fmt(top - h * 0.04)} {fmt(r)} {fmt(top + h * 0.32)} "
            f"Q {fmt(r)} {fmt(ground - h * 0.3)} {fmt(r - 6)} {fmt(ground)} "
            f"Q {fmt(cx + w * 0.2)} {fmt(ground + 8)} {fmt(cx)} {fmt(ground - h * 0.12)} "
            f"Q {fmt(cx - w * 0.2)} {fmt(ground + 8)} {fmt(l + 6)} {fmt(ground)} Z")


def badge(name, step):
    """The tooth in the corner badge: tired (1), better (2), shining (3)."""
    c = BADGE / 2
    svg = Svg(BADGE, BADGE, pivot=(c, c), title="Tooth state")
    frame = ellipse_path(c, c, 96, 96)
    backs = (("#f4eee0", "#e6dcc6", "#c9bca0"), ("#eef8ff", "#d6ecfa", "#a9d0ea"), ("#fff8d8", "#ffe98a", "#f0c040"))
    svg.shaded(frame, backs[step - 1], outline=OUTLINE * 1.2, shade=(5, 5), gloss=False)
    teeth = (("#f4ecd0", "#e0d3a8", "#b8a878"), ("#ffffff", "#f6f2ea", "#d6d0e0"), WHITE)
    d = molar(c, c + 62, 104, 116)
    svg.shaded(d, teeth[step - 1], outline=OUTLINE, shade=(5, 5), gloss=step > 1, gloss_box=(c - 26, c - 30, 20, 12, -20))
    # The face: eyes, cheeks and a mouth that tells the step.
    ey = c - 6
    for ex in (-20, 20):
        svg.add(f'<circle cx="{fmt(c + ex)}" cy="{fmt(ey)}" r="10" fill="#fff" stroke="{PLUM}" stroke-width="3"/>')
        svg.add(f'<circle cx="{fmt(c + ex + 1)}" cy="{fmt(ey + (3 if step == 1 else 1))}" r="5" fill="{PLUM}"/>')
        svg.add(f'<circle cx="{fmt(c + ex + 3)}" cy="{fmt(ey - 1)}" r="1.8" fill="#fff"/>')
    if step == 1:
        # Tired: heavy lids and a wobbly little frown.
        for ex in (-20, 20):
            svg.add(f'<path d="M {fmt(c + ex - 11)} {fmt(ey - 2)} Q {fmt(c + ex)} {fmt(ey - 12)} {fmt(c + ex + 11)} '
                    f'{fmt(ey - 2)} Z" fill="{teeth[0][1]}" stroke="{PLUM}" stroke-width="3"/>')
        svg.add(f'<path d="M {fmt(c - 14)} {fmt(c + 28)} Q {fmt(c)} {fmt(c + 18)} {fmt(c + 14)} {fmt(c + 28)}" '
                f'fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>')
    elif step == 2:
        svg.add(f'<path d="M {fmt(c - 14)} {fmt(c + 20)} Q {fmt(c)} {fmt(c + 32)} {fmt(c + 14)} {fmt(c + 20)}" '
                f'fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>')
    else:
        svg.add(f'<path d="M {fmt(c - 20)} {fmt(c + 16)} Q {fmt(c)} {fmt(c + 44)} {fmt(c + 20)} {fmt(c + 16)} Z" '
                f'fill="#c0566c" stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round"/>')
        svg.add(f'<path d="M {fmt(c - 9)} {fmt(c + 31)} Q {fmt(c)} {fmt(c + 26)} {fmt(c + 9)} {fmt(c + 31)}" fill="#ff9fb0"/>')
    if step > 1:
        for ex in (-34, 34):
            svg.add(f'<ellipse cx="{fmt(c + ex)}" cy="{fmt(c + 14)}" rx="9" ry="5" fill="#ff8cc0" opacity="0.6"/>')
    if step == 3:
        # Sparkles round the shining tooth.
        for sx, sy, r in ((c + 62, c - 52, 15), (c - 64, c - 40, 11), (c + 58, c + 34, 9)):
            star = (f"M {fmt(sx)} {fmt(sy - r)} Q {fmt(sx + r * 0.2)} {fmt(sy - r * 0.2)} {fmt(sx + r)} {fmt(sy)} "
                    f"Q {fmt(sx + r * 0.2)} {fmt(sy + r * 0.2)} {fmt(sx)} {fmt(sy + r)} Q {fmt(sx - r * 0.2)} "
                    f"{fmt(sy + r * 0.2)} {fmt(sx - r)} {fmt(sy)} Q {fmt(sx - r * 0.2)} {fmt(sy - r * 0.2)} {fmt(sx)} "
                    f"{fmt(sy - r)} Z")
            svg.add(f'<path d="{star}" fill="{YELLOW[1]}" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>')
    svg.save(HERE, name)


def pimples(name, colours, spots, outline):
    c = BADGE / 2
    svg = Svg(BADGE, BADGE, pivot=(c, c), title="Tooth state marks")
    for dx, dy, r in spots:
        d = blob_path(c + dx, c + dy, r, 5, 0.1, phase=dx)
        svg.shaded(d, colours, outline=outline, shade=(2, 2), gloss=False)
    svg.save(HERE, name)


def main():
    for i in range(1, 4):
        stone(i)
    hammer()
    bottle()
    leaf()
    juice(1)
    juice(2)
    cream()
    badge("gym_1", 1)
    badge("gym_2", 2)
    badge("gym_3", 3)
    pimples("pimple_1", TARTAR, ((-38, -34, 11), (34, 30, 12), (-26, 40, 9), (40, -20, 8)), 3)
    pimples("pimple_2", ("#d6ffa0", "#8fd64a", "#5aa83a"), ((-8, -44, 9), (-42, 6, 8), (30, 2, 10), (6, 42, 7)), 2.5)


if __name__ == "__main__":
    main()
