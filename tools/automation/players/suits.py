"""Suits: drag each lost costume piece onto the tooth whose costume it belongs to."""
from players.common import Drag

# The frame's look words of a costumed tooth, by the piece's costume number.
SUITS = {1: "cowboy", 2: "gnome", 3: "injun", 4: "king", 5: "mage", 6: "mexican", 7: "pirat", 8: "sailor"}


def act(game, rng, wrong):
    if not game.settled_items() or not game.teeth:
        return []
    if any(t["action"] == "eat" for t in game.teeth):
        return []
    item = rng.choice(game.items)
    suit = SUITS.get(int(item.get("suit", 0)), "?")
    owners = [t for t in game.teeth if suit in t["look"]]
    others = [t for t in game.teeth if suit not in t["look"]]
    if not owners:
        return []
    what = "%s piece %s" % (suit, item.get("part", "?"))
    if others and rng.random() < wrong:
        return [Drag(item["position"], rng.choice(others)["center"], True, what)]
    return [Drag(item["position"], owners[0]["center"], False, what)]
