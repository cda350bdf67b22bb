"""The fruit, vegetable and flower looks: one costume picture per item, shown on
the "Skin1" bone (which stands at the rig's origin for these looks), and the
item picture "<item>_pattern" that the child drags onto the tooth wearing it.

A costume is a hat made of the item (fruits and vegetables: the item's upper
half as a dome cap with a rim; flowers: a leafy headband with a big bloom) and
a little skirt printed with the item, so the tooth, the item and its print say
the same thing by shape and colour. Each item is drawn once as an icon around
its own centre (Pen) and reused at every size.

The costume pictures are meant to be drawn in front of the body.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import toothkit as tk  # noqa: E402  (first: it puts artkit on the path)
from toothkit import (FINE, INNER, OUT, PLUM, Frame, Path, circle, clean_svgs, ellipse, rrect,  # noqa: E402
                      smooth, write_atlas_json)
from artkit import GREEN, ORANGE, PINK, RED, YELLOW  # noqa: E402

PIXELS_PER_UNIT = 0.25
LEAF = GREEN
DARK_GREEN = ("#8fd06a", "#4f9a3a", "#2f6a2a")
STEM = ("#c8925a", "#8a5a32", "#5e3a1e")
BLUE = ("#d6e6ff", "#7f9cf0", "#5466c8")


class Pen:
    """Draws icon-space paths (around the icon's centre, y up) at (cx, cy) and scale s."""

    def __init__(self, svg, f, cx, cy, s, detail=True, sy=None):
        self.svg, self.f, self.cx, self.cy, self.s = svg, f, cx, cy, s
        self.sy = s if sy is None else sy  # caps squash the item a little
        self.detail = detail  # tiny prints skip the fine details

    def p(self, path):
        return path.placed(self.cx, self.cy, self.s, self.sy)

    def w(self, width):
        return max(width * self.s, 5.0)

    def shaded(self, path, colours, width=OUT, gloss=None):
        g = None
        if gloss is not None and self.detail:
            gx, gy, gw, gh, rot = gloss
            g = (self.cx + gx * self.s, self.cy + gy * self.sy, gw * self.s, gh * self.sy, rot)
        if self.detail:
            tk.shaded(self.svg, self.f, self.p(path), colours, width=self.w(width), gloss=g)
        else:
            tk.outlined(self.svg, self.f, self.p(path), colours[1], width=self.w(width))

    def fill(self, path, colour, opacity=1.0):
        tk.fill(self.svg, self.f, self.p(path), colour, opacity)

    def stroke(self, path, width=INNER, colour=PLUM, opacity=1.0):
        tk.stroke(self.svg, self.f, self.p(path), self.w(width), colour, opacity)


def leaf(pen, x, y, length, angle, colours=LEAF, vein=True):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)

    def rot(px, py):
        return x + px * ca - py * sa, y + px * sa + py * ca

    shape = Path().M(*rot(0, 0)).C(*rot(length * 0.3, length * 0.32), *rot(length * 0.75, length * 0.3),
                                   *rot(length, 0)).C(*rot(length * 0.75, -length * 0.3),
                                                      *rot(length * 0.3, -length * 0.32), *rot(0, 0)).Z()
    pen.shaded(shape, colours, width=INNER)
    if vein and pen.detail:
        pen.stroke(Path().M(*rot(length * 0.12, 0)).Q(*rot(length * 0.5, length * 0.04), *rot(length * 0.82, 0)),
                   FINE, colours[2], 0.9)


def stem(pen, x0, y0, x1, y1, width=34):
    pen.stroke(Path().M(x0, y0).Q((x0 + x1) / 2 + 14, (y0 + y1) / 2, x1, y1), width + INNER * 1.6, PLUM)
    pen.stroke(Path().M(x0, y0).Q((x0 + x1) / 2 + 14, (y0 + y1) / 2, x1, y1), width, STEM[1])


# --- the items, each drawn around its centre, about 420 units across -------------
# Each returns the item's main outline (for the cap) and its colours.

def apple_shape():
    return smooth([(0, 150), (95, 195), (195, 150), (222, 20), (175, -135), (75, -205), (0, -185), (-75, -205),
                   (-175, -135), (-222, 20), (-195, 150), (-95, 195)])


# The bite out of the apple's right side: what tells it from a tomato at a glance.
APPLE_BITE = [(228, 40, 62), (214, -60, 56), (236, -150, 50)]


