"""King of the hill: tap the microbes climbing the hill until the last of them has gone."""
from players.common import Tap, listed

# Where a tap hits nothing: the sky beside the sun.
MISS = [300.0, 330.0]


def act(game, rng, wrong):
    microbes = listed(game.state.get("microbes", []))
    # A child taps the ones standing still first: the walkers move on between two looks.
    standing = [m for m in microbes if m.get("state") == "stay"]
    walking = [m for m in microbes if m.get("state") == "move" and abs(float(m["center"][0])) < 650.0]
    targets = standing or walking
    if not targets:
        return []
    if rng.random() < wrong:
        return [Tap(MISS, True, "the sky")]
    pick = rng.choice(targets)
    return [Tap(pick["center"], False, "microbe %s" % pick.get("path", ""))]
