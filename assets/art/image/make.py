#!/usr/bin/env python3
"""Writes the SVGs of the image atlas: the dressing room around the tooth being
dressed. The wardrobe's side panel (the list column) with its scroll groove,
marker and groove ends; the top shelf with its two end caps and the category
buttons in their "_off" and lit "_on" forms; the standing mirror; the bottom
buttons (bare body, photo, finish); the photo's flash.

Run from anywhere: python3 assets/art/image/make.py. The SVGs it writes are
committed; edit this script and look at the contact sheet after.

Sizes are world units (one unit is one pixel of a 768-pixel-high screen, as
in the ui atlas). The category icons are drawn on a 100-unit design grid and
scaled onto their 76-unit disc, so their outlines are drawn at the scaled width.
"""

import math
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "Teeth"))

from artkit import (BLUE, CREAM, GREEN, GREY, ORANGE, OUTLINE, PEACH, PINK, PLUM, PURPLE, RED, YELLOW,  # noqa: E402
                    Svg, ellipse_path, fmt, points_path, rounded_polygon, star_points)
import bodies  # noqa: E402

# Honey-coloured wood of the wardrobe: the side panel's rim and the top shelf.
WOOD = ("#f6cf98", "#e0a463", "#b8733c")
WOOD_GRAIN = "#c98a4e"
GOLD = ("#fff2a8", "#f4c542", "#c98f1c")
BROWN = ("#d9a070", "#a8683a", "#77421f")
TAN = ("#ffe0c4", "#f7c29a", "#d9946a")
GLASS = ("#f2fbff", "#cfeaf6", "#a9d3e8")


def circle_path(cx, cy, r):
    return (f"M {fmt(cx - r)} {fmt(cy)} A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx + r)} {fmt(cy)} "
            f"A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx - r)} {fmt(cy)} Z")


def round_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M {fmt(x + r)} {fmt(y)} H {fmt(x + w - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)} "
            f"V {fmt(y + h - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)} "
            f"H {fmt(x + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)} "
            f"V {fmt(y + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


def save(svg, name):
    svg.save(HERE, name)


# --- Icons -------------------------------------------------------------------
#
# An icon is a list of (path, fill) parts on a 100 x 100 grid centred at (50, 50).
# Drawing it puts the parts' shadow first, then every outline behind every fill,
# so touching parts read as one figure; `details` are drawn on top (thin lines,
# dots) and keep their own strokes.

def draw_icon(svg, parts, transform, outline, details=(), shadow=True):
    group = "".join(f'<path d="{d}"/>' for d, _ in parts)
    if shadow:
        svg.add(f'<g transform="{transform} translate(2.5 4)" fill="{PLUM}" stroke="{PLUM}" '
                f'stroke-width="{fmt(2 * outline)}" stroke-linejoin="round" opacity="0.25">{group}</g>')
    svg.add(f'<g transform="{transform}" fill="{PLUM}" stroke="{PLUM}" stroke-width="{fmt(2 * outline)}" '
            f'stroke-linejoin="round" stroke-linecap="round">{group}</g>')
    fills = "".join(f'<path d="{d}" fill="{fill}"/>' for d, fill in parts)
    svg.add(f'<g transform="{transform}">{fills}{"".join(details)}</g>')


def grad(svg, colours, x2=0.6, y2=1.0):
    light, base, dark = colours
    return svg.linear([(0, light), (0.45, base), (1, dark)], 0.2, 0, x2, y2)


def line(d, colour=PLUM, width=3.0, opacity=1.0):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="{fmt(opacity)}"/>')


def dot(cx, cy, r, colour):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{colour}"/>'


def gloss(cx, cy, rx, ry, rot=-30, opacity=0.7):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'transform="rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})" fill="#fff" opacity="{fmt(opacity)}"/>')


def icon_hair(svg):
    # A brown quiff of three curling locks above a parting.
    locks = [
        "M 18 74 C 10 50 22 26 46 20 C 62 16 80 22 86 36 C 76 30 64 32 60 40 C 74 40 84 50 84 66 "
        "C 76 56 66 54 58 58 C 62 66 60 74 54 80 C 52 68 44 60 34 60 C 30 66 28 72 30 80 C 24 80 20 78 18 74 Z",
    ]
    parts = [(locks[0], grad(svg, BROWN))]
    details = [line("M 30 46 C 38 34 52 30 64 32", "#f0c08e", 3.5, 0.8),
               line("M 44 50 C 50 44 60 44 66 48", BROWN[2], 2.5, 0.8),
               line("M 26 58 C 28 52 32 48 38 46", BROWN[2], 2.5, 0.7)]
    return parts, details


def icon_clothe(svg):
    # A T-shirt with short sleeves and a round collar.
    shirt = rounded_polygon([(34, 18), (44, 24), (56, 24), (66, 18), (90, 32), (82, 50), (72, 45),
                             (72, 84), (28, 84), (28, 45), (18, 50), (10, 32)], 5)
    collar = "M 42 23 Q 50 34 58 23"
    parts = [(shirt, grad(svg, RED))]
    details = [line(collar, PLUM, 3.0), line("M 72 46 L 72 56", RED[2], 2.5, 0.6), line("M 28 46 L 28 56", RED[2], 2.5, 0.6),
               f'<path d="M 36 58 H 64" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>',
               gloss(24, 34, 7, 3.5, -30, 0.6)]
    return parts, details


def icon_animal(svg):
    # A bunny's head: two long ears, a round face, a pink nose.
    ear_l = ellipse_path(36, 30, 9, 24, -12)
    ear_r = ellipse_path(64, 30, 9, 24, 12)
    head = ellipse_path(50, 62, 30, 25)
    parts = [(ear_l, "#ffffff"), (ear_r, "#ffffff"), (head, svg.radial([(0, "#ffffff"), (0.7, "#fbf4fb"), (1, "#e8dcea")]))]
    details = [
        f'<path d="{ellipse_path(36, 30, 4, 16, -12)}" fill="{PINK[1]}" opacity="0.85"/>',
        f'<path d="{ellipse_path(64, 30, 4, 16, 12)}" fill="{PINK[1]}" opacity="0.85"/>',
        dot(40, 58, 4.2, PLUM), dot(60, 58, 4.2, PLUM), dot(41.5, 56.5, 1.4, "#fff"), dot(61.5, 56.5, 1.4, "#fff"),
        f'<path d="{ellipse_path(50, 67, 5, 3.6)}" fill="{PINK[2]}"/>',
        line("M 44 74 Q 50 79 50 71 Q 50 79 56 74", PLUM, 2.5),
        f'<path d="{ellipse_path(31, 69, 5, 3.2)}" fill="{PINK[1]}" opacity="0.55"/>',
        f'<path d="{ellipse_path(69, 69, 5, 3.2)}" fill="{PINK[1]}" opacity="0.55"/>',
    ]
    return parts, details


