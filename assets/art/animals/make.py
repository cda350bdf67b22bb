#!/usr/bin/env python3
"""Writes the SVGs of the animals atlas: the costume parts of the deer, the
panda, the pig and the rabbit ("<animal>_<part>"), and the bare animal names.

Run from anywhere: python3 assets/art/animals/make.py. The SVGs it writes are
committed. Every part is drawn at its true place on the tooth in the rig's
units and pivoted where the game puts its bone (../Teeth/placements.py).

- Left and right parts share one picture, drawn for the left side; the right
  bones mirror their sprite (sprite scale [-1, 1]) and so land mirrored.
- The carrot's bone is a child of the right hand's bone, scaled by 0.6: the
  carrot is drawn at 1 / 0.6 around its pivot so it shows at its true size,
  held across the body by the right paw.
- The panda's eye patches go behind the eyes; ears, horns and the tail behind
  the body; noses, hands and feet in front of it.
- "deer", "panda", "pig", "rabbit" (what bones of parts an animal does not have
  show) are empty pictures.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import placements as pl  # noqa: E402
import toothkit as tk  # noqa: E402
from toothkit import FINE, INNER, OUT, PLUM, Frame, Path, circle, clean_svgs, ellipse, empty, smooth  # noqa: E402
from toothkit import write_atlas_json  # noqa: E402

PIXELS_PER_UNIT = 0.25

DEER = ("#e8b07a", "#c07a44", "#8a4e28")
DEER_DARK = ("#8a5a3a", "#5e3a22", "#3e2414")
CREAM = ("#fffaf0", "#fbe8cc", "#e8c8a0")
PANDA = ("#6a5a70", "#2e2434", "#1a121e")
PANDA_WHITE = ("#ffffff", "#f4f0f6", "#d4ccdc")
PIG = ("#ffe0ea", "#ffb0c8", "#e07898")
PIG_DARK = ("#f090b0", "#d06088", "#a04068")
RABBIT = ("#ffffff", "#eeeaf2", "#c4bccc")
INNER_PINK = ("#ffe4ee", "#ffb8cc", "#f08aa8")
CARROT = ("#ffc080", "#ff8a2e", "#d8601c")
LEAF = ("#c4f07a", "#72c94a", "#3f9a3a")


def pos(animal, part):
    return pl.ANIMAL_POS.get(part, {}).get(animal, (0, 0))


def picture(animal, part, box, draw, title):
    f = Frame(*box)
    svg = f.svg(pos(animal, part), title=title)
    draw(svg, f)
    svg.save(HERE, animal + pl.ANIMAL_SUFFIX[part][animal])


# --- deer -------------------------------------------------------------------------

def deer():
    def horn(svg, f):
        # The root runs in and down behind the head, so that the antler grows
        # out of the fang's sloping crown too (the other heads hide the root).
        main = Path().M(-330, 1110).C(-370, 1200, -400, 1300, -430, 1380).C(-460, 1460, -500, 1510, -560, 1560)
        branches = [Path().M(-430, 1370).Q(-380, 1450, -330, 1500), Path().M(-500, 1490).Q(-470, 1570, -470, 1640),
                    Path().M(-460, 1430).Q(-560, 1450, -620, 1420)]
        for p in [main] + branches:
            tk.stroke(svg, f, p, 54 + OUT * 2, PLUM)
        for p in [main] + branches:
            tk.stroke(svg, f, p, 54, DEER_DARK[0])
        tk.stroke(svg, f, main.moved(-8, 6), 14, "#b08868", 0.8)
    picture("deer", "horn_left", (-700, 1040, -250, 1700), horn, "Deer antler (left)")

    def ear(svg, f):
        shape = smooth([(-420, 1200), (-520, 1280), (-660, 1270), (-700, 1210), (-620, 1150), (-480, 1140)])
        tk.shaded(svg, f, shape, DEER)
        tk.fill(svg, f, smooth([(-460, 1200), (-540, 1240), (-640, 1230), (-600, 1185), (-500, 1175)]),
                INNER_PINK[1], 0.9)
    picture("deer", "ear_left", (-760, 1080, -380, 1330), ear, "Deer ear (left)")

    def nose(svg, f):
        tk.shaded(svg, f, ellipse(0, 690, 70, 54), DEER_DARK, width=INNER, gloss=(-22, 706, 34, 18, -20))
    picture("deer", "nose", (-110, 600, 110, 780), nose, "Deer nose")

    def hand(svg, f):
        arm = smooth([(-420, 520), (-520, 500), (-560, 420), (-520, 380), (-430, 410)])
        tk.shaded(svg, f, arm, DEER)
        tk.shaded(svg, f, smooth([(-520, 470), (-600, 450), (-610, 380), (-540, 360), (-500, 400)]), DEER_DARK,
                  width=INNER)
        tk.stroke(svg, f, Path().M(-600, 410).L(-545, 400), FINE, "#b08868")
    picture("deer", "hand_left", (-660, 320, -380, 560), hand, "Deer hoof-hand (left)")

    def leg(svg, f):
        sock = tk.rounded([(-420, 170), (-150, 170), (-140, 40), (-430, 40)], 60)
        tk.shaded(svg, f, sock, DEER)
        hoof = tk.rounded([(-440, 70), (-130, 70), (-120, -20), (-450, -20)], 40)
        tk.shaded(svg, f, hoof, DEER_DARK)
        tk.stroke(svg, f, Path().M(-285, 60).L(-285, -10), INNER, PLUM)
        for x, y in ((-360, 130), (-220, 120)):
            tk.fill(svg, f, circle(x, y, 18), CREAM[0], 0.9)
    picture("deer", "leg_left", (-490, -60, -90, 210), leg, "Deer leg (left)")


# --- panda ------------------------------------------------------------------------

def panda():
    def ear(svg, f):
        # A root reaches in and down behind the head, so that the ear sits on the fang's
        # sloping crown too (the other heads hide it).
        root = tk.rounded([(-500, 1200), (-330, 1200), (-330, 1030), (-440, 1030)], 50)
        tk.stroke(svg, f, root, OUT * 2, PLUM)
        tk.fill(svg, f, root, PANDA[1])
        tk.shaded(svg, f, circle(-440, 1255, 135), PANDA, gloss=(-490, 1310, 44, 26, -30))
    picture("panda", "ear_left", (-650, 990, -270, 1430), ear, "Panda ear (left)")

    def eye(svg, f):
        tk.fill(svg, f, ellipse(-250, 770, 215, 245, rot=-28), PANDA[1])
    picture("panda", "eye_left", (-500, 520, -10, 1030), eye, "Panda eye patch (left, behind the eye)")

    def nose(svg, f):
        tk.shaded(svg, f, smooth([(0, 660), (70, 700), (60, 740), (0, 750), (-60, 740), (-70, 700)]), PANDA,
                  width=INNER)
        tk.fill(svg, f, ellipse(-18, 735, 18, 9), "#ffffff", 0.6)
    picture("panda", "nose", (-110, 620, 110, 790), nose, "Panda nose")

    def hand(svg, f):
        arm = smooth([(-420, 640), (-560, 640), (-700, 600), (-740, 520), (-680, 470), (-560, 500), (-430, 520)])
        tk.shaded(svg, f, arm, PANDA)
        for x, y, r in ((-720, 590, 22), (-745, 545, 20), (-735, 500, 18)):
            tk.fill(svg, f, circle(x, y, r), "#6a5a70")
        tk.fill(svg, f, ellipse(-680, 540, 34, 28), "#6a5a70")
    picture("panda", "hand_left", (-800, 420, -380, 700), hand, "Panda arm (left)")

    def leg(svg, f):
        foot = smooth([(-300, 190), (-150, 170), (-110, 60), (-160, -20), (-300, -30), (-440, -20), (-480, 60),
                       (-440, 170)])
        tk.shaded(svg, f, foot, PANDA)
        tk.fill(svg, f, ellipse(-290, 40, 70, 44), "#6a5a70")
        for x in (-370, -290, -210):
            tk.fill(svg, f, circle(x, 110, 20), "#6a5a70")
    picture("panda", "leg_left", (-530, -70, -60, 230), leg, "Panda foot (left)")


# --- pig --------------------------------------------------------------------------

def pig():
    def ear(svg, f):
        # The base reaches in and down behind the head, so that the ear stays
        # seated on the fang's sloping crown too (the other heads hide it).
        shape = tk.rounded([(-330, 1250), (-610, 1310), (-520, 1060), (-330, 1060)], 60)
        tk.shaded(svg, f, shape, PIG)
        tk.fill(svg, f, tk.rounded([(-420, 1220), (-560, 1265), (-515, 1120)], 40), PIG_DARK[1], 0.6)
    picture("pig", "ear_left", (-700, 1010, -280, 1350), ear, "Pig ear (left)")

    def nose(svg, f):
        tk.shaded(svg, f, ellipse(0, 680, 115, 78), PIG, gloss=(-50, 720, 50, 20, -10))
        for x in (-38, 38):
            tk.fill(svg, f, ellipse(x, 680, 18, 30), PIG_DARK[2])
    picture("pig", "nose", (-160, 570, 160, 790), nose, "Pig snout")

    def hand(svg, f):
        arm = smooth([(-430, 520), (-540, 510), (-610, 460), (-590, 400), (-520, 400), (-430, 420)])
        tk.shaded(svg, f, arm, PIG)
        tk.shaded(svg, f, tk.rounded([(-560, 500), (-640, 480), (-640, 400), (-560, 390)], 30), PIG_DARK,
                  width=INNER)
        tk.stroke(svg, f, Path().M(-640, 445).L(-590, 445), FINE)
    picture("pig", "hand_left", (-690, 350, -380, 560), hand, "Pig trotter-hand (left)")

    def leg(svg, f):
        sock = tk.rounded([(-430, 190), (-150, 190), (-140, 50), (-440, 50)], 60)
        tk.shaded(svg, f, sock, PIG)
        hoof = tk.rounded([(-450, 80), (-130, 80), (-120, -10), (-460, -10)], 40)
        tk.shaded(svg, f, hoof, PIG_DARK)
        tk.stroke(svg, f, Path().M(-290, 70).L(-290, 0), INNER)
    picture("pig", "leg_left", (-500, -50, -90, 230), leg, "Pig leg (left)")

    def tail(svg, f):
        curl = Path().M(470, 400).C(560, 420, 620, 360, 590, 320).C(560, 280, 520, 330, 560, 360) \
            .C(600, 390, 660, 370, 680, 320)
        tk.stroke(svg, f, curl, 36 + OUT * 2, PLUM)
        tk.stroke(svg, f, curl, 36, PIG[1])
    picture("pig", "tail", (400, 240, 750, 480), tail, "Pig tail")


# --- rabbit -----------------------------------------------------------------------

def rabbit():
    def ear(svg, f):
        shape = smooth([(-300, 1250), (-330, 1500), (-420, 1720), (-520, 1760), (-560, 1680), (-500, 1450),
                        (-440, 1240)])
        tk.shaded(svg, f, shape, RABBIT)
        tk.fill(svg, f, smooth([(-350, 1290), (-380, 1500), (-450, 1680), (-505, 1680), (-480, 1470),
                                (-410, 1290)]), INNER_PINK[1], 0.9)
    picture("rabbit", "ear_left", (-620, 1180, -240, 1810), ear, "Rabbit ear (left)")

    def nose(svg, f):
        tk.shaded(svg, f, tk.rounded([(-44, 720), (44, 720), (0, 670)], 16), INNER_PINK, width=INNER)
        for side in (-1, 1):
            for dy in (-20, 10):
                tk.stroke(svg, f, Path().M(side * 80, 690 + dy * 0.4).L(side * 210, 690 + dy), FINE, PLUM, 0.8)
    picture("rabbit", "nose", (-240, 630, 240, 760), nose, "Rabbit nose and whiskers")

    def hand(svg, f):
        paw = smooth([(-430, 520), (-560, 520), (-640, 470), (-630, 400), (-540, 390), (-430, 420)])
        tk.shaded(svg, f, paw, RABBIT)
        for x, y in ((-610, 470), (-630, 430)):
            tk.fill(svg, f, circle(x, y, 14), INNER_PINK[1])
    picture("rabbit", "hand_left", (-690, 350, -380, 570), hand, "Rabbit paw (left)")

    def leg(svg, f):
        foot = smooth([(-290, 170), (-130, 130), (-60, 40), (-110, -20), (-290, -30), (-450, -10), (-480, 70),
                       (-430, 150)])
        tk.shaded(svg, f, foot, RABBIT)
        tk.fill(svg, f, ellipse(-170, 40, 50, 40), INNER_PINK[1], 0.9)
        for x, y in ((-110, 90), (-90, 30), (-130, -5)):
            tk.fill(svg, f, circle(x, y, 14), INNER_PINK[1], 0.9)
    picture("rabbit", "leg_left", (-520, -70, -20, 210), leg, "Rabbit foot (left)")

    # The carrot: its bone is the right hand's child at (-167, -7), scaled 0.6.
    hx, hy = pos("rabbit", "hand_right")
    ix, iy = pos("rabbit", "hand_item_right")
    bx, by = hx + ix, hy + iy
    k = 1 / pl.CARROT_SCALE

    def local(path):
        return path.map(lambda x, y: (bx + (x - bx) * k, by + (y - by) * k))

    f = Frame(bx - 420, by - 360, bx + 540, by + 420)
    svg = f.svg((bx, by), title="Rabbit's carrot (on a bone scaled 0.6)")
    body = smooth([(560, 500), (520, 540), (400, 500), (250, 430), (180, 380), (240, 390), (420, 430)])
    for a, l in ((70, 130), (100, 150), (130, 120)):
        r = math.radians(a)
        lf = Path().M(560, 510).Q(560 + math.cos(r) * l * 0.5 + 20, 510 + math.sin(r) * l * 0.5,
                                  560 + math.cos(r) * l, 510 + math.sin(r) * l)
        tk.stroke(svg, f, local(lf), (30 + OUT * 2) * k, PLUM)
        tk.stroke(svg, f, local(lf), 30 * k, LEAF[1])
    tk.shaded(svg, f, local(body), CARROT, width=OUT * k)
    for t in (0.3, 0.5, 0.7):
        x, y = 560 - 340 * t, 520 - 130 * t
        tk.stroke(svg, f, local(Path().M(x, y).L(x + 20, y - 40)), FINE * k, CARROT[2])
    svg.save(HERE, "rabbit_carrot")


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for animal in pl.ANIMALS:
        empty(HERE, animal, f"{animal}: nothing (bones of parts a {animal} has not)")
    deer()
    panda()
    pig()
    rabbit()


if __name__ == "__main__":
    main()
