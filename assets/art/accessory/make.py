#!/usr/bin/env python3
"""Writes the SVGs of the accessory atlas: every "famale_<type>_<id>" and
"male_<type>_<id>" variant the game can show.

Run from anywhere: python3 assets/art/accessory/make.py. The SVGs it writes are
committed. Each accessory is drawn at its true place on the tooth in the rig's
units and pivoted where the game puts its bone for that type
(../Teeth/placements.py): head pieces (crowns, hats, hairbands, mouse ears,
tiaras) sit on the top of every body, glasses over the eyes, necklaces,
scarves, bow ties and buttons on the chest below the mouth (the mouth is drawn
in front of them), hair clips at the head's upper left, and the bubble pipe and
the candy stick at the left corner of the mouth. The variants of a type differ
in shape and colour so that each is recognisable.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import bodies  # noqa: E402
import placements as pl  # noqa: E402
import toothkit as tk  # noqa: E402
from toothkit import (FINE, INNER, OUT, PLUM, Frame, Path, circle, clean_svgs, ellipse, rrect, smooth,  # noqa: E402
                      write_atlas_json)
from artkit import BLUE, GREEN, GREY, ORANGE, PINK, PURPLE, RED, YELLOW, star_points  # noqa: E402

PIXELS_PER_UNIT = 0.25
GOLD = ("#fff2a8", "#ffc93b", "#d89418")
SILVER = ("#ffffff", "#dcdce8", "#9c9cb4")
BLACK = ("#7a6a80", "#3e3046", "#241a2a")
BROWN = ("#d8a070", "#9a6238", "#6a3e20")
TEAL = ("#b8f4ec", "#3ac0b0", "#1f7e78")
WHITE = ("#ffffff", "#f8f4fa", "#d8d0e0")
MINT = ("#e0fff0", "#8ee8c0", "#4ab88a")
PALETTE = [RED, BLUE, GREEN, YELLOW, PURPLE, ORANGE, PINK, TEAL, BROWN, BLACK, MINT, SILVER, GOLD]


def gem(svg, f, x, y, r, colours):
    tk.shaded(svg, f, tk.rounded([(x, y + r), (x + r * 0.85, y), (x, y - r), (x - r * 0.85, y)], r * 0.2), colours,
              width=FINE)
    tk.fill(svg, f, circle(x - r * 0.25, y + r * 0.3, r * 0.22), "#ffffff", 0.8)


def star(x, y, r, inner=0.5):
    return tk.rounded(star_points(0, 0, r, r * inner), r * 0.12).map(lambda px, py: (x + px, y - py))


def heart(x, y, r):
    return (Path().M(x, y - r).C(x - r * 1.6, y + r * 0.1, x - r * 0.6, y + r * 1.3, x, y + r * 0.5)
            .C(x + r * 0.6, y + r * 1.3, x + r * 1.6, y + r * 0.1, x, y - r).Z())


def flower(svg, f, x, y, r, colours, centre=YELLOW):
    for i in range(5):
        a = math.radians(90 + i * 72)
        tk.shaded(svg, f, circle(x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a), r * 0.5), colours, width=FINE)
    tk.shaded(svg, f, circle(x, y, r * 0.38), centre, width=FINE)


def bow_shape(svg, f, x, y, w, h, colours, knot=None, pattern=None):
    left = smooth([(x - w * 0.15, y), (x - w * 0.6, y + h * 0.55), (x - w, y + h * 0.45), (x - w * 1.02, y - h * 0.45),
                   (x - w * 0.6, y - h * 0.55)])
    right = left.mirrored(x)
    for p in (left, right):
        tk.shaded(svg, f, p, colours, width=INNER)
        if pattern == "dots":
            clip = svg.clip(p.d(f))
            svg.add(f'<g clip-path="{clip}">')
            for dx, dy in ((-0.7, 0.15), (-0.45, -0.25), (-0.8, -0.3), (0.7, 0.15), (0.45, -0.25), (0.8, -0.3),
                           (-0.5, 0.35), (0.5, 0.35)):
                tk.fill(svg, f, circle(x + dx * w, y + dy * h, h * 0.1), "#ffffff", 0.9)
            svg.add("</g>")
        elif pattern == "stripes":
            clip = svg.clip(p.d(f))
            svg.add(f'<g clip-path="{clip}">')
            for k in range(-4, 5):
                tk.stroke(svg, f, Path().M(x + k * w * 0.25 - w * 0.3, y - h).L(x + k * w * 0.25 + w * 0.3, y + h),
                          w * 0.07, "#ffffff", 0.8)
            svg.add("</g>")
    tk.shaded(svg, f, rrect(x - w * 0.2, y - h * 0.3, x + w * 0.2, y + h * 0.3, w * 0.08), knot or colours,
              width=INNER)


# --- head pieces ---------------------------------------------------------------

def crown(svg, f, colours, points, gems, tall=1.0):
    base_y, top = 1250, 1250 + 240 * tall
    pts = [(-300, base_y)]
    for i in range(points):
        x0 = -300 + 600 * i / points
        x1 = -300 + 600 * (i + 1) / points
        pts += [((x0 + x1) / 2, top + (25 if i == points // 2 else 0)), (x1, base_y + 90 * tall)]
    pts[-1] = (300, top - 20)
    pts.append((300, base_y))
    shape = tk.rounded(pts, 16)
    tk.shaded(svg, f, shape, colours)
    band = rrect(-310, base_y - 10, 310, base_y + 70, 24)
    tk.shaded(svg, f, band, colours)
    for i, c in enumerate(gems):
        x = -200 + 400 * i / max(1, len(gems) - 1) if len(gems) > 1 else 0
        gem(svg, f, x, base_y + 30, 30, c)
    for i in range(points):
        x0 = -300 + 600 * i / points
        x1 = -300 + 600 * (i + 1) / points
        tk.shaded(svg, f, circle((x0 + x1) / 2, top + (25 if i == points // 2 else 0) + 12, 22), WHITE, width=FINE)


def diadem(svg, f, colours, gem_colours):
    band = Path().M(-430, 1170).C(-250, 1290, 250, 1290, 430, 1170)
    tk.stroke(svg, f, band, 40 + OUT * 2, PLUM)
    tk.stroke(svg, f, band, 40, colours[1])
    tk.stroke(svg, f, band.moved(0, 8), 10, colours[0], 0.9)
    peak = tk.rounded([(-130, 1245), (0, 1400), (130, 1245)], 20)
    tk.shaded(svg, f, peak, colours)
    gem(svg, f, 0, 1300, 46, gem_colours)
    for x in (-260, 260):
        gem(svg, f, x, 1230, 26, gem_colours)


def hairband(svg, f, colours, extra=None):
    band = Path().M(-470, 1120).C(-380, 1330, 380, 1330, 470, 1120)
    tk.stroke(svg, f, band, 70 + OUT * 2, PLUM)
    tk.stroke(svg, f, band, 70, colours[1])
    tk.stroke(svg, f, band.moved(0, 14), 18, colours[0], 0.9)
    if extra == "dots":
        for t in (0.15, 0.3, 0.5, 0.7, 0.85):
            x = -470 + 940 * t
            y = 1120 + 210 * 4 * t * (1 - t) * 0.95
            tk.fill(svg, f, circle(x, y, 14), "#ffffff", 0.95)
    elif extra == "bow":
        bow_shape(svg, f, 280, 1250, 130, 90, colours)
    elif extra == "flower":
        flower(svg, f, -300, 1260, 110, PINK)
        flower(svg, f, -150, 1300, 70, YELLOW, ORANGE)
    elif extra == "stars":
        for x, y in ((-330, 1230), (0, 1290), (330, 1230)):
            tk.shaded(svg, f, star(x, y, 60), GOLD, width=FINE)


def mouse_ears(svg, f, colours, bow=None, inner=PINK):
    band = Path().M(-460, 1120).C(-380, 1330, 380, 1330, 460, 1120)
    tk.stroke(svg, f, band, 44 + OUT * 2, PLUM)
    tk.stroke(svg, f, band, 44, colours[1])
    for side in (-1, 1):
        x, y = side * 330, 1420
        tk.shaded(svg, f, circle(x, y, 150), colours)
        tk.fill(svg, f, circle(x + side * 8, y - 6, 92), inner[1], 0.85)
    if bow is not None:
        bow_shape(svg, f, 0, 1330, 170, 110, bow, pattern="dots")


def cap(svg, f, colours, brim=None, badge=None):
    crown_ = Path().M(-420, 1200).C(-430, 1440, -200, 1520, 0, 1520).C(200, 1520, 430, 1440, 420, 1200).Z()
    tk.shaded(svg, f, crown_, colours)
    for x in (-150, 150):
        tk.stroke(svg, f, Path().M(x * 0.2, 1510).Q(x, 1400, x * 1.6, 1210), FINE, colours[2], 0.8)
    tk.shaded(svg, f, circle(0, 1515, 28), colours, width=FINE)
    peak = Path().M(-440, 1215).C(-300, 1150, 300, 1150, 440, 1215).C(520, 1180, 560, 1130, 480, 1110) \
        .C(200, 1090, -200, 1090, -480, 1110).C(-560, 1130, -520, 1180, -440, 1215).Z()
    tk.shaded(svg, f, peak, brim or colours)
    if badge == "star":
        tk.shaded(svg, f, star(0, 1340, 80), GOLD, width=FINE)
    elif badge == "circle":
        tk.shaded(svg, f, circle(0, 1340, 70), WHITE, width=FINE)


def top_hat(svg, f, colours, band):
    tk.shaded(svg, f, rrect(-250, 1230, 250, 1640, 30), colours)
    tk.shaded(svg, f, rrect(-255, 1250, 255, 1330, 10), band)
    tk.shaded(svg, f, Path().M(-450, 1240).C(-300, 1170, 300, 1170, 450, 1240).C(400, 1290, -400, 1290, -450, 1240)
              .Z(), colours)


def bowler(svg, f, colours, band):
    tk.shaded(svg, f, Path().M(-300, 1240).C(-320, 1500, -150, 1560, 0, 1560).C(150, 1560, 320, 1500, 300, 1240).Z(),
              colours, gloss=(-130, 1460, 90, 40, -30))
    tk.shaded(svg, f, rrect(-305, 1240, 305, 1310, 12), band)
    tk.shaded(svg, f, Path().M(-430, 1250).C(-300, 1190, 300, 1190, 430, 1250).C(380, 1290, -380, 1290, -430, 1250)
              .Z(), colours)


def beanie(svg, f, colours, stripe):
    body = Path().M(-460, 1190).C(-470, 1470, -230, 1560, 0, 1560).C(230, 1560, 470, 1470, 460, 1190).Z()
    tk.shaded(svg, f, body, colours)
    clip = svg.clip(body.d(f))
    svg.add(f'<g clip-path="{clip}">')
    for y in (1320, 1430):
        tk.fill(svg, f, rrect(-500, y, 500, y + 50, 1), stripe[1])
    svg.add("</g>")
    tk.stroke(svg, f, body, OUT)
    tk.shaded(svg, f, rrect(-480, 1150, 480, 1250, 40), stripe)
    tk.shaded(svg, f, circle(0, 1600, 80), stripe)


def propeller(svg, f, colours):
    cap(svg, f, colours, brim=YELLOW)
    tk.stroke(svg, f, Path().M(0, 1520).L(0, 1600), 20 + OUT * 2, PLUM)
    tk.stroke(svg, f, Path().M(0, 1520).L(0, 1600), 20, GREY[1])
    for side, c in ((-1, RED), (1, BLUE)):
        tk.shaded(svg, f, ellipse(side * 130, 1610, 130, 36, rot=side * 6), c, width=INNER)
    tk.shaded(svg, f, circle(0, 1606, 26), YELLOW, width=FINE)


def sun_hat(svg, f, colours, ribbon, flower_colours=None):
    brim = ellipse(0, 1230, 620, 110)
    tk.shaded(svg, f, brim, colours)
    tk.shaded(svg, f, Path().M(-300, 1240).C(-320, 1480, -150, 1520, 0, 1520).C(150, 1520, 320, 1480, 300, 1240)
              .Z(), colours)
    tk.shaded(svg, f, Path().M(-305, 1250).C(-100, 1300, 100, 1300, 305, 1250).L(300, 1320)
              .C(100, 1370, -100, 1370, -300, 1320).Z(), ribbon)
    if flower_colours:
        flower(svg, f, 240, 1320, 120, flower_colours)


def beret(svg, f, colours):
    tk.shaded(svg, f, ellipse(-60, 1330, 480, 150, rot=8), colours, gloss=(-200, 1390, 120, 40, -10))
    tk.stroke(svg, f, Path().M(-60, 1470).Q(-40, 1530, -10, 1540), 20 + OUT * 2, PLUM)
    tk.stroke(svg, f, Path().M(-60, 1470).Q(-40, 1530, -10, 1540), 20, colours[1])
    tk.shaded(svg, f, rrect(-400, 1190, 380, 1260, 30), colours)


# --- glasses --------------------------------------------------------------------

def glasses(svg, f, frame_colours, kind, tint=None):
    (ex, ey) = bodies.EYE_R
    for side in (-1, 1):
        x = side * ex
        if kind == "round":
            lens = circle(x, ey, 175)
        elif kind == "square":
            lens = rrect(x - 180, ey - 150, x + 180, ey + 160, 60)
        elif kind == "cat":
            lens = smooth([(x - side * 190, ey + 150), (x, ey + 150), (x + side * 170, ey + 100),
                           (x + side * 160, ey - 110), (x, ey - 160), (x - side * 180, ey - 80)])
        elif kind == "heart":
            lens = heart(x, ey - 10, 160)
        else:  # goggles: one wide visor
            lens = None
        if lens is not None:
            if tint:
                tk.fill(svg, f, lens, tint, 0.55)
            tk.stroke(svg, f, lens, 40 + OUT * 2, PLUM)
            tk.stroke(svg, f, lens, 40, frame_colours[1])
            tk.stroke(svg, f, lens, 12, frame_colours[0], 0.8)
            tk.fill(svg, f, ellipse(x - 70, ey + 70, 40, 18, rot=-30), "#ffffff", 0.5)
    if kind == "goggles":
        visor = rrect(-470, ey - 170, 470, ey + 170, 150)
        tk.fill(svg, f, visor, tint or "#8fd3ff", 0.5)
        tk.stroke(svg, f, visor, 50 + OUT * 2, PLUM)
        tk.stroke(svg, f, visor, 50, frame_colours[1])
        tk.fill(svg, f, ellipse(-250, ey + 70, 90, 26, rot=-15), "#ffffff", 0.6)
        tk.fill(svg, f, ellipse(220, ey + 70, 90, 26, rot=-15), "#ffffff", 0.6)
        return
    bridge = Path().M(-ex + 170, ey + 20).Q(0, ey + 70, ex - 170, ey + 20)
    tk.stroke(svg, f, bridge, 28 + OUT * 2, PLUM)
    tk.stroke(svg, f, bridge, 28, frame_colours[1])
    for side in (-1, 1):
        arm = Path().M(side * (ex + 170), ey + 40).L(side * 500, ey + 70)
        tk.stroke(svg, f, arm, 26 + OUT * 2, PLUM)
        tk.stroke(svg, f, arm, 26, frame_colours[1])


# --- neck pieces (under the mouth, across the chest at about y 330-430) -------------

# The neck pieces hang below the widest mouth (bodies.MOUTH_FLOOR): a laughing or eating tooth
# shows its whole mouth above them.
NECK_CURVE = ((-470, 400), (-250, 200), (250, 200), (470, 400))
NECK = Path().M(*NECK_CURVE[0]).C(*NECK_CURVE[1], *NECK_CURVE[2], *NECK_CURVE[3])


def neck_point(t):
    u = 1 - t
    p0, p1, p2, p3 = NECK_CURVE
    return tuple(u ** 3 * p0[k] + 3 * u * u * t * p1[k] + 3 * u * t * t * p2[k] + t ** 3 * p3[k] for k in range(2))


def necklace(svg, f, colours, kind):
    tk.stroke(svg, f, NECK, 10, colours[2], 0.9)
    n = 11
    for i in range(n):
        x, y = neck_point((i + 0.5) / n)
        if kind == "pearls":
            tk.shaded(svg, f, circle(x, y, 40), WHITE, width=FINE)
        elif kind == "rainbow":
            tk.shaded(svg, f, circle(x, y, 42), PALETTE[i % 7], width=FINE)
        elif kind == "chain":
            tk.shaded(svg, f, ellipse(x, y, 40, 26, rot=i * 40), colours, width=FINE)
        else:
            tk.shaded(svg, f, circle(x, y, 34 if i % 2 else 42), colours if i % 2 else WHITE, width=FINE)
    x, y = neck_point(0.5)
    if kind == "heart":
        tk.shaded(svg, f, heart(x, y - 140, 70), RED, width=INNER)
    elif kind == "medal":
        tk.shaded(svg, f, circle(x, y - 110, 90), GOLD)
        tk.shaded(svg, f, star(x, y - 110, 55), ORANGE, width=FINE)
    elif kind == "tooth":
        tk.shaded(svg, f, smooth([(x, y - 40), (x + 50, y - 60), (x + 35, y - 170), (x, y - 220), (x - 35, y - 170),
                                  (x - 50, y - 60)]), WHITE, width=INNER)
    elif kind == "whistle":
        tk.shaded(svg, f, rrect(x - 80, y - 170, x + 60, y - 90, 30), SILVER, width=INNER)
        tk.fill(svg, f, circle(x - 30, y - 130, 18), PLUM)


def scarf(svg, f, colours, stripe=None, dots=False):
    band = Path().M(-510, 400).C(-250, 250, 250, 250, 510, 400).L(500, 290).C(250, 150, -250, 150, -500, 290).Z()
    tail = smooth([(200, 230), (320, 215), (370, 130), (350, 50), (240, 55), (210, 150)])
    for p in (tail, band):
        tk.shaded(svg, f, p, colours)
        clip = svg.clip(p.d(f))
        svg.add(f'<g clip-path="{clip}">')
        if stripe:
            for k in range(-6, 7):
                tk.stroke(svg, f, Path().M(k * 90, 150).L(k * 90 + 60, 520), 34, stripe[1], 0.95)
        if dots:
            for k in range(-5, 6):
                for yy in (250, 330, 110, 180):
                    tk.fill(svg, f, circle(k * 95 + (yy % 200) * 0.2, yy, 14), "#ffffff", 0.9)
        svg.add("</g>")
        tk.stroke(svg, f, p, OUT)
    for x in range(250, 370, 36):
        tk.stroke(svg, f, Path().M(x, 60).L(x + 5, 15), 16, colours[2])


def bow_tie(svg, f, colours, pattern=None, knot=None):
    # Tied low enough that the widest mouth shows whole above it.
    bow_shape(svg, f, 0, 235, 230, 130, colours, knot=knot, pattern=pattern)


def buttons(svg, f, colours, shape, strap=None):
    # Two rows of two, either side of the widest mouth's reach, as on a double-breasted coat.
    if strap is not None:
        for side in (-1, 1):
            s = Path().M(side * 300, 440).L(side * 270, 190)
            tk.stroke(svg, f, s, 60 + OUT * 2, PLUM)
            tk.stroke(svg, f, s, 60, strap[1])
    for x, y in ((-150, 300), (150, 300), (-150, 210), (150, 210)):
        if shape == "round":
            tk.shaded(svg, f, circle(x, y, 46), colours, width=INNER)
            for dx, dy in ((-12, 12), (12, 12), (-12, -12), (12, -12)):
                tk.fill(svg, f, circle(x + dx, y + dy, 7), colours[2])
        elif shape == "star":
            tk.shaded(svg, f, star(x, y, 56), colours, width=FINE)
        elif shape == "heart":
            tk.shaded(svg, f, heart(x, y - 36, 50), colours, width=FINE)
        else:
            tk.shaded(svg, f, rrect(x - 42, y - 42, x + 42, y + 42, 14), colours, width=INNER)
            tk.fill(svg, f, circle(x, y, 10), colours[2])


def hair_clip(svg, f, kind, colours):
    x, y = -370, 1220
    if kind == "bow":
        bow_shape(svg, f, x, y, 180, 120, colours)
    elif kind == "star":
        tk.shaded(svg, f, star(x, y, 150), colours, width=INNER)
    elif kind == "heart":
        tk.shaded(svg, f, heart(x, y - 70, 120), colours, width=INNER)
    elif kind == "flower":
        flower(svg, f, x, y, 170, colours)
    else:  # butterfly
        for side in (-1, 1):
            tk.shaded(svg, f, ellipse(x + side * 95, y + 60, 105, 82, rot=side * 30), colours, width=INNER)
            tk.shaded(svg, f, ellipse(x + side * 75, y - 60, 75, 60, rot=-side * 30), colours, width=INNER)
        tk.shaded(svg, f, rrect(x - 20, y - 120, x + 20, y + 120, 20), BLACK, width=FINE)


def pipe(svg, f):
    """A bubble pipe at the left corner of the mouth."""
    stem = Path().M(-150, 560).L(-330, 500)
    tk.stroke(svg, f, stem, 34 + OUT * 2, PLUM)
    tk.stroke(svg, f, stem, 34, BROWN[1])
    tk.shaded(svg, f, Path().M(-430, 560).L(-420, 430).Q(-360, 400, -300, 430).L(-290, 560).Q(-360, 590, -430, 560)
              .Z(), BROWN)
    for x, y, r in ((-380, 680, 60), (-280, 790, 40), (-440, 800, 30)):
        tk.fill(svg, f, circle(x, y, r), "#cfefff", 0.35)
        tk.stroke(svg, f, circle(x, y, r), FINE, "#5aa8e0")
        tk.fill(svg, f, circle(x - r * 0.35, y + r * 0.35, r * 0.2), "#ffffff", 0.9)


def candy_stick(svg, f):
    """A striped candy stick at the left corner of the mouth."""
    stick = Path().M(-140, 550).L(-400, 470)
    tk.stroke(svg, f, stick, 48 + OUT * 2, PLUM)
    tk.stroke(svg, f, stick, 48, "#ffffff")
    for t in (0.2, 0.4, 0.6, 0.8):
        x, y = -140 - 260 * t, 550 - 80 * t
        tk.stroke(svg, f, Path().M(x - 10, y - 22).L(x + 10, y + 22), 18, RED[1])
    tk.shaded(svg, f, circle(-410, 466, 30), PINK, width=FINE)


# --- the variants -------------------------------------------------------------------

VARIANTS = {
    ("famale", "barrette"): [lambda s, f, k=k, c=c: hair_clip(s, f, k, c) for k, c in (
        ("bow", PINK), ("star", YELLOW), ("heart", RED), ("flower", PINK), ("butterfly", PURPLE), ("bow", BLUE),
        ("star", PINK), ("heart", PURPLE), ("flower", YELLOW), ("butterfly", TEAL), ("bow", RED), ("flower", BLUE),
        ("heart", MINT))],
    ("famale", "bead"): [lambda s, f: necklace(s, f, PINK, "pearls"), lambda s, f: necklace(s, f, PINK, "rainbow"),
                         lambda s, f: necklace(s, f, GOLD, "heart")],
    ("famale", "crown"): [lambda s, f: crown(s, f, GOLD, 5, [RED, BLUE, GREEN]),
                          lambda s, f: crown(s, f, PINK, 3, [PURPLE], 1.2),
                          lambda s, f: crown(s, f, SILVER, 5, [BLUE, PINK, BLUE]),
                          lambda s, f: crown(s, f, GOLD, 3, [PINK, RED, PINK], 0.8)],
    ("famale", "diadem"): [lambda s, f: diadem(s, f, SILVER, BLUE), lambda s, f: diadem(s, f, GOLD, PINK)],
    ("famale", "glasses"): [lambda s, f: glasses(s, f, PINK, "cat"), lambda s, f: glasses(s, f, RED, "round"),
                            lambda s, f: glasses(s, f, PURPLE, "heart", "#ff6aa8")],
    ("famale", "hat"): [lambda s, f: sun_hat(s, f, YELLOW, PINK, RED), lambda s, f: beret(s, f, RED),
                        lambda s, f: sun_hat(s, f, WHITE, BLUE, YELLOW)],
    ("famale", "mickey"): [lambda s, f: mouse_ears(s, f, BLACK, RED), lambda s, f: mouse_ears(s, f, PINK, PURPLE, WHITE),
                           lambda s, f: mouse_ears(s, f, BLACK), lambda s, f: mouse_ears(s, f, PURPLE, YELLOW)],
    ("famale", "rim"): [lambda s, f: hairband(s, f, PINK), lambda s, f: hairband(s, f, RED, "dots"),
                        lambda s, f: hairband(s, f, BLUE, "bow"), lambda s, f: hairband(s, f, GREEN, "flower"),
                        lambda s, f: hairband(s, f, PURPLE, "stars")],
    ("famale", "scarf"): [lambda s, f: scarf(s, f, PINK, WHITE), lambda s, f: scarf(s, f, PURPLE, dots=True),
                          lambda s, f: scarf(s, f, YELLOW, ORANGE)],
    ("male", "bead"): [lambda s, f: necklace(s, f, GOLD, "chain"), lambda s, f: necklace(s, f, BLUE, "medal"),
                       lambda s, f: necklace(s, f, BROWN, "tooth"), lambda s, f: necklace(s, f, GREEN, "rainbow"),
                       lambda s, f: necklace(s, f, SILVER, "whistle")],
    ("male", "glasses"): [lambda s, f: glasses(s, f, BLACK, "round"), lambda s, f: glasses(s, f, BLUE, "square"),
                          lambda s, f: glasses(s, f, BLACK, "square", "#3e3046"),
                          lambda s, f: glasses(s, f, ORANGE, "goggles", "#8fd3ff")],
    ("male", "hat"): [lambda s, f: cap(s, f, RED, badge="star"), lambda s, f: cap(s, f, BLUE, WHITE, "circle"),
                      lambda s, f: top_hat(s, f, BLACK, RED), lambda s, f: bowler(s, f, BROWN, BLACK),
                      lambda s, f: beanie(s, f, GREEN, YELLOW), lambda s, f: propeller(s, f, GREEN)],
    ("male", "scarf"): [lambda s, f, c=c, st=st, d=d: scarf(s, f, c, st, d) for c, st, d in (
        (RED, WHITE, False), (BLUE, None, True), (GREEN, YELLOW, False), (ORANGE, None, False), (PURPLE, BLUE, False),
        (TEAL, None, True), (YELLOW, RED, False), (BLACK, GREY, False))],
    ("male", "bow"): [lambda s, f, c=c, p=p: bow_tie(s, f, c, p) for c, p in (
        (RED, None), (BLUE, "dots"), (BLACK, None), (GREEN, "stripes"), (YELLOW, "dots"), (PURPLE, None),
        (ORANGE, "stripes"), (PINK, "dots"), (TEAL, None), (RED, "dots"))],
    ("male", "buttons"): [lambda s, f: buttons(s, f, RED, "round"), lambda s, f: buttons(s, f, YELLOW, "star"),
                          lambda s, f: buttons(s, f, BLUE, "square", RED), lambda s, f: buttons(s, f, GREEN, "round",
                                                                                               BLUE),
                          lambda s, f: buttons(s, f, PINK, "heart")],
    ("male", "sigarette"): [pipe, candy_stick],
}


def frame_for(acc):
    bone, pos, _, _ = pl.ACCESSORY[acc]
    if bone == "Accessory_Item1":
        return Frame(-680, 1000, 680, 1720)
    if acc == "glasses":
        return Frame(-560, 560, 560, 1040)
    if acc == "barrette":
        return Frame(-620, 1000, -120, 1420)
    if acc == "sigarette":
        return Frame(-520, 380, 0, 880)
    return Frame(-560, 0, 560, 520)


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for acc, (bone, pos, famale, male) in pl.ACCESSORY.items():
        for sex, count in (("famale", famale), ("male", male)):
            variants = VARIANTS.get((sex, acc), [])
            assert len(variants) == count, (sex, acc, len(variants), count)
            for i, draw in enumerate(variants, start=1):
                f = frame_for(acc)
                svg = f.svg(pos, title=f"{sex} {acc} {i}")
                draw(svg, f)
                svg.save(HERE, f"{sex}_{acc}_{i}")


if __name__ == "__main__":
    main()
