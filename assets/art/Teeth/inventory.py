#!/usr/bin/env python3
"""Writes assets/art/inventory.json: every texture name the tooth uses, per atlas,
and the scenes' own pictures (backgrounds, the hint's hand, the burst's pieces, the clean game's
food, tools and bursts).

Run from anywhere: python3 assets/art/Teeth/inventory.py. The names follow the
rules by which the game code builds them (body names, "pupil_" + n, the dirt
format "{body}_dirty_{level}", the accessory and hair formats, animal and suit
names plus their part suffixes, including the bare names that bones without a
suffix show, and the beach format "{body}_{count word}_{id}"), and the face
pictures the tooth's clips show. tests/art checks that every one is baked.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import placements as pl  # noqa: E402

BODIES = ("molar", "incisor", "fang")
MOUTHS = ["normal_1", "normal_2", "normal_3", "think_1", "think_2", "think_3", "happy_1", "happy_2", "sad_1",
          "sad_2", "sad_3", "sad_4", "agly_1", "eat_1", "eat_2", "eat_3"]


SCENES = ("menu", "finditem", "extraitem", "clean", "trash", "beach", "suits", "hillsking", "image", "pices",
          "memory", "gym")


def teeth():
    names = ["_EmptyTexture", *BODIES]
    names += [f"pupil_{n}" for n in range(1, 8)]
    for eye in ("white_eye_big", "white_eye_small", "eye_close"):
        names += [eye, eye + "_female"]
    names += ["eye_happy", "cheek", "cheek_red"]
    names += MOUTHS
    names += ["brow_happy", "brow_think", "brow_sad", "brow_agly", "tear", "shadow"]
    return names


def family(items):
    return [n for item in items for n in (item, item + "_pattern")]


def hairstyle():
    return ([f"man_hair_{i}" for i in range(1, 8)] + [f"woman_hair_{i}" for i in range(1, 8)]
            + [f"man_beard_{i}" for i in range(1, 8)])


def accessory():
    names = []
    for acc, (_, _, famale, male) in pl.ACCESSORY.items():
        names += [f"famale_{acc}_{i}" for i in range(1, famale + 1)]
        names += [f"male_{acc}_{i}" for i in range(1, male + 1)]
    return names


def animals():
    names = []
    for animal in pl.ANIMALS:
        for part in pl.ANIMAL_PARTS:
            name = animal + pl.ANIMAL_SUFFIX[part].get(animal, "")
            if name not in names:
                names.append(name)
    return names


def suits():
    names = []
    for suit in pl.SUITS:
        for part in pl.SUIT_BONE_PARTS:
            name = suit + pl.suit_suffix(suit, part)
            if name not in names:
                names.append(name)
    return names


def beach_skin():
    names = ["cheek_naked"]
    for body in BODIES:
        names += [f"{body}_naked", f"{body}_arm_1", f"{body}_arm_2"]
    return names


def beach_parts():
    return [f"{body}_{word}_{i}" for body in BODIES for word, n in (("1", 4), ("2", 6), ("3", 8))
            for i in range(1, n + 1)]


def main():
    inventory = {
        "Teeth": teeth(),
        "dirty": [f"{body}_dirty_{level}" for body in BODIES for level in range(6)],
        "fruits": family(("apple", "lemon", "orange", "pear")),
        "vegetables": family(("broccoli", "cucumber", "pumpkin", "tomato")),
        "flowers": family(("bellflower", "chrysanthemum", "rose", "sunflower")),
        "hairstyle": hairstyle(),
        "accessory": accessory(),
        "animals": animals(),
        "suits": suits(),
        "beach_skin": beach_skin(),
        "beach_parts": beach_parts(),
    }
    # The scenes' own pictures: one background per scene, the hint's hand and the burst's pieces.
    for scene in SCENES:
        inventory[f"bg_{scene}"] = [f"bg_{scene}"]
    inventory["games"] = ["hand", "confetti_2", "confetti_3", "streamer", "balloon", "balloon_2", "balloon_3"]
    # The clean game's pictures that its code shows by name: the food ("food_" + 1..6), the squeezed
    # tube, the tools, the gums and the bursts.
    inventory["clean"] = ([f"food_{i}" for i in range(1, 7)]
                          + ["clean_gum_top", "clean_gum_bottom", "brush", "brush_paste", "toothpaste_1_1",
                             "toothpaste_1_2", "toothpaste_cap", "tools_cover", "bubble", "foam"]
                          + [f"microbe_pop_{i}" for i in range(1, 4)])
    lines = ",\n".join(f'  "{atlas}": {json.dumps(names)}' for atlas, names in inventory.items())
    with open(os.path.join(os.path.dirname(HERE), "inventory.json"), "w", encoding="utf-8") as out:
        out.write("{\n" + lines + "\n}\n")


if __name__ == "__main__":
    main()
