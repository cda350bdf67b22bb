"""Image: choose a tooth, dress it in one item of every category, take one off, switch the bare
body on and off, take a photo and finish."""
import os

from players.common import Drag, Tap

# The list items each category button stands for: (type, group).
CATEGORY = {
    "hair": ("HAIRSTYLE", 1), "clothe": ("SUITS", 1), "animal": ("ANIMALS", 1), "barrette": ("ACCESSORY", 1),
    "bead": ("ACCESSORY", 2), "bead_male": ("ACCESSORY", 2), "bow": ("ACCESSORY", 10),
    "buttons": ("ACCESSORY", 11), "crown_diadem": ("ACCESSORY", 4), "glasses": ("ACCESSORY", 5),
    "hat_male": ("ACCESSORY", 6), "hat_mickey": ("ACCESSORY", 6), "scarf": ("ACCESSORY", 9), "tie": ("ACCESSORY", 9),
}

# Where the player is: the categories it has dressed, then the later steps one by one.
progress = {"dressed": [], "step": 0}


def inside(point, rect):
    x, y, w, h = rect
    return x <= point[0] <= x + w and y + 20 <= point[1] <= y + h - 20


def act(game, rng, wrong):
    s = game.state
    if s.get("waiting") == "true" or s.get("scrollEnable") != "true":
        return []
    if s.get("phase") == "choosing":
        if len(game.teeth) == 2 and all(t["action"] == "none" for t in game.teeth):
            tooth = rng.choice(game.teeth)
            return [Tap(tooth["center"], False, "the tooth to dress")]
        return []
    if s.get("phase") != "dressing" or len(game.teeth) != 1:
        return []
    tooth = game.teeth[0]
    if tooth["action"] != "none":
        return []
    buttons = s.get("categoryButtons", [])
    rect = s.get("listRect", [0, 0, 0, 0])
    for button in buttons:
        name = button["name"]
        if name in progress["dressed"]:
            continue
        if not button["active"]:
            return [Tap(button["position"], False, "category " + name)]
        kind, group = CATEGORY[name]
        shown = [i for i in s.get("wardrobe", []) if i["type"] == kind and int(i["group"]) == group
                 and inside(i["center"], rect)]
        progress["dressed"].append(name)
        if shown:
            return [Drag(shown[0]["center"], tooth["center"], False, "%s %s" % (name, shown[0]["entry"]), 12)]
        return []
    step = progress["step"]
    bottom = {b["buttonType"]: b for b in s.get("bottomButtons", [])}
    if step == 0:
        worn = [w for w in s.get("wearing", []) if "center" in w]
        if not worn:
            return []
        progress["step"] += 1
        # Off the tooth onto the empty floor between the list and the tooth.
        floor = ((rect[0] + rect[2] + tooth["center"][0] - tooth["size"][0] / 2) / 2, 0.0)
        return [Drag(worn[0]["center"], floor, False, "worn %s off" % worn[0]["type"], 12)]
    progress["step"] += 1
    if step in (1, 2):
        return [Tap(bottom["nacked"]["position"], False, "bare body %s" % ("on" if step == 1 else "off"))]
    if step == 3:
        return [Tap(bottom["photo"]["position"], False, "photo")]
    if step >= 5:
        return [Tap(bottom["ok"]["position"], False, "finish")]
    return []


def check(data_dir, pictures_dir):
    photo = os.path.join(data_dir, "screenShot.png")
    if not os.path.isfile(photo):
        return "no photo at %s" % photo
    with open(photo, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            return "the photo is not a PNG"
    copies = os.listdir(os.path.join(pictures_dir, "Grinwick")) if os.path.isdir(os.path.join(pictures_dir, "Grinwick")) else []
    if not copies:
        return "no copy of the photo in the Pictures folder"
    return None
