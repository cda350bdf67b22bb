#!/usr/bin/env python3
"""Writes the SVGs of the menu atlas: the level cards with their emblems, the
functional buttons (mail, the two pages, the music switch), the answer pills of
the rate prompt, the keys of the parental gate and its waiting clock.

Run from anywhere: python3 assets/art/menu/make.py. The SVGs it writes are
committed; edit this script and look at the contact sheet after. The round
buttons share their disc with the ui atlas's buttons (assets/art/ui/make.py).
"""

import importlib.util
import math
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

from artkit import (BLUE, CREAM, GREEN, GREY, ORANGE, OUTLINE, PINK, PLUM, PURPLE, RED, YELLOW,  # noqa: E402
                    Svg, ellipse_path, fmt, rounded_polygon, star_points, points_path)

_spec = importlib.util.spec_from_file_location("ui_art", os.path.join(HERE, "..", "ui", "make.py"))
ui = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ui)

circle_path = ui.circle_path
round_rect_path = ui.round_rect_path
TEAL = ("#b6f2e6", "#45c7b0", "#2a9686")
FB_BLUE = ("#aac4ff", "#4a78e0", "#2f52b0")
VK_BLUE = ("#b4dcff", "#3f8fe0", "#2a66b0")
# Two card colours of their own, so no two cards share a colour: the hill's sandy caramel (the
# peach stood too near the first card's orange) and Memory's lime (its pink was Image's).
CARAMEL = ("#f5d6ae", "#d39a5c", "#a66a34")
LIME = ("#e8f8a4", "#b9dc3e", "#86a823")


# --- Round functional buttons ------------------------------------------------

def round_button(name, colours, parts, title):
    svg = Svg(ui.SIZE, ui.SIZE, pivot=(ui.CX, ui.CY), title=title)
    ui.button_base(svg, colours)
    ui.icon(svg, parts, ui.icon_fill(svg), colours[2])
    return svg


