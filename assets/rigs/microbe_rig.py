#!/usr/bin/env python3
"""Writes the microbes' rigs: King of the hill's, one per kind (hillsking_microbe_green.json,
_purple.json, _orange.json), and the clean game's (clean_microbe_green.json, _purple.json,
_orange.json; see clean_rig below).

    python3 assets/rigs/microbe_rig.py      # rewrites them beside this script

Units are the hillsking atlas's (y up, origin between the feet). "Root" carries the whole microbe
and only the body clips key it; "Body" shows the round body and carries the eyes and "Dirty" (the
point a thrown dirt blob leaves from); game code reads "Body" for where a burst goes. The purple
kind throws dirt ("Throw"); the others jump.

The game listens for the tags: "OnJumpUp" (leaves the ground: the code lifts it), "OnJumpDown"
(at the top: the code brings it down), "OnJumpDownComplete", "Throw" (the blob leaves),
"ThrowComplete" and "OnDisappearanceComplete".
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FPS = 30
# The art is drawn small; the rig shows it this much bigger, so the game's scale of 0.5 to 0.7
# (by path) gives microbes a small finger can hit.
ART_SCALE = 1.7


def rig(kind, throws):
    bones = [
        {"name": "Root", "scale": ART_SCALE},
        {"name": "FootL", "parent": "Root", "position": [-26, 6], "texture": f"foot_{kind}", "depth": 0},
        {"name": "FootR", "parent": "Root", "position": [26, 6], "texture": f"foot_{kind}", "depth": 0},
        {"name": "Body", "parent": "Root", "position": [0, 4], "texture": f"microbe_{kind}", "depth": 1},
        {"name": "EyeL", "parent": "Body", "position": [-19, 66], "texture": "microbe_eye", "depth": 2},
        {"name": "EyeR", "parent": "Body", "position": [19, 66], "texture": "microbe_eye", "depth": 2},
        {"name": "Dirty", "parent": "Body", "position": [0, 120]},
    ]
    clips = [
        {"name": "Move", "fps": FPS, "frames": 16, "wrap": "loop", "bones": {
            "Body": {"scale": [[0, [1.06, 0.94], "smooth"], [8, [0.96, 1.05], "smooth"], [16, [1.06, 0.94]]],
                     "rotation": [[0, -5, "smooth"], [8, 5, "smooth"], [16, -5]]},
            "FootL": {"position": [[0, [-26, 14], "smooth"], [8, [-26, 6], "smooth"], [16, [-26, 14]]]},
            "FootR": {"position": [[0, [26, 6], "smooth"], [8, [26, 14], "smooth"], [16, [26, 6]]]},
        }},
        {"name": "Normal", "fps": FPS, "frames": 40, "wrap": "loop", "bones": {
            "Body": {"scale": [[0, [1, 1], "smooth"], [20, [1.04, 0.97], "smooth"], [40, [1, 1]]],
                     "rotation": [[0, 0]]},
            "FootL": {"position": [[0, [-26, 6]]]},
            "FootR": {"position": [[0, [26, 6]]]},
            "EyeL": {"scale": [[0, 1], [34, 1, "smooth"], [37, [1, 0.15], "smooth"], [40, 1]]},
            "EyeR": {"scale": [[0, 1], [34, 1, "smooth"], [37, [1, 0.15], "smooth"], [40, 1]]},
        }},
        {"name": "Disappearance", "fps": FPS, "frames": 18, "wrap": "once", "bones": {
            "Root": {"scale": [[0, ART_SCALE, "smooth"], [6, ART_SCALE * 1.15, "in"], [18, 0.01]],
                     "rotation": [[0, 0], [18, 180]]},
        }, "events": [{"frame": 18, "tag": "OnDisappearanceComplete"}]},
    ]
    if throws:
        clips.append({"name": "Throw", "fps": FPS, "frames": 30, "wrap": "once", "bones": {
            "Body": {"rotation": [[0, 0, "smooth"], [10, 18, "in"], [15, -22, "out"], [24, 0]],
                     "scale": [[0, [1, 1], "smooth"], [10, [0.94, 1.06]], [15, [1.08, 0.94], "smooth"], [30, [1, 1]]]},
        }, "events": [{"frame": 15, "tag": "Throw"}, {"frame": 30, "tag": "ThrowComplete"}]})
    else:
        # The crouch, then the code lifts it (OnJumpUp) and brings it down (OnJumpDown); the
        # landing squash follows.
        clips.append({"name": "Jump", "fps": FPS, "frames": 30, "wrap": "once", "bones": {
            "Body": {"scale": [[0, [1, 1], "smooth"], [5, [1.12, 0.85], "out"], [8, [0.9, 1.12], "smooth"],
                               [15, [1, 1]], [23, [0.95, 1.06], "smooth"], [26, [1.14, 0.84], "smooth"],
                               [30, [1, 1]]],
                     "rotation": [[0, 0]]},
        }, "events": [{"frame": 6, "tag": "OnJumpUp"}, {"frame": 15, "tag": "OnJumpDown"},
                      {"frame": 30, "tag": "OnJumpDownComplete"}]})
    return {"name": f"hillsking_microbe_{kind}", "atlases": ["hillsking"], "bones": bones, "clips": clips}


# The clean game's microbes, in the clean atlas's units (world units at scale 1, y up, origin
# between the feet). "Root" is left to the game; "Hop" carries everything and the clips key it,
# so a jump's own arc and squash stay inside the picture while the game moves the object.
# "Jump": a crouch, take-off at frame 6 ("OnJumpUp": the game starts moving it to where it
# lands), the top of its arc at frame 15 ("OnJumpDown": on the way back the game drops it into
# the mouth from here), down on the ground at frame 24, then the landing squash. The game's
# moves last 0.3 of the clip (9 frames), so they fit 6-15 and 15-24. "Move": a quick waddle.
# "Normal": breathing, a blink and a cheeky wave.
CLEAN_JUMP_HEIGHT = 70
CLEAN_ARM = 45  # the arms' rest angle away from the body, degrees


def clean_rig(kind):
    foot = [22, 6]
    bones = [
        {"name": "Root"},
        {"name": "Hop", "parent": "Root"},
        {"name": "FootL", "parent": "Hop", "position": [-foot[0], foot[1]], "texture": f"clean_microbe_foot_{kind}",
         "depth": 0},
        {"name": "FootR", "parent": "Hop", "position": foot, "texture": f"clean_microbe_foot_{kind}", "depth": 0},
        {"name": "Body", "parent": "Hop", "position": [0, 8], "texture": f"clean_microbe_{kind}", "depth": 2},
        {"name": "ArmL", "parent": "Body", "position": [-46, 50], "rotation": -CLEAN_ARM,
         "texture": f"clean_microbe_arm_{kind}", "depth": 1},
        {"name": "ArmR", "parent": "Body", "position": [46, 50], "rotation": CLEAN_ARM,
         "texture": f"clean_microbe_arm_{kind}", "depth": 1},
        {"name": "EyeL", "parent": "Body", "position": [-19, 74], "texture": "clean_microbe_eye", "depth": 3},
        {"name": "EyeR", "parent": "Body", "position": [19, 74], "texture": "clean_microbe_eye", "depth": 3},
    ]
    a = CLEAN_ARM
    h = CLEAN_JUMP_HEIGHT
    fl, fr = [-foot[0], foot[1]], foot
    clips = [
        {"name": "Jump", "fps": FPS, "frames": 30, "wrap": "once", "bones": {
            "Hop": {"position": [[0, [0, 0]], [6, [0, 0], "out"], [15, [0, h], "in"], [24, [0, 0]]],
                    "scale": [[0, [1, 1], "smooth"], [5, [1.14, 0.84], "out"], [8, [0.88, 1.14], "smooth"],
                              [15, [1, 1], "smooth"], [22, [0.94, 1.08], "in"], [24, [1.16, 0.84], "smooth"],
                              [28, [0.98, 1.02], "smooth"], [30, [1, 1]]]},
            "Body": {"rotation": [[0, 0]]},
            "ArmL": {"rotation": [[0, -a, "smooth"], [5, -a + 15, "out"], [11, -150, "smooth"], [20, -140, "smooth"],
                                  [26, -a]]},
            "ArmR": {"rotation": [[0, a, "smooth"], [5, a - 15, "out"], [11, 150, "smooth"], [20, 140, "smooth"],
                                  [26, a]]},
            "FootL": {"position": [[0, fl], [6, fl, "smooth"], [11, [fl[0] + 4, fl[1] + 8], "smooth"], [22, fl]]},
            "FootR": {"position": [[0, fr], [6, fr, "smooth"], [11, [fr[0] - 4, fr[1] + 8], "smooth"], [22, fr]]},
        }, "events": [{"frame": 6, "tag": "OnJumpUp"}, {"frame": 15, "tag": "OnJumpDown"}]},
        {"name": "Move", "fps": FPS, "frames": 16, "wrap": "loop", "bones": {
            "Hop": {"position": [[0, [0, 0], "out"], [4, [0, 10], "in"], [8, [0, 0], "out"], [12, [0, 10], "in"],
                                 [16, [0, 0]]],
                    "scale": [[0, [1.05, 0.95], "smooth"], [4, [0.97, 1.04], "smooth"], [8, [1.05, 0.95], "smooth"],
                              [12, [0.97, 1.04], "smooth"], [16, [1.05, 0.95]]]},
            "Body": {"rotation": [[0, -6, "smooth"], [8, 6, "smooth"], [16, -6]]},
            "ArmL": {"rotation": [[0, -15, "smooth"], [8, -60, "smooth"], [16, -15]]},
            "ArmR": {"rotation": [[0, 60, "smooth"], [8, 15, "smooth"], [16, 60]]},
            "FootL": {"position": [[0, [fl[0], fl[1] + 9], "smooth"], [8, fl, "smooth"], [16, [fl[0], fl[1] + 9]]]},
            "FootR": {"position": [[0, fr, "smooth"], [8, [fr[0], fr[1] + 9], "smooth"], [16, fr]]},
        }},
        {"name": "Normal", "fps": FPS, "frames": 40, "wrap": "loop", "bones": {
            "Hop": {"position": [[0, [0, 0]]],
                    "scale": [[0, [1, 1], "smooth"], [20, [1.04, 0.97], "smooth"], [40, [1, 1]]]},
            "Body": {"rotation": [[0, 0]]},
            "ArmL": {"rotation": [[0, -a, "smooth"], [20, -a - 6, "smooth"], [40, -a]]},
            "ArmR": {"rotation": [[0, a, "smooth"], [8, 120, "smooth"], [14, 95, "smooth"], [20, 125, "smooth"],
                                  [30, a]]},
            "FootL": {"position": [[0, fl]]},
            "FootR": {"position": [[0, fr]]},
            "EyeL": {"scale": [[0, 1], [34, 1, "smooth"], [37, [1, 0.15], "smooth"], [40, 1]]},
            "EyeR": {"scale": [[0, 1], [34, 1, "smooth"], [37, [1, 0.15], "smooth"], [40, 1]]},
        }},
    ]
    return {"name": f"clean_microbe_{kind}", "atlases": ["clean"], "bones": bones, "clips": clips}


def main():
    rigs = [rig(kind, throws) for kind, throws in (("green", False), ("purple", True), ("orange", False))]
    rigs += [clean_rig(kind) for kind in ("green", "purple", "orange")]
    for data in rigs:
        with open(os.path.join(HERE, data["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