def apple(pen):
    stem(pen, 0, 150, 18, 255)
    leaf(pen, 18, 225, 120, 25)
    svg, f = pen.svg, pen.f
    shape = pen.p(apple_shape())
    # The bite is cut out of the whole apple; a rim of white flesh and an outline line its edge.
    mask = svg.new_id("m")
    holes = "".join(f'<path d="{pen.p(circle(x, y, r)).d(f)}" fill="#000"/>' for x, y, r in APPLE_BITE)
    svg.defs.append(f'<mask id="{mask}" maskUnits="userSpaceOnUse" x="0" y="0" width="{tk.fmt(svg.width)}" '
                    f'height="{tk.fmt(svg.height)}"><rect width="{tk.fmt(svg.width)}" height="{tk.fmt(svg.height)}" '
                    f'fill="#fff"/>{holes}</mask>')
    svg.add(f'<g mask="url(#{mask})">')
    pen.shaded(apple_shape(), RED, gloss=(-110, 80, 90, 60, -30))
    inside = svg.clip(shape.d(f))
    svg.add(f'<g clip-path="{inside}">')
    for x, y, r in APPLE_BITE:
        pen.fill(circle(x, y, r + 26), "#fff6dc")
    svg.add("</g></g>")
    svg.add(f'<g clip-path="{inside}">')
    for x, y, r in APPLE_BITE:
        pen.stroke(circle(x, y, r), OUT)
    svg.add("</g>")
    if pen.detail:
        for x, y in ((150, 10), (160, -90)):
            pen.fill(ellipse(x, y, 10, 16, rot=20), "#5a2a1a", 0.9)


def lemon_shape():
    return smooth([(0, 150), (130, 135), (215, 60), (262, 6), (215, -55), (130, -135), (0, -150), (-130, -135),
                   (-215, -55), (-262, 6), (-215, 60), (-130, 135)])


def lemon(pen):
    leaf(pen, 0, 140, 110, 40)
    pen.shaded(lemon_shape(), YELLOW, gloss=(-110, 70, 110, 50, -15))
    if pen.detail:
        for x, y in ((40, 40), (120, -20), (-60, -60), (60, -90), (-150, 10)):
            pen.fill(circle(x, y, 8), YELLOW[2], 0.6)


def orange_shape():
    return circle(0, 0, 200)


def orange(pen):
    pen.shaded(orange_shape(), ORANGE, gloss=(-90, 90, 100, 60, -30))
    if pen.detail:
        for x, y in ((60, 40), (120, -50), (-40, -90), (20, -150), (-130, -20), (90, 130), (-80, 60), (150, 60)):
            pen.fill(circle(x, y, 9), ORANGE[2], 0.55)
    leaf(pen, 0, 185, 120, 30)
    pen.fill(circle(0, 190, 16), DARK_GREEN[2])


def pear_shape():
    return smooth([(0, 245), (62, 232), (96, 150), (118, 60), (190, -40), (210, -150), (140, -240), (0, -262),
                   (-140, -240), (-210, -150), (-190, -40), (-118, 60), (-96, 150), (-62, 232)])


PEAR = ("#f4ffa8", "#c6e05a", "#8ab03a")


def pear(pen):
    stem(pen, 0, 235, -20, 330)
    leaf(pen, -10, 300, 110, 20)
    pen.shaded(pear_shape(), PEAR, gloss=(-80, 40, 70, 110, -20))


FLORETS = [(0, 120, 105), (-120, 70, 95), (120, 70, 95), (-70, 190, 85), (75, 190, 85), (-180, 0, 75),
           (180, 0, 75), (0, 20, 90)]


def broccoli_shape():
    """The cluster of florets as one outline (their convex outline, smoothed)."""
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        best = 0
        for x, y, r in FLORETS:
            # Furthest reach of each floret along direction a, from the cluster's centre (0, 80).
            dx, dy = x, y - 80
            t = dx * math.cos(a) + dy * math.sin(a) + r
            best = max(best, t)
        pts.append((best * math.cos(a), 80 + best * math.sin(a)))
    return smooth(pts)


def broccoli(pen):
    stalk = Path().M(-60, 20).C(-50, -80, -80, -180, -70, -240).Q(0, -265, 70, -240).C(80, -180, 50, -80, 60, 20).Z()
    pen.shaded(stalk, ("#eaffc4", "#a8e07a", "#6fae4a"), width=INNER)
    group = [circle(x, y, r) for x, y, r in FLORETS]
    for c in group:
        pen.stroke(c, OUT * 2, PLUM)
    for c in group:
        pen.fill(c, DARK_GREEN[1])
    if pen.detail:
        for x, y, r in FLORETS:
            pen.fill(circle(x - r * 0.3, y + r * 0.3, r * 0.45), DARK_GREEN[0], 0.8)
            pen.stroke(Path().M(x - r * 0.5, y - r * 0.45).Q(x, y - r * 0.8, x + r * 0.5, y - r * 0.45), FINE,
                       DARK_GREEN[2], 0.8)


