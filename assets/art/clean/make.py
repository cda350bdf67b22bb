#!/usr/bin/env python3
"""Writes the SVGs of the clean atlas: the mouth's gums, the food stuck between the teeth, the
toothbrush with its paste line, the paste tube and its cap, the cover the tools are shown on,
foam and bubbles, the microbes' parts and the bursts of a tapped microbe.

Run from anywhere: python3 assets/art/clean/make.py. The SVGs it writes are committed.
Units are world units (a game scene is 768 units high); the atlas stores one pixel per unit and
"@2x" two. Every picture is drawn in a y-up frame around its pivot (0, 0):

- food_1 ... food_6: a broccoli floret, a bread crust, a wrapped sweet, a curly noodle, a
  sunflower seed and a corn kernel, each about 80 x 100, standing up from its pivot, which is
  the end that sits between the teeth (a little of the scrap reaches below it, into the gap).
  Food hanging from the upper jaw is the same picture flipped by the scene.
- clean_gum_bottom / clean_gum_top: the lower and upper jaw's gums, 1800 wide like the background
  (the widest screen shows 1707), pivot on the gum line at the centre; the lower gum's flesh goes down from it, the upper gum's up.
- brush: the toothbrush lying flat, handle left, head right, bristles up, 700 x 160 at scale 1
  (the scene shows the tools at 0.4 to 0.5, so their outline is drawn 1 / 0.45 as wide).
  brush_paste: the stripy ribbon of paste that lies on the bristles, a picture of its own the
  game fades in; it sits at brush-local BRUSH_PASTE_AT.
- toothpaste_1_1 / toothpaste_1_2: the tube standing up, nozzle up, full and squeezed; one frame
  and pivot (low in the picture, TUBE_PIVOT_DROP), so swapping one for the other does not move the
  nozzle (TUBE_NOZZLE).
  toothpaste_cap: the screw cap, at tube-local TUBE_CAP_AT.
- tools_cover: a soft, half-transparent rounded panel.
- bubble, foam: a soap bubble and a puff of foam.
- clean_microbe_<kind>, clean_microbe_arm_<kind>, clean_microbe_foot_<kind>, clean_microbe_eye:
  the parts the microbe rigs (assets/rigs/microbe_rig.py) carry. Cheeky, never scary: big eyes, a
  grin with the tongue out, no teeth or claws.
- microbe_pop_1 ... 3: the pieces a tapped microbe bursts into for a moment (the scene throws
  them out as particles): a star, a sparkle, a soap splash. Nothing a child could take for harm.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import toothkit as tk  # noqa: E402
from toothkit import Frame, Path, circle, clean_svgs, ellipse, rrect, smooth, write_atlas_json  # noqa: E402
from artkit import BLUE, GREEN, ORANGE, PINK, PLUM, PURPLE, RED, WHITE, YELLOW, fmt, star_points  # noqa: E402

# Pieces shown at scale 1 keep the game's outline; the tools are shown at about 0.45.
OUT = 5.0
TOOL = 0.45
TOOL_OUT = OUT / TOOL

GUM = ("#ffb8c8", "#f47f9c", "#d2557a")
GUM_LIP = "#ffd2dc"
CRUST = ("#ffd08a", "#d9893c", "#a65a22")
CRUMB = ("#fffaf0", "#fff0d0", "#f0d6a8")
NOODLE = ("#fff0a8", "#f8cf5a", "#d9a233")
SEED = ("#8a8296", "#4e4658", "#2e2836")
CORN = ("#fff29a", "#ffd23a", "#f0a41a")
BROC = ("#b6ec82", "#5fbf48", "#36873a")
STALK = ("#e4f8b8", "#a8dc70", "#78b04a")
MINT = ("#c8fff0", "#46cfb0", "#1f9a86")
TEAL = ("#a8f0c8", "#3fcf8e", "#21966a")
VIOLET = ("#f4c4ff", "#d070e8", "#9a3fc0")
TANGERINE = ("#ffe58a", "#ffb02a", "#e07a10")
PASTE_RED = "#ff5a6e"
PASTE_MINT = "#3fcfb8"

# The tools are drawn in design units and shown TOOL_SIZE bigger, so at the game's scale of 0.4
# the brush is about 350 units long and its head covers most of a molar.
TOOL_SIZE = 1.25
# Markers the scene sets on the tools, in their picture's units (scale 1), design units x TOOL_SIZE.
BRUSH_PASTE_AT = (281, 78)
BRUSH_PASTE_CURVE = ((150, 82), (225, 92), (338, 92), (412, 82))  # brush-local, along the ribbon's top
# The tube's pivot sits TUBE_PIVOT_DROP below the middle of its picture, near its crimped end:
# the game puts the pivot at y 50, and this way the tube stands clear of the molars' faces below it
# even on a 4:3 screen, where the teeth fill the width. Its markers are measured from the pivot.
TUBE_PIVOT_DROP = 150
TUBE_NOZZLE = (0, 269 + TUBE_PIVOT_DROP)
TUBE_CAP_AT = (0, 238 + TUBE_PIVOT_DROP)


def picture(name, frame, title):
    return frame, frame.svg((0, 0), title=title)


def shaded(svg, f, path, colours, width=OUT, gloss=None, shade=None):
    tk.shaded(svg, f, path, colours, width=width, gloss=gloss, shade=shade)


def fill(svg, f, path, colour, opacity=1.0):
    tk.fill(svg, f, path, colour, opacity)


def stroke(svg, f, path, width, colour=PLUM, opacity=1.0):
    tk.stroke(svg, f, path, width, colour, opacity)


# --- food ------------------------------------------------------------------------------------

class ScaledFrame(Frame):
    """A frame whose drawing is scaled by `s` about the pivot: shapes are drawn in the units they
    were designed in, outlines keep their width."""

    def __init__(self, x0, y0, x1, y1, s):
        super().__init__(x0, y0, x1, y1)
        self.s = s

    def pt(self, x, y):
        return x * self.s - self.x0, self.y1 - y * self.s


# The scraps are drawn about 96 x 128 and shown at FOOD_SCALE: narrow enough to sit in the gap
# between two molars without reaching their faces.
FOOD_SCALE = 0.72


def food_frame():
    return ScaledFrame(-40, -18, 40, 82, FOOD_SCALE)


def food_broccoli():
    f = food_frame()
    svg = f.svg((0, 0), "Food: a broccoli floret")
    stalk = smooth([(-10, -12), (10, -12), (14, 20), (20, 50), (-20, 50), (-14, 20)])
    shaded(svg, f, stalk, STALK, gloss=None)
    for x in (-4, 5):
        stroke(svg, f, Path().M(x, 0).Q(x + 2, 22, x * 1.6, 44), 2.2, STALK[2], 0.8)
    heads = [(-22, 62, 17), (22, 62, 17), (-12, 82, 18), (13, 84, 18), (0, 66, 18)]
    outline = None
    for cx, cy, r in heads:
        c = circle(cx, cy, r)
        outline = c if outline is None else outline + c
    # One body for the whole crown so its outline runs around the outside only.
    for cx, cy, r in heads:
        svg.add(f'<path d="{circle(cx, cy, r + OUT / 2).d(f)}" fill="{PLUM}"/>')
    for cx, cy, r in heads:
        shaded(svg, f, circle(cx, cy, r), BROC, width=0, gloss=None, shade=(3, 3))
    for cx, cy, r in ((-24, 66, 4), (-12, 88, 4.5), (8, 90, 4), (20, 68, 4), (2, 72, 3.5), (-6, 60, 3)):
        fill(svg, f, circle(cx, cy, r), BROC[0], 0.9)
    for cx, cy, r in ((26, 56, 4), (16, 76, 3.5), (-2, 56, 3)):
        fill(svg, f, circle(cx, cy, r), BROC[2], 0.6)
    svg.save(HERE, "food_1")


def food_crust():
    f = food_frame()
    svg = f.svg((0, 0), "Food: a bit of bread")
    # A little slice of bread standing on its lower edge: the round-shouldered top a child knows
    # from toast, golden crust round a soft crumb.
    pts = [(0, -12), (22, -10), (28, 30), (30, 58), (44, 70), (44, 90), (24, 100), (0, 96), (-24, 100),
           (-44, 90), (-44, 70), (-30, 58), (-28, 30), (-22, -10)]
    loaf = smooth(pts)
    shaded(svg, f, loaf, CRUST, gloss=None, shade=(3, 3))
    crumb = smooth([(x * 0.74, 46 + (y - 46) * 0.8) for x, y in pts])
    shaded(svg, f, crumb, CRUMB, width=0, gloss=(-14, 70, 10, 8, -20), shade=(3, 3))
    for x, y in ((-12, 50), (8, 62), (-2, 30), (12, 38), (-16, 72), (4, 12)):
        fill(svg, f, ellipse(x, y, 2.6, 3.2), CRUMB[2], 0.9)
    stroke(svg, f, loaf, OUT)
    svg.save(HERE, "food_2")


def food_candy():
    f = food_frame()
    svg = f.svg((0, 0), "Food: a wrapped sweet")
    # Standing on one twisted end of its wrapper, the sweet itself above.
    for sign in (-1, 1):
        y0 = 52 + sign * 24
        tip = 52 + sign * 50
        wing = smooth([(-6, y0), (6, y0), (20, tip), (0, tip - sign * 6), (-20, tip)])
        shaded(svg, f, wing, PINK, gloss=None, shade=(2, 2))
        stroke(svg, f, Path().M(-8, tip - sign * 8).L(-4, y0 + sign * 4), 2.2, PINK[2])
        stroke(svg, f, Path().M(8, tip - sign * 8).L(4, y0 + sign * 4), 2.2, PINK[2])
    body = ellipse(0, 52, 26, 28)
    shaded(svg, f, body, ("#ffe6f2", "#ff7fb8", "#e0508e"), gloss=(-9, 64, 10, 16, -25))
    clip = tk.clip_to(svg, f, body)
    tk.group_open(svg, f'clip-path="{clip}"')
    for k in range(-2, 3):
        fill(svg, f, Path().M(-40, 30 + k * 16).L(40, 50 + k * 16).L(40, 58 + k * 16).L(-40, 38 + k * 16).Z(),
             "#ffffff", 0.75)
    tk.group_close(svg)
    stroke(svg, f, body, OUT)
    svg.save(HERE, "food_3")


def food_noodle():
    f = food_frame()
    svg = f.svg((0, 0), "Food: a curly noodle")
    pts = [(0, -4), (2, 10), (-14, 24), (-16, 40), (2, 50), (18, 60), (16, 76), (-2, 82), (-12, 90)]
    line = smooth(pts, closed=False)
    stroke(svg, f, line, 13 + OUT * 2, PLUM)
    stroke(svg, f, line, 13, NOODLE[1])
    stroke(svg, f, line.moved(-2, 2), 4, NOODLE[0], 0.9)
    stroke(svg, f, line.moved(2.5, -2.5), 2.5, NOODLE[2], 0.6)
    svg.save(HERE, "food_4")


def food_seed():
    f = food_frame()
    svg = f.svg((0, 0), "Food: a sunflower seed")
    seed = smooth([(0, -14), (12, 6), (22, 40), (22, 72), (12, 92), (0, 97), (-12, 92), (-22, 72), (-22, 40),
                   (-12, 6)])
    shaded(svg, f, seed, SEED, gloss=(-9, 70, 7, 22, -10))
    clip = tk.clip_to(svg, f, seed)
    tk.group_open(svg, f'clip-path="{clip}"')
    for x in (-12, 0, 12):
        stroke(svg, f, Path().M(x * 0.3, -10).Q(x * 1.4, 40, x * 0.6, 96), 4.5, "#f4f0f8", 0.9)
    tk.group_close(svg)
    stroke(svg, f, seed, OUT)
    svg.save(HERE, "food_5")


def food_corn():
    f = food_frame()
    svg = f.svg((0, 0), "Food: a corn kernel")
    kernel = smooth([(0, -14), (12, -8), (22, 24), (30, 62), (24, 86), (0, 94), (-24, 86), (-30, 62), (-22, 24),
                     (-12, -8)])
    shaded(svg, f, kernel, CORN, gloss=(-10, 70, 10, 20, -15))
    fill(svg, f, smooth([(0, -10), (9, -5), (12, 16), (0, 22), (-12, 16), (-9, -5)]), "#fff8d8", 0.9)
    stroke(svg, f, kernel, OUT)
    svg.save(HERE, "food_6")


# --- gums ------------------------------------------------------------------------------------

def gum(name, top):
    """The lower gum (top False: flesh below the gum line) or the upper one (flesh above)."""
    # As wide as the widest screen (20:9 shows 1707 units), so its rounded ends stay off screen.
    half = 880
    depth = 230
    s = 1 if top else -1
    # The gum line: gently wavy, curling away at both ends into round corners.
    edge = [(x, 6 * math.cos(x / 150 * math.pi)) for x in range(-800, 801, 50)]
    pts = [(-half, s * depth * 0.62), (-half + 30, s * 20)] + edge + [(half - 30, s * 20), (half, s * depth * 0.62)]
    back = [(half - 60, s * depth), (0, s * (depth + 6)), (-half + 60, s * depth)]
    body = smooth(pts + back)
    x0, y0, x1, y1 = body.bbox()
    f = Frame.around((min(x0, -x1), min(y0, -24), max(x1, -x0), max(y1, 24)), 12)
    svg = f.svg((0, 0), "Upper gum" if top else "Lower gum")
    svg.add(f'<path d="{body.d(f)}" fill="{svg.linear([(0, GUM[2]), (0.55, GUM[1]), (1, GUM[1])] if top else [(0, GUM[1]), (0.45, GUM[1]), (1, GUM[2])])}"/>')
    clip = tk.clip_to(svg, f, body)
    tk.group_open(svg, f'clip-path="{clip}"')
    # A light, glossy lip along the gum line, where the teeth come out.
    lip = smooth([(-half, s * 8)] + [(x, y + s * 26) for x, y in edge] + [(half, s * 8)], closed=False)
    stroke(svg, f, lip, 30, GUM_LIP, 0.55)
    for x in range(-825, 826, 150):
        tk.soft(svg, f, ellipse(x, s * 80, 46, 30), GUM[0], 14, 0.3)
    tk.soft(svg, f, ellipse(-300, s * 40, 260, 14), "#ffffff", 8, 0.35)
    tk.soft(svg, f, ellipse(0, s * (depth - 10), half, 40), GUM[2], 20, 0.5)
    tk.group_close(svg)
    stroke(svg, f, body, OUT)
    svg.save(HERE, name)


# --- the tools -------------------------------------------------------------------------------

def brush():
    f = ScaledFrame(-438, -100, 438, 100, TOOL_SIZE)
    svg = f.svg((0, 0), "Toothbrush")
    w = TOOL_OUT
    handle = smooth([(-326, -10), (-300, -36), (-180, -38), (-40, -30), (70, -24), (120, -20), (140, -2),
                     (120, 8), (70, 8), (-40, 16), (-180, 28), (-300, 30), (-330, 14)])
    shaded(svg, f, handle, BLUE, width=w, gloss=(-210, 16, 160, 14, 2))
    # The rubber grip and a star on the handle.
    grip = smooth([(-250, -26), (-130, -28), (-110, -6), (-130, 18), (-250, 22), (-268, -2)])
    shaded(svg, f, grip, YELLOW, width=w * 0.6, gloss=None, shade=(4, 4))
    for gx in (-226, -200, -174, -148):
        stroke(svg, f, Path().M(gx, -16).L(gx, 12), w * 0.45, YELLOW[2], 0.9)
    star = tk.poly(star_points(-40, -5, 17, 8))
    shaded(svg, f, star, ("#ffffff", "#ffe9f2", "#ffc0d8"), width=w * 0.45, gloss=None, shade=(2, 2))
    # The head, and the bristles standing up from it in soft tufts, white and sky blue.
    for i in range(10):
        x = 140 + i * 19.5
        colour = "#9fe6ff" if i % 3 == 1 else "#ffffff"
        tuft = rrect(x - 8.5, 4, x + 8.5, 62 + 3 * math.sin(i * 1.3), 7)
        shaded(svg, f, tuft, (colour, colour, "#c0cce4"), width=w * 0.5, gloss=None, shade=(3, 3))
    head = smooth([(118, -18), (200, -26), (316, -24), (334, -4), (320, 14), (200, 16), (126, 12)])
    shaded(svg, f, head, BLUE, width=w, gloss=(210, 4, 120, 10, 0))
    svg.save(HERE, "brush")


def brush_paste():
    f = ScaledFrame(-153, -40, 153, 40, TOOL_SIZE)
    svg = f.svg((0, 0), "Toothpaste on the bristles")
    w = TOOL_OUT * 0.8
    # A fat, wavy ribbon of white paste with a red and a mint stripe, rounded at both ends.
    top = [(-104, 4), (-80, 18), (-52, 15), (-24, 21), (4, 16), (32, 22), (60, 16), (86, 21), (104, 10)]
    bottom = [(108, -8), (86, -18), (60, -14), (32, -19), (4, -14), (-24, -18), (-52, -12), (-80, -16), (-106, -8)]
    ribbon = smooth(top + bottom)
    svg.add(f'<path d="{ribbon.d(f)}" fill="#ffffff"/>')
    clip = tk.clip_to(svg, f, ribbon)
    tk.group_open(svg, f'clip-path="{clip}"')
    for k, colour in ((-1, PASTE_MINT), (1, PASTE_RED)):
        stripe = smooth([(x, y * 0.3 + k * 8) for x, y in top], closed=False)
        stroke(svg, f, stripe, 7, colour, 0.95)
    tk.soft(svg, f, ellipse(10, -16, 110, 6), "#c8d8ee", 4, 0.7)
    tk.soft(svg, f, ellipse(-30, 14, 60, 3), "#ffffff", 2, 0.9)
    tk.group_close(svg)
    stroke(svg, f, ribbon, w)
    svg.save(HERE, "brush_paste")


def tube_body(squeezed):
    """The tube's outline: full, or squeezed (its middle pinched, its end rolled up)."""
    if not squeezed:
        return smooth([(0, 150), (40, 146), (64, 122), (70, 40), (72, -80), (76, -196), (0, -202), (-76, -196),
                       (-72, -80), (-70, 40), (-64, 122), (-40, 146)])
    return smooth([(0, 150), (40, 146), (62, 120), (58, 60), (40, 10), (52, -50), (66, -118), (0, -126),
                   (-66, -118), (-52, -50), (-40, 10), (-58, 60), (-62, 120), (-40, 146)])


