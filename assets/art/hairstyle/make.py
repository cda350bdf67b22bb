#!/usr/bin/env python3
"""Writes the SVGs of the hairstyle atlas: "man_hair_1" ... "man_hair_7",
"woman_hair_1" ... "woman_hair_7" (on the "Skin1" bone) and "man_beard_1" ...
"man_beard_7" (on "Skin2").

Run from anywhere: python3 assets/art/hairstyle/make.py. The SVGs it writes are
committed. Each style is drawn at its true place on the head in the rig's units
and pivoted where the game puts its bone for that style (x 0, the style's
height from ../Teeth/placements.py), so it sits right whatever the height. The
hair covers the top of every body (up to the fang's tip) and is meant to be
drawn in front of the body; beards sit round the mouth, leaving it free.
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
from toothkit import FINE, OUT, PLUM, Frame, Path, circle, clean_svgs, ellipse, smooth, write_atlas_json  # noqa: E402

PIXELS_PER_UNIT = 0.25

BROWN = ("#c8865a", "#8a5232", "#5e3220")
DARK = ("#7a5a7a", "#4a2e48", "#2e1a2e")
BLONDE = ("#fff0a0", "#f6cc52", "#d09a2a")
GINGER = ("#ffb070", "#e8702e", "#b04a1c")
LIGHT_BROWN = ("#e8b47a", "#b87a48", "#84502a")
VIOLET = ("#d8b0ff", "#9a62e0", "#6a3cb0")
WHITE_HAIR = ("#ffffff", "#eceaf2", "#b8b0c8")
RIBBON = ("#ffd0e4", "#ff6aa8", "#d0407e")


def group(svg, f, parts, colours, strands=()):
    """Several shapes drawn as one figure: one outline round the union, a fill lit
    from the upper left, a soft shade below and a few strands of hair."""
    for p in parts:
        tk.stroke(svg, f, p, OUT * 2, PLUM)
    light, base, dark = colours
    x0, y0, x1, y1 = tk.union_bbox(*(p.bbox() for p in parts))
    # One gradient across the whole figure, in user space, so it does not restart on every part.
    X0, Y0 = f.pt(x0 + (x1 - x0) * 0.3, y1)
    X1, Y1 = f.pt(x0 + (x1 - x0) * 0.7, y0)
    gid = svg.new_id("h")
    svg.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{X0:.1f}" y1="{Y0:.1f}" '
                    f'x2="{X1:.1f}" y2="{Y1:.1f}"><stop offset="0" stop-color="{light}"/>'
                    f'<stop offset="0.45" stop-color="{base}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
    grad = f"url(#{gid})"
    for p in parts:
        tk.fill(svg, f, p, grad)
    for s in strands:
        tk.stroke(svg, f, s, FINE, dark, 0.85)


def gloss(svg, f, x, y, w, h, rot=-30):
    tk.soft(svg, f, ellipse(x, y, w, h, rot=rot), "#ffffff", min(w, h) * 0.25, opacity=0.55)


def dome(top=1420, bottom=1150, width=490, side=1030):
    """The hair that covers the head: from sideburns at the sides over a dome."""
    return smooth([(0, top), (260, top - 40), (430, top - 150), (width, 1260), (width + 10, side + 60),
                   (width - 40, side), (width - 80, bottom - 10), (300, bottom + 20), (0, bottom),
                   (-300, bottom + 20), (-(width - 80), bottom - 10), (-(width - 40), side),
                   (-(width + 10), side + 60), (-width, 1260), (-430, top - 150), (-260, top - 40)])


def fringe(y=1150, width=400, count=5, depth=60):
    """A scalloped fringe along the forehead."""
    pts = [(-width, y + 60)]
    for i in range(count):
        x0 = -width + 2 * width * i / count
        x1 = -width + 2 * width * (i + 1) / count
        pts += [((x0 + x1) / 2, y - depth), (x1, y + 20)]
    pts += [(width, y + 80), (0, y + 140)]
    return smooth(pts)


def spikes(n, y0, y1, width, lean=0.0):
    parts = []
    for i in range(n):
        x = -width + 2 * width * (i + 0.5) / n
        h = y1 - y0 - abs(x) * 0.25
        tip = (x + lean + x * 0.25, y0 + h)
        parts.append(tk.rounded([(x - width / n * 1.1, y0), tip, (x + width / n * 1.1, y0)], 30))
    return parts


def save(svg, name):
    svg.save(HERE, name)


def hair_frame(y_bone, name, title, box=(-640, 940, 640, 1720)):
    f = Frame(*box)
    return f, f.svg((0, y_bone), title=title)


# --- boys ---------------------------------------------------------------------

def man(style, y):
    f, svg = hair_frame(y, f"man_hair_{style}", f"Boy's hair {style}")
    if style == 1:  # spiky
        parts = spikes(6, 1300, 1560, 420) + [dome(1400)]
        group(svg, f, parts, BROWN, [Path().M(-200, 1330).Q(-150, 1380, -120, 1440),
                                     Path().M(120, 1340).Q(150, 1390, 190, 1430)])
        gloss(svg, f, -250, 1340, 90, 40)
    elif style == 2:  # side parting with a swoosh
        swoosh = smooth([(-480, 1180), (-420, 1380), (-100, 1470), (300, 1440), (520, 1300), (500, 1140),
                         (380, 1230), (100, 1300), (-200, 1240)])
        group(svg, f, [dome(1430), swoosh], DARK, [Path().M(-250, 1400).Q(0, 1330, 300, 1330),
                                                    Path().M(-160, 1440).Q(100, 1390, 380, 1370)])
        gloss(svg, f, -220, 1400, 110, 40, -15)
    elif style == 3:  # tall quiff
        quiff = smooth([(-300, 1350), (-250, 1560), (0, 1640), (260, 1590), (330, 1480), (220, 1430), (100, 1500),
                        (20, 1450), (-50, 1380)])
        group(svg, f, [dome(1420), quiff], BLONDE, [Path().M(-180, 1430).Q(-120, 1560, 40, 1600),
                                                     Path().M(-60, 1420).Q(30, 1520, 180, 1540)])
        gloss(svg, f, -160, 1520, 70, 40)
    elif style == 4:  # curls
        curls = [circle(x, yy, r) for x, yy, r in ((-400, 1200, 95), (-330, 1340, 110), (-170, 1420, 120),
                                                    (0, 1450, 125), (170, 1420, 120), (330, 1340, 110),
                                                    (400, 1200, 95), (-200, 1250, 110), (0, 1300, 120),
                                                    (200, 1250, 110))]
        group(svg, f, curls, GINGER, [Path().M(x - 40, yy).Q(x, yy + 40, x + 40, yy)
                                      for x, yy in ((-330, 1330), (-170, 1410), (0, 1440), (170, 1410), (330, 1330))])
        gloss(svg, f, -200, 1430, 70, 40)
    elif style == 5:  # crest
        crest = smooth([(-120, 1300), (-150, 1480), (-60, 1620), (60, 1640), (150, 1500), (130, 1300), (0, 1260)])
        group(svg, f, [dome(1380, side=1100), crest], VIOLET, [Path().M(-60, 1350).L(-40, 1580),
                                                              Path().M(50, 1350).L(60, 1590)])
        gloss(svg, f, -70, 1520, 40, 70, 10)
    elif style == 6:  # bowl cut
        bowl = smooth([(0, 1440), (300, 1410), (480, 1290), (520, 1100), (470, 1060), (300, 1100), (0, 1110),
                       (-300, 1100), (-470, 1060), (-520, 1100), (-480, 1290), (-300, 1410)])
        group(svg, f, [bowl], LIGHT_BROWN, [Path().M(x, 1130).L(x * 1.05, 1200) for x in range(-360, 400, 120)])
        gloss(svg, f, -230, 1360, 120, 45, -20)
    else:  # messy tufts
        rnd = tk.rng("messy")
        tufts = []
        for i in range(9):
            x = -420 + i * 105
            h = 1440 + rnd.uniform(-40, 90) - abs(x) * 0.2
            tufts.append(tk.rounded([(x - 90, 1250), (x + rnd.uniform(-60, 60), h), (x + 90, 1250)], 35))
        group(svg, f, tufts + [dome(1410)], BROWN, [Path().M(-150, 1300).Q(-100, 1360, -140, 1420)])
        gloss(svg, f, -240, 1350, 90, 40)
    if style != 6:
        group(svg, f, [fringe(1160, 380, 5, 50)], {1: BROWN, 2: DARK, 3: BLONDE, 4: GINGER, 5: VIOLET, 7: BROWN}[style])
    save(svg, f"man_hair_{style}")


# --- girls --------------------------------------------------------------------

def tie(svg, f, x, y, r=48):
    tk.shaded(svg, f, circle(x, y, r), RIBBON, width=OUT * 0.8)


def bow(svg, f, x, y, s=1.0, colours=RIBBON):
    left = tk.rounded([(x, y), (x - 130 * s, y + 80 * s), (x - 130 * s, y - 80 * s)], 40 * s)
    right = tk.rounded([(x, y), (x + 130 * s, y + 80 * s), (x + 130 * s, y - 80 * s)], 40 * s)
    tk.shaded(svg, f, left, colours, width=OUT * 0.8)
    tk.shaded(svg, f, right, colours, width=OUT * 0.8)
    tk.shaded(svg, f, circle(x, y, 42 * s), colours, width=OUT * 0.8)


def woman(style, y):
    box = (-760, 380, 760, 1700)
    f, svg = hair_frame(y, f"woman_hair_{style}", f"Girl's hair {style}", box)
    top = dome(1420)
    if style == 1:  # pigtails
        tails = [smooth([(-460, 1250), (-600, 1280), (-680, 1150), (-660, 980), (-560, 900), (-520, 1060),
                         (-470, 1150)]),
                 smooth([(460, 1250), (600, 1280), (680, 1150), (660, 980), (560, 900), (520, 1060), (470, 1150)])]
        group(svg, f, tails + [top], BROWN, [Path().M(-600, 1200).Q(-640, 1080, -590, 960),
                                             Path().M(600, 1200).Q(640, 1080, 590, 960)])
        tie(svg, f, -490, 1240)
        tie(svg, f, 490, 1240)
        colours = BROWN
    elif style == 2:  # ponytail to one side
        tail = smooth([(300, 1380), (520, 1420), (640, 1300), (660, 1080), (600, 900), (560, 1050), (520, 1220),
                       (400, 1300)])
        group(svg, f, [tail, top], BLONDE, [Path().M(560, 1350).Q(630, 1200, 600, 950)])
        tie(svg, f, 420, 1360, 52)
        colours = BLONDE
    elif style == 3:  # bun on top with a ribbon
        group(svg, f, [top, circle(0, 1500, 150)], DARK, [Path().M(-80, 1540).Q(0, 1600, 80, 1540),
                                                          Path().M(-110, 1470).Q(0, 1530, 110, 1470)])
        bow(svg, f, 0, 1380, 0.8)
        colours = DARK
    elif style == 4:  # long hair down both sides
        locks = [smooth([(-420, 1300), (-560, 1200), (-600, 900), (-590, 600), (-520, 480), (-440, 560),
                         (-470, 800), (-470, 1100)]),
                 smooth([(420, 1300), (560, 1200), (600, 900), (590, 600), (520, 480), (440, 560), (470, 800),
                         (470, 1100)])]
        group(svg, f, locks + [top], GINGER, [Path().M(-540, 1100).Q(-580, 800, -520, 560),
                                              Path().M(540, 1100).Q(580, 800, 520, 560)])
        colours = GINGER
    elif style == 5:  # bob with a fringe
        bob = smooth([(0, 1440), (320, 1410), (520, 1250), (560, 1000), (520, 860), (440, 900), (470, 1120),
                       (0, 1160), (-470, 1120), (-440, 900), (-520, 860), (-560, 1000), (-520, 1250), (-320, 1410)])
        group(svg, f, [bob], DARK, [Path().M(-480, 1200).Q(-520, 1000, -480, 900),
                                    Path().M(480, 1200).Q(520, 1000, 480, 900)])
        colours = DARK
    elif style == 6:  # two braids
        braids = []
        for side in (-1, 1):
            for i in range(5):
                braids.append(ellipse(side * (520 + 10 * i), 1150 - i * 120, 70 - i * 4, 80, rot=side * 15))
        group(svg, f, braids + [top], BLONDE, [Path().M(side * 470, 1150 - i * 120).Q(side * 520, 1110 - i * 120,
                                                                                       side * 570, 1150 - i * 120)
                                               for side in (-1, 1) for i in range(5)])
        tie(svg, f, -560, 580, 40)
        tie(svg, f, 560, 580, 40)
        colours = BLONDE
    else:  # curly, with a flower clip
        curls = [circle(x, yy, r) for x, yy, r in ((-480, 1120, 100), (-420, 1290, 120), (-250, 1420, 130),
                                                    (0, 1460, 135), (250, 1420, 130), (420, 1290, 120),
                                                    (480, 1120, 100), (-540, 960, 90), (540, 960, 90),
                                                    (0, 1320, 130))]
        group(svg, f, curls, LIGHT_BROWN, [Path().M(x - 40, yy).Q(x, yy + 40, x + 40, yy)
                                           for x, yy in ((-420, 1280), (-250, 1410), (0, 1450), (250, 1410),
                                                         (420, 1280))])
        for i in range(5):
            a = math.radians(90 + i * 72)
            tk.shaded(svg, f, circle(380 + 60 * math.cos(a), 1330 + 60 * math.sin(a), 50), RIBBON, width=FINE)
        tk.shaded(svg, f, circle(380, 1330, 36), ("#fff6b0", "#ffd43b", "#f0a81c"), width=FINE)
        colours = LIGHT_BROWN
    if style != 5 and style != 7:
        group(svg, f, [fringe(1165, 390, 4, 60)], colours)
    if style == 5:
        group(svg, f, [fringe(1150, 420, 6, 40)], colours)
    gloss(svg, f, -230, 1370, 100, 40)
    save(svg, f"woman_hair_{style}")


# --- beards (they leave the mouth free: it is 575 high, about 260 wide) ------------

def mouth_hole(half_width, side_y):
    """The inner edge of a beard round the mouth, from right to left: it leaves the widest
    mouth (laughing, eating) free."""
    return list(reversed(bodies.neckline(half_width, side_y, OUT * 2)))


def curly_edge(cx, cy, rx, ry, a0, a1, curls, depth):
    """Points along an elliptic arc from angle a0 to a1 (degrees) whose edge bulges into
    `curls` round curls."""
    pts = []
    n = curls * 4
    for i in range(n + 1):
        t = i / n
        a = math.radians(a0 + (a1 - a0) * t)
        bulge = 1 + depth * abs(math.sin(math.pi * curls * t))
        pts.append((cx + rx * bulge * math.cos(a), cy + ry * bulge * math.sin(a)))
    return pts


def beard(style, y):
    f, svg = hair_frame(y, f"man_beard_{style}", f"Beard {style}", (-580, -60, 580, 830))
    if style == 1:  # short curly beard hugging the jaw, its edge a row of round curls
        edge = curly_edge(0, 560, 420, 330, 185, 355, 9, 0.07)
        shape = smooth(edge + mouth_hole(300, 600))
        curls = [Path().M(x - 34, y).Q(x, y - 40, x + 34, y) for x, y in
                 ((-300, 400), (-180, 300), (0, 270), (180, 300), (300, 400), (-320, 540), (320, 540))]
        group(svg, f, [shape], BROWN, curls)
    elif style == 2:  # curly handlebar moustache
        # It sits on the upper lip, below the eyes: the curled tips stay under the eyes' outer edge.
        left = (Path().M(0, 612).C(-60, 655, -170, 655, -235, 612).C(-290, 572, -285, 650, -330, 652)
                .C(-280, 690, -235, 565, -160, 580).C(-95, 598, -40, 598, 0, 612).Z())
        group(svg, f, [left, left.mirrored()], DARK)
    elif style == 3:  # goatee and a small moustache
        goatee = smooth([(0, 470), (90, 440), (70, 330), (0, 290), (-70, 330), (-90, 440)])
        stache = smooth([(0, 650), (140, 670), (200, 640), (120, 620), (0, 630), (-120, 620), (-200, 640),
                         (-140, 670)])
        group(svg, f, [goatee, stache], LIGHT_BROWN)
    elif style == 4:  # chin-strap beard
        strap = smooth([(-470, 760), (-480, 560), (-400, 380), (-250, 260), (0, 225), (250, 260), (400, 380),
                        (480, 560), (470, 760), (420, 740)] + mouth_hole(380, 700) + [(-420, 740)])
        group(svg, f, [strap], DARK)
    elif style == 5:  # thick moustache
        stache = (Path().M(0, 690).C(120, 720, 260, 700, 300, 620).C(220, 640, 150, 610, 0, 630)
                  .C(-150, 610, -220, 640, -300, 620).C(-260, 700, -120, 720, 0, 690).Z())
        group(svg, f, [stache], GINGER, [Path().M(-200, 660).L(-170, 640), Path().M(200, 660).L(170, 640)])
    elif style == 6:  # pencil moustache and a little tuft under the lip
        stache = tk.rounded([(-200, 650), (0, 672), (200, 650), (190, 638), (0, 652), (-190, 638)], 8)
        tuft = smooth([(0, 480), (40, 460), (0, 400), (-40, 460)])
        group(svg, f, [stache, tuft], DARK)
    else:  # long white wizard's beard, wavy at the sides, ending in a point far down the chest
        outer = [(-460, 700), (-480, 560), (-430, 450), (-470, 360), (-380, 270), (-400, 190), (-260, 130),
                 (-200, 60), (-60, 40), (0, -10), (60, 40), (200, 60), (260, 130), (400, 190), (380, 270),
                 (470, 360), (430, 450), (480, 560), (460, 700)]
        shape = smooth(outer + mouth_hole(330, 640))
        stache = (Path().M(0, 660).C(120, 700, 260, 690, 330, 610).C(240, 630, 150, 610, 0, 630)
                  .C(-150, 610, -240, 630, -330, 610).C(-260, 690, -120, 700, 0, 660).Z())
        group(svg, f, [shape, stache], WHITE_HAIR,
              [Path().M(x, 300 - abs(x) * 0.3).Q(x * 0.8, 180, x * 0.4, 60 + abs(x) * 0.2) for x in (-260, -130, 130, 260)]
              + [Path().M(0, 260).L(0, 40)])
    save(svg, f"man_beard_{style}")


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for style in range(1, 8):
        man(style, pl.HAIR_Y_MALE[style - 1])
        woman(style, pl.HAIR_Y_FEMALE[style - 1])
        beard(style, pl.BEARD_Y_MALE[style - 1])


if __name__ == "__main__":
    main()
