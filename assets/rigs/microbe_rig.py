#!/usr/bin/env python3
"""Writes the microbes' rigs, one per kind: hillsking_microbe_green.json, _purple.json, _orange.json.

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


def main():
    for kind, throws in (("green", False), ("purple", True), ("orange", False)):
        data = rig(kind, throws)
        with open(os.path.join(HERE, data["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