def icon_barrette(svg):
    # A hair slide: a long pink clip lying aslant with a flower on it.
    clip = rounded_polygon([(14, 64), (78, 28), (86, 40), (22, 76)], 7)
    petals = [ellipse_path(50 + 12 * math.cos(a), 52 + 12 * math.sin(a), 8.5, 8.5)
              for a in (math.radians(-90 + i * 72) for i in range(5))]
    parts = [(clip, grad(svg, PINK))] + [(p, "#ffffff") for p in petals] + [(circle_path(50, 52, 7), grad(svg, YELLOW))]
    details = [line("M 22 66 L 76 35", "#fff", 2.5, 0.7)]
    return parts, details


def icon_bead(svg, male):
    # A necklace hanging in a curve: pink pearls and a heart for the girl, big
    # blue and orange wooden beads with a star for the boy.
    n = 9 if not male else 7
    r = 6.2 if not male else 8.0
    pts = []
    for i in range(n):
        # Round the lower half of an ellipse, from the left shoulder to the right.
        a = math.radians(170 - 160 * i / (n - 1))
        pts.append((50 + 36 * math.cos(a), 26 + 40 * math.sin(a)))
    parts = []
    colours = [PINK, PURPLE] if not male else [BLUE, ORANGE]
    for i, (x, y) in enumerate(pts):
        if i == n // 2:
            continue
        parts.append((circle_path(x, y, r), svg.radial([(0, colours[i % 2][0]), (0.6, colours[i % 2][1]), (1, colours[i % 2][2])])))
    cx, cy = pts[n // 2]
    if not male:
        heart = (f"M {fmt(cx)} {fmt(cy + 20)} C {fmt(cx - 20)} {fmt(cy + 6)} {fmt(cx - 14)} {fmt(cy - 10)} {fmt(cx)} {fmt(cy - 2)} "
                 f"C {fmt(cx + 14)} {fmt(cy - 10)} {fmt(cx + 20)} {fmt(cy + 6)} {fmt(cx)} {fmt(cy + 20)} Z")
        parts.append((heart, grad(svg, RED)))
    else:
        star = rounded_polygon(star_points(cx, cy + 4, 15, 7), 2.5)
        parts.append((star, grad(svg, GOLD)))
    details = [gloss(x - r * 0.35, y - r * 0.35, r * 0.35, r * 0.22, -30, 0.8) for x, y in pts]
    return parts, details


def icon_bow(svg):
    # A bow tie: two wings and a knot, red with white dots.
    left = rounded_polygon([(12, 30), (46, 44), (46, 58), (12, 72)], 8)
    right = rounded_polygon([(88, 30), (54, 44), (54, 58), (88, 72)], 8)
    knot = round_rect_path(40, 38, 20, 26, 7)
    parts = [(left, grad(svg, RED)), (right, grad(svg, RED)), (knot, grad(svg, RED, 0.2, 1))]
    details = [dot(x, y, 3.2, "#fff") for x, y in ((22, 42), (30, 56), (20, 60), (78, 42), (70, 56), (80, 60))]
    details.append(line("M 45 44 L 55 44", RED[2], 2.0, 0.8))
    return parts, details


def icon_buttons(svg):
    # Two big sewing buttons, each with four holes and a rim.
    a = circle_path(36, 42, 22)
    b = circle_path(66, 64, 19)
    parts = [(a, svg.radial([(0, BLUE[0]), (0.6, BLUE[1]), (1, BLUE[2])])),
             (b, svg.radial([(0, YELLOW[0]), (0.6, YELLOW[1]), (1, YELLOW[2])]))]
    details = [f'<path d="{circle_path(36, 42, 15)}" fill="none" stroke="{BLUE[2]}" stroke-width="2.5"/>',
               f'<path d="{circle_path(66, 64, 13)}" fill="none" stroke="{YELLOW[2]}" stroke-width="2.5"/>']
    for cx, cy, s in ((36, 42, 5.5), (66, 64, 4.8)):
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            details.append(dot(cx + dx * s, cy + dy * s, 2.8, PLUM))
    details += [gloss(28, 32, 6, 3, -35, 0.7), gloss(59, 55, 5, 2.5, -35, 0.7)]
    return parts, details


def icon_crown(svg):
    # A golden crown with three points, gems and a ball on each point.
    body = rounded_polygon([(16, 76), (14, 34), (32, 52), (50, 24), (68, 52), (86, 34), (84, 76)], 4)
    band = round_rect_path(16, 66, 68, 14, 4)
    parts = [(body, grad(svg, GOLD)), (band, grad(svg, ORANGE, 0.2, 1))]
    for x, y in ((14, 32), (50, 21), (86, 32)):
        parts.append((circle_path(x, y, 5.5), grad(svg, GOLD)))
    details = [dot(32, 73, 4, RED[1]), dot(50, 73, 4.6, BLUE[1]), dot(68, 73, 4, GREEN[1]),
               f'<path d="{ellipse_path(50, 50, 5, 7)}" fill="{PINK[1]}" stroke="{PLUM}" stroke-width="2"/>',
               line("M 24 42 L 24 60", "#fff", 3, 0.6)]
    return parts, details


def icon_glasses(svg):
    # Round glasses with a bridge and little arms, the lenses catching the light.
    left = circle_path(30, 54, 18)
    right = circle_path(70, 54, 18)
    parts = [(left, "#bfe9ff"), (right, "#bfe9ff")]
    frame = (f'<path d="{left}" fill="none" stroke="{PURPLE[2]}" stroke-width="6"/>'
             f'<path d="{right}" fill="none" stroke="{PURPLE[2]}" stroke-width="6"/>')
    details = [frame, line("M 44 50 Q 50 43 56 50", PLUM, 7), line("M 44 50 Q 50 43 56 50", PURPLE[2], 4),
               line("M 12 50 L 5 40", PLUM, 7), line("M 88 50 L 95 40", PLUM, 7),
               line("M 12 50 L 5 40", PURPLE[2], 3.5), line("M 88 50 L 95 40", PURPLE[2], 3.5),
               f'<path d="M 20 50 Q 24 42 32 41" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>',
               f'<path d="M 60 50 Q 64 42 72 41" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>']
    return parts, details


def icon_hat_male(svg):
    # A tall blue top hat with a red band and a wide brim.
    brim = ellipse_path(50, 74, 38, 10)
    crown = rounded_polygon([(28, 76), (31, 24), (69, 24), (72, 76)], 6)
    parts = [(brim, grad(svg, BLUE, 0.3, 1)), (crown, grad(svg, BLUE))]
    details = [f'<path d="M 29.5 58 L 70.5 58 L 71.3 68 L 28.7 68 Z" fill="{RED[1]}" stroke="{PLUM}" stroke-width="2.2" stroke-linejoin="round"/>',
               line("M 38 30 L 37 52", "#fff", 4, 0.6)]
    return parts, details


def icon_hat_mickey(svg):
    # A pink sun hat with a wide brim, a ribbon and a big bow.
    brim = ellipse_path(50, 66, 44, 15)
    crown = "M 26 66 C 26 36 36 26 50 26 C 64 26 74 36 74 66 Z"
    bow_l = rounded_polygon([(64, 56), (82, 44), (84, 64)], 4)
    bow_r = rounded_polygon([(64, 56), (50, 46), (52, 64)], 4)
    parts = [(brim, grad(svg, PINK, 0.3, 1)), (crown, grad(svg, PINK)), (bow_l, grad(svg, PURPLE)),
             (bow_r, grad(svg, PURPLE)), (circle_path(65, 56, 5), PURPLE[1])]
    details = [f'<path d="M 26.5 56 Q 50 62 73.5 56 L 74 64 Q 50 70 26 64 Z" fill="{PURPLE[1]}" opacity="0.9"/>',
               line("M 36 36 Q 40 30 46 30", "#fff", 4, 0.7)]
    return parts, details


def icon_scarf(svg):
    # A striped scarf wound round the neck, one end hanging down with a fringe.
    loop = "M 16 36 C 16 22 84 22 84 36 C 84 50 16 50 16 36 Z"
    hang = rounded_polygon([(54, 40), (76, 40), (72, 84), (52, 84)], 5)
    parts = [(hang, grad(svg, GREEN)), (loop, grad(svg, GREEN, 0.3, 1))]
    details = [line("M 53 56 L 74 56", "#fff", 4.5, 0.85), line("M 52.5 70 L 73 70", "#fff", 4.5, 0.85),
               line("M 34 28 L 30 45", "#fff", 4.5, 0.85), line("M 66 28 L 70 45", "#fff", 4.5, 0.85)]
    for x in (56, 61, 66, 71):
        details.append(line(f"M {x} 85 L {x - 0.5} 92", PLUM, 3))
    return parts, details


def icon_tie(svg):
    # A necktie: a knot under a collar and a long blade with stripes.
    collar_l = rounded_polygon([(22, 16), (48, 22), (38, 36)], 3)
    collar_r = rounded_polygon([(78, 16), (52, 22), (62, 36)], 3)
    knot = rounded_polygon([(41, 22), (59, 22), (55, 36), (45, 36)], 3)
    blade = rounded_polygon([(45, 34), (55, 34), (66, 74), (50, 90), (34, 74)], 4)
    parts = [(collar_l, "#ffffff"), (collar_r, "#ffffff"), (blade, grad(svg, BLUE)), (knot, grad(svg, BLUE, 0.2, 1))]
    details = [line("M 42 52 L 58 44", YELLOW[1], 4, 0.95), line("M 39 66 L 62 55", YELLOW[1], 4, 0.95),
               line("M 42 80 L 62 69", YELLOW[1], 4, 0.95)]
    return parts, details


CATEGORY_ICONS = {
    "hair": icon_hair,
    "clothe": icon_clothe,
    "animal": icon_animal,
    "barrette": icon_barrette,
    "bead": lambda svg: icon_bead(svg, False),
    "bead_male": lambda svg: icon_bead(svg, True),
    "bow": icon_bow,
    "buttons": icon_buttons,
    "crown_diadem": icon_crown,
    "glasses": icon_glasses,
    "hat_male": icon_hat_male,
    "hat_mickey": icon_hat_mickey,
    "scarf": icon_scarf,
    "tie": icon_tie,
}


# --- Category buttons ----------------------------------------------------------

BUTTON = 76.0
BCX, BCY, BR = 38.0, 37.0, 29.0
# The category buttons' outline: thinner than a large figure's, as they are small.
SMALL_OUTLINE = OUTLINE * 0.7


def category_button(base, on):
    svg = Svg(BUTTON, BUTTON, pivot=(BUTTON / 2, BUTTON / 2), title=f"Category {base} ({'on' if on else 'off'})")
    disc = circle_path(BCX, BCY, BR)
    if on:
        # The lit button: a warm glow round a sunny disc, a white ring inside its rim.
        svg.add(f'<circle cx="{fmt(BCX)}" cy="{fmt(BCY)}" r="{fmt(BR + 7)}" '
                f'fill="{svg.radial([(0, "#fff6b0", 0.0), (0.7, "#fff6b0", 0.0), (0.78, "#fff7b8", 1.0), (0.88, "#ffe066", 0.75), (1, "#ffd84a", 0.0)], 0.5, 0.5, 0.5)}"/>')
        svg.shaded(disc, YELLOW, outline=SMALL_OUTLINE, shade=(4, 5), gloss=False)
        svg.add(f'<path d="{circle_path(BCX, BCY, BR - 5)}" fill="{svg.radial([(0, "#fffbe0"), (0.45, "#ffee8a"), (1, "#ffcf2e")], 0.4, 0.35, 0.8)}"/>')
        svg.add(f'<path d="{circle_path(BCX, BCY, BR - 4.5)}" fill="none" stroke="#ffffff" stroke-width="2.2" opacity="0.9"/>')
    else:
        svg.drop_shadow(disc, dx=1.5, dy=3, deviation=1.8)
        svg.shaded(disc, ("#fbf3ff", "#e6dcf0", "#b9a8c8"), outline=SMALL_OUTLINE, shade=(4, 5), gloss=False)
        svg.add(f'<path d="{circle_path(BCX, BCY, BR - 5)}" fill="{svg.radial([(0, "#ffffff"), (0.8, "#f1eaf6"), (1, "#e6dcf0")], 0.4, 0.35, 0.8)}"/>')
    parts, details = CATEGORY_ICONS[base](svg)
    scale = (BR * 2 - 9) / 100.0 * (1.06 if on else 1.0)
    transform = f"translate({fmt(BCX - 50 * scale)} {fmt(BCY - 50 * scale)}) scale({fmt(scale)})"
    outline = SMALL_OUTLINE * 0.75 / scale
    if on:
        draw_icon(svg, parts, transform, outline, details)
    else:
        draw_icon(svg, parts, transform, outline, details, shadow=False)
        # The resting state is a little paler, so the lit one stands out.
        svg.add(f'<path d="{circle_path(BCX, BCY, BR - 1)}" fill="#f6f0fa" opacity="0.28"/>')
    if on:
        # A twinkle on the rim, upper right: this one is lit.
        star = rounded_polygon(star_points(BCX + 22, BCY - 22, 8.5, 2.6, count=4), 0.8)
        svg.add(f'<path d="{star}" fill="#ffffff" stroke="{GOLD[2]}" stroke-width="1.2" stroke-linejoin="round"/>')
    # A glossy crescent on the disc's upper left.
    clip = svg.clip(disc)
    svg.add(f'<g clip-path="{clip}"><ellipse cx="{fmt(BCX - 12)}" cy="{fmt(BCY - 19)}" rx="13" ry="6" '
            f'transform="rotate(-30 {fmt(BCX - 12)} {fmt(BCY - 19)})" fill="#fff" opacity="{0.55 if on else 0.45}" '
            f'filter="{svg.blur(1.5)}"/></g>')
    save(svg, f"{base}_{'on' if on else 'off'}")


# --- Bottom buttons ------------------------------------------------------------

BOTTOM = 140.0
CX, CY, R = 70.0, 67.0, 58.0


def bottom_base(svg, colours):
    disc = circle_path(CX, CY, R)
    svg.drop_shadow(disc, dx=3, dy=6, deviation=3)
    svg.shaded(disc, colours, shade=(8, 9), gloss=False)
    light, base, dark = colours
    face = circle_path(CX - 1, CY - 2, R - 11)
    svg.add(f'<path d="{face}" fill="{svg.radial([(0, light), (0.7, base), (1, base)], cx=0.4, cy=0.35, r=0.8)}"/>')
    svg.add(f'<path d="{face}" fill="none" stroke="{dark}" stroke-width="3" opacity="0.55"/>')
    clip = svg.clip(disc)
    svg.add(f'<g clip-path="{clip}"><ellipse cx="{fmt(CX - 19)}" cy="{fmt(CY - 30)}" rx="26" ry="13" '
            f'transform="rotate(-30 {fmt(CX - 19)} {fmt(CY - 30)})" fill="#fff" opacity="0.6" '
            f'filter="{svg.blur(3)}"/></g>')


def tooth_outline(cx, bottom, height):
    """The molar's own outline (the rig's body, y up) scaled to `height`, standing on `bottom`."""
    pts = bodies.polygon("molar", steps=6)
    k = height / 1320.0
    return points_path([(cx + x * k, bottom - y * k) for x, y in pts])


def tooth_face(cx, bottom, height, happy=True):
    k = height / 1320.0
    ex, ey = 235 * k, bottom - 790 * k
    out = []
    for s in (-1, 1):
        out.append(f'<ellipse cx="{fmt(cx + s * ex)}" cy="{fmt(ey)}" rx="{fmt(95 * k)}" ry="{fmt(115 * k)}" fill="#fff" '
                   f'stroke="{PLUM}" stroke-width="2.4"/>')
        out.append(dot(cx + s * ex + 20 * k, ey + 15 * k, 55 * k, PLUM))
        out.append(dot(cx + s * ex + 5 * k, ey - 5 * k, 18 * k, "#fff"))
    my = bottom - 600 * k
    out.append(f'<path d="M {fmt(cx - 120 * k)} {fmt(my)} Q {fmt(cx)} {fmt(my + 170 * k)} {fmt(cx + 120 * k)} {fmt(my)} Z" '
               f'fill="#c2456e" stroke="{PLUM}" stroke-width="2.4" stroke-linejoin="round"/>')
    for s in (-1, 1):
        out.append(f'<ellipse cx="{fmt(cx + s * 370 * k)}" cy="{fmt(bottom - 620 * k)}" rx="{fmt(60 * k)}" ry="{fmt(38 * k)}" '
                   f'fill="{PINK[1]}" opacity="0.6"/>')
    return out


def bottom_tooth(name, naked):
    svg = Svg(BOTTOM, BOTTOM, pivot=(CX, CY), title="Bare body: off" if not naked else "Bare body: on")
    bottom_base(svg, BLUE)
    height, bottom = 80.0, CY + 39
    body = tooth_outline(CX, bottom, height)
    svg.add(f'<path d="{body}" transform="translate(2 3.5)" fill="{BLUE[2]}" opacity="0.55" '
            f'stroke="{BLUE[2]}" stroke-width="{fmt(2 * OUTLINE * 0.7)}" stroke-linejoin="round"/>')
    colours = TAN if naked else ("#ffffff", "#fbf6ee", "#d9dcea")
    svg.shaded(body, colours, outline=OUTLINE * 0.7, shade=(4, 5), gloss=False)
    clip = svg.clip(body)
    k = height / 1320.0
    if not naked:
        # Dressed: a red T-shirt over the lower half with a white star.
        top = bottom - 450 * k
        shirt = round_rect_path(CX - 60, top, 120, 60, 10)
        svg.add(f'<g clip-path="{clip}"><path d="{shirt}" fill="{grad(svg, RED)}"/>'
                f'<path d="M {fmt(CX - 60)} {fmt(top)} H {fmt(CX + 60)}" stroke="{PLUM}" stroke-width="3"/>'
                f'<path d="M {fmt(CX - 12)} {fmt(top)} Q {fmt(CX)} {fmt(top + 10)} {fmt(CX + 12)} {fmt(top)}" fill="#fff" '
                f'stroke="{PLUM}" stroke-width="2.2"/></g>')
        star = rounded_polygon(star_points(CX, top + 18, 8, 3.8), 1.2)
        svg.add(f'<path d="{star}" fill="{YELLOW[1]}" stroke="{PLUM}" stroke-width="1.6" stroke-linejoin="round"/>')
        # And a little top hat, cocked over one cusp.
        hx, hy = CX + 8, bottom - height + 4
        brim = ellipse_path(hx, hy, 21, 5)
        crown = rounded_polygon([(hx - 12, hy + 1), (hx - 10, hy - 24), (hx + 10, hy - 24), (hx + 12, hy + 1)], 3)
        hat = (f'<path d="{crown}" fill="{grad(svg, PURPLE)}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>'
               f'<path d="M {fmt(hx - 11.5)} {fmt(hy - 7)} H {fmt(hx + 11.5)}" stroke="{PINK[1]}" stroke-width="4"/>'
               f'<path d="{brim}" fill="{grad(svg, PURPLE, 0.3, 1)}" stroke="{PLUM}" stroke-width="3"/>')
        svg.add(f'<g transform="rotate(14 {fmt(hx)} {fmt(hy)})">{hat}</g>')
    else:
        # Bare: a sunny skin and little striped swimming trunks.
        top = bottom - 230 * k
        trunks = round_rect_path(CX - 60, top, 120, 40, 4)
        svg.add(f'<g clip-path="{clip}"><path d="{trunks}" fill="{grad(svg, BLUE)}"/>'
                f'<path d="M {fmt(CX - 60)} {fmt(top + 8)} H {fmt(CX + 60)}" stroke="#fff" stroke-width="3"/>'
                f'<path d="M {fmt(CX - 60)} {fmt(top)} H {fmt(CX + 60)}" stroke="{PLUM}" stroke-width="2.6"/></g>')
        # A sun ray sparkle: the tooth is off to the beach.
        for a in range(0, 360, 45):
            r0, r1 = 9, 14
            x0 = CX + 38 + r0 * math.cos(math.radians(a))
            y0 = CY - 30 + r0 * math.sin(math.radians(a))
            x1 = CX + 38 + r1 * math.cos(math.radians(a))
            y1 = CY - 30 + r1 * math.sin(math.radians(a))
            svg.add(line(f"M {fmt(x0)} {fmt(y0)} L {fmt(x1)} {fmt(y1)}", YELLOW[2], 2.6))
        svg.add(f'<circle cx="{fmt(CX + 38)}" cy="{fmt(CY - 30)}" r="6.5" fill="{YELLOW[1]}" stroke="{PLUM}" stroke-width="2"/>')
    svg.add(f'<path d="{body}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.7)}" stroke-linejoin="round"/>')
    for e in tooth_face(CX, bottom, height):
        svg.add(e)
    save(svg, name)


def bottom_photo():
    svg = Svg(BOTTOM, BOTTOM, pivot=(CX, CY), title="Photo")
    bottom_base(svg, ORANGE)
    body = round_rect_path(CX - 38, CY - 20, 76, 50, 11)
    hump = round_rect_path(CX - 16, CY - 31, 32, 18, 6)
    button = round_rect_path(CX + 18, CY - 28, 14, 10, 4)
    parts = [(button, RED[1]), (hump, "#6a5a78"), (body, svg.linear([(0, "#8a7a9a"), (0.5, "#6a5a78"), (1, "#4e4060")]))]
    group = "".join(f'<path d="{d}"/>' for d, _ in parts)
    svg.add(f'<g transform="translate(2.5 4)" fill="{ORANGE[2]}" stroke="{ORANGE[2]}" stroke-width="{fmt(2 * OUTLINE * 0.8)}" '
            f'stroke-linejoin="round" opacity="0.55">{group}</g>')
    svg.add(f'<g fill="{PLUM}" stroke="{PLUM}" stroke-width="{fmt(2 * OUTLINE * 0.8)}" stroke-linejoin="round">{group}</g>')
    for d, fill in parts:
        svg.add(f'<path d="{d}" fill="{fill}"/>')
    # A light band across the body, the big lens and the flash window.
    svg.add(f'<path d="M {fmt(CX - 38)} {fmt(CY - 6)} H {fmt(CX + 38)} V {fmt(CY + 2)} H {fmt(CX - 38)} Z" fill="#a898b8" opacity="0.6"/>')
    svg.add(f'<circle cx="{fmt(CX)}" cy="{fmt(CY + 5)}" r="20" fill="#ffffff" stroke="{PLUM}" stroke-width="3.5"/>')
    svg.add(f'<circle cx="{fmt(CX)}" cy="{fmt(CY + 5)}" r="14" fill="{svg.radial([(0, "#9fe4ff"), (0.6, BLUE[1]), (1, "#24508f")])}" '
            f'stroke="{PLUM}" stroke-width="2.5"/>')
    svg.add(f'<circle cx="{fmt(CX - 5)}" cy="{fmt(CY)}" r="4.5" fill="#fff" opacity="0.9"/>')
    svg.add(f'<circle cx="{fmt(CX + 4)}" cy="{fmt(CY + 10)}" r="2" fill="#fff" opacity="0.7"/>')
    svg.add(f'<path d="{round_rect_path(CX - 32, CY - 15, 14, 8, 3)}" fill="{YELLOW[0]}" stroke="{PLUM}" stroke-width="2"/>')
    save(svg, "photo")


def bottom_ok():
    svg = Svg(BOTTOM, BOTTOM, pivot=(CX, CY), title="Finish")
    bottom_base(svg, GREEN)
    tick = rounded_polygon([(CX - 36, CY + 2), (CX - 22, CY - 12), (CX - 8, CY + 4), (CX + 24, CY - 30),
                            (CX + 38, CY - 16), (CX - 8, CY + 32)], 6)
    fill = svg.linear([(0, "#ffffff"), (0.6, "#fffaf4"), (1, "#efe4ee")], x1=0.2, y1=0.1, x2=0.8, y2=1)
    svg.add(f'<path d="{tick}" transform="translate(2.5 4)" fill="{GREEN[2]}" stroke="{GREEN[2]}" '
            f'stroke-width="{fmt(2 * OUTLINE)}" stroke-linejoin="round" opacity="0.55"/>')
    svg.add(f'<path d="{tick}" fill="{PLUM}" stroke="{PLUM}" stroke-width="{fmt(2 * OUTLINE)}" stroke-linejoin="round"/>')
    svg.add(f'<path d="{tick}" fill="{fill}"/>')
    save(svg, "ok")


# --- The side panel: the wardrobe's side -------------------------------------

SIDE_W, SIDE_H = 300.0, 800.0
# The groove the scroll marker runs in, in texture units (x from the left, y down).
GROOVE_X = SIDE_W / 2 + 118
GROOVE_TOP = SIDE_H / 2 - 352
GROOVE_BOTTOM = SIDE_H / 2 + 352
RIM_X = 236.0


FIELD = "#f9e6ef"


def side_field(svg, x0, x1, fade=True):
    """The wardrobe's inner field: a soft lilac-pink backing with faint vertical stripes, calm
    behind the items. The stripes repeat every 36 units from x = 18, so two fields side by side
    continue each other when their widths are multiples of 36 apart."""
    field = f"M {fmt(x0 - 10)} -10 H {fmt(x1)} V {fmt(SIDE_H + 10)} H {fmt(x0 - 10)} Z"
    if fade:
        svg.add(f'<path d="{field}" fill="{svg.linear([(0, "#fbe9f1"), (0.6, "#f6e0ec"), (1, "#efd6e6")], 0, 0, 1, 0)}"/>')
    else:
        svg.add(f'<path d="{field}" fill="#fbe9f1"/>')
    for x in range(18 - 36 * 4, int(x1), 36):
        svg.add(f'<rect x="{x}" y="-10" width="14" height="{fmt(SIDE_H + 20)}" fill="#ffffff" opacity="0.35"/>')


def panel_side_back():
    # More of the field, for the strip left of the panel that only screens wider than the
    # layout show; it carries on the panel's stripes without a seam.
    svg = Svg(288.0, SIDE_H, pivot=(144.0, SIDE_H / 2), title="Side panel backing (the strip beyond it)")
    side_field(svg, 0, 298, fade=False)
    save(svg, "panel_side_back")


def panel_side():
    svg = Svg(SIDE_W, SIDE_H, pivot=(SIDE_W / 2, SIDE_H / 2), title="Side panel (wardrobe)")
    right = SIDE_W - 6
    side_field(svg, 0, RIM_X + 20)
    # The field lies a little lower than the rim: a soft shade along the rim's edge.
    svg.add(f'<rect x="{fmt(RIM_X - 26)}" y="-10" width="30" height="{fmt(SIDE_H + 20)}" fill="{PLUM}" opacity="0.12" '
            f'filter="{svg.blur(7, (RIM_X - 60, -20, 90, SIDE_H + 40))}"/>')
    # The wooden rim on the right: it runs off the top and bottom of the view, its outer side rounded.
    rim = (f"M {fmt(RIM_X)} -20 H {fmt(right - 18)} Q {fmt(right)} -20 {fmt(right)} 0 V {fmt(SIDE_H)} "
           f"Q {fmt(right)} {fmt(SIDE_H + 20)} {fmt(right - 18)} {fmt(SIDE_H + 20)} H {fmt(RIM_X)} Z")
    svg.add(f'<path d="{rim}" transform="translate(3 0)" fill="{PLUM}" opacity="0.25" filter="{svg.blur(2.5, (RIM_X, -30, 80, SIDE_H + 60))}"/>')
    svg.add(f'<path d="{rim}" fill="{svg.linear([(0, WOOD[2]), (0.12, WOOD[1]), (0.45, WOOD[0]), (0.8, WOOD[1]), (1, WOOD[2])], 0, 0, 1, 0)}"/>')
    # Wood grain: long soft wavy lines.
    for i, x in enumerate((RIM_X + 10, RIM_X + 22, RIM_X + 50)):
        d = f"M {fmt(x)} -20"
        for k in range(0, int(SIDE_H) + 80, 80):
            d += f" Q {fmt(x + (4 if (k // 80 + i) % 2 else -4))} {fmt(k + 20)} {fmt(x)} {fmt(k + 40)}"
        svg.add(f'<path d="{d}" fill="none" stroke="{WOOD_GRAIN}" stroke-width="2" opacity="0.45"/>')
    svg.add(f'<path d="M {fmt(RIM_X)} -20 V {fmt(SIDE_H + 20)}" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.8)}"/>')
    svg.add(f'<path d="M {fmt(right)} -20 V {fmt(SIDE_H + 20)}" stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}"/>')
    # The groove: a sunken slot with rounded ends.
    gw = 16.0
    groove = round_rect_path(GROOVE_X - gw / 2, GROOVE_TOP - gw / 2, gw, GROOVE_BOTTOM - GROOVE_TOP + gw, gw / 2)
    svg.add(f'<path d="{groove}" fill="{svg.linear([(0, "#6a3a22"), (0.5, "#8a5230"), (1, "#a86a3e")], 0, 0, 1, 0)}" '
            f'stroke="{PLUM}" stroke-width="3"/>')
    svg.add(f'<path d="M {fmt(GROOVE_X + gw / 2 + 3)} {fmt(GROOVE_TOP)} V {fmt(GROOVE_BOTTOM)}" stroke="#ffe6bf" '
            f'stroke-width="2" opacity="0.6"/>')
    # The panel's inner border line, stitched like a cushion, down the field's edge.
    svg.add(f'<path d="M {fmt(RIM_X - 12)} -10 V {fmt(SIDE_H + 10)}" stroke="#ffffff" stroke-width="3" '
            f'stroke-dasharray="12 10" stroke-linecap="round" opacity="0.8"/>')
    save(svg, "panel_side")


def panel_side_marker():
    w, h = 34.0, 84.0
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Scroll marker")
    knob = round_rect_path(5, 5, w - 12, h - 12, (w - 12) / 2)
    svg.drop_shadow(knob, dx=1.5, dy=3, deviation=1.5)
    svg.shaded(knob, PINK, outline=OUTLINE * 0.7, shade=(3, 4), gloss=False)
    svg.add(f'<path d="M {fmt(w / 2 - 5)} 14 V 34" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.75"/>')
    for y in (h / 2 - 8, h / 2, h / 2 + 8):
        svg.add(f'<path d="M {fmt(w / 2 - 6)} {fmt(y)} H {fmt(w / 2 + 4)}" stroke="{PINK[2]}" stroke-width="2.5" stroke-linecap="round"/>')
    save(svg, "panel_side_marker")


def panel_side_track_end(name, top):
    w, h = 34.0, 26.0
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Groove end " + ("top" if top else "bottom"))
    cap = ellipse_path(w / 2 - 1, h / 2 - 1, 12, 8)
    svg.drop_shadow(cap, dx=1, dy=2, deviation=1.2)
    svg.shaded(cap, GOLD, outline=OUTLINE * 0.6, shade=(2, 3), gloss=False)
    svg.add(f'<circle cx="{fmt(w / 2 - 4)}" cy="{fmt(h / 2 - 3)}" r="2.2" fill="#fff" opacity="0.8"/>')
    save(svg, name)


# --- The top shelf -------------------------------------------------------------

TOP_W, TOP_H = 696.0, 104.0
CAP_W = 40.0
SHELF_TOP, SHELF_BOTTOM = 8.0, 86.0
# The pink scalloped trim that hangs under the shelf, seen below the buttons.
TRIM_BOTTOM = 99.0
TRIM_PERIOD = 696.0 / 24


def shelf_fill(svg):
    return svg.linear([(0, WOOD[0]), (0.35, WOOD[1]), (0.85, WOOD[1]), (1, WOOD[2])], 0, 0, 0, 1)


def shelf_details(svg, x0, x1):
    # A light lip along the top, a darker groove above the lower edge, and the grain.
    svg.add(f'<path d="M {fmt(x0)} {fmt(SHELF_TOP + 7)} H {fmt(x1)}" stroke="#fff4dc" stroke-width="4" opacity="0.8"/>')
    svg.add(f'<path d="M {fmt(x0)} {fmt(SHELF_BOTTOM - 12)} H {fmt(x1)}" stroke="{WOOD[2]}" stroke-width="3" opacity="0.6"/>')


def trim(svg, x0, x1):
    """The scalloped fabric trim from x0 to x1, one scallop per TRIM_PERIOD, dotted white."""
    top = SHELF_BOTTOM - 6
    d = f"M {fmt(x0)} {fmt(top)}"
    x = x0
    while x < x1 - 0.01:
        d += f" Q {fmt(x + TRIM_PERIOD / 2)} {fmt(TRIM_BOTTOM + 4)} {fmt(x + TRIM_PERIOD)} {fmt(top + 4)}"
        x += TRIM_PERIOD
    d += f" V {fmt(top)} Z"
    svg.add(f'<path d="{d}" transform="translate(1.5 3)" fill="{PLUM}" opacity="0.2"/>')
    svg.add(f'<path d="{d}" fill="{svg.linear([(0, PINK[0]), (0.5, PINK[1]), (1, PINK[2])], 0, 0, 0, 1)}" '
            f'stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.6)}" stroke-linejoin="round"/>')
    x = x0
    while x < x1 - 0.01:
        svg.add(f'<circle cx="{fmt(x + TRIM_PERIOD / 2)}" cy="{fmt(TRIM_BOTTOM - 7)}" r="2.6" fill="#fff" opacity="0.9"/>')
        x += TRIM_PERIOD


def panel_top():
    svg = Svg(TOP_W, TOP_H, pivot=(TOP_W / 2, TOP_H / 2), title="Top shelf")
    body = f"M -10 {fmt(SHELF_TOP)} H {fmt(TOP_W + 10)} V {fmt(SHELF_BOTTOM)} H -10 Z"
    svg.add(f'<path d="{body}" transform="translate(0 6)" fill="{PLUM}" opacity="0.25" '
            f'filter="{svg.blur(3, (-20, 0, TOP_W + 40, TOP_H))}"/>')
    trim(svg, -TRIM_PERIOD, TOP_W + TRIM_PERIOD)
    svg.add(f'<path d="{body}" fill="{shelf_fill(svg)}"/>')
    for i, y in enumerate((30, 46, 62)):
        d = f"M -10 {y}"
        for k in range(0, int(TOP_W) + 60, 60):
            d += f" Q {fmt(k + 20)} {fmt(y + (3 if (k // 60 + i) % 2 else -3))} {fmt(k + 40)} {y}"
        svg.add(f'<path d="{d}" fill="none" stroke="{WOOD_GRAIN}" stroke-width="2" opacity="0.35"/>')
    shelf_details(svg, -10, TOP_W + 10)
    svg.add(f'<path d="M -10 {fmt(SHELF_TOP)} H {fmt(TOP_W + 10)} M -10 {fmt(SHELF_BOTTOM)} H {fmt(TOP_W + 10)}" '
            f'stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}"/>')
    save(svg, "panel_top")


def panel_top_cap(name, left):
    svg = Svg(CAP_W, TOP_H, pivot=(CAP_W / 2, TOP_H / 2), title="Top shelf end " + ("left" if left else "right"))
    r = (SHELF_BOTTOM - SHELF_TOP) / 2
    if left:
        x_round = 4.0
        body = (f"M {fmt(CAP_W + 10)} {fmt(SHELF_TOP)} H {fmt(x_round + 30)} "
                f"C {fmt(x_round + 8)} {fmt(SHELF_TOP)} {fmt(x_round)} {fmt(SHELF_TOP + 16)} {fmt(x_round)} {fmt(SHELF_TOP + r)} "
                f"C {fmt(x_round)} {fmt(SHELF_BOTTOM - 16)} {fmt(x_round + 8)} {fmt(SHELF_BOTTOM)} {fmt(x_round + 30)} {fmt(SHELF_BOTTOM)} "
                f"H {fmt(CAP_W + 10)} Z")
        x0, x1 = x_round + 8, CAP_W + 10
    else:
        x_round = CAP_W - 7.0
        body = (f"M -10 {fmt(SHELF_TOP)} H {fmt(x_round - 30)} "
                f"C {fmt(x_round - 8)} {fmt(SHELF_TOP)} {fmt(x_round)} {fmt(SHELF_TOP + 16)} {fmt(x_round)} {fmt(SHELF_TOP + r)} "
                f"C {fmt(x_round)} {fmt(SHELF_BOTTOM - 16)} {fmt(x_round - 8)} {fmt(SHELF_BOTTOM)} {fmt(x_round - 30)} {fmt(SHELF_BOTTOM)} "
                f"H -10 Z")
        x0, x1 = -10, x_round - 8
    svg.add(f'<path d="{body}" transform="translate({fmt(2.5 if not left else 0)} 6)" fill="{PLUM}" opacity="0.25" '
            f'filter="{svg.blur(3, (-20, 0, CAP_W + 40, TOP_H))}"/>')
    svg.add(f'<path d="{body}" fill="{shelf_fill(svg)}"/>')
    clip = svg.clip(body)
    svg.add(f'<g clip-path="{clip}">')
    shelf_details(svg, x0 - 10, x1 + 10)
    svg.add("</g>")
    svg.add(f'<path d="{body}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" stroke-linejoin="round"/>')
    # A golden knob on the end, like a drawer's handle.
    kx = x_round + (14 if left else -14)
    svg.add(f'<circle cx="{fmt(kx)}" cy="{fmt(TOP_H / 2 - 1)}" r="8" fill="{svg.radial([(0, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])])}" '
            f'stroke="{PLUM}" stroke-width="3"/>')
    svg.add(f'<circle cx="{fmt(kx - 2.5)}" cy="{fmt(TOP_H / 2 - 4)}" r="2.2" fill="#fff" opacity="0.85"/>')
    save(svg, name)


# --- The mirror --------------------------------------------------------------

MIRROR_W, MIRROR_H = 1000.0, 500.0
# The frame's box inside the texture; a heart crest rises above its top edge.
FRAME = (14.0, 44.0, 986.0, 486.0)
FRAME_RAIL = 34.0


def mirror():
    w, h = MIRROR_W, MIRROR_H
    x0, y0, x1, y1 = FRAME
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Dressing mirror")
    outer = round_rect_path(x0, y0, x1 - x0, y1 - y0, 80)
    svg.drop_shadow(outer, dx=6, dy=8, deviation=5)
    svg.shaded(outer, GOLD, shade=(12, 14), gloss=False)
    rail = FRAME_RAIL
    inner = round_rect_path(x0 + rail, y0 + rail, x1 - x0 - 2 * rail, y1 - y0 - 2 * rail, 52)
    # The glass: pale sky blue, lighter towards the top, with soft slanted streaks of shine.
    svg.add(f'<path d="{inner}" fill="{svg.linear([(0, GLASS[0]), (0.55, GLASS[1]), (1, GLASS[2])], 0.2, 0, 0.4, 1)}"/>')
    clip = svg.clip(inner)
    svg.add(f'<g clip-path="{clip}">')
    for x, width, opacity in ((150, 80, 0.45), (260, 28, 0.4), (720, 56, 0.3), (800, 20, 0.3)):
        svg.add(f'<path d="M {fmt(x)} {fmt(y0)} l {fmt(width)} 0 l -170 {fmt(y1 - y0)} l {fmt(-width)} 0 Z" '
                f'fill="#ffffff" opacity="{opacity}"/>')
    # The glass sits inside the frame: a soft shade under its upper and left rails.
    svg.add(f'<path d="{inner}" fill="none" stroke="#6f9cba" stroke-width="18" transform="translate(6 7)" opacity="0.3" '
            f'filter="{svg.blur(5)}"/>')
    svg.add("</g>")
    svg.add(f'<path d="{inner}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.8)}"/>')
    # A thin bright bead round the rail's middle.
    svg.add(f'<path d="{round_rect_path(x0 + rail / 2, y0 + rail / 2, x1 - x0 - rail, y1 - y0 - rail, 66)}" fill="none" '
            f'stroke="#fff6c8" stroke-width="3" opacity="0.75"/>')
    # Gem studs round the rail (none low in the middle, where the tooth stands).
    mid_y = (y0 + y1) / 2
    gems = [(w / 2 - 200, y0 + rail / 2, BLUE), (w / 2 + 200, y0 + rail / 2, BLUE),
            (x0 + rail / 2, mid_y, PURPLE), (x1 - rail / 2, mid_y, PURPLE),
            (x0 + 44, y0 + 44, PINK), (x1 - 44, y0 + 44, PINK), (x0 + 44, y1 - 44, PINK), (x1 - 44, y1 - 44, PINK)]
    for gx, gy, colours in gems:
        d = ellipse_path(gx, gy, 11, 11)
        svg.add(f'<path d="{d}" fill="{svg.radial([(0, colours[0]), (0.6, colours[1]), (1, colours[2])])}" '
                f'stroke="{PLUM}" stroke-width="3"/>')
        svg.add(f'<circle cx="{fmt(gx - 3.5)}" cy="{fmt(gy - 3.5)}" r="3" fill="#fff" opacity="0.85"/>')
    # The gloss on the frame's upper-left corner.
    svg.add(f'<g clip-path="{svg.clip(outer)}"><path d="M {fmt(x0 + 16)} {fmt(y0 + 170)} Q {fmt(x0 + 20)} {fmt(y0 + 18)} '
            f'{fmt(x0 + 180)} {fmt(y0 + 14)}" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity="0.6" '
            f'filter="{svg.blur(2, (x0, y0, 220, 200))}"/></g>')
    # The crest: a pink heart over the frame's top edge, held by two little golden scrolls.
    cx, cy = w / 2, y0 + 2
    for side in (-1, 1):
        scroll = ellipse_path(cx + side * 52, cy + 4, 22, 11, side * -12)
        svg.add(f'<path d="{scroll}" fill="{grad(svg, GOLD)}" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.8)}"/>')
        svg.add(f'<circle cx="{fmt(cx + side * 66)}" cy="{fmt(cy + 4)}" r="4" fill="{GOLD[2]}"/>')
    heart = (f"M {fmt(cx)} {fmt(cy + 30)} C {fmt(cx - 44)} {fmt(cy + 4)} {fmt(cx - 34)} {fmt(cy - 38)} {fmt(cx)} {fmt(cy - 20)} "
             f"C {fmt(cx + 34)} {fmt(cy - 38)} {fmt(cx + 44)} {fmt(cy + 4)} {fmt(cx)} {fmt(cy + 30)} Z")
    svg.drop_shadow(heart, dx=2, dy=4, deviation=2.5)
    svg.shaded(heart, PINK, outline=OUTLINE * 0.9, shade=(5, 6), gloss=True, gloss_box=(cx - 14, cy - 18, 16, 9, -30))
    save(svg, "mirror")


# --- The photo's flash ---------------------------------------------------------

def flash():
    svg = Svg(64, 64, pivot=(32, 32), title="Camera flash (white, stretched over the view)")
    svg.add('<rect x="-1" y="-1" width="66" height="66" fill="#ffffff"/>')
    save(svg, "flash")


def flash_star():
    s = 240.0
    c = s / 2
    svg = Svg(s, s, pivot=(c, c), title="Flash sparkle")
    svg.add(f'<circle cx="{fmt(c)}" cy="{fmt(c)}" r="{fmt(c - 4)}" '
            f'fill="{svg.radial([(0, "#ffffff", 1.0), (0.35, "#fffbe0", 0.8), (1, "#fff3b0", 0.0)], 0.5, 0.5, 0.5)}"/>')
    star = rounded_polygon(star_points(c, c, 92, 22, count=4, rotation=-90), 6)
    svg.add(f'<path d="{star}" fill="#ffffff" opacity="0.95" filter="{svg.blur(2)}"/>')
    star2 = rounded_polygon(star_points(c, c, 56, 14, count=4, rotation=-45), 5)
    svg.add(f'<path d="{star2}" fill="#fffbe8" opacity="0.9" filter="{svg.blur(1.5)}"/>')
    save(svg, "flash_star")


CATEGORIES = ["hair", "clothe", "animal", "barrette", "bead", "bead_male", "bow", "buttons", "crown_diadem",
              "glasses", "hat_male", "hat_mickey", "scarf", "tie"]


if __name__ == "__main__":
    for base in CATEGORIES:
        category_button(base, False)
        category_button(base, True)
    bottom_tooth("tooth", False)
    bottom_tooth("tooth_naked", True)
    bottom_photo()
    bottom_ok()
    panel_side()
    panel_side_back()
    panel_side_marker()
    panel_side_track_end("panel_side_track_top", True)
    panel_side_track_end("panel_side_track_bottom", False)
    panel_top()
    panel_top_cap("panel_top_left", True)
    panel_top_cap("panel_top_right", False)
    mirror()
    flash()
    flash_star()
