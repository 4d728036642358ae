#!/usr/bin/env python3
"""Writes the five cost tables in data/refdata from the stat tables beside them.

A stat's price at a level is its BaseCost x growth^(level - 1), rounded to three significant digits. The rows reach the
highest level cap of the area; above its own cap a stat's price is 0, which the game reads as "not for sale".
"""

import argparse
import csv
import sys
from pathlib import Path

REFDATA = Path(__file__).resolve().parent.parent / "data" / "refdata"
SIGNIFICANT_DIGITS = 3

# Stat table -> cost column -> (the stat that gives its base price and cap, growth per level).
CURVES = {
    "machine": {
        "ForkliftCapacity": ("ForkliftCapacity", 1.19),
        "ForkliftCount": ("ForkliftCount", 7),
        # Station capacity costs twice this column, so its caps must not pass the production speed's.
        "Station1Capacity": ("ProductSpeed", 1.36),
    },
    "sand": {
        "ExcavatorSpeed": ("ExcavatorSpeed", 1.26),
        "ExcavatorCapacity": ("ExcavatorCapacity", 1.27),
        "ExcavatorCount": ("ExcavatorCount", 8),
        "TruckCount": ("TruckCount", 8),
    },
    "office": {
        "BrickPrice": ("BrickPrice", 1.19),
        "TruckSpeed": ("TruckSpeed", 1.26),
        "ForkliftSpeed": ("ForkliftSpeed", 1.26),
    },
    "autoarea": {
        "RigSpeed": ("RigSpeed", 1.18),
        "RigCapacity": ("RigCapacity", 1.18),
    },
    "miningfactory": {
        "ProductSpeed": ("ProductSpeed", 1.3),
        "GemPrice": ("MinePrice", 1.07),
        "ExcavatorCount": ("ExcavatorCount", 4),
    },
}


def read_stats(area):
    """Maps each stat's name to its base price and its highest level cap."""
    lines = (REFDATA / f"{area}.tsv").read_text(encoding="utf-8").splitlines()
    rows = csv.DictReader(lines[1:], delimiter="\t", quoting=csv.QUOTE_NONE)
    name_column = rows.fieldnames[1]
    return {row[name_column]: (int(row["BaseCost"]), int(row["MaxLv"].split(",")[-1])) for row in rows}


def price(base, cap, growth, level):
    if level > cap:
        return 0
    exact = round(base * growth ** (level - 1))
    return round(exact, SIGNIFICANT_DIGITS - len(str(exact)))


def cost_table(area, columns):
    stats = read_stats(area)
    lines = [f"Gold for the step from each level to the next. Written by tools/{Path(__file__).name}; do not edit."]
    lines.append("\t".join(["Lv", *columns]))
    for level in range(1, max(cap for _, cap in stats.values()) + 1):
        prices = [price(*stats[stat], growth, level) for stat, growth in columns.values()]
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