def tube(name, squeezed):
    f = ScaledFrame(-113, -290, 113, 290, TOOL_SIZE)
    svg = f.svg((0, -TUBE_PIVOT_DROP / TOOL_SIZE), "Toothpaste tube, squeezed" if squeezed else "Toothpaste tube")
    w = TOOL_OUT
    # The nozzle: a short threaded neck the cap screws onto.
    neck = rrect(-22, 138, 22, (TUBE_NOZZLE[1] - TUBE_PIVOT_DROP) / TOOL_SIZE, 8)
    shaded(svg, f, neck, WHITE, width=w, gloss=None, shade=(3, 3))
    for y in (160, 176, 192):
        stroke(svg, f, Path().M(-16, y).L(16, y), w * 0.35, "#c8d0e0")
    body = tube_body(squeezed)
    shaded(svg, f, body, WHITE, width=w, gloss=(-40, 40, 16, 150, 0))
    clip = tk.clip_to(svg, f, body)
    tk.group_open(svg, f'clip-path="{clip}"')
    # A blue band with a smiling tooth, and red and mint stripes: a toothpaste a child knows.
    band_lo, band_hi = (-70, 60) if not squeezed else (-60, 50)
    fill(svg, f, rrect(-90, band_lo, 90, band_hi, 1), BLUE[1])
    fill(svg, f, rrect(-90, band_hi - 14, 90, band_hi - 4, 1), "#ffffff", 0.85)
    fill(svg, f, rrect(-90, band_hi + 8, 90, band_hi + 20, 1), PASTE_RED)
    fill(svg, f, rrect(-90, band_lo - 20, 90, band_lo - 8, 1), PASTE_MINT)
    tooth = smooth([(0, -2), (10, -8), (22, -6), (24, 14), (18, 34), (8, 40), (0, 36), (-8, 40), (-18, 34),
                    (-24, 14), (-22, -6), (-10, -8)])
    tooth = tooth.moved(0, (band_lo + band_hi) / 2 - 16)
    ty = (band_lo + band_hi) / 2
    shaded(svg, f, tooth, ("#ffffff", "#fff7e8", "#c6d0e6"), width=w * 0.45, gloss=None, shade=(3, 3))
    fill(svg, f, circle(-7, ty + 6, 3.2), PLUM)
    fill(svg, f, circle(7, ty + 6, 3.2), PLUM)
    stroke(svg, f, Path().M(-7, ty - 4).Q(0, ty - 10, 7, ty - 4), w * 0.3)
    if squeezed:
        for x0, y0, x1, y1 in ((-40, 14, -10, 24), (12, 22, 40, 8), (-30, -30, 0, -40), (8, -44, 34, -30)):
            stroke(svg, f, Path().M(x0, y0).Q((x0 + x1) / 2, (y0 + y1) / 2 + 6, x1, y1), w * 0.35, "#c0cadc")
    tk.soft(svg, f, ellipse(50, -20, 16, 200), "#b8c4dc", 10, 0.6)
    tk.group_close(svg)
    stroke(svg, f, body, w)
    # The crimped end: a flat seal with ridges (rolled up once the tube is squeezed).
    end_y = -202 if not squeezed else -126
    seal = rrect(-80, end_y - 14, 80, end_y + 10, 6)
    shaded(svg, f, seal, ("#ffffff", "#eef2fa", "#c8d0e0"), width=w * 0.8, gloss=None, shade=(3, 3))
    for x in range(-64, 65, 16):
        stroke(svg, f, Path().M(x, end_y - 8).L(x, end_y + 4), w * 0.3, "#aab4c8")
    if squeezed:
        roll = rrect(-78, end_y - 40, 78, end_y - 12, 12)
        shaded(svg, f, roll, WHITE, width=w * 0.8, gloss=None, shade=(3, 3))
        fill(svg, f, rrect(-78, end_y - 30, 78, end_y - 22, 3), BLUE[1], 0.8)
    svg.save(HERE, name)