def mail():
    cx, cy = ui.CX, ui.CY
    body = round_rect_path(cx - 42, cy - 28, 84, 58, 9)
    flap = rounded_polygon([(cx - 40, cy - 24), (cx + 40, cy - 24), (cx, cy + 8)], 6)
    svg = round_button("mail", ORANGE, [(body, None)], "Mail")
    svg.add(f'<path d="{flap}" fill="#f6ece4" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.8)}" stroke-linejoin="round"/>')
    # A little heart on the letter: a note to the makers.
    heart = (f"M {fmt(cx)} {fmt(cy + 22)} C {fmt(cx - 16)} {fmt(cy + 12)} {fmt(cx - 12)} {fmt(cy - 2)} {fmt(cx)} {fmt(cy + 6)} "
             f"C {fmt(cx + 12)} {fmt(cy - 2)} {fmt(cx + 16)} {fmt(cy + 12)} {fmt(cx)} {fmt(cy + 22)} Z")
    svg.add(f'<path d="{heart}" transform="translate(0 6)" fill="{RED[1]}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    svg.save(HERE, "mail")


def letter_button(name, colours, title, draw):
    svg = Svg(ui.SIZE, ui.SIZE, pivot=(ui.CX, ui.CY), title=title)
    ui.button_base(svg, colours)
    draw(svg)
    svg.save(HERE, name)


def page_fb():
    def draw(svg):
        cx, cy = ui.CX, ui.CY
        # A sturdy lower-case f, drawn as one shape.
        f = (f"M {fmt(cx + 4)} {fmt(cy + 40)} V {fmt(cy + 2)} H {fmt(cx - 10)} V {fmt(cy - 12)} H {fmt(cx + 4)} "
             f"V {fmt(cy - 20)} Q {fmt(cx + 4)} {fmt(cy - 42)} {fmt(cx + 26)} {fmt(cy - 42)} H {fmt(cx + 30)} "
             f"V {fmt(cy - 28)} H {fmt(cx + 26)} Q {fmt(cx + 18)} {fmt(cy - 28)} {fmt(cx + 18)} {fmt(cy - 20)} "
             f"V {fmt(cy - 12)} H {fmt(cx + 30)} V {fmt(cy + 2)} H {fmt(cx + 18)} V {fmt(cy + 40)} Z")
        ui.icon(svg, [(f, None)], ui.icon_fill(svg), FB_BLUE[2])
    letter_button("page_fb", FB_BLUE, "Facebook page", draw)


def page_vk():
    def draw(svg):
        cx, cy = ui.CX, ui.CY
        v = rounded_polygon([(cx - 40, cy - 20), (cx - 28, cy - 20), (cx - 18, cy + 8), (cx - 8, cy - 20),
                             (cx + 4, cy - 20), (cx - 12, cy + 22), (cx - 24, cy + 22)], 3)
        k_stem = round_rect_path(cx + 8, cy - 20, 11, 42, 3)
        k_arm = rounded_polygon([(cx + 17, cy + 2), (cx + 32, cy - 20), (cx + 44, cy - 20), (cx + 25, cy + 4),
                                 (cx + 44, cy + 22), (cx + 32, cy + 22), (cx + 17, cy + 6)], 3)
        ui.icon(svg, [(v, None), (k_stem, None), (k_arm, None)], ui.icon_fill(svg), VK_BLUE[2])
    letter_button("page_vk", VK_BLUE, "VK group page", draw)


def music(name, on):
    svg = Svg(ui.SIZE, ui.SIZE, pivot=(ui.CX, ui.CY), title="Music on" if on else "Music off")
    ui.button_base(svg, GREEN if on else GREY)
    ui.icon(svg, ui.note_parts(), ui.icon_fill(svg) if on else "#e4dde8", GREEN[2] if on else GREY[2])
    if not on:
        cx, cy = ui.CX, ui.CY
        slash = rounded_polygon([(cx - 44, cy - 36), (cx - 34, cy - 46), (cx + 44, cy + 32), (cx + 34, cy + 42)], 7)
        svg.add(f'<path d="{slash}" fill="{svg.linear([(0, RED[0]), (0.4, RED[1]), (1, RED[2])], 0, 0, 1, 1)}" '
                f'stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" stroke-linejoin="round"/>')
    svg.save(HERE, name)


def button_close():
    # The windows' close button: the ui atlas's, drawn into this atlas so a window needs one atlas.
    saved = ui.HERE
    ui.HERE = HERE
    try:
        ui.button_close()
    finally:
        ui.HERE = saved


# --- Window parts ------------------------------------------------------------

def popup_panel():
    saved = ui.HERE
    ui.HERE = HERE
    try:
        ui.panel_bg()
    finally:
        ui.HERE = saved
    os.replace(os.path.join(HERE, "panel_bg.svg"), os.path.join(HERE, "popup_panel.svg"))


def pill(name, colours, title):
    w, h = 560.0, 140.0
    svg = Svg(w, h, pivot=(w / 2, 65), title=title)
    body = round_rect_path(12, 10, w - 30, h - 30, (h - 30) / 2)
    svg.drop_shadow(body, dx=3, dy=7, deviation=3.5)
    svg.shaded(body, colours, shade=(8, 10), gloss=False)
    clip = svg.clip(body)
    svg.add(f'<g clip-path="{clip}"><path d="M 60 26 H {fmt(w - 80)}" stroke="#fff" stroke-width="12" '
            f'stroke-linecap="round" opacity="0.45" filter="{svg.blur(3, (30, 6, w - 60, 44))}"/></g>')
    svg.save(HERE, name)


# --- The parental gate: a grown-ups' form, not a toy ----------------------------
#
# Flat, quiet and square-ish, like a settings page: pale grey keys with a thin slate edge and no
# gloss or candy colours, so that a child sees nothing to play with and a grown-up sees a keypad.

SLATE = "#5d5866"       # the form's edges and text
SLATE_SOFT = "#9a94a3"  # the keys' edges
PAPER = "#f6f4f1"       # the form's face
KEY = "#e9e7ec"         # a key's face
KEY_SHADE = "#d3d0d8"   # its lower edge
OK_BLUE = ("#6f8fae", "#4f6f8f")  # the confirm key, muted


def gate_panel():
    w, h = 900.0, 600.0
    svg = Svg(w, h, title="Parental gate panel")
    frame = round_rect_path(10, 8, w - 26, h - 28, 22)
    svg.drop_shadow(frame, dx=4, dy=8, deviation=6, opacity=0.22)
    svg.add(f'<path d="{frame}" fill="{PAPER}" stroke="{SLATE}" stroke-width="3"/>')
    svg.save(HERE, "gate_panel")


def gate_key_shape(svg, w, h, face, edge, lower):
    body = round_rect_path(4, 3, w - 9, h - 9, 12)
    svg.add(f'<path d="{body}" transform="translate(0 3)" fill="{lower}"/>')
    svg.add(f'<path d="{body}" fill="{face}" stroke="{edge}" stroke-width="2.5"/>')


def gate_key():
    w, h = 116.0, 96.0
    svg = Svg(w, h, pivot=(w / 2, h / 2 - 2), title="Number key")
    gate_key_shape(svg, w, h, KEY, SLATE_SOFT, KEY_SHADE)
    svg.save(HERE, "gate_key")


def gate_key_ok():
    w, h = 116.0, 96.0
    svg = Svg(w, h, pivot=(w / 2, h / 2 - 2), title="Confirm key")
    gate_key_shape(svg, w, h, OK_BLUE[0], OK_BLUE[1], OK_BLUE[1])
    svg.save(HERE, "gate_key_ok")


def gate_key_erase():
    w, h = 116.0, 96.0
    svg = Svg(w, h, pivot=(w / 2, h / 2 - 2), title="Erase key")
    gate_key_shape(svg, w, h, KEY, SLATE_SOFT, KEY_SHADE)
    # The usual backspace sign: a tag pointing left with a cross in it.
    cx, cy = w / 2, h / 2 - 2
    tag = (f"M {fmt(cx - 30)} {fmt(cy)} L {fmt(cx - 14)} {fmt(cy - 17)} H {fmt(cx + 28)} "
           f"V {fmt(cy + 17)} H {fmt(cx - 14)} Z")
    svg.add(f'<path d="{tag}" fill="none" stroke="{SLATE}" stroke-width="4" stroke-linejoin="round"/>')
    svg.add(f'<path d="M {fmt(cx - 2)} {fmt(cy - 8)} L {fmt(cx + 14)} {fmt(cy + 8)} M {fmt(cx + 14)} {fmt(cy - 8)} '
            f'L {fmt(cx - 2)} {fmt(cy + 8)}" stroke="{SLATE}" stroke-width="4" stroke-linecap="round"/>')
    svg.save(HERE, "gate_key_erase")


def gate_slot():
    w, h = 84.0, 100.0
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="Answer digit box")
    box = round_rect_path(4, 4, w - 8, h - 8, 8)
    svg.add(f'<path d="{box}" fill="#ffffff" stroke="{SLATE_SOFT}" stroke-width="2.5"/>')
    svg.add(f'<path d="M 20 {fmt(h - 20)} H {fmt(w - 20)}" stroke="{SLATE_SOFT}" stroke-width="3" stroke-linecap="round"/>')
    svg.save(HERE, "gate_slot")


