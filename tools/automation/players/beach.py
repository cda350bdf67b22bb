"""Beach: drag each swimsuit piece back onto its place on the shy tooth."""
from players.common import Drag, listed


def act(game, rng, wrong):
    # The pieces have slid in and rest beside the tooth.
    places = listed(game.state.get("places", []))
    if not game.settled_items() or len(places) != len(game.items):
        return []
    i = rng.randrange(len(game.items))
    piece, place = game.items[i], places[i]
    what = "piece %s" % piece.get("partId", "?")
    if rng.random() < wrong:
        # Well beside its place: it goes back and counts as wrong.
        return [Drag(piece["position"], (place[0] + 120, place[1] + 60), True, what)]
    return [Drag(piece["position"], place, False, what)]
