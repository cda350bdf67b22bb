#!/usr/bin/env python3
"""child-play's eyes, hands and watchdog on small made-up state dumps: what a child sees (not the
background, not the home button, nothing off the screen), where its hands may go (never onto the
home button; a finger never past the screen's rim, a held mouse sometimes out of the window), and
when a round counts as stuck."""
import os
import random
import sys
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
AUTOMATION = os.path.join(HERE, "..", "..", "..", "tools", "automation")
sys.path.insert(0, AUTOMATION)

from players.common import Watchdog, words  # noqa: E402

# child-play is a program without a .py name: its text is run as a module of its own.
CHILD_PLAY = os.path.join(AUTOMATION, "child-play")
child_play = types.ModuleType("child_play")
child_play.__file__ = CHILD_PLAY
with open(CHILD_PLAY) as source:
    exec(compile(source.read(), CHILD_PLAY, "exec"), child_play.__dict__)


def thing(path, center, size, *components):
    return {"name": path.split("/")[-1], "path": path, "position": list(center) + [0],
            "bounds": {"center": list(center) + [0], "size": list(size) + [0]},
            "components": [{"type": "AtlasSprite"}] + list(components)}


def frame(counters=None, teeth=(), **lists):
    state = {"levelCompleteCount": "0", "wrongAnswerTotalCount": "0", "isGameComplete": "false",
             "teeth": [{"path": "Teeth", "center": list(c), "size": list(s), "position": list(c), "showPos": list(c),
                        "action": "none", "emotion": "normal", "look": "x"} for c, s in teeth]}
    state.update(counters or {})
    state.update(lists)
    return {"name": "Game", "path": "Game", "position": [0, 0, 0],
            "components": [{"type": "Some_General", "state": state}]}


def screen(*objects, frame_at=0):
    # 1280x720 pixels at one unit a pixel: the view runs from -640 to 640 and from -360 to 360.
    return {"scene": "Some", "frame": frame_at, "screen": [1280, 720],
            "camera": {"position": [0, 0, -100], "unitsPerPixel": 1.0}, "objects": list(objects)}


HOME = thing("btnMainMenu", (-560, 280), (150, 150), {"type": "PopUp_Buttons", "state": {"buttonType": "menu"}})
NEXT = thing("btnNext", (560, -280), (150, 150), {"type": "PopUp_Buttons", "state": {"buttonType": "next_level"}})
TOOTH = ((0, 0), (200, 260))
PIECE = thing("piece", (-400, -200), (100, 100))


def table():
    return screen(thing("bg", (0, 0), (1800, 800)), HOME, thing("btnMainMenu/icon", (-560, 280), (80, 80)), NEXT,
                  frame(teeth=[TOOTH]), thing("Teeth", (0, 0), (200, 260), {"type": "Teeth_General"}), PIECE,
                  thing("sign/a", (300, 200), (120, 120)), thing("sign/b", (300, 200), (120, 120)),
                  thing("gone", (1200, 0), (100, 100)), thing("speck", (100, 100), (2, 2)),
                  # A cloud behind the home button, as at 4:3 on the beach; a brush mostly out of the
                  # window, a sliver out of it at the bottom.
                  thing("cloud", (-500, 300), (300, 220)), thing("brush", (760, 0), (350, 80)),
                  thing("sliver", (0, -362), (100, 8)))


class Eyes(unittest.TestCase):
    def test_what_a_child_sees(self):
        state = table()
        names = sorted(t.name for t in child_play.seen(state, child_play.View(state)))
        # The background, the home button and its icon, a thing off the screen, a speck and a
        # sliver are not seen; the tooth once, the stacked sign once, the other button, the cloud
        # behind the home button and the brush by the part that shows like any thing.
        self.assertEqual(names, ["a", "brush", "btnNext", "cloud", "piece", "tooth x"])
        teeth = [t for t in child_play.seen(state, child_play.View(state)) if t.tooth]
        self.assertEqual([t.center for t in teeth], [[0, 0]])

    def test_a_thing_half_out_of_the_window_is_taken_by_the_part_that_shows(self):
        state = table()
        view = child_play.View(state)
        brush = [t for t in child_play.seen(state, view) if t.name == "brush"][0]
        hands = child_play.Hands(random.Random(1), True, False)
        xs = [hands.press_point(brush, view)[0] for _ in range(200)]
        self.assertTrue(all(585 < x < 640 for x in xs), (min(xs), max(xs)))

    def test_a_tooth_the_frame_does_not_list_is_still_a_tooth(self):
        state = screen(HOME, frame(), thing("Teeth", (0, 0), (200, 260), {"type": "Teeth_General"}), PIECE)
        self.assertEqual([t.tooth for t in child_play.seen(state, child_play.View(state))], [True, False])


