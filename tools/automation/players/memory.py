"""Memory: open the little houses two at a time and find the pairs of equal teeth."""
from players.common import Tap


def act(game, rng, wrong):
    houses = game.houses
    # A child waits until every house has landed, has been seen in the reveal and stands still.
    if not houses or not all(h["isShow"] and "look" in h and not h["isAnimationFlipPlay"] for h in houses):
        return []
    closed = [h for h in houses if not h["isFlip"] and not h["isSuccess"]]
    open_ = [h for h in houses if h["isFlip"] and not h["isSuccess"]]
    if not closed or len(open_) >= 2:
        return []
    if open_:
        first = open_[0]
        partners = [h for h in closed if h["look"] == first["look"]]
        others = [h for h in closed if h["look"] != first["look"]]
        if others and rng.random() < wrong:
            pick = rng.choice(others)
            return [Tap(pick["center"], True, pick["look"])]
        if partners:
            return [Tap(partners[0]["center"], False, partners[0]["look"])]
        return []
    pick = rng.choice(closed)
    return [Tap(pick["center"], False, pick["look"])]
