#!/usr/bin/env python3
"""Writes the SVGs of the trash atlas: the food that falls in the trash game
and the rubbish bin it is sorted into.

Run from anywhere: python3 assets/art/trash/make.py. The SVGs it writes are
committed. Units are the look families' own (an item is about 420 units
across, 0.25 pixels per unit), so fruit drawn for the looks is reused as is.

- good_1 ... good_10: healthy food, fresh and green-leafed: apple, lemon,
  orange, pear, broccoli, cucumber, tomato and pumpkin from the looks, and a
  carrot and a strawberry;
- bad_1 ... bad_7: junk a child knows on sight: a pink iced doughnut, a
  spiral lollipop, a wrapped sweet, a cupcake heaped with cream, a fizzy cola
  cup with a straw, a chocolate bar and a slice of layer cake. Junk is loud:
  pinks, browns and candy stripes, never a leaf;
- bin_body, bin_lid: a friendly green rubbish bin; the lid's pivot is its
  hinge at the back left, so the bin's rig swings it open from there.
Every picture's pivot is its centre, except the bin's pieces. The food casts
no shadow: it is in the air.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import skinlooks as sl  # noqa: E402
import toothkit as tk  # noqa: E402
from toothkit import FINE, INNER, OUT, Frame, Path, circle, clean_svgs, ellipse, rrect, smooth, write_atlas_json  # noqa: E402
from artkit import GREEN, ORANGE, PINK, RED, YELLOW, WHITE  # noqa: E402

CHOCOLATE = ("#c08a62", "#7a4a2a", "#4e2c18")
CREAM = ("#ffffff", "#fff4f8", "#f0c8da")
DOUGH = ("#ffe2a8", "#f0b060", "#c07a38")
COLA = ("#b8e8ff", "#e0403a", "#a8282a")
BIN = ("#b8f09a", "#52b848", "#2f7a32")
BIN_DARK = ("#7ad06a", "#3a9040", "#256a2a")
SPRINKLES = ["#4fb8f0", "#ffd43b", "#72c94a", "#ffffff", "#a87ce8"]


def picture(name, title, draw, frame=None):
    f = frame or Frame(-370, -330, 370, 370)
    svg = f.svg((0, 0), title=title)
    draw(sl.Pen(svg, f, 0, 0, 1.0))
    svg.save(HERE, name)


# --- healthy food not among the looks --------------------------------------------

def carrot(pen):
    for angle in (70, 95, 120):
        sl.leaf(pen, -60, 190, 150, angle, colours=sl.LEAF)
    body = smooth([(-150, 220), (-40, 245), (60, 200), (80, 120), (20, -40), (-60, -200), (-110, -250),
                   (-125, -190), (-150, -30), (-185, 120)])
    pen.shaded(body, ORANGE, gloss=(-110, 150, 40, 90, -15))
    for y, w in ((130, 70), (40, 60), (-60, 45)):
        pen.stroke(Path().M(-150 + w * 0.1, y).Q(-120 + w * 0.5, y - 14, -120 + w, y + 2), FINE, ORANGE[2], 0.9)


def strawberry(pen):
    body = smooth([(0, 170), (120, 185), (200, 120), (190, 0), (110, -140), (0, -230), (-110, -140), (-190, 0),
                   (-200, 120), (-120, 185)])
    pen.shaded(body, RED, gloss=(-100, 90, 70, 50, -30))
    for i, (x, y) in enumerate(((-90, 90), (10, 110), (100, 80), (-120, 0), (-30, 20), (60, 10), (140, 10),
                                (-60, -70), (30, -80), (-10, -150))):
        pen.fill(ellipse(x, y, 9, 14, rot=10 * (i % 3 - 1)), "#fff1a8")
    for angle in (20, 70, 110, 160):
        sl.leaf(pen, 0, 175, 110, angle, vein=False)
    sl.stem(pen, 0, 180, 10, 250, width=26)


# --- junk food ---------------------------------------------------------------

def donut_picture():
    # The hole shows what lies behind: it is cut out with a mask, not painted white.
    f = Frame(-370, -330, 370, 370)
    svg = f.svg((0, 0), title="Doughnut")
    mask = svg.new_id("m")
    svg.defs.append(f'<mask id="{mask}" maskUnits="userSpaceOnUse" x="0" y="0" width="{tk.fmt(svg.width)}" '
                    f'height="{tk.fmt(svg.height)}"><rect width="{tk.fmt(svg.width)}" height="{tk.fmt(svg.height)}" '
                    f'fill="#fff"/><path d="{circle(0, 0, 60).d(f)}" fill="#000"/></mask>')
    svg.add(f'<g mask="url(#{mask})">')
    pen = sl.Pen(svg, f, 0, 0, 1.0)
    pen.shaded(circle(0, 0, 210), DOUGH)
    icing = smooth([(0, 185), (90, 170), (165, 110), (190, 10), (150, -70), (170, -130), (100, -150),
                    (20, -175), (-60, -150), (-140, -150), (-185, -60), (-175, 60), (-120, 150)])
    pen.shaded(icing, PINK, width=INNER, gloss=(-100, 110, 80, 40, -30))
    for i in range(14):
        a = 2 * math.pi * i / 14 + 0.3
        r = 140 if i % 2 else 105
        x, y = r * math.cos(a), r * math.sin(a)
        X, Y = f.pt(x, y)
        svg.add(f'<rect x="{tk.fmt(X - 22)}" y="{tk.fmt(Y - 7)}" width="44" height="14" rx="7" '
                f'fill="{SPRINKLES[i % len(SPRINKLES)]}" transform="rotate({tk.fmt(-math.degrees(a) - 60)} '
                f'{tk.fmt(X)} {tk.fmt(Y)})"/>')
    svg.add("</g>")
    tk.stroke(svg, f, circle(0, 0, 60), OUT)
    svg.save(HERE, "bad_1")


def lollipop(pen):
    pen.stroke(Path().M(0, -60).L(0, -265), 38 + INNER * 1.6)
    pen.stroke(Path().M(0, -60).L(0, -265), 38, "#ffffff")
    pen.shaded(circle(0, 90, 190), PINK)
    spiral = Path().M(0, 90)
    for i in range(1, 60):
        a = i * 0.32
        r = 3 * i
        spiral.L(r * math.cos(a), 90 + r * math.sin(a))
    pen.stroke(spiral, 34, "#ffffff")
    pen.stroke(spiral, 14, PINK[2], 0.5)
    pen.svg.add(f'<path d="{pen.p(circle(0, 90, 190)).d(pen.f)}" fill="none" stroke="{tk.PLUM}" '
                f'stroke-width="{tk.fmt(OUT)}"/>')
    pen.fill(ellipse(-95, 175, 45, 22, rot=-30), "#ffffff", 0.6)


def sweet(pen):
    for side in (-1, 1):
        twist = Path().M(side * 120, 0).L(side * 300, 110).Q(side * 270, 0, side * 300, -110).Z()
        pen.shaded(twist, PURPLE_WRAP, width=INNER)
        pen.stroke(Path().M(side * 150, 10).L(side * 260, 60), FINE, PURPLE_WRAP[2])
        pen.stroke(Path().M(side * 150, -10).L(side * 260, -60), FINE, PURPLE_WRAP[2])
    pen.shaded(ellipse(0, 0, 160, 120), PURPLE_WRAP, gloss=(-60, 50, 80, 36, -20))
    for x in (-90, -10, 70):
        pen.stroke(Path().M(x, 105).Q(x + 40, 0, x, -105), 26, "#ffffff", 0.85)


PURPLE_WRAP = ("#ffd0f0", "#e05ab8", "#a0308a")


def cupcake(pen):
    case = Path().M(-175, 20).L(175, 20).L(130, -250).L(-130, -250).Z()
    pen.shaded(case, ("#c8f0ff", "#4fb8f0", "#2f83c9"))
    for x in (-110, -55, 0, 55, 110):
        pen.stroke(Path().M(x, 10).L(x * 0.75, -240), FINE, "#2f83c9", 0.9)
    swirl = smooth([(0, 310), (70, 260), (100, 200), (170, 170), (200, 90), (185, 20), (0, 0), (-185, 20),
                    (-200, 90), (-170, 170), (-100, 200), (-70, 260)])
    pen.shaded(swirl, CREAM, gloss=(-80, 200, 60, 30, -20))
    pen.stroke(Path().M(-150, 110).Q(0, 60, 150, 110), INNER, "#f0b8d0")
    pen.stroke(Path().M(-90, 210).Q(0, 170, 90, 210), INNER, "#f0b8d0")
    pen.shaded(circle(30, 330, 48), RED, width=INNER, gloss=(10, 350, 24, 14, -20))
    sl.stem(pen, 40, 375, 70, 430, width=14)
    for i, (x, y) in enumerate(((-110, 60), (80, 50), (-40, 140), (120, 130), (-130, 150), (20, 250))):
        pen.fill(rrect(x - 18, y - 6, x + 18, y + 6, 6), SPRINKLES[i % len(SPRINKLES)])


def cola(pen):
    pen.stroke(Path().M(40, 200).L(90, 360).L(160, 380), 34 + INNER * 1.6)
    pen.stroke(Path().M(40, 200).L(90, 360).L(160, 380), 34, "#ffffff")
    pen.stroke(Path().M(48, 230).L(82, 340), 12, RED[1])
    cup = Path().M(-175, 220).L(175, 220).L(130, -270).L(-130, -270).Z()
    pen.shaded(cup, COLA, gloss=(-100, 120, 50, 140, -5))
    band = Path().M(-160, 60).L(160, 60).L(148, -70).L(-148, -70).Z()
    pen.fill(band, "#ffffff")
    for x, y, r in ((-70, 0, 26), (0, 10, 34), (70, 0, 26)):
        pen.shaded(circle(x, y, r), ("#c8f0ff", "#4fb8f0", "#2f83c9"), width=FINE)
    pen.shaded(rrect(-195, 200, 195, 250, 24), ("#ffffff", "#f6f0f4", "#d8cfe0"), width=INNER)
    for x, y, r in ((-200, 300, 18), (-240, 230, 12), (220, 290, 14)):
        pen.stroke(circle(x, y, r), FINE, "#4fb8f0")


def chocolate(pen):
    wrapper = rrect(-150, -290, 150, -40, 20)
    pen.shaded(wrapper, RED, gloss=(-90, -80, 40, 120, 0))
    bar = rrect(-150, -60, 150, 290, 24)
    pen.shaded(bar, CHOCOLATE)
    for x0 in (-130, 5):
        for y0 in (160, 40):
            pen.shaded(rrect(x0, y0, x0 + 125, y0 + 105, 14), CHOCOLATE, width=FINE)
    pen.stroke(Path().M(-150, -40).L(-110, -60).L(-70, -38).L(-30, -60).L(10, -38).L(50, -60).L(90, -38)
               .L(150, -55), INNER, "#f0e0a0")
    pen.fill(ellipse(0, -170, 80, 40), "#ffd43b")
    pen.stroke(ellipse(0, -170, 80, 40), FINE, RED[2])


def cake(pen):
    slice_ = Path().M(-230, -200).L(230, -200).L(230, 120).L(-230, 40).Z()
    pen.shaded(slice_, DOUGH)
    for y0, y1 in ((-110, -70), (-10, 30)):
        pen.fill(Path().M(-228, y0).L(228, y0 + 25).L(228, y1 + 30).L(-228, y1).Z(), PINK[1])
    top = Path().M(-250, 40).L(250, 130).L(250, 170).Q(150, 160, 100, 190).Q(0, 200, -100, 150).L(-250, 80).Z()
    pen.shaded(top, CREAM, width=INNER)
    for x, y in ((-150, 90), (180, 150)):
        pen.fill(ellipse(x, y - 40, 16, 30), CREAM[0])
    pen.shaded(circle(80, 240, 55), RED, width=INNER, gloss=(60, 260, 26, 16, -20))
    sl.stem(pen, 90, 290, 130, 360, width=14)


# --- the bin -----------------------------------------------------------------

def bin_body():
    f = Frame(-260, -20, 260, 560)
    svg = f.svg((0, 0), title="Rubbish bin")
    svg.drop_shadow(ellipse(0, 10, 230, 26).d(f), dx=0, dy=0, deviation=10, opacity=0.25)
    body = rounded_trapezoid()
    tk.shaded(svg, f, body, BIN, gloss=(-120, 380, 50, 200, -4))
    for x in (-110, -37, 37, 110):
        tk.stroke(svg, f, Path().M(x * 1.12, 470).L(x * 0.9, 70), INNER * 1.4, BIN_DARK[2], 0.55)
    tk.shaded(svg, f, rrect(-238, 470, 238, 530, 26), BIN_DARK, width=INNER)
    # A friendly recycling-style arrow loop on the front.
    arrow = Path().M(-50, 260).Q(0, 340, 50, 260)
    tk.stroke(svg, f, arrow, INNER * 1.5, "#ffffff", 0.9)
    tk.fill(svg, f, Path().M(40, 290).L(75, 250).L(20, 245).Z(), "#ffffff", 0.9)
    tk.stroke(svg, f, Path().M(-55, 230).Q(0, 180, 55, 230), INNER * 1.5, "#ffffff", 0.9)
    tk.fill(svg, f, Path().M(-45, 200).L(-80, 240).L(-25, 245).Z(), "#ffffff", 0.9)
    svg.save(HERE, "bin_body")


def rounded_trapezoid():
    return tk.rounded([(-215, 20), (215, 20), (240, 500), (-240, 500)], 30)


def bin_lid():
    # Drawn with the hinge (its left end) at the origin.
    f = Frame(-20, -40, 540, 150)
    svg = f.svg((0, 0), title="Rubbish bin lid")
    lid = Path().M(0, 0).L(520, 0).Q(520, 70, 420, 90).Q(260, 120, 100, 90).Q(0, 70, 0, 0).Z()
    tk.shaded(svg, f, lid, BIN_DARK, gloss=(150, 60, 120, 22, 0))
    tk.shaded(svg, f, rrect(200, 90, 320, 125, 16), BIN, width=INNER)
    tk.shaded(svg, f, rrect(-6, -22, 526, 12, 12), BIN, width=INNER)
    svg.save(HERE, "bin_lid")


GOOD = [sl.apple, sl.lemon, sl.orange, sl.pear, sl.broccoli, sl.cucumber, sl.tomato, sl.pumpkin, carrot, strawberry]
GOOD_TITLES = ["Apple", "Lemon", "Orange", "Pear", "Broccoli", "Cucumber", "Tomato", "Pumpkin", "Carrot",
               "Strawberry"]
BAD = [(lollipop, "Lollipop"), (sweet, "Wrapped sweet"), (cupcake, "Cupcake"), (cola, "Cola"),
       (chocolate, "Chocolate bar"), (cake, "Layer cake")]

if __name__ == "__main__":
    clean_svgs(HERE)
    write_atlas_json(HERE, 0.25)
    for i, (draw, title) in enumerate(zip(GOOD, GOOD_TITLES), start=1):
        picture(f"good_{i}", title, draw)
    donut_picture()
    for i, (draw, title) in enumerate(BAD, start=2):
        picture(f"bad_{i}", title, draw, Frame(-370, -330, 370, 460))
    bin_body()
    bin_lid()
