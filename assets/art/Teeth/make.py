#!/usr/bin/env python3
"""Writes the SVGs of the Teeth atlas: the tooth's own pictures.

Run from anywhere: python3 assets/art/Teeth/make.py. The SVGs it writes are
committed. Everything is drawn in the rig's units (see toothkit.py and
bodies.py); each pivot is where the bone that shows the picture stands:

- molar, incisor, fang: the bodies, pivot at the rig's origin (bottom centre,
  between the feet), so "Body" stands at (0, 0) and scales from the ground;
- white_eye_big / white_eye_small / eye_close / eye_happy and their "_female"
  variants: drawn for the left eye, pivot at the eye's centre, where the
  pupil's rest position (0, 0) is; the right eye mirrors the sprite;
- pupil_1 ... pupil_7: pivot at the centre; the catch-light sits towards 130
  degrees, so the pupils' turn (angle - 130) points it at the finger;
- cheek, cheek_red: the left cheek, pivot at its centre;
- mouths (pivot at the mouth's centre): normal_1-3, think_1-2, think_3 (the
  laugh), happy_1-2, sad_1-4 (sad_4 doubles as the shy face), agly_1 (the
  grimace), eat_1 (chewing, closed), eat_2 (open, dark inside), eat_3 (open,
  red inside);
- brow_happy, brow_think, brow_sad, brow_agly: the left brow, pivot at its
  middle; tear: pivot at its tip; shadow: the soft ground shadow, pivot at
  its centre;
- _EmptyTexture: the transparent picture every costume bone carries at rest.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bodies  # noqa: E402
from toothkit import (BLUSH, FINE, INNER, MOUTH_DARK, OUT, PLUM, TONGUE, TOOTH, Frame, Path, circle,  # noqa: E402
                      clean_svgs, ellipse, empty, fill, shaded, smooth, soft, stroke, write_atlas_json)

PIXELS_PER_UNIT = 0.25


def body(name):
    path = bodies.outline(name)
    f = Frame.around(path.bbox(), OUT)
    svg = f.svg((0, 0), title=f"Body: {name}")
    shaded(svg, f, path, TOOTH, shade=(46, 40), gloss=None)
    clip = svg.clip(path.d(f))
    svg.add(f'<g clip-path="{clip}">')
    # The gloss: a soft streak along the upper-left of the head and a small spot.
    tops = {"molar": 1160, "incisor": 1150, "fang": 1150}
    gx, gy = -300, tops[name] - 60
    soft(svg, f, ellipse(gx, gy, 120, 62, rot=38), "#ffffff", 16, opacity=0.9)
    soft(svg, f, circle(gx + 125, gy + 95, 26), "#ffffff", 6, opacity=0.9)
    # A cool reflected light along the lower right edge keeps the shade from looking dirty.
    soft(svg, f, ellipse(380, 330, 40, 200, rot=-8), "#e9f2ff", 20, opacity=0.7)
    svg.add("</g>")
    # The molar's two cusps meet in a soft fold.
    if name == "molar":
        stroke(svg, f, smooth([(-70, 1170), (0, 1130), (70, 1170)], closed=False), FINE, PLUM, 0.55)
    # The notch between the feet, drawn a little deeper so the feet read apart.
    stroke(svg, f, smooth([(-60, 150), (0, 172), (60, 150)], closed=False), FINE, PLUM, 0.4)
    svg.save(HERE, name)


def eye_white(name, rx, ry, lashes, title):
    cx, cy = bodies.EYE_L
    path = ellipse(cx, cy, rx, ry)
    box = (cx - rx - 90, cy - ry - 20, cx + rx + 20, cy + ry + 90)
    f = Frame.around(box, OUT)
    svg = f.svg((cx, cy), title=title)
    shaded(svg, f, path, ("#ffffff", "#ffffff", "#d5ddee"), width=INNER, shade=(14, 18))
    if lashes:
        draw_lashes(svg, f, cx, cy, rx, ry)
    svg.save(HERE, name)


def draw_lashes(svg, f, cx, cy, rx, ry, closed=False):
    """Three bold lashes sweeping out from the outer (left) upper edge of the left eye."""
    for a, length in ((150, 70), (128, 76), (106, 62)):
        t = math.radians(a if not closed else -a)
        ex, ey = cx + rx * math.cos(t), cy + ry * math.sin(t)
        nx, ny = math.cos(t), math.sin(t)
        tip = (ex + nx * length - 18, ey + ny * length + (8 if not closed else -8))
        stroke(svg, f, Path().M(ex, ey).Q(ex + nx * length * 0.6, ey + ny * length * 0.6 + (10 if not closed else -10),
                                          *tip), INNER * 0.9)


def eye_close(name, lashes):
    cx, cy = bodies.EYE_L
    box = (cx - 170, cy - 160, cx + 140, cy + 40)
    f = Frame.around(box, OUT)
    svg = f.svg((cx, cy), title="Eye, closed" + (" (girl)" if lashes else ""))
    lid = Path().M(cx - 118, cy - 20).C(cx - 70, cy - 78, cx + 70, cy - 78, cx + 118, cy - 20)
    stroke(svg, f, lid, OUT * 1.05)
    if lashes:
        for t, dx, dy in ((0.1, -40, -40), (0.26, -24, -56), (0.45, -6, -62)):
            x = cx - 118 + 236 * t
            y = cy - 20 - 78 * 0.75 * (1 - (2 * t - 1) ** 2) - 4
            stroke(svg, f, Path().M(x, y).Q(x + dx * 0.4, y + dy * 0.7, x + dx, y + dy), INNER * 0.85)
    svg.save(HERE, name)


def eye_happy():
    cx, cy = bodies.EYE_L
    box = (cx - 150, cy - 60, cx + 150, cy + 100)
    f = Frame.around(box, OUT)
    svg = f.svg((cx, cy), title="Eye, happy squint")
    arch = Path().M(cx - 112, cy - 20).C(cx - 70, cy + 82, cx + 70, cy + 82, cx + 112, cy - 20)
    stroke(svg, f, arch, OUT * 1.15)
    svg.save(HERE, "eye_happy")


IRIS = [
    ("#8a5a3a", "#5a3320"),   # 1 warm brown
    ("#4fa8e8", "#2a6cb0"),   # 2 blue
    ("#6cc45a", "#3a8a3a"),   # 3 green
    ("#d89a3a", "#9a5e1c"),   # 4 amber
    ("#a87ce8", "#6a48b0"),   # 5 violet
    ("#3ac0b0", "#1f7e78"),   # 6 teal
    ("#6a4a5e", "#3a2436"),   # 7 dark plum
]


def pupil(n):
    light, dark = IRIS[n - 1]
    r = 88.0
    f = Frame.around((-r, -r, r, r), 8)
    svg = f.svg((0, 0), title=f"Pupil {n}")
    iris = svg.radial([(0, light), (0.7, light), (1, dark)], cx=0.45, cy=0.4, r=0.6)
    fill(svg, f, circle(0, 0, r), iris)
    stroke(svg, f, circle(0, 0, r - 2), FINE * 0.8, dark, 0.9)
    fill(svg, f, circle(0, 0, 54), "#2a0f22")
    a = math.radians(130)
    fill(svg, f, circle(44 * math.cos(a), 44 * math.sin(a), 26), "#ffffff")
    fill(svg, f, circle(-32 * math.cos(a) * 0.9, -32 * math.sin(a) * 0.9, 10), "#ffffff", 0.85)
    svg.save(HERE, f"pupil_{n}")


def cheek(name, red):
    rx, ry = (92, 56) if not red else (100, 62)
    f = Frame.around((-rx, -ry, rx, ry), 40)
    svg = f.svg((0, 0), title="Cheek, blushing" if red else "Cheek")
    soft(svg, f, ellipse(0, 0, rx, ry), "#ff5a7e" if red else BLUSH, 14, opacity=0.8 if red else 0.55)
    if red:
        for dx in (-44, 0, 44):
            stroke(svg, f, Path().M(dx - 14, -22).L(dx + 14, 22), FINE, "#d9325e", 0.9)
    else:
        fill(svg, f, circle(-30, 18, 9), "#ffffff", 0.6)
        fill(svg, f, circle(-8, 26, 6), "#ffffff", 0.5)
    svg.save(HERE, name)


# --- mouths (local: the mouth's centre at the origin, then moved to bodies.MOUTH) ---

def mouth_svg(name, box, title):
    mx, my = bodies.MOUTH
    x0, y0, x1, y1 = (v * MOUTH_SCALE for v in box)
    f = Frame.around((x0 + mx, y0 + my, x1 + mx, y1 + my), OUT)
    return f, f.svg((mx, my), title=title)


# Mouths are drawn at this size around their centre.
MOUTH_SCALE = 1.15


def at_mouth(path):
    return path.placed(bodies.MOUTH[0], bodies.MOUTH[1], MOUTH_SCALE)


def open_mouth(svg, f, shape, inside=MOUTH_DARK, tongue=True, tongue_box=None, throat=None):
    """A filled open mouth with a tongue clipped inside it and the outline on top."""
    shape = at_mouth(shape)
    fill(svg, f, shape, inside)
    clip = svg.clip(shape.d(f))
    svg.add(f'<g clip-path="{clip}">')
    if throat is not None:
        fill(svg, f, at_mouth(throat), "#3a0c22", 0.8)
    if tongue:
        tx, ty, trx, try_ = tongue_box
        fill(svg, f, at_mouth(ellipse(tx, ty, trx, try_)), TONGUE[1])
        fill(svg, f, at_mouth(ellipse(tx - trx * 0.25, ty + try_ * 0.2, trx * 0.45, try_ * 0.35)), TONGUE[0], 0.8)
        stroke(svg, f, at_mouth(Path().M(tx, ty + try_ * 0.7).L(tx, ty - try_ * 0.1)), FINE * 0.8, TONGUE[2])
    svg.add("</g>")
    stroke(svg, f, shape, INNER)


def line_mouth(svg, f, path, width=OUT):
    stroke(svg, f, at_mouth(path), width)


def d_mouth(w, top, bottom, sag=0.0, top_curve=0.0):
    """An open 'D' mouth: corners at (+-w, top), a bottom arc down to -bottom."""
    return (Path().M(-w, top).C(-w * 0.5, top - top_curve, w * 0.5, top - top_curve, w, top)
            .C(w * 0.95, top - bottom * 0.9 - sag, w * 0.45, -bottom, 0, -bottom)
            .C(-w * 0.45, -bottom, -w * 0.95, top - bottom * 0.9 - sag, -w, top).Z())


def corners(svg, f, w, y, up=True):
    """The little curls that push a smile into the cheeks."""
    s = 1 if up else -1
    for side in (-1, 1):
        x = side * w
        stroke(svg, f, at_mouth(Path().M(x + side * 4, y - s * 26).Q(x + side * 30, y, x + side * 6, y + s * 26)),
               FINE)


def mouths():
    # Resting faces: an open little smile, a closed smile, a lopsided smile.
    f, svg = mouth_svg("normal_1", (-135, -110, 135, 40), "Mouth, normal: small open smile")
    open_mouth(svg, f, d_mouth(120, 18, 92, top_curve=-12), tongue_box=(10, -78, 62, 36))
    svg.save(HERE, "normal_1")

    f, svg = mouth_svg("normal_2", (-150, -80, 150, 50), "Mouth, normal: closed smile")
    line_mouth(svg, f, Path().M(-118, 18).C(-70, -62, 70, -62, 118, 18))
    corners(svg, f, 122, 18)
    svg.save(HERE, "normal_2")

    f, svg = mouth_svg("normal_3", (-140, -100, 150, 60), "Mouth, normal: lopsided smile")
    open_mouth(svg, f, Path().M(-112, 6).C(-50, -4, 60, 20, 124, 38).C(110, -40, 50, -88, -10, -84)
               .C(-70, -80, -108, -40, -112, 6).Z(), tongue_box=(0, -78, 58, 30))
    svg.save(HERE, "normal_3")

    # Thinking: the mouth pushed to one side, pursed lips; think_3 is the laugh.
    f, svg = mouth_svg("think_1", (-80, -70, 170, 50), "Mouth, think: pushed aside")
    line_mouth(svg, f, Path().M(-30, -8).C(20, -28, 70, -30, 110, -4).Q(132, 10, 140, 24))
    svg.save(HERE, "think_1")

    f, svg = mouth_svg("think_2", (-80, -80, 80, 60), "Mouth, think: pursed")
    open_mouth(svg, f, ellipse(18, -10, 42, 50, rot=-10), tongue=False)
    fill(svg, f, at_mouth(ellipse(6, 10, 14, 10)), "#ffffff", 0.35)
    svg.save(HERE, "think_2")

    f, svg = mouth_svg("think_3", (-185, -225, 185, 60), "Mouth, laugh: wide open")
    open_mouth(svg, f, d_mouth(170, 40, 205, sag=10, top_curve=-26), tongue_box=(0, -190, 95, 62),
               throat=ellipse(0, -80, 70, 44))
    corners(svg, f, 176, 40)
    svg.save(HERE, "think_3")

    # Happy: a wide open smile; a broad grin.
    f, svg = mouth_svg("happy_1", (-175, -175, 175, 60), "Mouth, happy: open smile")
    open_mouth(svg, f, d_mouth(158, 30, 150, top_curve=-20), tongue_box=(0, -140, 80, 48))
    corners(svg, f, 164, 30)
    svg.save(HERE, "happy_1")

    f, svg = mouth_svg("happy_2", (-185, -150, 185, 70), "Mouth, happy: big grin")
    open_mouth(svg, f, Path().M(-165, 44).C(-90, 10, 90, 10, 165, 44).C(140, -90, 70, -130, 0, -130)
               .C(-70, -130, -140, -90, -165, 44).Z(), tongue_box=(0, -122, 74, 40))
    corners(svg, f, 170, 44)
    svg.save(HERE, "happy_2")

    # Sad: a frown; an open frown; a trembling cry; the small wobbly mouth (sad and shy).
    f, svg = mouth_svg("sad_1", (-140, -60, 140, 70), "Mouth, sad: frown")
    line_mouth(svg, f, Path().M(-112, -30).C(-60, 48, 60, 48, 112, -30))
    svg.save(HERE, "sad_1")

    f, svg = mouth_svg("sad_2", (-130, -70, 130, 80), "Mouth, sad: open frown")
    open_mouth(svg, f, Path().M(-108, -40).C(-80, 50, 80, 50, 108, -40).C(60, -10, -60, -10, -108, -40).Z(),
               tongue=False)
    svg.save(HERE, "sad_2")

    f, svg = mouth_svg("sad_3", (-150, -110, 150, 90), "Mouth, sad: trembling cry")
    wobble = Path().M(-128, -60).C(-110, 40, -40, 70, 0, 66).C(40, 70, 110, 40, 128, -60)
    wobble.C(90, -40, 66, -72, 34, -50).C(12, -80, -12, -80, -34, -50).C(-66, -72, -90, -40, -128, -60).Z()
    open_mouth(svg, f, wobble, tongue=True, tongue_box=(0, -56, 54, 26))
    svg.save(HERE, "sad_3")

    f, svg = mouth_svg("sad_4", (-110, -50, 120, 50), "Mouth, sad or shy: small wobble")
    line_mouth(svg, f, Path().M(-82, -6).C(-60, 18, -36, 18, -14, -2).C(8, -22, 32, -22, 54, -2)
               .Q(70, 12, 86, 6), width=INNER)
    svg.save(HERE, "sad_4")

    # The grimace: a wide mouth with clenched teeth.
    f, svg = mouth_svg("agly_1", (-180, -100, 180, 70), "Mouth, grimace")
    shape = at_mouth(Path().M(-160, 30).C(-80, 50, 80, 10, 160, 40).C(170, -20, 150, -70, 120, -72)
                     .C(40, -60, -40, -90, -130, -70).C(-165, -60, -170, -10, -160, 30).Z())
    fill(svg, f, shape, MOUTH_DARK)
    clip = svg.clip(shape.d(f))
    svg.add(f'<g clip-path="{clip}">')
    teeth = at_mouth(Path().M(-170, 10).L(-120, -22).L(-80, 14).L(-40, -24).L(0, 10).L(40, -26).L(80, 8)
                     .L(120, -26).L(170, 6).L(170, 60).L(-170, 60).Z())
    fill(svg, f, teeth, "#ffffff")
    stroke(svg, f, at_mouth(Path().M(-170, 10).L(-120, -22).L(-80, 14).L(-40, -24).L(0, 10).L(40, -26)
                            .L(80, 8).L(120, -26).L(170, 6)), FINE, PLUM, 0.8)
    svg.add("</g>")
    stroke(svg, f, shape, INNER)
    svg.save(HERE, "agly_1")

    # Eating: chewing with the mouth shut, and the open mouth in two colours.
    f, svg = mouth_svg("eat_1", (-140, -70, 140, 60), "Mouth, chewing")
    line_mouth(svg, f, Path().M(-104, 0).C(-80, -40, -34, -40, -12, -8).Q(0, 6, 12, -8)
               .C(34, -40, 80, -40, 104, 0))
    for side in (-1, 1):
        stroke(svg, f, at_mouth(Path().M(side * 122, 22).Q(side * 140, 0, side * 120, -20)), FINE)
    svg.save(HERE, "eat_1")

    f, svg = mouth_svg("eat_2", (-140, -170, 140, 110), "Mouth, open wide (dark)")
    open_mouth(svg, f, ellipse(0, -30, 118, 128), inside="#5a2416", tongue_box=(0, -130, 78, 50),
               throat=ellipse(0, 10, 56, 40))
    svg.save(HERE, "eat_2")

    f, svg = mouth_svg("eat_3", (-140, -170, 140, 110), "Mouth, open wide (red)")
    open_mouth(svg, f, ellipse(0, -30, 118, 128), inside="#c8324e", tongue_box=(0, -130, 78, 50),
               throat=ellipse(0, 10, 56, 40))
    svg.save(HERE, "eat_3")


def brows():
    cx, cy = bodies.BROW_L
    shapes = {
        # The left brow; +x is towards the nose.
        "brow_happy": (Path().M(-58, -6).C(-30, 30, 30, 30, 58, -6), "Brow, happy"),
        "brow_think": (Path().M(-60, -10).C(-30, 30, 30, 44, 66, 28), "Brow, thinking (raised)"),
        "brow_sad": (Path().M(-62, -22).C(-20, -12, 30, 10, 62, 40), "Brow, sad"),
        "brow_agly": (Path().M(-62, 36).C(-20, 28, 30, 4, 64, -30), "Brow, grimace"),
    }
    for name, (shape, title) in shapes.items():
        f = Frame.around((cx - 90, cy - 60, cx + 90, cy + 60), OUT)
        svg = f.svg((cx, cy), title=title)
        stroke(svg, f, shape.moved(cx, cy), OUT * 1.3)
        svg.save(HERE, name)


def tear():
    f = Frame.around((-40, -110, 40, 0), OUT)
    svg = f.svg((0, 0), title="Tear (pivot at its tip)")
    drop = Path().M(0, 0).C(14, -30, 40, -56, 40, -80).C(40, -102, 22, -114, 0, -114).C(-22, -114, -40, -102,
                                                                                        -40, -80)
    drop.C(-40, -56, -14, -30, 0, 0).Z()
    shaded(svg, f, drop, ("#e0f6ff", "#8fd3ff", "#4fa8e8"), width=FINE, shade=(6, 6))
    fill(svg, f, ellipse(-14, -84, 9, 14, rot=20), "#ffffff", 0.85)
    svg.save(HERE, "tear")


def shadow():
    f = Frame.around((-480, -70, 480, 70), 60)
    svg = f.svg((0, 0), title="Ground shadow")
    soft(svg, f, ellipse(0, 0, 450, 58), PLUM, 20, opacity=0.25)
    svg.save(HERE, "shadow")


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    empty(HERE, "_EmptyTexture", "Nothing: the rest picture of a costume bone")
    for name in bodies.NAMES:
        body(name)
    eye_white("white_eye_big", 132, 160, False, "Eye white, big (boy)")
    eye_white("white_eye_big_female", 146, 160, True, "Eye white, big (girl)")
    eye_white("white_eye_small", 112, 136, False, "Eye white, small (boy)")
    eye_white("white_eye_small_female", 124, 136, True, "Eye white, small (girl)")
    eye_close("eye_close", False)
    eye_close("eye_close_female", True)
    eye_happy()
    for n in range(1, 8):
        pupil(n)
    cheek("cheek", False)
    cheek("cheek_red", True)
    mouths()
    brows()
    tear()
    shadow()


if __name__ == "__main__":
    main()
