"""The gym: knock the stones off the tooth with the hammer, drop the microbes into the bottle, then
rub the leaf over the tooth until its cream has come and gone."""
from players.common import Drag, listed, near


class Rub:
    """Takes the leaf to `spot` and rubs it to and fro there for a while before letting go."""

    def __init__(self, start, spot, wrong=False, strokes=30):
        self.start, self.spot, self.wrong, self.strokes = start, spot, wrong, strokes

    def commands(self):
        sx, sy = self.start
        ex, ey = self.spot
        yield {"cmd": "press", "x": sx, "y": sy, "space": "world"}
        for i in range(1, 9):
            t = i / 8
            yield {"cmd": "move", "x": sx + (ex - sx) * t, "y": sy + (ey - sy) * t, "space": "world"}
        for i in range(self.strokes):
            dx = 60.0 if i % 2 == 0 else -60.0
            yield {"cmd": "move", "x": ex + dx, "y": ey + (20.0 if i % 4 < 2 else -20.0), "space": "world"}
        yield {"cmd": "release", "x": ex, "y": ey, "space": "world"}

    def describe(self):
        return "rub the leaf at (%.0f, %.0f)%s" % (self.spot[0], self.spot[1], " (wrong)" if self.wrong else "")


def ready(tool):
    """Slid in, resting where it was shown, and free to take."""
    return (tool is not None and tool.get("watched") and tool.get("shown") == "true"
            and tool.get("knocking") != "true" and near(tool["position"], tool["showPos"], 2.0))


def act(game, rng, wrong):
    state = game.state
    step = state.get("step")
    tools = {t["item"]: t for t in listed(state.get("tools", [])) if t["item"] != "microbe"}
    if step == "hammer":
        hammer = tools.get("hammer")
        stones = listed(state.get("stones", []))
        if not ready(hammer) or not stones:
            return []
        start = hammer["position"]
        if rng.random() < wrong:
            # Over the floor beside the tooth: no stone there.
            return [Drag(start, [start[0] + 60.0, -330.0], True, "the hammer to the floor")]
        return [Drag(start, rng.choice(stones), False, "the hammer onto a stone")]
    if step == "microbes":
        bottle = tools.get("bottle")
        microbes = [m for m in listed(state.get("microbes", [])) if m.get("watched")]
        if bottle is None or bottle.get("shown") != "true" or "mouth" not in bottle or not microbes:
            return []
        m = rng.choice(microbes)
        # Held by its body: its feet (what must reach the mouth) stay as far below the finger.
        grip = m.get("center", m["position"])
        dx, dy = grip[0] - m["position"][0], grip[1] - m["position"][1]
        mouth = bottle["mouth"]
        if rng.random() < wrong:
            return [Drag(grip, [mouth[0] + 450.0 + dx, mouth[1] + dy], True, "a microbe beside the bottle")]
        return [Drag(grip, [mouth[0] + dx, mouth[1] + dy], False, "a microbe into the bottle")]
    if step == "leaf":
        leaf = tools.get("leaf")
        cream = state.get("cream")
        if not ready(leaf) or cream is None:
            return []
        if rng.random() < wrong:
            # Rubbed in the air far from the tooth: nothing grows.
            return [Rub(leaf["position"], [leaf["position"][0], leaf["position"][1] + 250.0], True, strokes=8)]
        return [Rub(leaf["position"], cream["position"])]
    return []
