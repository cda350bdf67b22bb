"""Puzzle: drag each knocked-out piece onto a tooth with a hole of its shape."""
from players.common import Drag, listed


def act(game, rng, wrong):
    holes = listed(game.state.get("holes", []))
    # A child waits until the pieces have come up in their row.
    if not game.settled_items() or not holes:
        return []
    piece = rng.choice(game.items)
    fits = [h for h in holes
            if h["body"] == piece["body"] and h["picesId"] == int(piece["demageId"]) and not h["isPicesAdd"]]
    misfits = [h for h in holes if h not in fits]
    if misfits and rng.random() < wrong:
        h = rng.choice(misfits)
        return [Drag(piece["position"], h["center"], True, "%s piece %s" % (piece["body"], piece["demageId"]))]
    if not fits:
        return []
    return [Drag(piece["position"], fits[0]["center"], False, "%s piece %s" % (piece["body"], piece["demageId"]))]