def tube_cap():
    f = ScaledFrame(-55, -55, 55, 55, TOOL_SIZE)
    svg = f.svg((0, 0), "Toothpaste cap")
    w = TOOL_OUT
    cap = rrect(-32, -34, 32, 34, 12)
    shaded(svg, f, cap, MINT, width=w, gloss=(-14, 10, 8, 40, 0), shade=(4, 4))
    for x in (-18, -6, 6, 18):
        stroke(svg, f, Path().M(x, -24).L(x, 24), w * 0.35, MINT[2], 0.8)
    svg.save(HERE, "toothpaste_cap")


def tools_cover():
    f = Frame(-612, -342, 612, 342)
    svg = f.svg((0, 0), "Cover behind the tools")
    # A soft, milky veil that fades out towards its rounded edges: it calms the mouth behind the
    # tools without drawing a box.
    panel = rrect(-540, -270, 540, 270, 170)
    g = svg.radial([(0, "#ffffff", 0.7), (0.75, "#fdf6ff", 0.6), (1, "#f6e8fc", 0.45)], cx=0.45, cy=0.42, r=0.75)
    tk.group_open(svg, f'filter="{svg.blur(24)}"')
    svg.add(f'<path d="{panel.d(f)}" fill="{g}"/>')
    tk.group_close(svg)
    svg.save(HERE, "tools_cover")