def gate_close():
    s = 72.0
    c = s / 2
    svg = Svg(s, s, pivot=(c, c), title="Close the gate")
    svg.add(f'<path d="{circle_path(c, c, 30)}" fill="{KEY}" stroke="{SLATE_SOFT}" stroke-width="2.5"/>')
    a = 11.0
    svg.add(f'<path d="M {fmt(c - a)} {fmt(c - a)} L {fmt(c + a)} {fmt(c + a)} M {fmt(c + a)} {fmt(c - a)} '
            f'L {fmt(c - a)} {fmt(c + a)}" stroke="{SLATE}" stroke-width="4.5" stroke-linecap="round"/>')
    svg.save(HERE, "gate_close")


# --- The grown-ups' corner ------------------------------------------------------
#
# The mail and the two pages are for grown-ups: they sit apart from the child's music switch, small
# and quiet in the gate's form style (pale keys, slate marks, no gloss), on one tray marked with a
# lock, so that a child sees nothing there to play with.

GROWNUP_SIZE = 100.0
GROWNUP_GLYPH = 0.55  # the round buttons' glyphs, drawn this much smaller


def grownup_button(name, title, glyph):
    s = GROWNUP_SIZE
    c = s / 2
    svg = Svg(s, s, pivot=(c, c), title=title)
    disc = circle_path(c, c, 44)
    svg.add(f'<path d="{disc}" transform="translate(0 3)" fill="{KEY_SHADE}"/>')
    svg.add(f'<path d="{disc}" fill="{KEY}" stroke="{SLATE_SOFT}" stroke-width="2.5"/>')
    glyph(svg, c)
    svg.save(HERE, name)


