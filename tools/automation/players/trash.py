"""Trash: catch each falling piece; healthy food into the tooth's mouth, junk into the bin."""
from players.common import Drag, listed

# Only pieces well inside the view are caught: one just appearing at the top edge or about to
# fall out at the bottom may be gone before the finger gets there.
TOP, BOTTOM = 300, -250


def act(game, rng, wrong):
    tooth = game.state.get("tooth")
    bin_ = game.state.get("bin")
    if not tooth or not bin_ or tooth.get("eating"):
        return []
    for piece in listed(game.state.get("products", [])):
        x, y = piece["position"]
        if not piece["catchable"] or not BOTTOM < y < TOP:
            continue
        right = tooth["center"] if piece["good"] else bin_["center"]
        other = bin_["center"] if piece["good"] else tooth["center"]
        kind = "good %s" % piece["picture"] if piece["good"] else "junk %s" % piece["picture"]
        if rng.random() < wrong:
            return [Drag((x, y), other, True, kind, steps=4)]
        return [Drag((x, y), right, False, kind, steps=4)]
    return []