def cucumber_shape():
    return smooth([(-250, 40), (-200, 110), (0, 130), (200, 110), (262, 30), (230, -70), (0, -110), (-230, -80),
                   (-270, -20)])


CUKE = ("#9ae07a", "#3f9a3a", "#24602a")


def cucumber(pen):
    pen.shaded(cucumber_shape(), CUKE, gloss=(-100, 60, 160, 40, -5))
    if pen.detail:
        for x in (-150, -50, 50, 150):
            pen.stroke(Path().M(x - 30, 95).Q(x, 10, x - 20, -80), FINE, CUKE[0], 0.8)
        for x, y in ((-180, 20), (-100, -40), (-20, 50), (60, -30), (140, 40), (200, -20)):
            pen.fill(circle(x, y, 10), "#d8f8b0")
    # The little flower still on its end.
    for i in range(5):
        a = math.radians(90 + i * 72)
        pen.shaded(ellipse(272 + 34 * math.cos(a), 40 + 34 * math.sin(a), 30, 22, rot=math.degrees(a)), YELLOW,
                   width=FINE)
    pen.fill(circle(272, 40, 16), ORANGE[1])


def pumpkin_shape():
    # Squat and lobed: the dips between the ribs show in its outline, top and bottom.
    return smooth([(0, 150), (70, 172), (150, 176), (215, 150), (262, 60), (272, -20), (240, -120), (160, -178),
                   (80, -168), (0, -150), (-80, -168), (-160, -178), (-240, -120), (-272, -20), (-262, 60),
                   (-215, 150), (-150, 176), (-70, 172)])


def pumpkin(pen):
    stem(pen, 0, 160, 20, 250, 44)
    pen.shaded(pumpkin_shape(), ORANGE, gloss=(-140, 80, 70, 60, -30))
    for x in (-150, 0, 150):
        pen.stroke(Path().M(x * 0.55, 160).C(x * 1.2, 80, x * 1.2, -80, x * 0.55, -160), OUT, ORANGE[2], 0.95)
    pen.stroke(Path().M(20, 230).C(110, 290, 190, 220, 140, 180).C(100, 150, 80, 210, 120, 215), FINE * 1.6,
               DARK_GREEN[1])
    leaf(pen, -10, 200, 130, 150)


def tomato_shape():
    return smooth([(0, 130), (150, 150), (240, 70), (250, -40), (170, -150), (0, -175), (-170, -150), (-250, -40),
                   (-240, 70), (-150, 150)])


def tomato(pen):
    pen.shaded(tomato_shape(), RED, gloss=(-110, 60, 100, 56, -30))
    if pen.detail:
        for x in (-90, 90):
            pen.stroke(Path().M(x * 0.6, 128).C(x * 1.3, 60, x * 1.3, -80, x * 0.8, -160), FINE, RED[2], 0.7)
    # A big green star of sepals on its top: what tells it from an apple at a glance.
    star = []
    for i in range(10):
        a = math.radians(90 + i * 36)
        r = 215 if i % 2 == 0 else 80
        star.append((r * math.cos(a), 128 + r * math.sin(a) * 0.55))
    pen.shaded(tk.rounded(star, 18), ("#b8f08a", "#5cb84a", "#3a8a32"), width=FINE)
    stem(pen, 0, 145, 12, 215, 30)


def bell_shape(x, y, s):
    pts = [(0, 150), (70, 120), (100, 10), (130, -70), (170, -120), (90, -105), (40, -130), (0, -110),
           (-40, -130), (-90, -105), (-170, -120), (-130, -70), (-100, 10), (-70, 120)]
    return smooth([(x + px * s, y + py * s) for px, py in pts])


def bellflower(pen):
    arch = Path().M(-150, -180).C(-120, 120, 80, 260, 230, 170)
    pen.stroke(arch, 26 + INNER * 1.6, PLUM)
    pen.stroke(arch, 26, DARK_GREEN[1])
    leaf(pen, -130, -40, 120, 140)
    for x, y, s in ((-30, 60, 0.85), (150, 20, 0.75), (-190, -60, 0.0)):
        if s == 0:
            continue
        pen.stroke(Path().M(x, y + 150 * s).L(x + 10, y + 200 * s), 16 + INNER * 1.4, PLUM)
        pen.shaded(bell_shape(x, y, s), BLUE, gloss=(x - 40 * s, y + 40 * s, 40 * s, 90 * s, -10))
        pen.fill(ellipse(x, y - 112 * s, 60 * s, 14 * s), BLUE[2], 0.8)
    leaf(pen, 120, 150, 100, 10)


