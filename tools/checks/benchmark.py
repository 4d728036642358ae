#!/usr/bin/env python3
"""Measures the game with everything bought, at 450x800. Nothing else should be running."""

import argparse
import statistics
import time

import game

SIZE = "450x800"
VIEWS = [(x, z) for x in range(-8, 16, 4) for z in range(-18, 7, 4)]
# The tutorial ends at this size, which is the widest there is.
WIDEST = 4.5
# Those that open without being told what to show.
WINDOWS = ("MachineUpgradeWindow", "SandUpgradeWindow", "OfficeUpgradeWindow", "AutoAreaUpgradeWindow",
           "MiningUpgradeWindow", "MissionWindow", "ShopWindow", "ResearchWindow", "ManagerPositionWindow",
           "WorldWindow", "DoubleRVWindow", "SignWindow", "SettingWindow", "LanguageWindow", "RateWindow")


def everything_bought(world):
    return game.start(game.saved_game("full", world)) + ["wait 60"]


def survey(driver, world):
    script = everything_bought(world)
    for x, z in VIEWS:
        script += [f"camera {x} {z} {WIDEST}", "bench 41"]
    *views, census = driver.figures(script + ["census"], size=SIZE)
    print(f"world {world}, {len(views)} views, {census['resident_mb']} MB resident")
    for figure in ("update_ms", "draw_ms", "draw_calls", "triangles"):
        values = [view[figure] for view in views]
        worst = max(values)
        print(f"  {figure:<11} median {statistics.median(values):<8g} worst {worst:<8g} at {VIEWS[values.index(worst)]}")


def first_openings(driver):
    script = everything_bought(game.LAND) + ["bench 30"]
    for window in WINDOWS:
        script += [f"stall open {window}", f"close {window}", "wait 1"]
    stalls = sorted(zip((line["longest_ms"] for line in driver.figures(script, size=SIZE)[1:]), WINDOWS), reverse=True)
    print("longest frame when a window first opens: " + ", ".join(f"{name} {ms:.0f} ms" for ms, name in stalls[:4]))


def first_picture(driver):
    seconds = []
    for _ in range(5):
        began = time.monotonic()
        driver.answers(["bench 1"], size=SIZE)
        seconds.append(time.monotonic() - began)
    print(f"launch, first picture and exit: {statistics.median(seconds):.2f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="the pebblor-drive to use")
    driver = game.Driver(parser.parse_args().driver)
    first_picture(driver)
    first_openings(driver)
    for world in (game.LAND, game.WATER, game.DESERT):
        survey(driver, world)


if __name__ == "__main__":
    main()