class Hands(unittest.TestCase):
    def gestures(self, handheld, count=3000):
        state = table()
        view = child_play.View(state)
        things = child_play.seen(state, view)
        for seed in range(count // 100):
            hands = child_play.Hands(random.Random(seed), handheld, False)
            for _ in range(100):
                yield view, hands.act(things, view)

    def test_never_a_key_and_never_a_press_on_the_home_button(self):
        for handheld in (False, True):
            for view, (words_, commands) in self.gestures(handheld):
                for c in commands:
                    self.assertIn(c["cmd"], ("press", "move", "release", "tap", "frames", "seconds"), words_)
                    if c["cmd"] in ("press", "tap"):
                        on_home = abs(c["x"] + 560) <= 75 and abs(c["y"] - 280) <= 75
                        self.assertFalse(on_home, "%s: %s" % (words_, c))
                        self.assertTrue(view.inside((c["x"], c["y"])), "%s: %s" % (words_, c))

    def test_a_finger_stays_on_the_screen_and_a_held_mouse_leaves_it(self):
        left = {False: 0, True: 0}
        two = {False: 0, True: 0}
        for handheld in (False, True):
            for view, (words_, commands) in self.gestures(handheld):
                points = [(c["x"], c["y"]) for c in commands if "x" in c]
                left[handheld] += any(not view.inside(p) for p in points)
                two[handheld] += any(c.get("finger") == 1 for c in commands)
                if handheld:
                    self.assertTrue(all(c.get("pointer") == "touch" for c in commands if "x" in c), words_)
                else:
                    self.assertFalse(any("pointer" in c for c in commands), words_)
                # Every press is let go within its gesture.
                for finger in (0, 1):
                    held = [c["cmd"] for c in commands if c.get("finger", 0) == finger and c["cmd"] in ("press", "release")]
                    self.assertEqual(held.count("press"), held.count("release"), words_)
        self.assertEqual(left[True], 0)
        self.assertGreater(left[False], 50)
        self.assertEqual(two[False], 0)
        self.assertGreater(two[True], 50)


class Stuck(unittest.TestCase):
    def look(self, dog, frame_at, counters=None, mood="normal", x=0.5):
        tooth = thing("Teeth", (x, 0), (200, 260), {"type": "Teeth_Skin", "state": {"emotion": mood, "dirt": 2}})
        return dog.look(screen(frame(counters), tooth, frame_at=frame_at), frame_at)

    def test_going_round_the_same_faces_is_no_progress_to_the_child_watchdog(self):
        dog = Watchdog(novel=True)
        for i in range(0, 60 * 200, 30):
            still = self.look(dog, i, mood=("normal", "happy")[i // 30 % 2], x=i * 0.37)
        self.assertGreater(still, 190)
        # The monkey's watchdog counts every change.
        dog = Watchdog()
        for i in range(0, 60 * 200, 30):
            still = self.look(dog, i, mood=("normal", "happy")[i // 30 % 2])
        self.assertEqual(still, 0)

    def test_any_counter_or_new_word_is_progress(self):
        cases = [  # the counters before, after 100 s the counters and the face, whether that is progress
            ({}, {"wrongAnswerTotalCount": "1"}, "normal", True),
            ({"itemsMade": "2"}, {"itemsMade": "3"}, "normal", True),
            ({}, {}, "laugh", True),
            ({}, {}, "normal", False),
        ]
        for before, after, mood, moves in cases:
            for novel in (False, True):
                dog = Watchdog(novel=novel)
                self.look(dog, 0, before)
                self.assertEqual(self.look(dog, 6000, before, x=7.25), 100.0)
                still = self.look(dog, 6060, dict(before, **after), mood)
                self.assertEqual(still == 0, moves, (before, after, mood, novel))

    def test_words_leave_out_what_idles(self):
        self.assertEqual(words({"position": [3, 4], "size": [1.5, 2, 0], "alpha": 0.25, "stopX": "-37.98",
                                "dirt": [4, 0, 1, 2], "state": "stay", "jumpCount": "0", "help": True}),
                         {"alpha": None, "dirt": [4, 0, 1, 2], "help": True, "jumpCount": "0", "position": None,
                          "size": None, "state": "stay", "stopX": None})


if __name__ == "__main__":
    unittest.main()