def _shrunk(c, inner):
    # A glyph drawn around the big buttons' centre, brought onto this button's centre at its size.
    return (f'<g transform="translate({fmt(c)} {fmt(c)}) scale({GROWNUP_GLYPH}) '
            f'translate({fmt(-ui.CX)} {fmt(-ui.CY)})">{inner}</g>')


def grownup_mail():
    def glyph(svg, c):
        w, h = 46.0, 32.0
        body = round_rect_path(c - w / 2, c - h / 2, w, h, 5)
        svg.add(f'<path d="{body}" fill="none" stroke="{SLATE}" stroke-width="4" stroke-linejoin="round"/>')
        svg.add(f'<path d="M {fmt(c - w / 2 + 4)} {fmt(c - h / 2 + 5)} L {fmt(c)} {fmt(c + 3)} '
                f'L {fmt(c + w / 2 - 4)} {fmt(c - h / 2 + 5)}" fill="none" stroke="{SLATE}" stroke-width="4" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    grownup_button("grownup_mail", "Mail (grown-ups)", glyph)


def grownup_fb():
    def glyph(svg, c):
        cx, cy = ui.CX, ui.CY
        f = (f"M {fmt(cx + 4)} {fmt(cy + 40)} V {fmt(cy + 2)} H {fmt(cx - 10)} V {fmt(cy - 12)} H {fmt(cx + 4)} "
             f"V {fmt(cy - 20)} Q {fmt(cx + 4)} {fmt(cy - 42)} {fmt(cx + 26)} {fmt(cy - 42)} H {fmt(cx + 30)} "
             f"V {fmt(cy - 28)} H {fmt(cx + 26)} Q {fmt(cx + 18)} {fmt(cy - 28)} {fmt(cx + 18)} {fmt(cy - 20)} "
             f"V {fmt(cy - 12)} H {fmt(cx + 30)} V {fmt(cy + 2)} H {fmt(cx + 18)} V {fmt(cy + 40)} Z")
        svg.add(_shrunk(c, f'<path d="{f}" transform="translate(-10 0)" fill="{SLATE}"/>'))
    grownup_button("grownup_fb", "Facebook page (grown-ups)", glyph)


def grownup_vk():
    def glyph(svg, c):
        cx, cy = ui.CX, ui.CY
        v = rounded_polygon([(cx - 40, cy - 20), (cx - 28, cy - 20), (cx - 18, cy + 8), (cx - 8, cy - 20),
                             (cx + 4, cy - 20), (cx - 12, cy + 22), (cx - 24, cy + 22)], 3)
        k_stem = round_rect_path(cx + 8, cy - 20, 11, 42, 3)
        k_arm = rounded_polygon([(cx + 17, cy + 2), (cx + 32, cy - 20), (cx + 44, cy - 20), (cx + 25, cy + 4),
                                 (cx + 44, cy + 22), (cx + 32, cy + 22), (cx + 17, cy + 6)], 3)
        parts = "".join(f'<path d="{d}" fill="{SLATE}"/>' for d in (v, k_stem, k_arm))
        svg.add(_shrunk(c, f'<g transform="translate(-2 4)">{parts}</g>'))
    grownup_button("grownup_vk", "VK group page (grown-ups)", glyph)


# The tray: the lock at its left end, room for the three buttons to its right (the menu's layout,
# src/menu/MainMenuScene.cpp, places them there).
GROWNUP_TRAY = (420.0, 124.0)
GROWNUP_LOCK_X = 58.0


def grownup_tray():
    w, h = GROWNUP_TRAY
    svg = Svg(w, h, pivot=(w / 2, h / 2), title="The grown-ups' corner")
    body = round_rect_path(4, 4, w - 8, h - 8, (h - 8) / 2)
    svg.add(f'<path d="{body}" fill="{PAPER}" fill-opacity="0.92" stroke="{SLATE_SOFT}" stroke-width="2.5"/>')
    # A padlock: the sign, in any language, that what follows is locked for grown-ups.
    x, y = GROWNUP_LOCK_X, h / 2
    shackle = (f"M {fmt(x - 12)} {fmt(y - 2)} V {fmt(y - 12)} A 12 12 0 0 1 {fmt(x + 12)} {fmt(y - 12)} "
               f"V {fmt(y - 2)}")
    svg.add(f'<path d="{shackle}" fill="none" stroke="{SLATE}" stroke-width="5" stroke-linecap="round"/>')
    lock = round_rect_path(x - 19, y - 4, 38, 30, 6)
    svg.add(f'<path d="{lock}" fill="{SLATE}"/>')
    svg.add(f'<circle cx="{fmt(x)}" cy="{fmt(y + 9)}" r="4" fill="{PAPER}"/>')
    svg.add(f'<path d="M {fmt(x)} {fmt(y + 10)} V {fmt(y + 17)}" stroke="{PAPER}" stroke-width="3.5" stroke-linecap="round"/>')
    svg.save(HERE, "grownup_tray")


def clock():
    s = 96.0
    c = s / 2 - 2
    svg = Svg(s, s, pivot=(c, c), title="Waiting clock")
    face = circle_path(c, c, 38)
    svg.drop_shadow(face, dx=2, dy=4, deviation=2.5)
    svg.shaded(face, ("#ffffff", "#fff7ea", "#f1dcc0"), shade=(5, 6), gloss=False)
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (25, 32) if i % 3 == 0 else (28, 32)
        svg.add(f'<path d="M {fmt(c + r0 * math.sin(a))} {fmt(c - r0 * math.cos(a))} L {fmt(c + r1 * math.sin(a))} '
                f'{fmt(c - r1 * math.cos(a))}" stroke="{PLUM}" stroke-width="{3.5 if i % 3 == 0 else 2.2}" '
                f'stroke-linecap="round" opacity="0.8"/>')
    # The short hand stays; the long one is its own picture and sweeps the wait.
    svg.add(f'<path d="M {fmt(c)} {fmt(c)} L {fmt(c + 14)} {fmt(c + 6)}" stroke="{PLUM}" stroke-width="5" stroke-linecap="round"/>')
    svg.add(f'<circle cx="{fmt(c)}" cy="{fmt(c)}" r="4.5" fill="{RED[1]}" stroke="{PLUM}" stroke-width="2"/>')
    svg.save(HERE, "clock")
    hand = Svg(12, 36, pivot=(6, 30), title="Clock hand")
    hand.add(f'<path d="M 6 30 L 6 6" stroke="{RED[2]}" stroke-width="4.5" stroke-linecap="round"/>')
    hand.save(HERE, "clock_hand")


# --- Level cards -------------------------------------------------------------

CARD_W, CARD_H = 300.0, 420.0
BADGE = (CARD_W / 2, 352.0, 40.0)


def emblem_findItem(svg, x, y):
    lens = circle_path(x - 6, y - 6, 16)
    handle = rounded_polygon([(x + 4, y + 8), (x + 10, y + 2), (x + 24, y + 16), (x + 18, y + 22)], 3)
    svg.add(f'<path d="{handle}" fill="{ORANGE[2]}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    svg.add(f'<path d="{lens}" fill="#c8f0ff" stroke="{PLUM}" stroke-width="4"/>')
    svg.add(f'<path d="{ellipse_path(x - 11, y - 11, 5, 3, -40)}" fill="#fff" opacity="0.8"/>')


def emblem_clean(svg, x, y):
    stick = rounded_polygon([(x - 24, y + 14), (x + 14, y - 10), (x + 18, y - 4), (x - 20, y + 20)], 3)
    svg.add(f'<path d="{stick}" fill="{BLUE[1]}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    for i in range(4):
        bx, by = x + 6 + i * 4.5, y - 16 + i * -2.6
        svg.add(f'<path d="M {fmt(bx)} {fmt(by + 6)} L {fmt(bx - 3)} {fmt(by - 6)}" stroke="#ffffff" stroke-width="4" '
                f'stroke-linecap="round"/>')
    for bx, by, r in ((x - 14, y - 14, 5), (x - 4, y - 22, 3.5), (x + 20, y + 10, 4)):
        svg.add(f'<circle cx="{fmt(bx)}" cy="{fmt(by)}" r="{fmt(r)}" fill="#e8f8ff" stroke="{PLUM}" stroke-width="2"/>')


def emblem_trash(svg, x, y):
    can = rounded_polygon([(x - 16, y - 10), (x + 16, y - 10), (x + 12, y + 22), (x - 12, y + 22)], 4)
    lid = round_rect_path(x - 20, y - 18, 40, 8, 3)
    svg.add(f'<path d="{can}" fill="{GREEN[1]}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    svg.add(f'<path d="{lid}" fill="{GREEN[2]}" stroke="{PLUM}" stroke-width="3"/>')
    for dx in (-6, 0, 6):
        svg.add(f'<path d="M {fmt(x + dx)} {fmt(y - 3)} V {fmt(y + 16)}" stroke="{GREEN[2]}" stroke-width="2.5" stroke-linecap="round"/>')


def emblem_beach(svg, x, y):
    for i in range(8):
        a = math.radians(i * 45)
        svg.add(f'<path d="M {fmt(x + 17 * math.cos(a))} {fmt(y + 17 * math.sin(a))} L {fmt(x + 25 * math.cos(a))} '
                f'{fmt(y + 25 * math.sin(a))}" stroke="{ORANGE[1]}" stroke-width="4" stroke-linecap="round"/>')
    svg.add(f'<path d="{circle_path(x, y, 13)}" fill="{YELLOW[1]}" stroke="{PLUM}" stroke-width="3"/>')


def emblem_suits(svg, x, y):
    left = rounded_polygon([(x - 4, y), (x - 24, y - 12), (x - 24, y + 12)], 4)
    right = rounded_polygon([(x + 4, y), (x + 24, y - 12), (x + 24, y + 12)], 4)
    for d in (left, right):
        svg.add(f'<path d="{d}" fill="{RED[1]}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    svg.add(f'<path d="{circle_path(x, y, 6)}" fill="{RED[2]}" stroke="{PLUM}" stroke-width="3"/>')


def emblem_hillsKing(svg, x, y):
    crown = rounded_polygon([(x - 20, y + 14), (x - 22, y - 10), (x - 10, y), (x, y - 16), (x + 10, y),
                             (x + 22, y - 10), (x + 20, y + 14)], 3)
    svg.add(f'<path d="{crown}" fill="{YELLOW[1]}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')
    svg.add(f'<circle cx="{fmt(x)}" cy="{fmt(y + 6)}" r="4" fill="{RED[1]}" stroke="{PLUM}" stroke-width="2"/>')


def emblem_extraItem(svg, x, y):
    for dx in (-16, 0):
        svg.add(f'<path d="{circle_path(x + dx, y + 8, 7)}" fill="{BLUE[1]}" stroke="{PLUM}" stroke-width="2.5"/>')
    star = rounded_polygon(star_points(x + 16, y + 6, 11, 5), 1.5)
    svg.add(f'<path d="{star}" fill="{YELLOW[1]}" stroke="{PLUM}" stroke-width="2.5" stroke-linejoin="round"/>')
    svg.add(f'<path d="M {fmt(x + 12)} {fmt(y - 22)} Q {fmt(x + 24)} {fmt(y - 22)} {fmt(x + 20)} {fmt(y - 13)} '
            f'Q {fmt(x + 16)} {fmt(y - 9)} {fmt(x + 16)} {fmt(y - 6)}" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>')


def emblem_image(svg, x, y):
    body = round_rect_path(x - 22, y - 12, 44, 30, 6)
    bump = round_rect_path(x - 8, y - 18, 16, 8, 3)
    svg.add(f'<path d="{bump}" fill="{GREY[2]}" stroke="{PLUM}" stroke-width="3"/>')
    svg.add(f'<path d="{body}" fill="{GREY[1]}" stroke="{PLUM}" stroke-width="3"/>')
    svg.add(f'<path d="{circle_path(x, y + 3, 10)}" fill="#8fd3ff" stroke="{PLUM}" stroke-width="3"/>')
    svg.add(f'<circle cx="{fmt(x + 15)}" cy="{fmt(y - 6)}" r="2.5" fill="{RED[1]}"/>')


def emblem_pices(svg, x, y):
    d = (f"M {fmt(x - 18)} {fmt(y - 18)} H {fmt(x - 5)} A 6 6 0 1 1 {fmt(x + 5)} {fmt(y - 18)} H {fmt(x + 18)} "
         f"V {fmt(y - 5)} A 6 6 0 1 1 {fmt(x + 18)} {fmt(y + 5)} V {fmt(y + 18)} H {fmt(x - 18)} Z")
    svg.add(f'<path d="{d}" fill="{PURPLE[1]}" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>')


def emblem_memory(svg, x, y):
    back = round_rect_path(x - 20, y - 18, 24, 32, 5)
    front = round_rect_path(x - 4, y - 12, 24, 32, 5)
    svg.add(f'<path d="{back}" fill="{PINK[1]}" stroke="{PLUM}" stroke-width="3" transform="rotate(-12 {fmt(x - 8)} {fmt(y)})"/>')
    svg.add(f'<path d="{front}" fill="#ffffff" stroke="{PLUM}" stroke-width="3" transform="rotate(10 {fmt(x + 8)} {fmt(y)})"/>')
    svg.add(f'<path d="{circle_path(x + 8, y + 4, 5)}" fill="{PINK[2]}" transform="rotate(10 {fmt(x + 8)} {fmt(y)})"/>')


# The cards in level order: their colour, a sky for the window the tooth stands in, and the emblem.
CARDS = [
    ("findItem", ORANGE, "#fff1d6", emblem_findItem),
    ("clean", BLUE, "#e3f6ff", emblem_clean),
    ("trash", GREEN, "#eefbdc", emblem_trash),
    ("beach", YELLOW, "#e0f7ff", emblem_beach),
    ("suits", RED, "#ffe9e4", emblem_suits),
    ("hillsKing", CARAMEL, "#fff3dc", emblem_hillsKing),
    ("extraItem", TEAL, "#e2faf4", emblem_extraItem),
    ("image", PINK, "#ffeef6", emblem_image),
    ("pices", PURPLE, "#f1e8ff", emblem_pices),
    ("memory", LIME, "#f6fde2", emblem_memory),
]


def card(name, colours, sky, emblem):
    svg = Svg(CARD_W, CARD_H, pivot=(CARD_W / 2, CARD_H / 2), title=f"Level card: {name}")
    frame = round_rect_path(12, 10, CARD_W - 30, CARD_H - 30, 42)
    svg.drop_shadow(frame, dx=5, dy=10, deviation=5)
    svg.shaded(frame, colours, shade=(12, 14), gloss=False)
    stitch = round_rect_path(24, 22, CARD_W - 54, CARD_H - 54, 32)
    svg.add(f'<path d="{stitch}" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="13 10" '
            f'stroke-linecap="round" opacity="0.55"/>')
    # The window the tooth stands in: a light sky over a soft floor.
    window = round_rect_path(36, 34, CARD_W - 78, 270, 28)
    svg.add(f'<path d="{window}" fill="{svg.linear([(0, "#ffffff"), (0.6, sky), (1, sky)])}"/>')
    clip = svg.clip(window)
    svg.add(f'<g clip-path="{clip}"><path d="{ellipse_path(CARD_W / 2 - 4, 298, 120, 34)}" fill="{colours[0]}" opacity="0.9"/>'
            f'<path d="{window}" fill="none" stroke="{colours[2]}" stroke-width="12" transform="translate(4 5)" '
            f'opacity="0.3" filter="{svg.blur(4, (20, 20, CARD_W - 40, 300))}"/></g>')
    svg.add(f'<path d="{window}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.7)}" opacity="0.8"/>')
    bx, by, br = BADGE
    badge = circle_path(bx, by, br)
    svg.drop_shadow(badge, dx=2, dy=4, deviation=2.5)
    svg.add(f'<path d="{badge}" fill="{svg.radial([(0, "#ffffff"), (1, "#fff3e4")])}" stroke="{PLUM}" '
            f'stroke-width="{fmt(OUTLINE)}"/>')
    emblem(svg, bx, by)
    svg.save(HERE, "card_" + name)


if __name__ == "__main__":
    mail()
    page_fb()
    page_vk()
    music("music_on", True)
    music("music_off", False)
    button_close()
    popup_panel()
    pill("pill_green", GREEN, "Answer: rate")
    pill("pill_blue", BLUE, "Answer: remind me")
    pill("pill_grey", GREY, "Answer: no thanks")
    gate_panel()
    gate_key()
    gate_key_ok()
    gate_key_erase()
    gate_slot()
    gate_close()
    clock()
    grownup_mail()
    grownup_fb()
    grownup_vk()
    grownup_tray()
    for args in CARDS:
        card(*args)