def chrysanthemum(pen):
    colours = (("#ffe0f0", "#ff9cc8", "#e0609a"), ("#fff4d0", "#ffc46a", "#f09c3a"))
    for layer, (count, length, width) in enumerate(((20, 215, 34), (14, 150, 36))):
        for i in range(count):
            a = 360 * (i + 0.5 * layer) / count
            r = math.radians(a)
            cx, cy = math.cos(r) * length * 0.55, math.sin(r) * length * 0.55
            pen.shaded(ellipse(cx, cy, length * 0.5, width, rot=a), colours[layer], width=FINE * 1.2)
    pen.shaded(circle(0, 0, 62), YELLOW, width=INNER)
    if pen.detail:
        for i in range(8):
            a = math.radians(i * 45)
            pen.fill(circle(36 * math.cos(a), 36 * math.sin(a), 8), YELLOW[2])


def rose(pen):
    leaf(pen, -120, -110, 140, 200)
    leaf(pen, 120, -110, 140, -20)
    bloom = smooth([(0, 190), (120, 160), (195, 60), (180, -70), (90, -165), (0, -180), (-90, -165), (-180, -70),
                    (-195, 60), (-120, 160)])
    pen.shaded(bloom, RED, gloss=(-90, 90, 60, 40, -30))
    # The spiral of petals.
    for path in (Path().M(-40, 20).C(-40, 80, 60, 80, 60, 10).C(60, -60, -80, -60, -90, 20)
                 .C(-100, 110, 40, 150, 110, 80),
                 Path().M(-150, -40).C(-110, -140, 110, -140, 150, -40),
                 Path().M(-170, 60).Q(-150, 150, -60, 165)):
        pen.stroke(path, INNER, RED[2])


def sunflower(pen):
    for i in range(16):
        a = i * 22.5
        r = math.radians(a)
        pen.shaded(ellipse(math.cos(r) * 150, math.sin(r) * 150, 78, 34, rot=a), YELLOW, width=FINE * 1.3)
    pen.shaded(circle(0, 0, 112), ("#c88a4a", "#8a5228", "#5a3018"), width=INNER)
    if pen.detail:
        for ring, n in ((35, 6), (70, 12), (95, 16)):
            for i in range(n):
                a = math.radians(i * 360 / n + ring)
                pen.fill(circle(ring * math.cos(a), ring * math.sin(a), 9), "#4a2812", 0.8)


ITEMS = {
    "apple": (apple, apple_shape, RED, 1.0), "lemon": (lemon, lemon_shape, YELLOW, 1.0),
    "orange": (orange, orange_shape, ORANGE, 1.0), "pear": (pear, pear_shape, PEAR, 1.0),
    "broccoli": (broccoli, broccoli_shape, DARK_GREEN, 1.0), "cucumber": (cucumber, cucumber_shape, CUKE, 1.0),
    "pumpkin": (pumpkin, pumpkin_shape, ORANGE, 1.0), "tomato": (tomato, tomato_shape, RED, 1.0),
    "bellflower": (bellflower, None, BLUE, 1.0), "chrysanthemum": (chrysanthemum, None, PINK, 1.0),
    "rose": (rose, None, RED, 1.0), "sunflower": (sunflower, None, YELLOW, 1.0),
}
FAMILIES = {
    "fruits": ("apple", "lemon", "orange", "pear"),
    "vegetables": ("broccoli", "cucumber", "pumpkin", "tomato"),
    "flowers": ("bellflower", "chrysanthemum", "rose", "sunflower"),
}
SKIRT_COLOURS = {
    "apple": ("#fff0ee", "#ffd6d0", "#f0a8a0"), "lemon": ("#fffbe0", "#fff3b0", "#f0d870"),
    "orange": ("#fff4e6", "#ffe0b8", "#f0b878"), "pear": ("#f8ffe0", "#e8f6b8", "#c6d88a"),
    "broccoli": ("#effae6", "#d4f0c0", "#a0d088"), "cucumber": ("#eefae8", "#cfeec0", "#98cc88"),
    "pumpkin": ("#fff0e0", "#ffd8b0", "#eca870"), "tomato": ("#fff0ee", "#ffd0c8", "#f09c90"),
    "bellflower": ("#eef2ff", "#d4deff", "#a8b4ee"), "chrysanthemum": ("#fff0f6", "#ffd6e8", "#f0a0c4"),
    "rose": ("#fff0f2", "#ffd0d8", "#f0a0ae"), "sunflower": ("#fffbe6", "#fff0b0", "#f0d070"),
}


