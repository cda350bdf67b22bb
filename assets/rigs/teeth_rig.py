#!/usr/bin/env python3
"""Writes teeth.json, the tooth character's rig: its skeleton and every clip the tooth's code plays.

    python3 assets/rigs/teeth_rig.py      # rewrites assets/rigs/teeth.json beside this script

The rig is in the tooth art's own units (y up, origin at the bottom centre between the feet,
the body about 1300 tall); the bone places follow the artist's notes in assets/art/Teeth/README.md.

Who owns which channel, so that clips playing together never fight:

- "Root" (no picture) carries the whole tooth. Only the body clips key it: walks, hops, the
  emotion reactions ("Stay_n"), the shy cover-up and the grow / shrink clips. They also key the
  ground "Shadow" (which stays on the ground, outside "Root") and the beach arms' swing.
- "Body" shows the tooth. The face clips key its scale (breathing, laughing), its face pieces'
  pictures and the brows and tear; "MouthOpen", "Eat" and "UpdateSkin" key only channels the
  face clips key too, so a face clip started after them takes the face back whole.
- The blinks key the eyes' pictures and squash and the pupils' visibility; face clips key the eye
  pictures and pupil visibility too, never the eyes' scale.
- Costume bones are placed, turned and scaled by game code: no clip keys their transforms. The
  suit bones have a depth key in every clip (suits move their pieces in front of or behind the
  body by rewriting it), "Dirty" keys the dirt bones' pictures (the dirt swap acts within it).
- No clip keys the pupils' transforms: they follow the pointer.

Eyes are scaled up (EYE_SCALE) and their pictures scaled down by as much, so the pupils' small
look-around offsets, made in the eye's space, travel far enough across the eye white to read.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "teeth.json")

FPS = 30
EYE_SCALE = 2.5
EYE_SPRITE = 1.0 / EYE_SCALE

EYE_L = (-235.0, 790.0)
CHEEK_L = (-365.0, 615.0)
BROW_L = (-240.0, 1040.0)
MOUTH = (0.0, 575.0)
SHOULDER_L = (-455.0, 600.0)
TEAR_FROM = (-395.0, 610.0)
TEAR_TO = (-410.0, 470.0)

SUIT_BONES = ["Suits_Top", "Suits_Bottom", "Suits_Item1", "Suits_Item2", "Suits_Item3", "Suits_Item4"]
BEACH_PARTS = [f"BeachPart_Item{i}" for i in range(1, 9)]
ACCESSORIES = [f"Accessory_Item{i}" for i in range(1, 5)]

# Depths: larger in front, equal depths in bone order. Suit pieces are given 0 ... 19 by the game,
# so everything from the body to the hair shares depth 0 and draws in the order listed.
D_SHADOW, D_BEHIND, D_ARMS, D_FACE, D_BEARD, D_ACCESSORY, D_MOUTH = -3, -2, -1, 0, 20, 21, 24


def mirrored(scale=1.0):
    return {"scale": [-scale, scale]}


def empty(name, parent="Body", depth=D_FACE, **extra):
    bone = {"name": name, "parent": parent, "texture": "_EmptyTexture", "depth": depth}
    bone.update(extra)
    return bone


def bones():
    out = [
        {"name": "Shadow", "texture": "shadow", "depth": D_SHADOW, "colour": [1, 1, 1, 0.9]},
        {"name": "Root"},
        {"name": "Body", "parent": "Root", "texture": "molar", "depth": D_FACE},
    ]
    # Behind the body: horns, ears, the tail, then the bare beach arms.
    for side in ("L", "R"):
        for part in ("Horn", "Ear"):
            extra = {"sprite": mirrored()} if side == "R" else {}
            out.append(empty(f"Animals_{part}{side}", depth=D_BEHIND, **extra))
    out.append(empty("Animals_Tail", depth=D_BEHIND))
    for side, sx in (("L", 1), ("R", -1)):
        out.append(empty(f"Beach_Hand{side}", depth=D_ARMS, position=pair(SHOULDER_L, sx)))
    # On the body: dirt, swimsuit pieces, the panda's eye patches, then the face.
    out += [empty("Dirty_Item1"), empty("Dirty_Item2")]
    out += [empty(name) for name in BEACH_PARTS]
    out += [empty("Animals_EyeL"), empty("Animals_EyeR", sprite=mirrored())]
    for side, sx in (("L", 1), ("R", -1)):
        eye = {"name": f"Eye{side}", "parent": "Body", "position": [sx * EYE_L[0], EYE_L[1]], "scale": EYE_SCALE,
               "texture": "white_eye_big", "sprite": {"scale": [sx * EYE_SPRITE, EYE_SPRITE]}, "depth": D_FACE}
        out.append(eye)
    for side in ("L", "R"):
        out.append({"name": f"Pupil{side}", "parent": f"Eye{side}", "texture": "pupil_1",
                    "sprite": {"scale": EYE_SPRITE}, "depth": D_FACE})
    for side, sx in (("L", 1), ("R", -1)):
        cheek = {"name": f"Cheek{side}", "parent": "Body", "position": [sx * CHEEK_L[0], CHEEK_L[1]], "texture": "cheek",
                 "depth": D_FACE}
        if sx < 0:
            cheek["sprite"] = mirrored()
        out.append(cheek)
    for side, sx in (("L", 1), ("R", -1)):
        brow = {"name": f"Brow{side}", "parent": "Body", "position": [sx * BROW_L[0], BROW_L[1]], "texture": "brow_happy",
                "depth": D_FACE, "visible": False}
        if sx < 0:
            brow["sprite"] = mirrored()
        out.append(brow)
    out.append({"name": "Tear", "parent": "Body", "position": list(TEAR_FROM), "texture": "tear", "depth": D_FACE,
                "visible": False})
    # Hair and costumes in front of the face, then beards, accessories and the mouth.
    out.append(empty("Skin1"))
    out += [empty(name) for name in SUIT_BONES]
    out.append(empty("Animals_Nose"))
    out.append(empty("Animals_HandL"))
    out.append(empty("Animals_HandR", sprite=mirrored()))
    out.append(empty("Animals_HandItemL", parent="Animals_HandL"))
    out.append(empty("Animals_HandItemR", parent="Animals_HandR"))
    out.append(empty("Animals_LegL"))
    out.append(empty("Animals_LegR", sprite=mirrored()))
    out.append(empty("Skin2", depth=D_BEARD))
    out += [empty(name, depth=D_ACCESSORY) for name in ACCESSORIES]
    out.append({"name": "Mouth", "parent": "Body", "position": list(MOUTH), "texture": "normal_1", "depth": D_MOUTH})
    return out


# --- Key helpers ---

def k(frame, value, curve=None):
    return [frame, value] if curve is None else [frame, value, curve]


def wave(frames, at_rest, peak, periods=1, curve="smooth"):
    """A smooth back-and-forth from `at_rest` to `peak`, `periods` times over the clip, ending at rest."""
    step = frames / (2 * periods)
    keys = []
    for i in range(2 * periods + 1):
        frame = round(i * step)
        keys.append(k(frame, at_rest if i % 2 == 0 else peak, curve if i < 2 * periods else None))
    return keys


def add(clip_bones, bone, channel, keys):
    clip_bones.setdefault(bone, {})[channel] = keys


def clip(name, frames, wrap, clip_bones, events=None):
    # Suit pieces follow the suit's depths in every clip (see the module notes).
    for bone in SUIT_BONES:
        add(clip_bones, bone, "depth", [k(0, D_FACE)])
    c = {"name": name, "fps": FPS, "frames": frames, "wrap": wrap, "bones": clip_bones}
    if events:
        c["events"] = [{"frame": f, "tag": t} for f, t in events]
    return c


def pair(xy, sx):
    return [sx * xy[0], xy[1]]


# --- Face clips ---

EYES = {"big": "white_eye_big", "small": "white_eye_small", "happy": "eye_happy"}


def face(name, mouth, eyes="big", brow=None, frames=90, breath=(0.99, 1.015), laugh=False, tear=False,
         brow_lift=0.0, brow_tilt=0.0, mouth_wobble=(1.0, 1.0), mouth_shift=0.0, cheek_puff=1.04, shiver=False,
         sway=0.8):
    b = {}
    # A slow rock from side to side on top of the breathing (the walks rock "Root", not "Body").
    add(b, "Body", "rotation", [k(0, 0.0, "smooth"), k(frames // 4, sway, "smooth"), k(3 * frames // 4, -sway, "smooth"),
                                k(frames, 0.0)])
    # Breathing: the body grows a little taller and thinner and back (it grows from the ground).
    if laugh:
        add(b, "Body", "scale", wave(frames, [1, 1], [1.035, 0.965], periods=frames // 8))
    elif shiver:
        keys = [k(0, [1, 1])]
        for i in range(1, frames // 3):
            keys.append(k(i * 3, [1.012, 0.99] if i % 2 else [0.992, 1.008]))
        keys.append(k(frames, [1, 1]))
        add(b, "Body", "scale", keys)
    else:
        add(b, "Body", "scale", wave(frames, [1, 1], list(breath)))
    add(b, "Mouth", "texture", [k(0, mouth)])
    add(b, "Mouth", "position", [k(0, list(MOUTH), "smooth"), k(frames // 2, [MOUTH[0] + mouth_shift, MOUTH[1]], "smooth"),
                                 k(frames, list(MOUTH))])
    if laugh:
        add(b, "Mouth", "scale", wave(frames, [1, 1], [1.06, 0.9], periods=frames // 8))
    else:
        add(b, "Mouth", "scale", wave(frames, [1, 1], list(mouth_wobble), periods=2))
    for side in ("L", "R"):
        add(b, f"Eye{side}", "texture", [k(0, EYES[eyes])])
        add(b, f"Pupil{side}", "visible", [k(0, eyes != "happy")])
        add(b, f"Cheek{side}", "texture", [k(0, "cheek")])
        add(b, f"Cheek{side}", "scale", wave(frames, 1.0, cheek_puff, periods=1 if not laugh else frames // 8))
    for side, sx in (("L", 1), ("R", -1)):
        bone = f"Brow{side}"
        add(b, bone, "visible", [k(0, brow is not None)])
        add(b, bone, "texture", [k(0, brow or "brow_happy")])
        rest = pair(BROW_L, sx)
        lifted = [rest[0], rest[1] + brow_lift]
        # Thinking lifts one brow at a time; other faces lift both, gently.
        if brow_tilt and side == "R":
            lifted = rest
        add(b, bone, "position", [k(0, rest, "smooth"), k(frames // 3, lifted, "smooth"), k(2 * frames // 3, lifted, "smooth"),
                                  k(frames, rest)])
        add(b, bone, "rotation", [k(0, 0.0, "smooth"), k(frames // 3, sx * brow_tilt, "smooth"),
                                  k(2 * frames // 3, sx * brow_tilt, "smooth"), k(frames, 0.0)])
    add(b, "Tear", "visible", [k(0, tear)])
    if tear:
        add(b, "Tear", "position", [k(0, list(TEAR_FROM), "in"), k(frames * 2 // 3, list(TEAR_TO)), k(frames, list(TEAR_TO))])
        add(b, "Tear", "colour", [k(0, [1, 1, 1, 0]), k(6, [1, 1, 1, 1]), k(frames // 2, [1, 1, 1, 1]),
                                  k(frames * 2 // 3, [1, 1, 1, 0]), k(frames, [1, 1, 1, 0])])
        add(b, "Tear", "scale", [k(0, 0.6, "out"), k(10, 1.0), k(frames, 1.0)])
    else:
        add(b, "Tear", "position", [k(0, list(TEAR_FROM))])
    return clip(name, frames, "loop", b)


def face_clips():
    return [
        face("Normal", "normal_1", sway=1.5),
        face("Normal_1", "normal_1", frames=90, sway=1.5),
        face("Normal_2", "normal_2", frames=80, mouth_wobble=(1.04, 0.96), sway=1.2),
        face("Normal_3", "normal_3", frames=100, mouth_shift=8, sway=1.8),
        face("Think_1", "think_1", eyes="small", brow="brow_think", frames=60, brow_lift=30, brow_tilt=6, mouth_shift=14),
        face("Think_2", "think_2", eyes="small", brow="brow_think", frames=60, brow_lift=24, brow_tilt=5,
             mouth_wobble=(0.94, 1.06)),
        face("Think_3", "think_3", eyes="happy", brow="brow_happy", frames=48, laugh=True, brow_lift=20, cheek_puff=1.1),
        face("Happy_1", "happy_1", eyes="small", brow="brow_happy", frames=40, brow_lift=22, mouth_wobble=(1.06, 0.94),
             cheek_puff=1.08),
        face("Happy_2", "happy_2", eyes="happy", brow="brow_happy", frames=40, brow_lift=22, mouth_wobble=(1.06, 0.94),
             cheek_puff=1.08),
        face("Sad_1", "sad_1", eyes="small", brow="brow_sad", frames=72, breath=(1.015, 0.985), tear=True, brow_lift=-8),
        face("Sad_2", "sad_2", eyes="small", brow="brow_sad", frames=72, breath=(1.015, 0.985), brow_lift=-8,
             mouth_wobble=(0.97, 1.03)),
        face("Sad_3", "sad_3", eyes="small", brow="brow_sad", frames=72, breath=(1.015, 0.985), tear=True, brow_lift=-8),
        # Also the shy face: eyes small, cheeks that glow and swell.
        face("Sad_4", "sad_4", eyes="small", brow="brow_sad", frames=60, breath=(1.02, 0.98), cheek_puff=1.12),
        face("Agly_1", "agly_1", eyes="small", brow="brow_agly", frames=48, shiver=True, brow_lift=-12,
             mouth_wobble=(1.05, 0.95)),
    ]


# --- Eyes, mouth, dirt, skin ---

def blink(name, open_picture):
    b = {}
    for side in ("L", "R"):
        eye = f"Eye{side}"
        add(b, eye, "texture", [k(0, open_picture), k(2, "eye_close"), k(5, open_picture)])
        add(b, eye, "scale", [k(0, EYE_SCALE, "in"), k(2, [EYE_SCALE * 1.04, EYE_SCALE * 0.55], "step"),
                              k(3, [EYE_SCALE * 1.04, EYE_SCALE * 1.0]), k(5, [EYE_SCALE, EYE_SCALE * 0.6], "out"),
                              k(8, EYE_SCALE)])
        add(b, f"Pupil{side}", "visible", [k(0, True), k(2, False), k(5, True)])
    return clip(name, 8, "once", b)


def mouth_open():
    b = {}
    add(b, "Mouth", "texture", [k(0, "eat_2")])
    add(b, "Mouth", "scale", [k(0, [0.7, 0.4], "out"), k(5, [1.12, 1.18], "smooth"), k(9, [0.96, 0.95], "smooth"),
                              k(13, [1.0, 1.0])])
    add(b, "Mouth", "position", [k(0, list(MOUTH))])
    add(b, "Body", "scale", [k(0, [1, 1], "out"), k(5, [0.97, 1.04], "smooth"), k(10, [1.0, 1.01])])
    for side in ("L", "R"):
        add(b, f"Eye{side}", "texture", [k(0, "white_eye_big")])
        add(b, f"Pupil{side}", "visible", [k(0, True)])
        add(b, f"Cheek{side}", "texture", [k(0, "cheek")])
        add(b, f"Cheek{side}", "scale", [k(0, 1.0, "out"), k(6, 1.08)])
        add(b, f"Brow{side}", "visible", [k(0, False)])
    add(b, "Tear", "visible", [k(0, False)])
    # Holds the open mouth until the next face.
    return clip("MouthOpen", 14, "clamp", b)


def eat():
    frames = 36
    b = {}
    # Gulp (open), then three chews with the mouth shut, cheeks puffed and the body bobbing.
    add(b, "Mouth", "texture", [k(0, "eat_2"), k(4, "eat_1")])
    mouth_scale = [k(0, [1.1, 1.15], "in"), k(4, [1.15, 0.7], "out")]
    body_scale = [k(0, [0.98, 1.03], "in"), k(4, [1.06, 0.94], "out")]
    cheek_scale = [k(0, 1.05, "out"), k(6, 1.22)]
    for i, f in enumerate((8, 16, 24)):
        mouth_scale += [k(f, [0.92, 1.12], "smooth"), k(f + 4, [1.12, 0.82], "smooth")]
        body_scale += [k(f, [0.98, 1.025], "smooth"), k(f + 4, [1.03, 0.97], "smooth")]
        cheek_scale += [k(f + 2, 1.15 if i % 2 else 1.24, "smooth")]
    mouth_scale.append(k(frames, [1, 1]))
    body_scale.append(k(frames, [1, 1]))
    cheek_scale.append(k(frames, 1.0))
    add(b, "Mouth", "scale", mouth_scale)
    add(b, "Mouth", "position", [k(0, list(MOUTH))])
    add(b, "Body", "scale", body_scale)
    for side in ("L", "R"):
        add(b, f"Eye{side}", "texture", [k(0, "white_eye_big"), k(6, "eye_happy"), k(30, "white_eye_big")])
        add(b, f"Pupil{side}", "visible", [k(0, True), k(6, False), k(30, True)])
        add(b, f"Cheek{side}", "texture", [k(0, "cheek")])
        add(b, f"Cheek{side}", "scale", cheek_scale)
        add(b, f"Brow{side}", "visible", [k(0, False)])
    add(b, "Tear", "visible", [k(0, False)])
    return clip("Eat", frames, "once", b)


def dirty():
    frames = 15
    b = {}
    # The old dirt (Item1) fades out as the new one (Item2) fades in; the game puts the pictures in.
    add(b, "Dirty_Item1", "texture", [k(0, "_EmptyTexture")])
    add(b, "Dirty_Item1", "colour", [k(0, [1, 1, 1, 1], "smooth"), k(frames, [1, 1, 1, 0])])
    add(b, "Dirty_Item2", "texture", [k(0, "_EmptyTexture")])
    add(b, "Dirty_Item2", "colour", [k(0, [1, 1, 1, 0], "smooth"), k(frames, [1, 1, 1, 1])])
    return clip("Dirty", frames, "once", b)


def update_skin():
    b = {}
    # A little "boing" when dressed.
    add(b, "Body", "scale", [k(0, [1, 1], "out"), k(3, [1.06, 0.95], "smooth"), k(7, [0.97, 1.04], "smooth"),
                             k(12, [1, 1])])
    return clip("UpdateSkin", 12, "once", b)


# --- Body clips (Root, Shadow, beach arms) ---

def body(name, frames, wrap, pos=None, rot=None, scale=None, shadow=None, arms=None, events=None, extra=None):
    b = {}
    add(b, "Root", "position", pos or [k(0, [0, 0])])
    add(b, "Root", "rotation", rot or [k(0, 0.0)])
    add(b, "Root", "scale", scale or [k(0, [1, 1])])
    add(b, "Shadow", "scale", shadow or [k(0, 1.0)])
    left = arms or [k(0, 0.0)]
    add(b, "Beach_HandL", "rotation", left)
    add(b, "Beach_HandR", "rotation", [[key[0], -key[1]] + key[2:] for key in left])
    for bone, channels in (extra or {}).items():
        for channel, keys in channels.items():
            add(b, bone, channel, keys)
    return clip(name, frames, wrap, b, events)


def y(v):
    return [0, v]


def hop(name, frames, crouch, up, land, height, spin=0.0, arms=20.0):
    """Crouch, leap, stretch in the air, land squashed and settle."""
    apex = (up + land) // 2
    pos = [k(0, y(0)), k(crouch, y(0), "out"), k(apex, y(height), "in"), k(land, y(0)), k(frames, y(0))]
    scale = [k(0, [1, 1], "smooth"), k(crouch, [1.14, 0.85], "out"), k(crouch + 3, [0.9, 1.12], "smooth"),
             k(apex, [0.97, 1.04], "in"), k(land - 1, [0.93, 1.08]), k(land, [1.16, 0.84], "out"),
             k(land + 3, [0.95, 1.06], "smooth"), k(land + 6, [1.02, 0.98], "smooth"), k(frames, [1, 1])]
    rot = [k(0, 0.0), k(crouch, 0.0, "smooth"), k(apex, spin, "smooth"), k(land, 0.0), k(frames, 0.0)]
    shadow = [k(0, 1.0), k(crouch, 1.05, "out"), k(apex, 0.6, "in"), k(land, 1.1, "smooth"), k(frames, 1.0)]
    arms_keys = [k(0, 0.0), k(crouch, -8.0, "smooth"), k(apex, arms, "smooth"), k(land, -6.0, "smooth"), k(frames, 0.0)]
    return body(name, frames, "once", pos, rot, scale, shadow, arms_keys)


def walk(n, cycle, height, squash, sway, arm):
    """MoveStart_n, Move_n (one cycle of two steps, a footfall at each quarter past) and MoveStop_n."""
    q = cycle // 4
    high, low = y(height), y(0)
    up = [1 - squash * 0.4, 1 + squash * 0.5]
    down = [1 + squash, 1 - squash]
    after = [1 - squash * 0.5, 1 + squash * 0.6]
    pos, scale, rot, shadow, arms = [], [], [], [], []
    for step in range(2):
        base = step * 2 * q
        side = 1 if step == 0 else -1
        pos += [k(base, high, "in"), k(base + q, low, "out")]
        scale += [k(base, up, "in"), k(base + q, down, "out"), k(base + q + max(1, q // 2), after, "smooth")]
        rot += [k(base, 0.0, "smooth"), k(base + q, -side * sway, "smooth")]
        shadow += [k(base, 0.88, "in"), k(base + q, 1.0, "out")]
        arms += [k(base, 0.0, "smooth"), k(base + q, side * arm, "smooth")]
    pos.append(k(cycle, high))
    scale.append(k(cycle, up))
    rot.append(k(cycle, 0.0))
    shadow.append(k(cycle, 0.88))
    arms.append(k(cycle, 0.0))
    move = body(f"Move_{n}", cycle, "loop", pos, rot, scale, shadow, arms, events=[(q, "OnStep"), (3 * q, "OnStep")])

    start_len = max(6, cycle // 3)
    crouch = start_len // 3
    start = body(f"MoveStart_{n}", start_len, "once",
                 pos=[k(0, low), k(crouch, low, "out"), k(start_len, high)],
                 scale=[k(0, [1, 1], "smooth"), k(crouch, [1 + squash * 1.3, 1 - squash * 1.3], "out"), k(start_len, up)],
                 shadow=[k(0, 1.0), k(start_len, 0.88)])

    land = max(3, q)
    stop_len = max(land + 9, cycle // 2)
    stop = body(f"MoveStop_{n}", stop_len, "once",
                pos=[k(0, high, "in"), k(land, low), k(stop_len, low)],
                scale=[k(0, up, "in"), k(land, [1 + squash * 1.6, 1 - squash * 1.6], "out"),
                       k(land + 3, [1 - squash * 0.6, 1 + squash * 0.7], "smooth"),
                       k(land + 6, [1 + squash * 0.2, 1 - squash * 0.2], "smooth"), k(stop_len, [1, 1])],
                shadow=[k(0, 0.88, "in"), k(land, 1.05, "smooth"), k(stop_len, 1.0)],
                events=[(land, "OnStep")])
    return [start, move, stop]


def body_clips():
    clips = []
    # Sad: slump, sway a little, straighten up again.
    clips.append(body("Stay_1", 40, "once",
                      pos=[k(0, y(0))],
                      rot=[k(0, 0.0, "smooth"), k(14, -3.0, "smooth"), k(26, 2.0, "smooth"), k(40, 0.0)],
                      scale=[k(0, [1, 1], "smooth"), k(10, [1.07, 0.9], "smooth"), k(30, [1.06, 0.92], "smooth"),
                             k(40, [1, 1])],
                      shadow=[k(0, 1.0), k(10, 1.05, "smooth"), k(30, 1.05, "smooth"), k(40, 1.0)],
                      arms=[k(0, 0.0, "smooth"), k(10, -6.0, "smooth"), k(30, -6.0, "smooth"), k(40, 0.0)]))
    # The idle hop (also played backwards: it reads the same both ways).
    clips.append(hop("Stay_2", 26, crouch=5, up=6, land=19, height=120, arms=15.0))
    # Happy: a big jump for joy with a little twist.
    clips.append(hop("Stay_3", 38, crouch=7, up=8, land=27, height=260, spin=8.0, arms=45.0))
    # Happy without a jump: a wiggle on the spot.
    clips.append(body("Stay_4", 32, "once",
                      pos=[k(0, y(0)), k(8, y(18), "smooth"), k(16, y(0), "smooth"), k(24, y(14), "smooth"), k(32, y(0))],
                      rot=[k(0, 0.0, "smooth"), k(5, 7.0, "smooth"), k(12, -7.0, "smooth"), k(19, 5.0, "smooth"),
                           k(26, -3.0, "smooth"), k(32, 0.0)],
                      scale=[k(0, [1, 1], "smooth"), k(4, [1.06, 0.95], "smooth"), k(10, [0.97, 1.04], "smooth"),
                             k(16, [1.05, 0.96], "smooth"), k(24, [0.98, 1.03], "smooth"), k(32, [1, 1])],
                      arms=[k(0, 0.0, "smooth"), k(6, 30.0, "smooth"), k(14, 10.0, "smooth"), k(22, 30.0, "smooth"),
                            k(32, 0.0)]))
    clips += walk(1, 24, height=36, squash=0.06, sway=4.0, arm=14.0)
    clips += walk(2, 20, height=70, squash=0.09, sway=2.5, arm=22.0)
    # Shy on the beach: hunch, cover up with both arms, peek, let go.
    hunch = [1.05, 0.93]
    clips.append(body("BeachShy", 60, "once",
                      pos=[k(0, y(0))],
                      rot=[k(0, 0.0, "smooth"), k(12, 3.0, "smooth"), k(24, -3.0, "smooth"), k(36, 3.0, "smooth"),
                           k(48, 0.0)],
                      scale=[k(0, [1, 1], "out"), k(8, hunch, "smooth"), k(44, hunch, "smooth"), k(56, [1, 1])],
                      shadow=[k(0, 1.0), k(8, 1.05, "smooth"), k(44, 1.05, "smooth"), k(56, 1.0)],
                      arms=[k(0, 0.0, "out"), k(8, 68.0, "smooth"), k(20, 60.0, "smooth"), k(32, 68.0, "smooth"),
                            k(44, 62.0, "smooth"), k(56, 0.0)],
                      events=[(1, "OnShyStart"), (60, "OnShyComplete")],
                      extra={"Beach_HandL": {"depth": [k(0, D_ARMS), k(4, 1), k(54, D_ARMS)]},
                             "Beach_HandR": {"depth": [k(0, D_ARMS), k(4, 1), k(54, D_ARMS)]}}))
    # Grown out of the ground and shrunk back into it.
    clips.append(body("ScaleHideFinalPos", 1, "once", scale=[k(0, [0, 0])], shadow=[k(0, 0.0)]))
    clips.append(body("ScaleShow", 20, "once",
                      scale=[k(0, [0, 0], "out"), k(8, [1.04, 1.16], "smooth"), k(12, [1.1, 0.9], "smooth"),
                             k(16, [0.97, 1.04], "smooth"), k(20, [1, 1])],
                      shadow=[k(0, 0.0, "out"), k(8, 1.0)]))
    clips.append(body("ScaleHide", 14, "once",
                      scale=[k(0, [1, 1], "out"), k(4, [1.12, 0.88], "smooth"), k(7, [0.95, 1.1], "in"), k(14, [0, 0])],
                      shadow=[k(0, 1.0), k(7, 1.0, "in"), k(14, 0.0)]))
    return clips


def rig():
    # "Normal" comes first: clip 0 keys the face pictures the rig rests on.
    clips = face_clips()
    clips += [blink("EyeClip_Big", "white_eye_big"), blink("EyeClip_Small", "white_eye_small")]
    clips += [mouth_open(), eat(), dirty(), update_skin()]
    clips += body_clips()
    return {"name": "teeth", "atlases": ["Teeth"], "bones": bones(), "clips": clips}


def dump(data):
    """One bone or clip channel a line: diffs stay readable."""
    lines = ["{", f'  "name": {json.dumps(data["name"])},', f'  "atlases": {json.dumps(data["atlases"])},', '  "bones": [']
    lines.append(",\n".join("    " + json.dumps(b) for b in data["bones"]))
    lines += ["  ],", '  "clips": [']
    clip_texts = []
    for c in data["clips"]:
        head = {key: c[key] for key in ("name", "fps", "frames", "wrap")}
        text = ["    {" + json.dumps(head)[1:-1] + ',', '     "bones": {']
        bone_lines = []
        for bone, channels in c["bones"].items():
            parts = [f'       {json.dumps(bone)}: {{']
            parts.append(",\n".join(f'         {json.dumps(ch)}: {json.dumps(keys)}' for ch, keys in channels.items()))
            parts.append("       }")
            bone_lines.append("\n".join(parts))
        text.append(",\n".join(bone_lines))
        text.append("     }" + (f',\n     "events": {json.dumps(c["events"])}' if "events" in c else "") + "}")
        clip_texts.append("\n".join(text))
    lines.append(",\n".join(clip_texts))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def main():
    data = rig()
    text = dump(data)
    json.loads(text)  # the writer's own layout must stay valid JSON
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {OUT}: {len(data['bones'])} bones, {len(data['clips'])} clips")


if __name__ == "__main__":
    main()
