"""Clean: pull out the food, tap the microbes, open the tube, drag it to the brush, brush every tooth."""
from players.common import Tap, Drag, listed

# Where a tap hits nothing: the dark of the mouth above the teeth, left of the middle.
MISS = [-420.0, 190.0]

# What the finger holds between two looks: None, "tube" or "brush", and where the finger is.
held = {"what": None, "at": None, "grip": None}


class Hold:
    """Press and keep the finger down, then let the game run a moment."""

    def __init__(self, at, what, wait=0.0):
        self.at, self.what, self.wait, self.wrong = at, what, wait, False

    def commands(self):
        yield {"cmd": "press", "x": self.at[0], "y": self.at[1], "space": "world"}
        if self.wait > 0:
            yield {"cmd": "seconds", "t": self.wait}

    def describe(self):
        return "press %s at (%.0f, %.0f)" % (self.what, self.at[0], self.at[1])


class Moves:
    """The held finger moves through the points, one frame each."""

    def __init__(self, points, what):
        self.points, self.what, self.wrong = points, what, False

    def commands(self):
        for x, y in self.points:
            yield {"cmd": "move", "x": x, "y": y, "space": "world"}

    def describe(self):
        return "move %s through %d points to (%.0f, %.0f)" % (self.what, len(self.points), *self.points[-1])


class Let:
    def __init__(self, at, what):
        self.at, self.what, self.wrong = at, what, False

    def commands(self):
        yield {"cmd": "release", "x": self.at[0], "y": self.at[1], "space": "world"}

    def describe(self):
        return "release %s at (%.0f, %.0f)" % (self.what, self.at[0], self.at[1])


def yes(word):
    """A flag of the state dump, given in words."""
    return word is True or word == "true"


def line(a, b, steps):
    return [(a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps) for i in range(1, steps + 1)]


def press(what, at, wait=0.0):
    held["what"], held["at"] = what, (at[0], at[1])
    return Hold(at, what, wait)


def move(points, what):
    held["at"] = points[-1]
    return Moves(points, what)


def release(what):
    at = held["at"]
    held["what"], held["at"] = None, None
    return Let(at, what)


def food_and_microbes(game, rng, wrong):
    microbes = [m for m in listed(game.state.get("microbes", [])) if abs(m["center"][0]) < 640 and m["center"][1] > -380]
    # A child goes for the microbes first: they come and go.
    resting = [m for m in microbes if m["state"] == "rest"] or [m for m in microbes if m["state"] in ("jumpOut", "runAway")]
    if resting:
        if rng.random() < wrong:
            return [Tap(MISS, True, "the mouth")]
        m = rng.choice(resting)
        return [Tap(m["center"], False, "microbe %s" % m["path"])]
    food = [f for f in listed(game.state.get("food", [])) if not f["isExtract"]]
    if not food:
        return []
    f = rng.choice(food)
    out = 1.0 if f["pull"] == "up" else -1.0
    x, y = f["center"]
    if rng.random() < wrong:
        # Not far enough: it slides back where it was.
        return [Drag((x, y), (x, y + 60.0 * out), True, "food %s a little" % f["picture"], steps=4)]
    return [Drag((x, y), (x + 40.0, y + 260.0 * out), False, "food %s out" % f["picture"], steps=8)]


def tools(game, rng):
    t = game.state.get("tools", {})
    tube = t.get("tube")
    if held["what"] == "tube":
        if tube is None or yes(tube["isPasteShow"]) or yes(tube["isSetPaste"]):
            # Squeezing goes on by itself; the tube drops once the paste is on.
            return [release("tube")]
        brush = t.get("brush", {})
        nozzle, paste = tube["nozzle"], brush.get("pasteCenter")
        if paste is None:
            return [release("tube")]
        fx, fy = held["at"]
        to = (fx + paste[0] - nozzle[0], fy + paste[1] - nozzle[1])
        return [move(line(held["at"], to, 8) + [(to[0] + 1.0, to[1])], "tube to the brush")]
    if tube is None or not yes(tube["isShow"]):
        return []
    if not yes(tube["isOpen"]):
        return [Tap(tube["center"], False, "tube (open)")]
    # Held, the tube turns its nozzle down towards the brush.
    return [press("tube", tube["center"], wait=0.5)]


def brushing(game, rng):
    brush = game.state.get("tools", {}).get("brush")
    dirty = [i for i, d in enumerate(listed(game.state.get("dirt", []))) if d > 0]
    teeth = game.teeth
    if brush is None:
        return []
    if held["what"] != "brush":
        held["grip"] = None
        return [press("brush", brush["center"])]
    # Where the brush sits against the finger; a press that did not take it is tried again.
    grip = (brush["position"][0] - held["at"][0], brush["position"][1] - held["at"][1])
    if held["grip"] is None:
        held["grip"] = grip
    elif abs(grip[0] - held["grip"][0]) > 5.0 or abs(grip[1] - held["grip"][1]) > 5.0:
        return [release("brush")]
    if not dirty:
        return [release("brush")]
    tooth = teeth[dirty[0]]
    head = brush["head"]
    fx, fy = held["at"]
    # The finger keeps its place on the handle: the head goes where the finger goes, offset.
    ox, oy = head[0] - fx, head[1] - fy
    cx, cy = tooth["center"]
    points = line(held["at"], (cx - ox, cy - oy), 6)
    for i in range(40):
        dx = 30.0 if i % 2 == 0 else -30.0
        points.append((cx - ox + dx, cy - oy + (i % 5) * 6.0 - 12.0))
    return [move(points, "brush over tooth %d" % dirty[0])]


def act(game, rng, wrong):
    phase = game.state.get("phase")
    if phase == "food":
        return food_and_microbes(game, rng, wrong)
    if phase == "tools":
        return tools(game, rng)
    if phase == "brushing":
        return brushing(game, rng)
    if held["what"] is not None:
        return [release(held["what"])]
    return []
