#!/usr/bin/env python3
"""Puts whole teeth together from the atlas SVGs, for looking at the art.

    python3 assets/art/Teeth/mock.py <out dir> [group ...]

Writes one SVG per look into <out dir>/mock/ (each piece an <image> of its
texture's SVG, its pivot on its bone's position, mirrored, scaled and turned
the way the rig and the game code do it), bakes them with the atlas baker
(ATLAS_BAKER=<path to a built atlas_baker>, or one on the PATH) and draws
a contact sheet <out dir>/sheets/mock.png. Groups: faces, bodies, dirt, fruits,
vegetables, flowers, hair, accessory, animals, suits, beach (default: all).

The bone positions of the face (eyes, cheeks, mouth, brows) are the ones the
pictures were drawn for (bodies.py); costume bones stand where the game's
placement tables put them (placements.py).
"""

import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import bodies  # noqa: E402
import placements as pl  # noqa: E402
from toothkit import fmt  # noqa: E402

FRAME = (-760, -60, 760, 1800)  # rig box of every mock picture


def svg_info(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(600)
    vb = re.search(r'viewBox="([^"]+)"', head).group(1).split()
    w, h = float(vb[2]), float(vb[3])
    m = re.search(r'data-pivot="([^"]+)"', head)
    px, py = (w / 2, h / 2) if m is None else tuple(float(v) for v in m.group(1).split())
    return w, h, px, py


class Look:
    def __init__(self, name):
        self.name = name
        self.pieces = []  # (atlas, texture, (x, y), (sx, sy), degrees)

    def add(self, atlas, texture, pos, scale=(1.0, 1.0), rot=0.0, layer=1):
        """Pieces draw by layer, then in the order added (the mouth is in front of beards and collars)."""
        if texture:
            self.pieces.append((layer, len(self.pieces), (atlas, texture, pos, scale, rot)))
        return self


def face(look, sex="male", eyes="big", pupil=3, mouth="normal_1", cheek="cheek", brow=None, cheek_atlas="Teeth"):
    suffix = "_female" if sex == "famale" else ""
    eye = {"big": "white_eye_big" + suffix, "small": "white_eye_small" + suffix, "close": "eye_close" + suffix,
           "happy": "eye_happy"}[eyes]
    cl = bodies.CHEEK_L
    look.add(cheek_atlas, cheek, cl).add(cheek_atlas, cheek, (-cl[0], cl[1]), (-1, 1))
    look.add("Teeth", eye, bodies.EYE_L).add("Teeth", eye, bodies.EYE_R, (-1, 1))
    if eyes in ("big", "small"):
        look.add("Teeth", f"pupil_{pupil}", bodies.EYE_L).add("Teeth", f"pupil_{pupil}", bodies.EYE_R)
    if brow:
        bl = bodies.BROW_L
        look.add("Teeth", brow, bl).add("Teeth", brow, (-bl[0], bl[1]), (-1, 1))
    look.add("Teeth", mouth, bodies.MOUTH, layer=2)
    return look


def tooth(name, body="molar", **kw):
    look = Look(name).add("Teeth", "shadow", (0, 0), layer=-2).add("Teeth", body, (0, 0), layer=0)
    return face(look, **kw)


def looks_faces():
    out = []
    faces = [("normal_1", "big", None), ("normal_2", "big", None), ("normal_3", "big", None),
             ("think_1", "small", "brow_think"), ("think_2", "small", "brow_think"), ("think_3", "happy", "brow_happy"),
             ("happy_1", "small", "brow_happy"), ("happy_2", "happy", "brow_happy"), ("sad_1", "small", "brow_sad"),
             ("sad_2", "small", "brow_sad"), ("sad_3", "small", "brow_sad"), ("sad_4", "small", "brow_sad"),
             ("agly_1", "small", "brow_agly"), ("eat_1", "big", None), ("eat_2", "big", None), ("eat_3", "big", None)]
    for i, (mouth, eyes, brow) in enumerate(faces):
        body = bodies.NAMES[i % 3]
        sex = "famale" if i % 2 else "male"
        cheek = "cheek_red" if mouth == "sad_4" else "cheek"
        out.append(tooth(f"face_{mouth}_{body}_{sex}", body, sex=sex, eyes=eyes, pupil=1 + i % 7, mouth=mouth,
                         brow=brow, cheek=cheek))
    out.append(tooth("face_blink_male", "molar", eyes="close"))
    out.append(tooth("face_blink_famale", "incisor", sex="famale", eyes="close"))
    return out


def looks_bodies():
    out = []
    for body in bodies.NAMES:
        for sex in ("male", "famale"):
            out.append(tooth(f"body_{body}_{sex}", body, sex=sex, pupil=2 if sex == "male" else 5))
    return out


def looks_dirt():
    out = []
    for body in bodies.NAMES:
        for level in range(6):
            look = Look(f"dirt_{body}_{level}").add("Teeth", "shadow", (0, 0), layer=-2)
            look.add("Teeth", body, (0, 0), layer=0)
            look.add("dirty", f"{body}_dirty_{level}", (0, 0), layer=0)
            out.append(face(look, mouth="sad_1" if level > 3 else "normal_1", eyes="big" if level < 4 else "small"))
    return out


def looks_skin(atlas, names):
    out = []
    for i, item in enumerate(names):
        for j, body in enumerate(bodies.NAMES):
            look = tooth(f"{atlas}_{item}_{body}", body, sex="famale" if (i + j) % 2 else "male", pupil=1 + j * 2)
            look.add(atlas, item, (0, 0))
            out.append(look)
    return out


def looks_hair():
    out = []
    for style in range(1, 8):
        for sex, kind, table in (("male", "man_hair_", pl.HAIR_Y_MALE), ("famale", "woman_hair_", pl.HAIR_Y_FEMALE),
                                 ("male", "man_beard_", pl.BEARD_Y_MALE)):
            body = bodies.NAMES[style % 3]
            look = tooth(f"hair_{kind}{style}_{body}", body, sex=sex, pupil=style)
            look.add("hairstyle", f"{kind}{style}", (0, table[style - 1]))
            out.append(look)
    return out


def looks_accessory():
    out = []
    k = 0
    for acc, (bone, pos, nf, nm) in pl.ACCESSORY.items():
        for sex, n in (("famale", nf), ("male", nm)):
            for i in range(1, n + 1):
                body = bodies.NAMES[k % 3]
                k += 1
                look = tooth(f"acc_{sex}_{acc}_{i}_{body}", body, sex=sex, pupil=1 + k % 7)
                look.add("accessory", f"{sex}_{acc}_{i}", pos)
                out.append(look)
    return out


def animal_pieces(look, animal):
    for part, bone in zip(pl.ANIMAL_PARTS, pl.ANIMAL_BONES):
        suffix = pl.ANIMAL_SUFFIX[part].get(animal, "")
        pos = pl.ANIMAL_POS.get(part, {}).get(animal, (0, 0))
        mirrored = part.endswith("_right")
        scale = (-1, 1) if mirrored else (1, 1)
        if part == "hand_item_right" and animal == "rabbit":
            hand = pl.ANIMAL_POS["hand_right"][animal]
            pos = (hand[0] + pos[0], hand[1] + pos[1])
            scale = (pl.CARROT_SCALE, pl.CARROT_SCALE)
        # Ears, horns and the tail behind the body, eye patches behind the eyes, the rest in front.
        layer = -1 if part.startswith(("ear", "horn", "tail")) else 0.5 if part.startswith("eye") else 1
        look.add("animals", animal + suffix, pos, scale, layer=layer)


def looks_animals():
    out = []
    for animal in pl.ANIMALS:
        for j, body in enumerate(bodies.NAMES):
            look = tooth(f"animal_{animal}_{body}", body, sex="famale" if j == 1 else "male", pupil=1 + j)
            animal_pieces(look, animal)
            out.append(look)
    return out


def suit_pieces(look, suit, front):
    for part, bone in zip(pl.SUIT_BONE_PARTS, pl.SUIT_BONES):
        x, y, depth, scale, rot = pl.suit_place(suit, part)
        if (depth >= 10) != front:
            continue
        look.add("suits", suit + pl.suit_suffix(suit, part), (x, y), scale, rot)


def looks_suits():
    out = []
    for suit in pl.SUITS:
        for j, body in enumerate(bodies.NAMES):
            look = tooth(f"suit_{suit}_{body}", body, sex="famale" if j == 1 else "male", pupil=2 + j)
            suit_pieces(look, suit, False)
            suit_pieces(look, suit, True)
            out.append(look)
    return out


def looks_beach():
    out = []
    for body in bodies.NAMES:
        for word in ("0", "1", "2", "3"):
            look = Look(f"beach_{body}_{word}").add("Teeth", "shadow", (0, 0), layer=-2)
            look.add("beach_skin", f"{body}_naked", (0, 0), layer=0)
            look.add("beach_skin", f"{body}_arm_1", bodies.SHOULDER_L, layer=-1)
            look.add("beach_skin", f"{body}_arm_2", bodies.SHOULDER_R, layer=-1)
            if word != "0":
                for i, pos in enumerate(pl.BEACH_POS[body][word]):
                    look.add("beach_parts", f"{body}_{word}_{i + 1}", pos, layer=0.5)
            face(look, sex="famale" if body == "incisor" else "male", mouth="sad_4" if word == "0" else "happy_1",
                 eyes="small", cheek="cheek_naked", cheek_atlas="beach_skin")
            out.append(look)
    return out


GROUPS = {
    "faces": looks_faces, "bodies": looks_bodies, "dirt": looks_dirt,
    "fruits": lambda: looks_skin("fruits", ("apple", "lemon", "orange", "pear")),
    "vegetables": lambda: looks_skin("vegetables", ("broccoli", "cucumber", "pumpkin", "tomato")),
    "flowers": lambda: looks_skin("flowers", ("bellflower", "chrysanthemum", "rose", "sunflower")),
    "hair": looks_hair, "accessory": looks_accessory, "animals": looks_animals, "suits": looks_suits,
    "beach": looks_beach,
}


def write(look, out_dir):
    x0, y0, x1, y1 = FRAME
    w, h = x1 - x0, y1 - y0
    parts = []
    for _, _, (atlas, texture, (bx, by), (sx, sy), rot) in sorted(look.pieces):
        src = os.path.join(ART, atlas, texture + ".svg")
        if not os.path.exists(src):
            print(f"mock: {look.name}: missing {atlas}/{texture}", file=sys.stderr)
            continue
        dst_name = f"{atlas}__{texture}.svg"
        dst = os.path.join(out_dir, "parts", dst_name)
        if not os.path.exists(dst):
            shutil.copy(src, dst)
        tw, th, px, py = svg_info(src)
        X, Y = bx - x0, y1 - by
        parts.append(f'<image href="parts/{dst_name}" x="{fmt(-px)}" y="{fmt(-py)}" width="{fmt(tw)}" '
                     f'height="{fmt(th)}" transform="translate({fmt(X)} {fmt(Y)}) rotate({fmt(-rot)}) '
                     f'scale({fmt(sx)} {fmt(sy)})"/>')
    body = "\n".join(parts)
    with open(os.path.join(out_dir, look.name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<rect width="{w}" height="{h}" fill="#cfe9f7"/>\n{body}\n</svg>\n')


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    groups = sys.argv[2:] or list(GROUPS)
    baker = os.environ.get("ATLAS_BAKER") or shutil.which("atlas_baker")
    for group in groups:
        mock = os.path.join(out, "mock_" + group)
        shutil.rmtree(mock, ignore_errors=True)
        os.makedirs(os.path.join(mock, "parts"))
        looks = GROUPS[group]()
        # As sharp as a shown tooth, unless that many looks would not fit one atlas.
        x0, y0, x1, y1 = FRAME
        ppu = min(0.16, (12e6 / (len(looks) * (x1 - x0) * (y1 - y0) * 4)) ** 0.5)
        with open(os.path.join(mock, "atlas.json"), "w") as f:
            f.write(f'{{"pixelsPerUnit": {ppu:.3f}, "maxSize": 4096, "padding": 2}}\n')
        for look in looks:
            write(look, mock)
        if baker:
            assets = os.path.join(out, "assets")
            subprocess.run([baker, mock, assets], check=True, stdout=subprocess.DEVNULL)
            subprocess.run([baker, "--contact-sheet", "--box", "250", assets, os.path.join(out, "sheets"),
                            "mock_" + group], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
