"""The three tooth bodies and the face landmarks, in rig units (y up, origin at the
bottom centre between the feet). Shared by the Teeth, dirty and beach atlases so
that dirt, swimsuits and bare bodies follow each body's outline exactly.

The bodies share the landmarks the costume tables use: the top of the head near
y 1250-1350, eyes at y 790, the nose at 706, hands at the sides near y 465 and
two feet centred near x = +-280 on the ground line y = 0. What tells them apart
is the head: the molar is broad with two round cusps, the incisor is a tall
spade with a flat top edge, the fang rises to one round point.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from toothkit import symmetric  # noqa: E402

NAMES = ("molar", "incisor", "fang")

# Right halves, from the top centre clockwise down to the notch between the feet.
RIGHT_HALF = {
    "molar": [(0, 1172), (110, 1240), (268, 1312), (405, 1275), (492, 1150), (512, 960), (505, 720),
              (482, 480), (452, 290), (425, 150), (408, 62), (350, 6), (262, -2), (178, 14), (128, 78),
              (70, 150), (0, 172)],
    "incisor": [(0, 1292), (230, 1294), (400, 1284), (472, 1228), (492, 1080), (486, 860), (462, 620),
                (430, 400), (400, 220), (392, 95), (350, 14), (268, -2), (186, 14), (136, 82), (74, 150),
                (0, 168)],
    "fang": [(0, 1378), (90, 1345), (200, 1278), (310, 1196), (414, 1092), (488, 950), (512, 760), (500, 570),
             (472, 360), (440, 200), (414, 80), (352, 8), (266, -2), (182, 14), (132, 80), (72, 150),
             (0, 170)],
}


def outline(name):
    return symmetric(RIGHT_HALF[name], tension=1.0)


def polygon(name, steps=14):
    return outline(name).sample(steps)[0]


# Bone positions the pictures are drawn for (the rig puts these bones here).
EYE_L = (-235.0, 790.0)
EYE_R = (235.0, 790.0)
BROW_L = (-240.0, 1040.0)
CHEEK_L = (-365.0, 615.0)
MOUTH = (0.0, 575.0)
NOSE = (0.0, 706.0)
# The shoulders where the bare beach body's arms hang (Beach_HandL, Beach_HandR).
SHOULDER_L = (-455.0, 600.0)
SHOULDER_R = (455.0, 600.0)

# The lowest reach of the widest mouths (the laugh "think_3", the wide open "eat_2" / "eat_3" at
# the eat clip's largest scale, the open smile "happy_1"), outline included, as (x, y) from the
# left corner to the right one. Nothing worn on the chest may come above it, or it hides the
# lower half of a laughing or eating mouth.
MOUTH_FLOOR = [(-215, 575), (-200, 506), (-180, 449), (-160, 415), (-140, 396), (-120, 374), (-100, 363),
               (-80, 354), (-60, 347), (-40, 341), (-20, 339), (0, 339), (20, 339), (40, 341), (60, 347),
               (80, 354), (100, 363), (120, 374), (140, 396), (160, 415), (180, 449), (200, 506), (215, 575)]
# The gap kept between a chest piece (its outline included) and the mouth.
MOUTH_GAP = 32.0


def chest_limit(x, gap=MOUTH_GAP):
    """The highest a piece worn below the mouth may reach at x (no limit beside the mouth)."""
    if abs(x) >= MOUTH_FLOOR[-1][0]:
        return float("inf")
    for (x0, y0), (x1, y1) in zip(MOUTH_FLOOR, MOUTH_FLOOR[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0) - gap
    return float("inf")


def neckline(half_width, side_y, outline=0.0, step=20):
    """Points of a collar's top edge from (-half_width, side_y) to (half_width, side_y) that dips
    under the widest mouth: each point at side_y or at the chest limit, whichever is lower, with
    room for half the outline `outline` wide."""
    pts = []
    x = -half_width
    while x <= half_width + 1e-6:
        pts.append((x, min(side_y, chest_limit(x) - outline / 2)))
        x += step
    return pts