# --- foam and bubbles --------------------------------------------------------------------------

def bubble():
    f = Frame(-32, -32, 32, 32)
    svg = f.svg((0, 0), "Soap bubble")
    b = circle(0, 0, 27)
    g = svg.radial([(0, "#ffffff", 0.1), (0.65, "#dff4ff", 0.2), (0.88, "#b5e3ff", 0.5), (1, "#8fc8ff", 0.75)],
                   cx=0.5, cy=0.5, r=0.5)
    svg.add(f'<path d="{b.d(f)}" fill="{g}"/>')
    stroke(svg, f, Path().M(-16, 10).Q(-12, 18, -4, 20), 4, "#ffffff", 0.9)
    fill(svg, f, circle(12, -12, 3), "#ffffff", 0.7)
    stroke(svg, f, b, 2.5, "#7a8cc0", 0.8)
    svg.save(HERE, "bubble")


def foam():
    f = Frame(-48, -36, 48, 36)
    svg = f.svg((0, 0), "Foam")
    blobs = [(0, -2, 20), (-22, -8, 14), (22, -8, 14), (-12, 14, 14), (13, 13, 13), (-30, 6, 9), (31, 4, 9)]
    for cx, cy, r in blobs:
        fill(svg, f, circle(cx, cy, r + 2.2), "#9fb4d8")
    for cx, cy, r in blobs:
        fill(svg, f, circle(cx, cy, r), "#ffffff")
    for cx, cy, r in blobs:
        fill(svg, f, circle(cx + r * 0.25, cy - r * 0.3, r * 0.55), "#e4f2ff", 0.8)
        fill(svg, f, circle(cx - r * 0.3, cy + r * 0.35, r * 0.22), "#ffffff")
    svg.save(HERE, "foam")


