#!/usr/bin/env python3
"""Writes the SVGs of the ui atlas: the round buttons and the pop-up panel.

Run from anywhere: python3 assets/art/ui/make.py. The SVGs it writes are
committed; edit this script (or an SVG by hand, then stop running the script
for it) and look at the contact sheet after.
"""

import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import (BLUE, CREAM, GREEN, GREY, ORANGE, OUTLINE, PEACH, PLUM, RED, Svg, ellipse_path, fmt,  # noqa: E402
                    rounded_polygon)

HERE = os.path.dirname(os.path.abspath(__file__))

SIZE = 160.0
# The disc sits a little above the middle so its drop shadow fits below it;
# the pivot is the disc's centre, where the button is placed and touched.
CX, CY, R = 80.0, 76.0, 66.0


def circle_path(cx, cy, r):
    return (f"M {fmt(cx - r)} {fmt(cy)} A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx + r)} {fmt(cy)} "
            f"A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx - r)} {fmt(cy)} Z")


def round_rect_path(x, y, w, h, r):
    return (f"M {fmt(x + r)} {fmt(y)} H {fmt(x + w - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)} "
            f"V {fmt(y + h - r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)} "
            f"H {fmt(x + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)} "
            f"V {fmt(y + r)} A {fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


def button_base(svg: Svg, colours):
    """Drop shadow, a shaded disc with a glossy spot, and a raised inner face."""
    disc = circle_path(CX, CY, R)
    svg.drop_shadow(disc, dx=3, dy=7, deviation=3.5)
    svg.shaded(disc, colours, shade=(9, 10), gloss=False)
    light, base, dark = colours
    face = circle_path(CX - 1, CY - 2, R - 13)
    svg.add(f'<path d="{face}" fill="{svg.radial([(0, light), (0.7, base), (1, base)], cx=0.4, cy=0.35, r=0.8)}"/>')
    svg.add(f'<path d="{face}" fill="none" stroke="{dark}" stroke-width="3" opacity="0.55"/>')
    # The gloss: a soft white crescent along the upper-left edge of the disc.
    clip = svg.clip(disc)
    svg.add(f'<g clip-path="{clip}"><ellipse cx="{fmt(CX - 22)}" cy="{fmt(CY - 34)}" rx="30" ry="15" '
            f'transform="rotate(-30 {fmt(CX - 22)} {fmt(CY - 34)})" fill="#fff" opacity="0.6" '
            f'filter="{svg.blur(3)}"/></g>')


def icon(svg: Svg, parts, fill, shadow_colour, shadow=(2.5, 4.0)):
    """Draws a white icon made of several parts as one figure: the parts' shadow,
    then all outlines (twice as wide, behind), then all fills, so that the
    outline runs around the union and never between two touching parts.
    `parts` are (path, fill or None for the icon's fill) pairs."""
    sx, sy = shadow
    group = "".join(f'<path d="{d}"/>' for d, _ in parts)
    svg.add(f'<g transform="translate({fmt(sx)} {fmt(sy)})" fill="{shadow_colour}" stroke="{shadow_colour}" '
            f'stroke-width="{fmt(2 * OUTLINE)}" stroke-linejoin="round" stroke-linecap="round" opacity="0.55">{group}</g>')
    svg.add(f'<g fill="{PLUM}" stroke="{PLUM}" stroke-width="{fmt(2 * OUTLINE)}" stroke-linejoin="round" '
            f'stroke-linecap="round">{group}</g>')
    for d, colour in parts:
        svg.add(f'<path d="{d}" fill="{colour or fill}"/>')


def icon_fill(svg: Svg):
    """White with a faint cool shade towards the lower right."""
    return svg.linear([(0, "#ffffff"), (0.6, "#fffaf4"), (1, "#efe4ee")], x1=0.2, y1=0.1, x2=0.8, y2=1)


def button_home():
    svg = Svg(SIZE, SIZE, pivot=(CX, CY), title="Home")
    button_base(svg, ORANGE)
    roof = rounded_polygon([(CX, 33), (CX + 45, 73), (CX - 45, 73)], 8)
    walls = round_rect_path(CX - 31, 62, 62, 51, 8)
    chimney = round_rect_path(CX + 16, 40, 13, 28, 3)
    door = (f"M {fmt(CX - 12)} 113 V 96 A 12 12 0 0 1 {fmt(CX + 12)} 96 V 113 Z")
    window = circle_path(CX, 60, 7.5)
    icon(svg, [(chimney, None), (walls, None), (roof, None)], icon_fill(svg), ORANGE[2])
    svg.add(f'<path d="{door}" fill="{ORANGE[1]}" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.75)}" '
            f'stroke-linejoin="round"/>')
    svg.add(f'<circle cx="{fmt(CX + 6)}" cy="102" r="2.8" fill="{PLUM}"/>')
    svg.add(f'<path d="{window}" fill="#8fd3ff" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.75)}"/>')
    svg.save(HERE, "button_home")


def note_parts():
    """A pair of beamed notes, centred on the disc."""
    left_head = ellipse_path(CX - 23, CY + 27, 16, 12, -24)
    right_head = ellipse_path(CX + 19, CY + 16, 16, 12, -24)
    left_stem = round_rect_path(CX - 16, CY - 30, 9, 58, 4)
    right_stem = round_rect_path(CX + 26, CY - 42, 9, 59, 4)
    beam = rounded_polygon([(CX - 16, CY - 30), (CX + 35, CY - 44), (CX + 35, CY - 28), (CX - 16, CY - 14)], 4)
    return [(left_stem, None), (right_stem, None), (beam, None), (left_head, None), (right_head, None)]


def button_music_on():
    svg = Svg(SIZE, SIZE, pivot=(CX, CY), title="Music on")
    button_base(svg, GREEN)
    icon(svg, note_parts(), icon_fill(svg), GREEN[2])
    svg.save(HERE, "button_music_on")


def button_music_off():
    svg = Svg(SIZE, SIZE, pivot=(CX, CY), title="Music off")
    button_base(svg, GREY)
    icon(svg, note_parts(), "#e4dde8", GREY[2])
    # The "no" slash across the note: a red rounded bar, outlined like the rest.
    slash = rounded_polygon([(CX - 44, CY - 36), (CX - 34, CY - 46), (CX + 44, CY + 32), (CX + 34, CY + 42)], 7)
    svg.add(f'<path d="{slash}" transform="translate(2 3.5)" fill="{GREY[2]}" opacity="0.55" '
            f'stroke="{GREY[2]}" stroke-width="{fmt(2 * OUTLINE)}" stroke-linejoin="round"/>')
    svg.add(f'<path d="{slash}" fill="{svg.linear([(0, RED[0]), (0.4, RED[1]), (1, RED[2])], 0, 0, 1, 1)}" '
            f'stroke="{PLUM}" stroke-width="{fmt(OUTLINE)}" stroke-linejoin="round"/>')
    svg.save(HERE, "button_music_off")


def button_close():
    svg = Svg(SIZE, SIZE, pivot=(CX, CY), title="Close")
    button_base(svg, RED)
    arm = 27.0
    thick = 19.0
    bars = [
        rounded_polygon([(CX - arm, CY - arm - 6), (CX + arm + 6, CY + arm), (CX + arm, CY + arm + 6), (CX - arm - 6, CY - arm)],
                        thick / 2),
        rounded_polygon([(CX + arm, CY - arm - 6), (CX + arm + 6, CY - arm), (CX - arm, CY + arm + 6), (CX - arm - 6, CY + arm)],
                        thick / 2),
    ]
    icon(svg, [(b, None) for b in bars], icon_fill(svg), RED[2])
    svg.save(HERE, "button_close")


def button_play():
    svg = Svg(SIZE, SIZE, pivot=(CX, CY), title="Play")
    button_base(svg, BLUE)
    # A fat, soft triangle pointing right, a little right of centre so it looks centred.
    triangle = rounded_polygon([(CX - 20, CY - 34), (CX + 34, CY), (CX - 20, CY + 34)], 10)
    icon(svg, [(triangle, None)], icon_fill(svg), BLUE[2])
    svg.save(HERE, "button_play")


def panel_bg():
    w, h = 900.0, 600.0
    svg = Svg(w, h, title="Pop-up panel")
    frame = round_rect_path(10, 8, w - 26, h - 28, 64)
    svg.drop_shadow(frame, dx=6, dy=12, deviation=6)
    svg.shaded(frame, PEACH, shade=(14, 16), gloss=False)
    # Stitching along the frame: a soft dashed line, as on a cushion.
    stitch = round_rect_path(24, 22, w - 54, h - 56, 50)
    svg.add(f'<path d="{stitch}" fill="none" stroke="#fff7ea" stroke-width="5" stroke-dasharray="16 12" '
            f'stroke-linecap="round" opacity="0.8"/>')
    # A glossy streak on the frame's upper-left corner.
    clip_frame = svg.clip(frame)
    svg.add(f'<g clip-path="{clip_frame}"><path d="M 40 120 Q 44 32 140 26" fill="none" stroke="#fff" '
            f'stroke-width="10" stroke-linecap="round" opacity="0.6" filter="{svg.blur(2, (20, 10, 140, 130))}"/></g>')
    inner = round_rect_path(44, 42, w - 94, h - 96, 40)
    svg.add(f'<path d="{inner}" fill="{svg.linear([(0, CREAM[0]), (0.7, CREAM[1]), (1, CREAM[2])])}"/>')
    # The inner field sits a little lower than the frame: a soft shade along its
    # upper-left edge, the opposite side from the frame's own shading.
    clip = svg.clip(inner)
    svg.add(f'<g clip-path="{clip}"><path d="{inner}" fill="none" stroke="{PEACH[2]}" stroke-width="14" '
            f'transform="translate(5 6)" opacity="0.35" filter="{svg.blur(4)}"/></g>')
    svg.add(f'<path d="{inner}" fill="none" stroke="{PLUM}" stroke-width="{fmt(OUTLINE * 0.6)}" opacity="0.7"/>')
    svg.save(HERE, "panel_bg")


if __name__ == "__main__":
    button_home()
    button_music_on()
    button_music_off()
    button_close()
    button_play()
    panel_bg()
