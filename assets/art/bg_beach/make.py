#!/usr/bin/env python3
"""Writes bg_beach.svg: Beach's backdrop, sand, sea and sky.

Run from anywhere: python3 assets/art/bg_beach/make.py; the SVG is committed.
The scene lays bobbing waves over the sea and drifting clouds over the sky,
so both are left open: a clear sky with only the sun and a far island, a calm
sea from the horizon down to the shore, and warm sand in front. A palm leans
in from the left, a parasol and a towel stand on the right, shells and a
sandcastle lie along the edges.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from artkit import fmt  # noqa: E402
from scenery import H, W, Scene, circle, darker, lighter, mix, mute, rrect, smooth  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
HORIZON = 330.0
SEA = mute("#6ccbe2", 0.22)
SAND = mute("#f6dba4", 0.15)


def palm(s: Scene, x, ground):
    trunk = [(x, ground), (x + 30, ground - 140), (x + 90, ground - 270), (x + 170, ground - 360)]
    # The trunk: a tapering curved band with soft rings across it.
    def at(t):
        u = 1 - t
        px = u * u * x + 2 * u * t * (x + 10) + t * t * (x + 170)
        py = u * u * ground + 2 * u * t * (ground - 220) + t * t * (ground - 360)
        dx = 2 * u * 10 + 2 * t * 160
        dy = 2 * u * -220 + 2 * t * -140
        n = math.hypot(dx, dy)
        return px, py, -dy / n, dx / n
    left, right = [], []
    for i in range(21):
        t = i / 20
        px, py, nx, ny = at(t)
        half = 24 - 10 * t
        left.append((px - nx * half, py - ny * half))
        right.append((px + nx * half, py + ny * half))
    d = smooth(left) + " L " + " L ".join(f"{fmt(a)} {fmt(b)}" for a, b in reversed(right)) + " Z"
    s.body(d, mute("#c99462", 0.2))
    for i in range(1, 12):
        t = i / 12
        px, py, nx, ny = at(t)
        half = 24 - 10 * t
        s.line(f"M {fmt(px - nx * half)} {fmt(py - ny * half)} Q {fmt(px + ny * 8)} {fmt(py - nx * 8)} "
               f"{fmt(px + nx * half)} {fmt(py + ny * half)}", darker(mute("#c99462"), 0.25), 3, 0.55)
    top = trunk[-1]
    for a, length, droop in ((-170, 190, 60), (-130, 170, 80), (-60, 180, 70), (-20, 200, 80), (20, 170, 110),
                             (160, 180, 110)):
        r = math.radians(a)
        ex, ey = top[0] + length * math.cos(r), top[1] + length * math.sin(r) + droop
        mx, my = top[0] + length * 0.55 * math.cos(r), top[1] + length * 0.55 * math.sin(r) - 30
        nx, ny = -(ey - top[1]), ex - top[0]
        n = math.hypot(nx, ny)
        nx, ny = nx / n * 26, ny / n * 26
        leaf = (f"M {fmt(top[0])} {fmt(top[1])} Q {fmt(mx + nx)} {fmt(my + ny)} {fmt(ex)} {fmt(ey)} "
                f"Q {fmt(mx - nx)} {fmt(my - ny)} {fmt(top[0])} {fmt(top[1])} Z")
        s.body(leaf, mute("#6fbf5a", 0.2), 3.5)
        s.line(f"M {fmt(top[0])} {fmt(top[1])} Q {fmt(mx)} {fmt(my)} {fmt(ex)} {fmt(ey)}", darker(mute("#6fbf5a"), 0.2),
               3, 0.55)
    for dx, dy in ((-12, 14), (14, 18), (0, 30)):
        s.body(circle(top[0] + dx, top[1] + dy, 15), mute("#a0703e", 0.2), 3)


def parasol(s: Scene, x, ground):
    top = ground - 300
    s.soft_shadow(x + 40, ground + 6, 200, 24, 0.2)
    s.line(f"M {fmt(x)} {fmt(ground)} L {fmt(x + 20)} {fmt(top)}", "#ffffff", 10)
    s.outline(f"M {fmt(x)} {fmt(ground)} L {fmt(x + 20)} {fmt(top)}", 2.5, 0.45)
    canopy = (f"M {fmt(x - 170)} {fmt(top + 70)} Q {fmt(x - 150)} {fmt(top - 50)} {fmt(x + 20)} {fmt(top - 60)} "
              f"Q {fmt(x + 190)} {fmt(top - 50)} {fmt(x + 210)} {fmt(top + 70)} Z")
    clip = s.svg.clip(canopy)
    s.svg.add(f'<g clip-path="{clip}">')
    for i in range(8):
        colour = mute("#ff7d72", 0.2) if i % 2 == 0 else mute("#fff4e0", 0.1)
        x0 = x - 700 + i * 180
        s.svg.add(f'<path d="M {fmt(x + 20)} {fmt(top - 70)} L {fmt(x0)} {fmt(top + 300)} L {fmt(x0 + 180)} {fmt(top + 300)} Z" '
                  f'fill="{colour}"/>')
    s.svg.add("</g>")
    s.sheen(canopy, opacity=0.3)
    s.outline(canopy)
    for i in range(7):
        cx = x - 170 + i * 54 + 27 - 2
        s.shape(f"M {fmt(cx - 27)} {fmt(top + 68)} A 27 16 0 0 0 {fmt(cx + 27)} {fmt(top + 68)} Z",
                mute("#ff7d72", 0.2) if i % 2 == 0 else mute("#fff4e0", 0.1), 3, 0.55)
    s.shape(circle(x + 20, top - 64, 9), mute("#ffd35a"), 3, 0.6)


def towel(s: Scene, x, y):
    d = f"M {fmt(x - 120)} {fmt(y)} L {fmt(x + 110)} {fmt(y - 18)} L {fmt(x + 136)} {fmt(y + 64)} L {fmt(x - 96)} {fmt(y + 84)} Z"
    s.body(d, mute("#7fb8e8", 0.2))
    clip = s.svg.clip(d)
    s.svg.add(f'<g clip-path="{clip}">')
    for i in range(3):
        s.svg.add(f'<path d="M {fmt(x - 140 + i * 90)} {fmt(y - 40)} l 30 0 l 30 140 l -30 0 Z" fill="#ffffff" opacity="0.6"/>')
    s.svg.add("</g>")
    s.outline(d)


def shell(s: Scene, x, y, size, colour):
    d = (f"M {fmt(x - size)} {fmt(y)} Q {fmt(x - size)} {fmt(y - size * 1.3)} {fmt(x)} {fmt(y - size * 1.3)} "
         f"Q {fmt(x + size)} {fmt(y - size * 1.3)} {fmt(x + size)} {fmt(y)} Q {fmt(x)} {fmt(y + size * 0.3)} "
         f"{fmt(x - size)} {fmt(y)} Z")
    s.body(d, colour, 3)
    for dx in (-0.5, 0, 0.5):
        s.line(f"M {fmt(x + dx * size * 0.4)} {fmt(y)} L {fmt(x + dx * size * 1.2)} {fmt(y - size)}", darker(colour, 0.2),
               2.5, 0.6)


def starfish(s: Scene, x, y, r, colour):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a) * 0.8))
    s.body(smooth(pts, closed=True), colour, 3)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        s.shape(circle(x + r * 0.4 * math.cos(a), y + r * 0.32 * math.sin(a), 2.5), "#ffffff", 0)


def castle(s: Scene, x, ground):
    sand = darker(SAND, 0.08)
    s.soft_shadow(x + 10, ground, 110, 16)
    for dx, w, h in ((-60, 60, 70), (60, 60, 70), (0, 90, 110)):
        body = rrect(x + dx - w / 2, ground - h, w, h + 4, 8)
        s.body(body, sand, 3.5)
        for k in range(3):
            bx = x + dx - w / 2 + 4 + k * (w - 8) / 2.5
            s.body(rrect(bx, ground - h - 14, (w - 8) / 4, 18, 4), sand, 3)
    s.body(f"M {fmt(x - 14)} {fmt(ground)} V {fmt(ground - 36)} A 14 14 0 0 1 {fmt(x + 14)} {fmt(ground - 36)} V {fmt(ground)} Z",
           darker(SAND, 0.25), 3)
    s.line(f"M {fmt(x)} {fmt(ground - 124)} V {fmt(ground - 170)}", "#8a6a5a", 3)
    s.body(f"M {fmt(x)} {fmt(ground - 170)} l 34 10 l -34 10 Z", mute("#ff7d72"), 2.5)


def main():
    s = Scene("Beach: sand, sea and sky")
    s.backdrop([(0, mute("#7ccbf0", 0.15)), (0.4, mute("#bfe7f4", 0.12)), (1, mute("#bfe7f4", 0.12))])
    s.sun(1330, 104, 54)
    # A far island with two little palms, pale with distance.
    isl = "M 300 336 Q 340 300 400 296 Q 470 292 520 336 Z"
    s.shape(isl, mix(mute("#9acd7a"), "#bfe7f4", 0.45), 3, 0.3)
    for px in (380, 430):
        s.line(f"M {fmt(px)} 300 q 6 -30 14 -44", mix("#a07a52", "#bfe7f4", 0.4), 5, 0.8)
        for a in (-150, -100, -40, 10):
            r = math.radians(a)
            s.line(f"M {fmt(px + 14)} 256 q {fmt(20 * math.cos(r))} {fmt(20 * math.sin(r) - 8)} {fmt(34 * math.cos(r))} "
                   f"{fmt(34 * math.sin(r) + 10)}", mix("#6fbf5a", "#bfe7f4", 0.4), 6, 0.9)
    # A sailing boat far out on the right.
    s.shape("M 1220 326 h 80 l -14 14 h -52 Z", mix("#ff7d72", "#bfe7f4", 0.35), 3, 0.35)
    s.shape("M 1262 320 V 250 L 1300 318 Z", mix("#ffffff", "#bfe7f4", 0.1), 3, 0.35)
    # The sea: deeper at the horizon, lighter towards the shore, with a few glints.
    shore = [(x, 520 + 14 * math.sin(x / 150 + 0.4) + 6 * math.sin(x / 47)) for x in range(-20, int(W) + 41, 40)]
    sea_d = f"M -20 {fmt(HORIZON)} H {fmt(W + 20)} V {fmt(H + 20)} H -20 Z"
    s.svg.add(f'<path d="{sea_d}" fill="{s.vertical([(0, darker(SEA, 0.12)), (0.6, SEA), (1, lighter(SEA, 0.3))])}"/>')
    s.outline(f"M -20 {fmt(HORIZON)} H {fmt(W + 20)}", 3, 0.4)
    for i in range(18):
        gx = s.rand.uniform(0, W)
        gy = s.rand.uniform(HORIZON + 20, 480)
        glen = s.rand.uniform(20, 50)
        s.line(f"M {fmt(gx)} {fmt(gy)} h {fmt(glen)}", "#ffffff", 4, 0.45)
    # Foam along the water's edge, then wet sand, then the dry sand.
    foam = [(x, y - 14) for x, y in shore]
    s.svg.add(f'<path d="{smooth(foam)} L {fmt(W + 20)} {fmt(H + 20)} L -20 {fmt(H + 20)} Z" fill="#ffffff" opacity="0.85"/>')
    wet = [(x, y) for x, y in shore]
    s.svg.add(f'<path d="{smooth(wet)} L {fmt(W + 20)} {fmt(H + 20)} L -20 {fmt(H + 20)} Z" fill="{darker(SAND, 0.12)}"/>')
    dry = [(x, y + 24 + 6 * math.sin(x / 90)) for x, y in shore]
    s.svg.add(f'<path d="{smooth(dry)} L {fmt(W + 20)} {fmt(H + 20)} L -20 {fmt(H + 20)} Z" '
              f'fill="{s.vertical([(0, SAND), (1, darker(SAND, 0.1))])}"/>')
    s.outline(smooth(foam), 3, 0.35)
    # Ripples in the sand.
    for i in range(20):
        x = s.rand.uniform(0, W)
        y = s.rand.uniform(600, 790)
        s.line(f"M {fmt(x)} {fmt(y)} q 20 -8 40 0", darker(SAND, 0.15), 3, 0.5)
    palm(s, 120, 720)
    parasol(s, 1500, 690)
    towel(s, 1400, 706)
    castle(s, 380, 740)
    shell(s, 560, 770, 16, mute("#ffb0c0"))
    shell(s, 1300, 780, 14, mute("#ffd29a"))
    starfish(s, 260, 620, 22, mute("#ff9a6a"))
    starfish(s, 1680, 770, 20, mute("#ffb45a"))
    s.save(HERE, "bg_beach")


if __name__ == "__main__":
    main()
