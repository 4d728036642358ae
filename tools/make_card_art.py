#!/usr/bin/env python3
"""Draws the managers, chests, time warps, skills and researches into data/Atlas/."""

import sys

sys.dont_write_bytecode = True

from card_art import chests, icons, managers

for module in (chests, icons, managers):
    module.write_all()
