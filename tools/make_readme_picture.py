#!/usr/bin/env python3
"""Makes docs/pictures/game.png from four screenshots of the game. Needs ImageMagick."""

import argparse
import pathlib
import subprocess
import tempfile

from checks import game

PICTURE = game.ROOT / "docs/pictures/game.png"
# Drawn at twice the size that is shown, for smooth edges.
DRAWN, SHOWN = "788x1400", "394x700"
NO_INTERRUPTIONS = {"REMOVE_AD_KEY": 2, "RateCount": 1}
SHOTS = (
    (game.saved_game("middle", game.LAND), ["wait 24", "camera 1.2 -3.6 4.5"]),
    (game.saved_game("middle", game.WATER), ["wait 24.5", "camera 0.8 -2.6 4.5"]),
    (game.saved_game("full", game.LAND) | {"1_Gold": '"8.4e6"'}, ["wait 23", "camera -2 -13.6 4.5"]),
    (game.saved_game("middle", game.DESERT) | {"3_MachineAreaLv": 3, "3_Gold": '"9e6"'},
     ["wait 23", "camera -1 -6.8 4.5", "open MachineUpgradeWindow", "wait 1"]),
)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="the pebblor-drive to use")
    driver = game.Driver(parser.parse_args().driver)
    with tempfile.TemporaryDirectory() as folder:
        files = [pathlib.Path(folder) / f"{index}.png" for index in range(len(SHOTS))]
        for file, (saved, script) in zip(files, SHOTS):
            start = game.start(saved | NO_INTERRUPTIONS)
            driver.answers(start + script + ["wait 0.1", f"shot {file}"], size=DRAWN)
        PICTURE.parent.mkdir(exist_ok=True)
        # Fewer levels of colour keep the file under a megabyte.
        subprocess.run(["convert", *files, "-resize", SHOWN, "-bordercolor", "white", "-border", "3x0", "+append",
                        "-alpha", "off", "+dither", "-posterize", "40", "-strip", f"PNG24:{PICTURE}"], check=True)


if __name__ == "__main__":
    main()
