#!/usr/bin/env python3
"""Writes the SVGs of the suits atlas: "<suit>_top", "<suit>_bottom",
"<suit>_item_<n>" for the cowboy, gnome, injun, king, mage, mexican, pirat and
sailor suits, and the bare suit names.

Run from anywhere: python3 assets/art/suits/make.py. The SVGs it writes are
committed. Each piece is drawn where it shows on the tooth (rig units) and
then carried into its bone's own space: the game moves, scales and turns the
suit bones by the placement table (../Teeth/placements.py), so a piece on a
bone scaled 0.7 is drawn at 1 / 0.7 around its pivot, mirrored where the scale
is negative, and turned back by the bone's angle, and then shows exactly as
designed. The carnival musician's tambourine and bell are drawn upright on
their bones: the bones' turn is their tilt.

Where one picture serves two bones (the cowboy's holsters, the scout's
pennants) it is drawn for the bone with the positive scale; the other bone's
negative scale mirrors it onto the other side.

The bare names ("cowboy", "king" ...: what suit bones without a piece show)
are empty pictures.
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
from toothkit import FINE, INNER, OUT, PLUM, Frame, Path, circle, clean_svgs, ellipse, empty, rrect, smooth  # noqa: E402
from toothkit import write_atlas_json  # noqa: E402
from artkit import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, YELLOW, star_points  # noqa: E402

PIXELS_PER_UNIT = 0.25
# The top of the waistband of every pair of trousers: below the widest mouth (bodies.MOUTH_FLOOR).
WAIST = 290
# The middle of the belt worn on it.
BELT = WAIST - 34
GOLD = ("#fff2a8", "#ffc93b", "#d89418")
BROWN = ("#d8a070", "#9a6238", "#6a3e20")
DARK_BROWN = ("#8a5a3a", "#5e3a22", "#3e2414")
DENIM = ("#a8d0ff", "#4a7ed0", "#2e5498")
BLACK = ("#7a6a80", "#3e3046", "#241a2a")
WHITE = ("#ffffff", "#f6f2f8", "#d0c8dc")
TAN = ("#fff0d0", "#e8c890", "#b8905a")
NAVY = ("#7a8ed8", "#34448e", "#1e2a60")
VELVET = ("#ff9ab0", "#d8324e", "#a01e38")
MAGE = ("#9ab8ff", "#4a5ad8", "#2e3498")
WOOD = ("#e8b47a", "#b87a48", "#84502a")
STRIPE_RED = "#ff6b5e"
GREY_LINE = "#b8b0c8"


class Piece:
    """A suit piece: drawing steps in world (tooth) coordinates, written into the
    space of the bone that shows it."""

    def __init__(self, suit, part, local_turn=False):
        self.suit, self.part = suit, part
        x, y, _, (sx, sy), rot = pl.suit_place(suit, part)
        self.bone = (x, y)
        self.sx, self.sy, self.rot = sx, sy, (0.0 if local_turn else rot)
        self.k = 1.0 / abs(sx)
        self.steps = []

    def to_bone(self, path):
        bx, by = self.bone
        a = math.radians(-self.rot)
        ca, sa = math.cos(a), math.sin(a)

        def fn(x, y):
            dx, dy = x - bx, y - by
            dx, dy = dx * ca - dy * sa, dx * sa + dy * ca
            return bx + dx / self.sx, by + dy / self.sy

        return path.map(fn)

    def shaded(self, path, colours, width=OUT, gloss=None):
        self.steps.append(("shaded", path, colours, width, gloss))

    def fill(self, path, colour, opacity=1.0):
        self.steps.append(("fill", path, colour, opacity))

    def stroke(self, path, width=INNER, colour=PLUM, opacity=1.0):
        self.steps.append(("stroke", path, width, colour, opacity))

    def band(self, path, width, colours):
        """A thick outlined stroke (straps, rods, strings)."""
        self.stroke(path, width + OUT * 2, PLUM)
        self.stroke(path, width, colours[1])
        self.stroke(path.moved(-width * 0.12, width * 0.12), width * 0.3, colours[0], 0.8)

    def clip_begin(self, path):
        self.steps.append(("clip", path))

    def clip_end(self):
        self.steps.append(("end",))

    def save(self, title):
        boxes = [self.to_bone(s[1]).bbox() for s in self.steps if s[0] in ("shaded", "fill", "stroke")]
        box = tk.union_bbox(*boxes)
        f = Frame.around(box, OUT * self.k * 2 + 10)
        svg = f.svg(self.bone, title=title)
        k = self.k
        for s in self.steps:
            kind = s[0]
            if kind == "shaded":
                _, path, colours, width, gloss = s
                tk.shaded(svg, f, self.to_bone(path), colours, width=width * k)
            elif kind == "fill":
                tk.fill(svg, f, self.to_bone(s[1]), s[2], s[3])
            elif kind == "stroke":
                tk.stroke(svg, f, self.to_bone(s[1]), s[2] * k, s[3], s[4])
            elif kind == "clip":
                svg.add(f'<g clip-path="{svg.clip(self.to_bone(s[1]).d(f))}">')
            else:
                svg.add("</g>")
        svg.save(HERE, self.suit + pl.suit_suffix(self.suit, self.part))


def star(x, y, r):
    return tk.rounded(star_points(0, 0, r, r * 0.5), r * 0.12).map(lambda px, py: (x + px, y - py))


def trousers(p, colours, top=360, cuff=None, split=True):
    """Trousers over the lower body and the feet."""
    shape = (Path().M(-480, top).C(-200, top + 25, 200, top + 25, 480, top).L(490, 30).C(420, 0, 160, 0, 120, 30)
             .L(70, 190).C(30, 200, -30, 200, -70, 190).L(-120, 30).C(-160, 0, -420, 0, -490, 30).Z())
    if not split:
        shape = (Path().M(-480, top).C(-200, top + 25, 200, top + 25, 480, top).L(520, 20)
                 .C(200, -10, -200, -10, -520, 20).Z())
    p.shaded(shape, colours)
    if cuff:
        p.clip_begin(shape)
        p.fill(rrect(-560, -20, 560, 70, 1), cuff[1])
        p.clip_end()
        p.stroke(shape, OUT)
    return shape


def belt(p, y, colours=DARK_BROWN, buckle=GOLD, width=470):
    p.shaded(rrect(-width, y - 40, width, y + 40, 30), colours)
    p.shaded(rrect(-70, y - 55, 70, y + 55, 20), buckle)
    p.fill(rrect(-30, y - 20, 30, y + 20, 8), colours[2])


# --- cowboy -------------------------------------------------------------------------

def cowboy():
    p = Piece("cowboy", "top")
    crown = smooth([(-250, 1230), (-270, 1420), (-180, 1530), (-60, 1490), (0, 1440), (60, 1490), (180, 1530),
                    (270, 1420), (250, 1230)])
    p.shaded(crown, BROWN, gloss=(-150, 1420, 60, 120, 10))
    p.shaded(rrect(-262, 1230, 262, 1300, 20), DARK_BROWN)
    brim = (Path().M(-620, 1300).C(-540, 1180, -300, 1170, 0, 1180).C(300, 1170, 540, 1180, 620, 1300)
            .C(560, 1240, 420, 1220, 0, 1240).C(-420, 1220, -560, 1240, -620, 1300).Z())
    p.shaded(brim, BROWN)
    p.shaded(star(0, 1266, 34), GOLD, width=FINE)
    p.save("Cowboy hat")

    p = Piece("cowboy", "bottom")
    trousers(p, DENIM, WAIST)
    for x in (-300, 300):
        p.stroke(Path().M(x, WAIST - 60).L(x * 0.95, 60), FINE, DENIM[2], 0.8)
    belt(p, BELT)
    p.save("Cowboy jeans and belt")

    p = Piece("cowboy", "item1")
    holster = smooth([(-560, 330), (-460, 330), (-440, 220), (-480, 110), (-560, 110), (-590, 220)])
    p.shaded(rrect(-550, 300, -430, 470, 30), WOOD)
    p.fill(circle(-490, 420, 16), DARK_BROWN[2])
    p.shaded(holster, DARK_BROWN)
    p.shaded(star(-515, 220, 40), GOLD, width=FINE)
    p.save("Cowboy holster (left; the right one is its mirror)")

    p = Piece("cowboy", "item3")
    # Knotted at the sides, its point hanging over the belt: the widest mouth stays clear.
    top = bodies.neckline(330, 470, OUT)
    scarf = smooth(top + [(300, 400), (200, 330), (90, 260), (20, 190), (-60, 260), (-200, 340), (-300, 400)])
    p.shaded(scarf, RED)
    for x, y in ((-250, 420), (-130, 330), (0, 250), (130, 330), (250, 420), (40, 200)):
        p.fill(circle(x, y, 14), "#ffffff", 0.9)
    p.save("Cowboy neckerchief")


# --- gnome --------------------------------------------------------------------------

def gnome():
    p = Piece("gnome", "top")
    hat = smooth([(-470, 1180), (-380, 1400), (-200, 1620), (40, 1780), (260, 1800), (330, 1720), (230, 1690),
                   (160, 1580), (300, 1380), (470, 1180), (0, 1150)])
    p.shaded(hat, RED, gloss=(-160, 1460, 80, 200, 30))
    p.shaded(rrect(-490, 1130, 490, 1230, 45), ("#fff6e8", "#f4e6d4", "#d8c4ae"))
    p.save("Gnome hat")

    p = Piece("gnome", "bottom")
    trousers(p, ("#a8e07a", "#5aa83a", "#3a7a2a"), WAIST)
    for x in (-280, 280):
        boot = tk.rounded([(x - 170, 150), (x + 150, 150), (x + 170, -20), (x - 200, -20)], 50)
        p.shaded(boot, DARK_BROWN)
    p.save("Gnome trousers and boots")

    p = Piece("gnome", "item1")
    p.shaded(rrect(-400, 180, -320, 360, 30), ("#fffaf0", "#f8ecd8", "#d8c4a8"))
    cap = Path().M(-520, 340).C(-520, 520, -200, 520, -200, 340).C(-300, 310, -420, 310, -520, 340).Z()
    p.shaded(cap, RED)
    for x, y, r in ((-420, 420, 28), (-320, 450, 22), (-280, 380, 18), (-450, 360, 16)):
        p.fill(circle(x, y, r), "#ffffff")
    p.save("Gnome's toadstool")

    p = Piece("gnome", "item2")
    # A fluffy beard round the mouth, a little grey so it shows on the white tooth.
    pts = [(-420, 650), (-440, 520), (-400, 400), (-330, 290), (-230, 200), (-110, 150), (10, 130), (130, 150),
           (250, 200), (350, 290), (420, 400), (450, 520), (430, 650)]
    outer = Path().M(*pts[0])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        # Each stretch of the edge bulges outwards, away from the mouth.
        nx, ny = mx - 10, my - 470
        d = math.hypot(nx, ny)
        outer.Q(mx + nx / d * 45, my + ny / d * 45, x1, y1)
    # The inner edge leaves the widest mouth free.
    for x, y in reversed(bodies.neckline(380, 650, OUT)):
        outer.L(x, y)
    outer.Z()
    p.shaded(outer, ("#ffffff", "#e2dcea", "#a89cbc"))
    for x in (-220, -90, 70, 210):
        p.stroke(Path().M(x, 420).Q(x * 1.1, 320, x * 0.7, 220), FINE, "#a89cbc")
    p.save("Gnome beard")

    p = Piece("gnome", "item3")
    belt(p, BELT, BLACK, GOLD, 480)
    p.save("Gnome belt")


# --- injun --------------------------------------------------------------------------

def feather(p, x, y, length, angle, colours, tip=None):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)

    def r(px, py):
        return x + px * ca - py * sa, y + px * sa + py * ca

    w = length * 0.16
    shape = smooth([r(0, 0), r(length * 0.3, w), r(length * 0.8, w * 0.9), r(length, 0), r(length * 0.8, -w * 0.9),
                    r(length * 0.3, -w)])
    p.shaded(shape, colours, width=INNER)
    if tip:
        p.clip_begin(shape)
        p.fill(ellipse(*r(length * 0.95, 0), length * 0.22, w * 1.3, rot=angle), tip)
        p.clip_end()
        p.stroke(shape, INNER)
    p.stroke(Path().M(*r(length * 0.05, 0)).L(*r(length * 0.92, 0)), FINE, colours[2])


def injun():
    # A forest scout: a ranger's hat with one feather in its band, pennants, shorts and a
    # butterfly net. (The suit keeps its old name: the game and saved looks know it by that.)
    p = Piece("injun", "top")
    crown = smooth([(-250, 1240), (-270, 1400), (-140, 1500), (0, 1460), (140, 1500), (270, 1400), (250, 1240)])
    p.shaded(crown, ("#d8c088", "#a88a4e", "#6e5a30"), gloss=(-150, 1420, 50, 100, 10))
    p.stroke(Path().M(-60, 1470).L(0, 1420).L(60, 1470), INNER, "#6e5a30")
    p.shaded(rrect(-262, 1230, 262, 1300, 20), GREEN)
    brim = ellipse(0, 1235, 600, 80)
    p.shaded(brim, ("#d8c088", "#a88a4e", "#6e5a30"))
    feather(p, 200, 1270, 300, 60, ORANGE)
    p.save("Forest scout's hat with a feather")

    p = Piece("injun", "bottom")
    shorts = (Path().M(-480, WAIST).C(-200, WAIST + 10, 200, WAIST + 10, 480, WAIST).L(500, 110)
              .C(420, 90, 170, 90, 120, 110).L(70, 190).C(30, 200, -30, 200, -70, 190).L(-120, 110)
              .C(-170, 90, -420, 90, -500, 110).Z())
    p.shaded(shorts, ("#e8dcae", "#c8b47a", "#9a8450"))
    for x in (-300, 300):
        p.shaded(rrect(x - 70, 150, x + 70, 240, 20), ("#e8dcae", "#c8b47a", "#9a8450"), width=INNER)
    belt(p, BELT, DARK_BROWN, GOLD, 480)
    p.save("Scout shorts and belt")

    p = Piece("injun", "item2")
    # A little pennant on a stick, a pine tree on it (the left one is its mirror).
    p.band(Path().M(560, 640).L(560, 1080), 20, WOOD)
    flag = tk.rounded([(570, 1070), (760, 1010), (570, 950)], 12)
    p.shaded(flag, GREEN)
    p.shaded(tk.rounded([(630, 1050), (670, 980), (590, 980)], 6), ("#e8ffd0", "#ffffff", "#d0e8c0"), width=FINE)
    p.save("Scout pennant (right; the left one is its mirror)")

    p = Piece("injun", "item3")
    p.band(Path().M(-600, -10).L(-600, 620), 30, WOOD)
    net = ellipse(-600, 720, 130, 110)
    p.fill(net, "#ffffff", 0.35)
    p.clip_begin(net)
    for k in range(-4, 5):
        p.stroke(Path().M(-600 + k * 40, 600).L(-600 + k * 40, 840), 6, GREY_LINE)
        p.stroke(Path().M(-740, 720 + k * 30).L(-460, 720 + k * 30), 6, GREY_LINE)
    p.clip_end()
    p.band(net, 16, WOOD)
    p.save("Butterfly net")


# --- king ---------------------------------------------------------------------------

def king():
    p = Piece("king", "top")
    p.shaded(smooth([(-300, 1260), (-320, 1460), (0, 1560), (320, 1460), (300, 1260)]), VELVET)
    pts = [(-360, 1240)]
    for i in range(5):
        x0, x1 = -360 + 144 * i, -360 + 144 * (i + 1)
        pts += [((x0 + x1) / 2, 1540), (x1, 1360)]
    pts[-1] = (360, 1540)
    pts.append((360, 1240))
    p.shaded(tk.rounded(pts, 18), GOLD, gloss=(-220, 1420, 40, 90, 10))
    p.shaded(rrect(-380, 1200, 380, 1300, 30), GOLD)
    for i, c in enumerate((RED, BLUE, GREEN, BLUE, RED)):
        x = -280 + 140 * i
        p.shaded(circle(x, 1250, 30), c, width=FINE)
        p.shaded(circle(-288 + 144 * i, 1555, 26), WHITE, width=FINE)
    p.save("King's crown")

    p = Piece("king", "bottom")
    # A round neckline under the widest mouth, the collar high at the shoulders.
    robe = smooth(bodies.neckline(420, 480, OUT) + [(480, 300), (540, 120), (560, 0), (200, -25), (-200, -25),
                                                    (-560, 0), (-540, 120), (-480, 300)])
    p.shaded(robe, VELVET)
    hem = Path().M(-560, 0).C(-200, -30, 200, -30, 560, 0).L(555, 90).C(200, 60, -200, 60, -555, 90).Z()
    p.shaded(hem, WHITE)
    for x in range(-480, 500, 120):
        p.fill(Path().M(x, 45).L(x + 14, 15).L(x - 14, 15).Z(), BLACK[1])
    p.shaded(Path().M(-60, bodies.chest_limit(0) - OUT).L(60, bodies.chest_limit(60) - OUT).L(80, 60).L(-80, 60).Z(),
             WHITE)
    for y in (250, 170, 100):
        p.fill(Path().M(0, y).L(14, y - 30).L(-14, y - 30).Z(), BLACK[1])
    p.save("Royal robe with ermine")

    p = Piece("king", "item1")
    p.band(Path().M(-470, 90).L(-470, 640), 40, GOLD)
    p.shaded(circle(-470, 690, 70), RED, gloss=(-495, 715, 30, 20, -30))
    p.shaded(rrect(-520, 630, -420, 660, 10), GOLD, width=FINE)
    p.save("Sceptre")

    p = Piece("king", "item2")
    p.shaded(circle(485, 330, 110), GOLD, gloss=(445, 370, 40, 26, -30))
    p.band(Path().M(375, 330).Q(485, 300, 595, 330), 20, RED)
    p.band(Path().M(485, 440).L(485, 540), 22, GOLD)
    p.band(Path().M(445, 500).L(525, 500), 22, GOLD)
    p.save("Orb")


# --- mage ---------------------------------------------------------------------------

def mage():
    p = Piece("mage", "top")
    cone = smooth([(-340, 1250), (-220, 1500), (-80, 1780), (60, 1900), (160, 1860), (80, 1760), (120, 1560),
                   (340, 1250)])
    p.shaded(cone, MAGE, gloss=(-140, 1500, 60, 200, 25))
    brim = ellipse(0, 1240, 560, 90)
    p.shaded(brim, MAGE)
    for x, y, r in ((-120, 1450, 50), (120, 1380, 36), (20, 1620, 40), (-40, 1300, 30)):
        p.shaded(star(x, y, r), GOLD, width=FINE)
    p.save("Wizard hat")

    p = Piece("mage", "bottom")
    robe = smooth(bodies.neckline(460, 480, OUT) + [(500, 300), (540, 120), (560, 0), (200, -25), (-200, -25),
                                                    (-560, 0), (-540, 120), (-500, 300)])
    p.shaded(robe, PURPLE)
    for x, y, r in ((-330, 330, 40), (250, 140, 46), (-120, 90, 34), (360, 380, 30), (-360, 150, 28)):
        p.shaded(star(x, y, r), GOLD, width=FINE)
    p.shaded(rrect(-490, 190, 490, 250, 26), GOLD)
    p.save("Wizard robe")

    p = Piece("mage", "item1")
    p.band(Path().M(640, -10).C(660, 300, 620, 600, 650, 860), 44, WOOD)
    p.fill(circle(650, 920, 120), "#bff0ff", 0.45)
    p.shaded(tk.rounded([(650, 1010), (710, 920), (650, 830), (590, 920)], 16), ("#e0fbff", "#6ad8f0", "#2aa0c8"),
             width=INNER)
    p.save("Wizard staff")

    p = Piece("mage", "item2")
    p.shaded(rrect(-680, 180, -420, 420, 24), RED)
    p.shaded(rrect(-650, 200, -430, 400, 16), ("#fffaf0", "#fbefd8", "#e0cca8"), width=FINE)
    p.shaded(rrect(-690, 170, -640, 430, 20), VELVET, width=INNER)
    p.shaded(star(-540, 300, 50), GOLD, width=FINE)
    p.save("Spell book")


# --- mexican ------------------------------------------------------------------------

def mexican():
    # A carnival musician: a band leader's tall hat with a plume, a spangled cape, a tambourine
    # and a hand bell. (The suit keeps its old name: the game and saved looks know it by that.)
    p = Piece("mexican", "top")
    hat = rrect(-230, 1230, 230, 1560, 40)
    p.shaded(hat, RED, gloss=(-130, 1460, 50, 110, 5))
    for y in (1300, 1500):
        p.shaded(rrect(-240, y - 24, 240, y + 24, 14), GOLD, width=INNER)
    p.shaded(star(0, 1400, 60), GOLD, width=FINE)
    p.shaded(ellipse(0, 1230, 300, 50), BLACK)
    plume = smooth([(0, 1560), (-70, 1640), (-60, 1760), (0, 1820), (60, 1760), (70, 1640)])
    p.shaded(plume, ("#ffffff", "#fff6e0", "#e0d0b0"))
    p.save("Carnival band hat with a plume")

    p = Piece("mexican", "bottom")
    cape = smooth(bodies.neckline(470, 470, OUT) + [(500, 300), (540, 110), (270, 80), (0, 110), (-270, 80),
                                                    (-540, 110), (-500, 300)])
    p.shaded(cape, PURPLE)
    p.clip_begin(cape)
    for x, y, c in ((-330, 380, YELLOW), (-200, 200, PINK), (0, 150, BLUE), (200, 220, GREEN), (340, 360, ORANGE),
                    (-380, 180, GREEN), (380, 160, YELLOW), (-100, 260, ORANGE), (110, 280, PINK)):
        p.fill(circle(x, y, 22), c[1])
    p.clip_end()
    p.stroke(cape, OUT)
    p.shaded(rrect(-480, 240, 480, 290, 20), GOLD)
    p.save("Spangled carnival cape")

    p = Piece("mexican", "item1", local_turn=True)
    bx, by = p.bone
    ring = circle(bx, by, 120)
    p.band(ring, 34, WOOD)
    for a in range(0, 360, 60):
        r = math.radians(a + 30)
        p.shaded(circle(bx + 120 * math.cos(r), by + 120 * math.sin(r), 26), GOLD, width=FINE)
    p.save("Tambourine")

    p = Piece("mexican", "item2", local_turn=True)
    bx, by = p.bone
    p.band(Path().M(bx, by - 260).L(bx, by - 90), 40, WOOD)
    bell = smooth([(bx, by + 90), (bx + 70, by + 60), (bx + 90, by - 40), (bx + 130, by - 90), (bx - 130, by - 90),
                   (bx - 90, by - 40), (bx - 70, by + 60)])
    p.shaded(bell, GOLD, gloss=(bx - 40, by + 20, 30, 60, 0))
    p.shaded(circle(bx, by - 110, 26), BROWN, width=FINE)
    p.save("Hand bell")


# --- pirat --------------------------------------------------------------------------

def pirat():
    p = Piece("pirat", "top")
    hat = (Path().M(-540, 1180).C(-420, 1300, -300, 1520, 0, 1540).C(300, 1520, 420, 1300, 540, 1180)
           .C(300, 1240, -300, 1240, -540, 1180).Z())
    p.shaded(hat, BLACK, gloss=(-200, 1440, 60, 90, 20))
    p.stroke(Path().M(-540, 1180).C(-300, 1240, 300, 1240, 540, 1180), 22, GOLD[1])
    p.shaded(circle(0, 1380, 70), WHITE, width=INNER)
    for x in (-26, 26):
        p.fill(circle(x, 1390, 16), BLACK[1])
    p.band(Path().M(-90, 1290).L(90, 1230), 18, WHITE)
    p.band(Path().M(-90, 1230).L(90, 1290), 18, WHITE)
    p.save("Pirate hat")

    p = Piece("pirat", "bottom")
    shape = trousers(p, WHITE, WAIST)
    p.clip_begin(shape)
    for x in range(-520, 560, 110):
        p.fill(rrect(x, -20, x + 50, 400, 1), STRIPE_RED)
    p.clip_end()
    p.stroke(shape, OUT)
    for x in (-290, 290):
        boot = tk.rounded([(x - 180, 120), (x + 160, 120), (x + 180, -25), (x - 200, -25)], 50)
        p.shaded(boot, BLACK)
    p.save("Striped trousers and boots")

    p = Piece("pirat", "item1")
    p.band(Path().M(520, 330).C(600, 560, 640, 760, 600, 900), 52, ("#ffffff", "#dcdce8", "#9c9cb4"))
    p.shaded(rrect(450, 300, 610, 350, 20), GOLD, width=INNER)
    p.band(Path().M(530, 300).L(510, 190), 34, WOOD)
    p.save("Toy cutlass")

    p = Piece("pirat", "item2")
    p.shaded(rrect(-520, 220, -300, 290, 24), GOLD)
    p.shaded(rrect(-300, 200, -120, 310, 26), WOOD)
    p.shaded(ellipse(-530, 255, 30, 50), ("#e0fbff", "#8fd3ff", "#4fa8e8"), width=FINE)
    p.save("Spyglass")

    p = Piece("pirat", "item3")
    p.band(Path().M(-480, 1060).C(-200, 1000, 60, 930, 150, 880), 24, BLACK)
    p.band(Path().M(380, 760).L(490, 730), 24, BLACK)
    p.shaded(smooth([(235, 940), (360, 900), (395, 780), (340, 660), (235, 630), (130, 670), (90, 790), (120, 900)]),
             BLACK)
    p.save("Eye patch (over the right eye)")

    p = Piece("pirat", "item4")
    p.shaded(Path().M(-480, WAIST + 10).C(-200, WAIST + 30, 200, WAIST + 30, 480, WAIST + 10).L(490, WAIST - 90)
             .C(200, WAIST - 70, -200, WAIST - 70, -490, WAIST - 90).Z(), RED)
    belt(p, BELT, BLACK, GOLD, 490)
    p.save("Sash and belt")


# --- sailor -------------------------------------------------------------------------

def sailor():
    p = Piece("sailor", "top")
    cap = smooth([(-380, 1210), (-400, 1330), (-250, 1420), (0, 1440), (250, 1420), (400, 1330), (380, 1210),
                  (0, 1170)])
    p.shaded(cap, WHITE, gloss=(-180, 1370, 90, 36, -10))
    p.shaded(rrect(-395, 1170, 395, 1250, 30), NAVY)
    p.save("Sailor cap")

    p = Piece("sailor", "bottom")
    shape = trousers(p, NAVY, WAIST)
    for x in (-150, 150):
        p.shaded(circle(x, WAIST - 60, 28), GOLD, width=FINE)
    # The sailor's collar opens in a wide V below the widest mouth.
    top = bodies.neckline(470, 470, OUT)
    collar = tk.poly(top + [(0, 200)])
    p.shaded(tk.smooth(top, closed=False).L(0, 200).Z(), ("#cfe6ff", "#4f8ee0", "#2e62a8"))
    p.stroke(Path().M(-400, 440).L(-200, 380).L(0, 250).L(200, 380).L(400, 440), 14, "#ffffff")
    _ = collar
    p.shaded(tk.rounded([(0, 250), (-70, 190), (0, 150), (70, 190)], 12), RED, width=INNER)
    _ = shape
    p.save("Sailor trousers and collar")

    p = Piece("sailor", "item1")
    p.band(Path().M(440, 380).L(440, 90), 40, BLACK)
    p.band(Path().M(330, 160).C(340, 40, 540, 40, 550, 160), 40, BLACK)
    p.band(Path().M(380, 330).L(500, 330), 30, BLACK)
    p.shaded(circle(440, 410, 40), BLACK, width=INNER)
    p.save("Anchor")

    p = Piece("sailor", "item2")
    ring = circle(-560, 265, 150)
    p.shaded(ring, WHITE)
    p.clip_begin(ring)
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        p.fill(ellipse(-560 + 110 * math.cos(r), 265 + 110 * math.sin(r), 60, 90, rot=a + 90), STRIPE_RED)
    p.clip_end()
    p.stroke(ring, OUT)
    p.shaded(circle(-560, 265, 70), ("#d8f2ff", "#a8dcf8", "#6ab0e0"), width=INNER)
    p.save("Life ring")


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, PIXELS_PER_UNIT)
    for suit in pl.SUITS:
        if suit != "pirat":
            empty(HERE, suit, f"{suit}: nothing (suit bones without a piece)")
    cowboy()
    gnome()
    injun()
    king()
    mage()
    mexican()
    pirat()
    sailor()


if __name__ == "__main__":
    main()
