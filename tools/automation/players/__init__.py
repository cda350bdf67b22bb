"""One module per mini-game, named after its scene in lower case; see play-level."""
