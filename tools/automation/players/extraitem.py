"""Find the extra one: tap the tooth whose look belongs to another family."""
from collections import Counter

from players.common import Tap


def family(tooth):
    return tooth["look"].split("/")[0]


def act(game, rng, wrong):
    # The teeth can be tapped once they all stand still at their places.
    if not game.settled_teeth() or len(game.teeth) < 3:
        return []
    if any(t["emotion"] == "happy" for t in game.teeth):
        return []
    counts = Counter(family(t) for t in game.teeth)
    odd = [t for t in game.teeth if counts[family(t)] == 1]
    belonging = [t for t in game.teeth if counts[family(t)] > 1]
    if not odd:
        return []
    if belonging and rng.random() < wrong:
        return [Tap(rng.choice(belonging)["center"], True, rng.choice(belonging)["look"])]
    return [Tap(odd[0]["center"], False, odd[0]["look"])]
