"""What every player reads and does: the frame's state and the gestures of a finger; and the menu's
panel, which the automation scrolls to open a game's card."""
import json


class Game:
    """The frame's state as the game reports it (Games_General's own dump)."""

    def __init__(self, controller, state):
        self.controller = controller
        self.state = state
        self.round = int(state.get("levelCompleteCount", 0))
        self.difficulty = int(state.get("levelDifficult", 0))
        self.wrong_total = int(state.get("wrongAnswerTotalCount", 0))
        self.wrong_streak = int(state.get("wrongAnswerConsecutiveCount", 0))
        self.complete = state.get("isGameComplete") == "true"
        self.teeth = listed(state.get("teeth", []))
        self.items = listed(state.get("items", []))
        # Games with houses of their own (Memory) list them beside the frame's teeth.
        self.houses = listed(state.get("houses", []))

    def settled_teeth(self):
        """Every tooth stands at its place and does nothing."""
        return bool(self.teeth) and all(t["action"] == "none" and near(t["position"], t["showPos"]) for t in self.teeth)

    def settled_items(self):
        return bool(self.items) and all(near(i["position"], i["showPos"]) for i in self.items)


def listed(value):
    """The round's teeth or items: a list in the dump (JSON text in older builds)."""
    return json.loads(value) if isinstance(value, str) else value


def near(a, b, eps=0.5):
    return abs(a[0] - b[0]) <= eps and abs(a[1] - b[1]) <= eps


class Tap:
    def __init__(self, at, wrong=False, what=""):
        self.at, self.wrong, self.what = at, wrong, what

    def commands(self):
        yield {"cmd": "tap", "x": self.at[0], "y": self.at[1], "space": "world"}

    def describe(self):
        return "tap %s at (%.0f, %.0f)%s" % (self.what, self.at[0], self.at[1], " (wrong)" if self.wrong else "")


class Drag:
    """Press, a few moves on the way, release: a small finger's drag."""

    def __init__(self, start, end, wrong=False, what="", steps=8):
        self.start, self.end, self.wrong, self.what, self.steps = start, end, wrong, what, steps

    def commands(self):
        sx, sy = self.start
        ex, ey = self.end
        yield {"cmd": "press", "x": sx, "y": sy, "space": "world"}
        for i in range(1, self.steps + 1):
            t = i / self.steps
            yield {"cmd": "move", "x": sx + (ex - sx) * t, "y": sy + (ey - sy) * t, "space": "world"}
        yield {"cmd": "release", "x": ex, "y": ey, "space": "world"}

    def describe(self):
        return "drag %s from (%.0f, %.0f) to (%.0f, %.0f)%s" % (
            self.what, self.start[0], self.start[1], self.end[0], self.end[1], " (wrong)" if self.wrong else "")


def components(state, type_name):
    """(object, component state) of every active component of that type."""
    return [(obj, comp.get("state", {})) for obj in state.get("objects", []) for comp in obj.get("components", [])
            if comp.get("type") == type_name]


def bring_card_into_view(send, state, level):
    """Drags the menu's panel slowly (no fling) until the level's card is near the middle. `send`
    takes one channel command and returns its answer. Returns the card's object, or None when it
    is not in the menu or the menu went away."""
    last_x = None
    for _ in range(8):
        cards = [o for o, s in components(state, "MainMenu_LevelButton") if s.get("level") == level]
        if not cards:
            return None
        x = cards[0]["position"][0]
        if abs(x) < 300:
            return cards[0]
        # The first and the last cards never reach the middle: the panel stops at its ends. Once a
        # drag no longer moves it, a card on the screen is as near as it comes.
        camera, screen = state.get("camera"), state.get("screen")
        if last_x is not None and abs(x - last_x) < 1.0 and camera and screen:
            if abs(x) < screen[0] * camera["unitsPerPixel"] / 2 - 100:
                return cards[0]
            return None
        last_x = x
        step = max(-560.0, min(560.0, -x))
        send({"cmd": "press", "x": -step / 2, "y": 0, "space": "world"})
        for i in range(1, 21):
            send({"cmd": "move", "x": -step / 2 + step * i / 20, "y": 0, "space": "world"})
        send({"cmd": "frames", "n": 18})
        send({"cmd": "release", "x": step / 2, "y": 0, "space": "world"})
        send({"cmd": "frames", "n": 30})
        state = send({"cmd": "state"})
        if state.get("scene") != "Menu":
            return None
    return None
