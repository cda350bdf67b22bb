#!/usr/bin/env python3
"""Writes the SVGs of the flowers atlas: each item's costume (shown on the "Skin1"
bone at the rig's origin) and its "<item>_pattern" picture, the item the child
drags. The drawing is shared with the other item families: ../Teeth/skinlooks.py.

Run from anywhere: python3 assets/art/flowers/make.py. The SVGs it writes are committed.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Teeth"))

import skinlooks  # noqa: E402

if __name__ == "__main__":
    skinlooks.write("flowers", HERE)