# --- microbes -------------------------------------------------------------------------------------

KINDS = {"green": TEAL, "purple": VIOLET, "orange": TANGERINE}


def round_points(cx, cy, rx, ry, n=36, squash=0.0, wobble=0.0, bumps=0, phase=0.0):
    """Points round an ellipse; `squash` widens its lower half (a gumdrop), `wobble` adds `bumps`
    soft bulges."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + wobble * math.cos(bumps * a + phase)
        x = math.cos(a) * rx * r
        y = math.sin(a) * ry * r
        if y < 0:
            x *= 1 + squash * (-y / ry)
        pts.append((cx + x, cy + y))
    return pts


def microbe_body(kind):
    colours = KINDS[kind]
    f = Frame(-74, -14, 74, 150)
    svg = f.svg((0, 0), f"Clean microbe body ({kind})")
    if kind == "green":
        # A squishy gumdrop with a curl of hair on top.
        body = smooth(round_points(0, 54, 54, 54, squash=0.08))
        curl = Path().M(2, 104).C(-6, 124, 16, 136, 20, 124).C(23, 114, 10, 110, 8, 118)
        stroke(svg, f, curl, 7 + OUT * 2, PLUM)
        stroke(svg, f, curl, 7, colours[1])
    elif kind == "purple":
        # A tall jelly bean with two bobbly feelers.
        body = smooth(round_points(0, 56, 46, 58, squash=0.1))
        for s_ in (-1, 1):
            stalk = Path().M(s_ * 14, 108).Q(s_ * 20, 124, s_ * 32, 130)
            stroke(svg, f, stalk, 4 + OUT * 2, PLUM)
            stroke(svg, f, stalk, 4, colours[1])
            shaded(svg, f, circle(s_ * 34, 132, 8), colours, gloss=None, shade=(2, 2))
    else:
        # A fluffy ball with soft round bumps all around.
        body = smooth(round_points(0, 56, 55, 55, n=56, wobble=0.05, bumps=14, phase=math.pi / 2))
    shaded(svg, f, body, colours, gloss=(-22, 84, 22, 15, -25))
    # The grin with the tongue poking out, and rosy cheeks. The eyes are bones of their own.
    mouth = Path().M(-22, 42).Q(0, 18, 22, 42).Q(0, 32, -22, 42).Z()
    fill(svg, f, mouth, "#7a1f3a")
    tongue = smooth([(-3, 33), (10, 32), (15, 21), (7, 14), (-2, 20)])
    tk.outlined(svg, f, tongue, "#ff7f9a", 3)
    stroke(svg, f, Path().M(-22, 42).Q(0, 18, 22, 42), 4)
    fill(svg, f, ellipse(-36, 44, 8, 5), "#ff8cc0", 0.6)
    fill(svg, f, ellipse(36, 44, 8, 5), "#ff8cc0", 0.6)
    # A few spots, lighter than the skin.
    for x, y, r in ((30, 88, 5), (40, 68, 3.5), (-38, 20, 4)):
        fill(svg, f, circle(x, y, r), colours[0], 0.7)
    svg.save(HERE, f"clean_microbe_{kind}")


def microbe_eye():
    f = Frame(-22, -24, 22, 24)
    svg = f.svg((0, 0), "Clean microbe eye")
    tk.outlined(svg, f, ellipse(0, 0, 15, 18), "#ffffff", 3.5)
    fill(svg, f, circle(2, -3, 8), PLUM)
    fill(svg, f, circle(5, 1, 3), "#ffffff")
    svg.save(HERE, "clean_microbe_eye")


def microbe_arm(kind):
    # A little rounded arm hanging from the shoulder (the pivot), a round hand at its end.
    f = Frame(-17, -56, 17, 10)
    svg = f.svg((0, 0), f"Clean microbe arm ({kind})")
    arm = smooth([(0, 4), (7, -2), (7, -28), (12, -36), (11, -48), (0, -51), (-11, -48), (-12, -36), (-7, -28),
                  (-7, -2)])
    shaded(svg, f, arm, KINDS[kind], width=OUT * 0.8, gloss=None, shade=(2, 2))
    svg.save(HERE, f"clean_microbe_arm_{kind}")


def microbe_foot(kind):
    f = Frame(-22, -16, 22, 16)
    svg = f.svg((0, 0), f"Clean microbe foot ({kind})")
    shaded(svg, f, ellipse(0, 0, 16, 9), KINDS[kind], width=OUT * 0.8, gloss=None, shade=(2, 2))
    svg.save(HERE, f"clean_microbe_foot_{kind}")


# --- bursts --------------------------------------------------------------------------------------

def pop_star():
    f = Frame(-40, -40, 40, 40)
    svg = f.svg((0, 0), "Microbe burst piece: a star")
    shaded(svg, f, tk.poly(star_points(0, 0, 34, 16)), YELLOW, width=4, gloss=(-8, 10, 10, 16, -30), shade=(3, 3))
    svg.save(HERE, "microbe_pop_1")


def pop_sparkle():
    f = Frame(-40, -40, 40, 40)
    svg = f.svg((0, 0), "Microbe burst piece: a sparkle")
    tk.soft(svg, f, circle(0, 0, 16), "#ffffff", 6, 0.9)
    sparkle = tk.poly(star_points(0, 0, 34, 8, count=4, rotation=0))
    shaded(svg, f, sparkle, ("#ffffff", "#fff6c0", "#ffc83b"), width=3.5, gloss=None, shade=(2, 2))
    fill(svg, f, circle(0, 0, 5), "#ffffff")
    svg.save(HERE, "microbe_pop_2")


def pop_splash():
    f = Frame(-40, -40, 40, 40)
    svg = f.svg((0, 0), "Microbe burst piece: a soap splash")
    # A burst soap bubble: a ring of little droplets round a soft glint.
    tk.soft(svg, f, circle(0, 0, 14), "#ffffff", 5, 0.8)
    for i in range(8):
        a = math.radians(i * 45 + 10)
        r = 26 if i % 2 == 0 else 22
        d = circle(r * math.cos(a), r * math.sin(a), 7 if i % 2 == 0 else 5)
        tk.outlined(svg, f, d, "#dff4ff", 2.5)
        fill(svg, f, circle(r * math.cos(a) - 2, r * math.sin(a) + 2, 2), "#ffffff")
    svg.save(HERE, "microbe_pop_3")


def main():
    clean_svgs(HERE)
    write_atlas_json(HERE, 1.0)
    food_broccoli()
    food_crust()
    food_candy()
    food_noodle()
    food_seed()
    food_corn()
    gum("clean_gum_bottom", top=False)
    gum("clean_gum_top", top=True)
    brush()
    brush_paste()
    tube("toothpaste_1_1", squeezed=False)
    tube("toothpaste_1_2", squeezed=True)
    tube_cap()
    tools_cover()
    bubble()
    foam()
    for kind in KINDS:
        microbe_body(kind)
        microbe_arm(kind)
        microbe_foot(kind)
    microbe_eye()
    pop_star()
    pop_sparkle()
    pop_splash()


if __name__ == "__main__":
    main()
