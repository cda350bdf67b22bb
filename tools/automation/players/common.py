"""What every player reads and does: the frame's state and the gestures of a finger; and the menu's
panel, which the automation scrolls to open a game's card; the channel to the game and the stuck
watchdog the monkey and child-play share."""
import hashlib
import json
import subprocess


class Channel:
    """One JSON command per line in, one JSON answer per line out. The game's log is read at the
    end; with `log` (a file open for writing) it goes there instead of a pipe, which a long run's
    log could fill."""

    def __init__(self, argv, env=None, log=None):
        self.log = log
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=log if log is not None else subprocess.PIPE, text=True, bufsize=1, env=env)
        self.errors = []

    def send(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the game ended unexpectedly (exit %s)" % self.proc.poll())
        answer = json.loads(line)
        if not answer.get("ok", False):
            raise RuntimeError("command %s failed: %s" % (command, answer.get("error")))
        return answer

    def close(self):
        try:
            self.proc.stdin.write(json.dumps({"cmd": "quit"}) + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, ValueError):
            pass
        try:
            _, err = self.proc.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            _, err = self.proc.communicate()
        if self.log is not None:
            self.log.flush()
            with open(self.log.name, errors="replace") as f:
                err = f.read()
        self.errors = [l for l in (err or "").splitlines() if l.startswith("[error]")]
        return self.proc.returncode


def find_game(state):
    """The frame's own state: the component that reports the round counters."""
    for obj in state.get("objects", []):
        for comp in obj.get("components", []):
            s = comp.get("state", {})
            if "levelCompleteCount" in s:
                return Game(comp["type"], s)
    return None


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


# --- Is the round getting anywhere? (the monkey's and child-play's stuck watchdog) ---

def frame_counters(state):
    """Every whole-number counter of the frame's own component (the one that reports
    levelCompleteCount): the rounds, the wrong answers, the items or products made, and so on."""
    counters = []
    for obj in state.get("objects", []):
        for comp in obj.get("components", []):
            s = comp.get("state") or {}
            if "levelCompleteCount" not in s:
                continue
            for key, value in sorted(s.items()):
                if isinstance(value, bool):
                    continue
                if isinstance(value, int) or (isinstance(value, str) and value.lstrip("-").isdigit()):
                    counters.append((obj.get("path"), key, int(value)))
    return tuple(counters)


def words(value):
    """A component's state without what idles by itself: numbers with a fraction (angles, fades)
    and pairs or triples of numbers (a place or a size, even one that is whole just now) are left
    out; words, flags and whole counters (a longer list of them too: the dirt left on each of the
    teeth) stay."""
    if isinstance(value, dict):
        return {k: words(v) for k, v in sorted(value.items())}
    if isinstance(value, list):
        if len(value) in (2, 3) and all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value):
            return None
        return [words(v) for v in value]
    if isinstance(value, float):
        return None
    if isinstance(value, str):
        try:
            number = float(value)
        except ValueError:
            return value
        return value if number == int(number) else None
    return value


# What changes without the round getting anywhere: the ghost hand coming and going on a round that
# waits for the child.
NOT_PROGRESS = ("hint",)


def state_words(state):
    """A digest of every component's state in words (see words()), the ghost hand's left out."""
    every = []
    for obj in state.get("objects", []):
        for comp in obj.get("components", []):
            if comp.get("state"):
                kept = {k: v for k, v in comp["state"].items() if k not in NOT_PROGRESS}
                every.append((obj.get("path"), comp.get("type"), words(kept)))
    return hashlib.sha1(json.dumps(every, sort_keys=True).encode()).hexdigest()


class Watchdog:
    """Tells how long the scene has gone without progress while the input keeps coming. Progress is
    a change of the scene, of any of the frame's counters, or of any component's state in words.

    With `novel`, words count only when they reach a state not seen since the counters last moved:
    a tooth that frowns and smiles again at every tap, or a microbe that throws and stays for ever,
    goes round a few states without the round getting anywhere."""

    def __init__(self, novel=False, memory=4096):
        self.novel = novel
        self.memory = memory
        self.last = None  # (scene, counters)
        self.seen = set()
        self.last_words = None
        self.since = None  # the frame of the last progress

    def look(self, state, frame):
        """Takes one state dump at that frame; returns the seconds of frames since the last progress."""
        head = (state.get("scene"), frame_counters(state))
        said = state_words(state)
        moved = head != self.last
        if moved:
            self.last = head
            self.seen = set()
        if self.novel:
            moved = moved or said not in self.seen
            if len(self.seen) >= self.memory:
                self.seen = set()
            self.seen.add(said)
        else:
            moved = moved or said != self.last_words
        self.last_words = said
        if moved or self.since is None:
            self.since = frame
        return (frame - self.since) / 60.0

    def what(self):
        """The counters the stuck round stands at, in words, for the report."""
        scene, counters = self.last or (None, ())
        return ", ".join("%s %d" % (key, value) for _, key, value in counters) or "no counters"