def pattern(folder, name):
    """The item as the child sees it to drag: the whole item, pivot at its centre."""
    draw = ITEMS[name][0]
    f = Frame(-370, -330, 370, 370)
    svg = f.svg((0, 0), title=f"{name}: the item")
    svg.drop_shadow(ellipse(0, -300, 200, 26).d(f), dx=0, dy=0, deviation=10, opacity=0.18)
    draw(Pen(svg, f, 0, 0, 1.0))
    svg.save(folder, name + "_pattern")


def skirt_path():
    # Its waistband stays below the widest mouth (bodies.MOUTH_FLOOR).
    return (Path().M(-440, 285).C(-150, 300, 150, 300, 440, 285).C(470, 230, 495, 180, 510, 130)
            .C(420, 100, 340, 150, 255, 112).C(170, 150, 85, 100, 0, 130).C(-85, 100, -170, 150, -255, 112)
            .C(-340, 150, -420, 100, -510, 130).C(-495, 190, -470, 260, -440, 345).Z())


def skirt(svg, f, name):
    path = skirt_path()
    tk.shaded(svg, f, path, SKIRT_COLOURS[name])
    clip = svg.clip(path.d(f))
    svg.add(f'<g clip-path="{clip}">')
    draw = ITEMS[name][0]
    row = 0
    for y in (240, 165):
        for x in range(-420 + 75 * row, 470, 150):
            draw(Pen(svg, f, x, y, 0.22, detail=False))
        row += 1
    svg.add("</g>")
    # The waistband.
    band = Path().M(-445, 285).C(-150, 300, 150, 300, 445, 285)
    tk.stroke(svg, f, band, OUT * 1.6, SKIRT_COLOURS[name][2])
    tk.stroke(svg, f, band.moved(0, 22), OUT * 0.5, PLUM, 0.7)


def cap(svg, f, name):
    """The item's upper half as a dome cap on the head, with a rim round its edge."""
    draw, shape, colours, _ = ITEMS[name]
    if name in ("cucumber", "lemon"):
        # Too long and flat to make a dome of: the whole item lies across the head.
        draw(Pen(svg, f, 0, 1275, 1.68 if name == "cucumber" else 1.6))
        return
    if name in ("apple", "orange"):
        # Round fruit sit whole on the head, so their own outline shows (the apple's bite, the
        # orange's ball): the tomato and the pumpkin are the dome caps.
        x0, y0, x1, y1 = shape().bbox()
        s = 1.35
        draw(Pen(svg, f, 0, 1240 - y0 * s, s))
        return
    x0, y0, x1, y1 = shape().bbox()
    s = 920 / (x1 - x0)
    sy = s * 0.78
    cy = 1140 - (y0 + y1) / 2 * sy  # the item's middle at the rim
    top = rrect(-700, 1140, 700, 2200, 1)
    clip = svg.clip(top.d(f))
    svg.add(f'<g clip-path="{clip}">')
    draw(Pen(svg, f, 0, cy, s, sy=sy))
    svg.add("</g>")
    rim = rrect(-500, 1105, 500, 1185, 40)
    tk.shaded(svg, f, rim, colours)


def flower_crown(svg, f, name):
    """A leafy band over the head and the flower's bloom on top."""
    draw = ITEMS[name][0]
    band = Path().M(-470, 1150).C(-300, 1215, 300, 1215, 470, 1150)
    tk.stroke(svg, f, band, 70 + OUT * 2, PLUM)
    tk.stroke(svg, f, band, 70, DARK_GREEN[1])
    tk.stroke(svg, f, band.moved(0, 14), 20, DARK_GREEN[0], 0.7)
    pen = Pen(svg, f, 0, 0, 1.0)
    for x, a in ((-380, 150), (-250, 120), (250, 60), (380, 30)):
        leaf(pen, x, 1170 + (20 if abs(x) < 300 else 0), 130, a)
    draw(Pen(svg, f, 0, 1400, 1.3))


def costume(folder, name, family):
    f = Frame(-600, 70, 600, 2060)
    svg = f.svg((0, 0), title=f"{name}: the costume")
    skirt(svg, f, name)
    if family == "flowers":
        flower_crown(svg, f, name)
    else:
        cap(svg, f, name)
    svg.save(folder, name)


def write(family, folder):
    clean_svgs(folder)
    write_atlas_json(folder, PIXELS_PER_UNIT)
    for name in FAMILIES[family]:
        costume(folder, name, family)
        pattern(folder, name)
