"""Find the item: drag each picture into the mouth of the tooth that wears it."""
from players.common import Drag


def act(game, rng, wrong):
    # A child waits until the pictures have come up, then feeds one at a time.
    if not game.settled_items() or not game.teeth:
        return []
    if any(t["action"] == "eat" for t in game.teeth):
        return []
    item = rng.choice(game.items)
    owners = [t for t in game.teeth if t["look"] == item["look"]]
    others = [t for t in game.teeth if t["look"] != item["look"]]
    if not owners:
        return []
    if others and rng.random() < wrong:
        return [Drag(item["position"], rng.choice(others)["center"], True, item["look"])]
    return [Drag(item["position"], owners[0]["center"], False, item["look"])]
