#!/usr/bin/env python3
"""Writes the five cost tables in data/refdata from the stat tables beside them.

A stat's price at a level is its BaseCost x level^power x growth^(level - 1), rounded to three significant digits. The
power sets the pace of the first hour, and the growth that of the last tiers. The rows reach the highest level cap of
the area; above its own cap a stat's price is 0, which the game reads as "not for sale".
"""

import argparse
import csv
import sys
from pathlib import Path

REFDATA = Path(__file__).resolve().parent.parent / "data" / "refdata"
SIGNIFICANT_DIGITS = 3

# Stat table -> cost column -> (the stat that gives its base price and cap, power, growth).
CURVES = {
    "machine": {
        "ForkliftCapacity": ("ForkliftCapacity", 0.9, 1.11),
        "ForkliftCount": ("ForkliftCount", 0, 9),
        # Station capacity costs twice this column, so its caps must not pass the production speed's.
        "Station1Capacity": ("ProductSpeed", 0.6, 1.22),
    },
    "sand": {
        "ExcavatorSpeed": ("ExcavatorSpeed", 1, 1.17),
        "ExcavatorCapacity": ("ExcavatorCapacity", 1.1, 1.17),
        "ExcavatorCount": ("ExcavatorCount", 0, 8),
        "TruckCount": ("TruckCount", 0, 8),
    },
    "office": {
        "BrickPrice": ("BrickPrice", 0.8, 1.15),
        "TruckSpeed": ("TruckSpeed", 0.7, 1.17),
        "ForkliftSpeed": ("ForkliftSpeed", 0.7, 1.17),
    },
    "autoarea": {
        "RigSpeed": ("RigSpeed", 0.8, 1.12),
        "RigCapacity": ("RigCapacity", 0.8, 1.12),
    },
    "miningfactory": {
        "ProductSpeed": ("ProductSpeed", 0, 1.3),
        "GemPrice": ("MinePrice", 0, 1.07),
        "ExcavatorCount": ("ExcavatorCount", 0, 4),
    },
}


def read_stats(area):
    """Maps each stat's name to its base price and its highest level cap."""
    lines = (REFDATA / f"{area}.tsv").read_text(encoding="utf-8").splitlines()
    rows = csv.DictReader(lines[1:], delimiter="\t", quoting=csv.QUOTE_NONE)
    name_column = rows.fieldnames[1]
    return {row[name_column]: (int(row["BaseCost"]), int(row["MaxLv"].split(",")[-1])) for row in rows}


def price(base, cap, power, growth, level):
    if level > cap:
        return 0
    exact = round(base * level**power * growth ** (level - 1))
    return round(exact, SIGNIFICANT_DIGITS - len(str(exact)))


def cost_table(area, columns):
    stats = read_stats(area)
    lines = [f"Gold for the step from each level to the next. Written by tools/{Path(__file__).name}; do not edit."]
    lines.append("\t".join(["Lv", *columns]))
    for level in range(1, max(cap for _, cap in stats.values()) + 1):
        prices = [price(*stats[stat], *curve, level) for stat, *curve in columns.values()]
        lines.append("\t".join(map(str, [level, *prices])))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a table is out of date")
    check = parser.parse_args().check
    for area, columns in CURVES.items():
        path = REFDATA / f"{area}lvcost.tsv"
        text = cost_table(area, columns)
        if not check:
            path.write_text(text, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != text:
            sys.exit(f"{path} is out of date")


if __name__ == "__main__":
    main()
