#!/usr/bin/env python3
"""Tries to break the game: random play, long play, kills, and damaged saves. scripts/prove runs all of it."""

import argparse
import itertools
import json
import math
import pathlib
import random
import re
import shutil
import subprocess
import sys
import time

import game


def complaint(result):
    lines = [line for line in result.stderr.splitlines() if not line.startswith("[warning]")]
    return f"status {result.returncode}: " + "\n  ".join(list(dict.fromkeys(lines))[:25])


def monkey(driver, args):
    """Random play logs no error and moves nothing to a place that is not a number, and gold still flows afterwards."""
    starts = itertools.cycle(itertools.product(("fresh", "middle", "full"), (game.LAND, game.WATER)))

    def check(case):
        seed, (stage, world) = case
        script = game.start(game.saved_game(stage, world)) + [f"monkey {args.minutes * 60}", "earn 300"]
        result = driver.run(script, seed=seed)
        return result.returncode != 0 and complaint(result)

    return game.report("monkey", zip(range(1, args.seeds + 1), starts), check)


def marathon(driver, args):
    """Over hours of sensible play, what the game holds levels off."""
    counts = driver.figures(["play 3600", "census"] * args.hours)
    for hour, count in enumerate(counts, 1):
        print(f"hour {hour}: {count}")
    # The last quarter may still open a new world, but must not go on growing as the start did.
    before, last = counts[len(counts) * 3 // 4 - 1], counts[-1]
    return game.report("marathon", ("nodes", "listeners", "resident_mb"),
                       lambda what: last[what] > before[what] * 1.15 and f"grew from {before[what]} to {last[what]}")


def kills(driver, args):
    """A game killed while it buys leaves a save that opens, with exactly the gold that goes with its levels."""
    saved = game.saved_game("fresh", game.WATER) | {"2_OfficeAreaLv": 5, "2_Gold": '"1e15"', "RateCount": 1}
    opening = game.start(saved) + ["open OfficeUpgradeWindow", "wait 1", "windows"]
    tap, taps = "tap Up01#2/Btn_upgrade", 40
    keys = ("2_Gold", "2_TruckSpeed", "2_BrickPrice", "2_ForkliftSpeed")
    reading = [f"saved {key}" for key in keys]
    lines = driver.answers(opening + reading + ([tap] + reading) * taps)[1:]
    states = [tuple(lines[at:at + len(keys)]) for at in range(0, len(lines), len(keys))]
    reached = set()

    def check(case):
        with game.save_folder() as folder:
            with subprocess.Popen(driver.command(folder), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as run:
                print(*opening, *[tap] * taps, sep="\n", file=run.stdin, flush=True)
                run.stdout.readline()
                time.sleep(random.Random(case).uniform(0, 0.02))
                run.kill()
            result = driver.run(reading + ["wait 5"], save_dir=folder)
            state = tuple(result.stdout.splitlines())
            reached.add(state)
            if result.returncode != 0 or list(pathlib.Path(folder).glob("*.damaged*")):
                return complaint(result)
            return state not in states and f"no frame ended in {state}"

    held = game.report("kills", range(args.kills), check)
    print(f"kills: they fell on {len(reached)} of {len(states)} steps of the buying")
    return held


NONSENSE = ("", "nonsense", "NaN", "-1e300", "1e300", "9223372036854775807", -7, 2**31 - 1, -2**31, -7.5, 3e38, math.inf)


def damage(driver, args):
    """With any saved value nonsense, the file cut short or the clock far off, the game starts and plays."""
    year = 365 * 86400
    with game.save_folder() as original:
        script = game.start(game.saved_game("middle")) + ["play 1200", "diamonds 5000", "monkey 600", "play 300"]
        driver.answers(script, save_dir=original)
        with game.open_save(original) as database:
            keys = [key for key, in database.execute("SELECT key FROM prefs ORDER BY key")]
        # Keys that differ only in their numbers are read by the same code.
        kinds = {re.sub(r"\d+", "N", key): key for key in reversed(keys)}
        cases = [("value", key, value) for key in (keys if args.every_key else kinds.values()) for value in NONSENSE]
        cases += [("cut", share) for share in (0, 0.01, 0.3, 0.5, 0.9, 0.999)]
        cases += [("clock", shift) for shift in (-year, 10 * year)]

        def check(case):
            now = game.DRIVER_START + 86400
            with game.save_folder() as folder:
                file = pathlib.Path(shutil.copy(pathlib.Path(original) / "save.db", folder))
                if case[0] == "value":
                    with game.open_save(folder) as database:
                        database.execute("UPDATE prefs SET value = ? WHERE key = ?", (case[2], case[1]))
                elif case[0] == "cut":
                    file.write_bytes(file.read_bytes()[:int(file.stat().st_size * case[1])])
                else:
                    now += case[1]
                result = driver.run(["fps 10", "wait 10", "monkey 30"], timeout=120, save_dir=folder, now=now)
            # Status 2 is a logged error: the game has said what is wrong, and played on.
            return result.returncode not in (0, 2) and complaint(result)

        return game.report("damage", cases, check)


TOO_LARGE = '"9223372036854775807"'
# A damaged amount, what a new game or one past its tutorial saves besides, and the play that adds to it.
AMOUNTS = {
    "owed time": ({"OfflineSeconds": TOO_LARGE}, True, ["away 3600", "away 3600", "wait 0.5", "tap bg01/Btn_OK"]),
    "owed gold": ({"OfflineGold": '"1e308"'}, True,
                  ["wait 0.5", "tap bg01/Btn_ADS", "wait 7", "set OfflineGold \"1e308\"", "restart", "wait 0.5",
                   "tap bg01/Btn_ADS", "wait 7"]),
    "gold": ({"1_Gold": '"1e308"'}, True, ["gold 1e308", "earn 300", "gold -1e308", "gold -1e308"]),
    "diamonds": ({"Diamond": '"1e308"'}, True, ["diamonds 1e308"]),
    "noted time": ({"OfflineDate": TOO_LARGE}, False, ["earn 600", "wait 30", "away 10"]),
}
AMOUNT_KEYS = ("1_Gold", "Diamond", "OfflineGold", "OfflineSeconds", "OfflineDate")


def amounts(driver, args):
    """A damaged amount, and then the play that adds to it: nothing overflows, and what the game writes it reads back,
    so that a restart keeps the wallets as they were."""

    def check(case):
        saved, past_tutorial, play = AMOUNTS[case]
        if past_tutorial:
            saved = saved | {"TutorialID": 2, "REMOVE_AD_KEY": 2}
        reading = [f"saved {key}" for key in AMOUNT_KEYS]
        result = driver.run(game.start(saved) + play + reading + ["restart"] + reading, timeout=600)
        if result.returncode != 0:
            return complaint(result)
        lines = result.stdout.splitlines()
        before, after = lines[-2 * len(AMOUNT_KEYS):-len(AMOUNT_KEYS)], lines[-len(AMOUNT_KEYS):]
        for key, text in zip(AMOUNT_KEYS, before):
            try:
                unreadable = text and not math.isfinite(float(text))
            except ValueError:
                unreadable = True
            if unreadable:
                return f"{key} was saved as {text}"
        wallets = dict(zip(AMOUNT_KEYS, zip(before, after)))
        changed = [key for key in ("1_Gold", "Diamond") if wallets[key][0] != wallets[key][1]]
        return changed and f"a restart changed {changed}: {wallets}"

    return game.report("amounts", AMOUNTS, check)


def profile(days=1, ticks=1, score=0):
    """A saved advert profile that holds one record of an advert, as the services write it."""
    record = {"timestampUtcTicks": ticks, "livingDays": days, "actionType": 2}
    return json.dumps({"livingDaysAdRecords": [record], "adCompletedSamples": [], "livingDaysAdActionScore": score,
                       "adCompletedRate": 0, "pendingAdClickJump": None}, separators=(",", ":"))


TOP_INT = 2**31 - 1
# A damaged number that is read into an integer, and what play makes of it: the key and the value it then holds.
VALUES = {
    "shown chest": ({"ShowingChest": '"1;0,1004,1e10,0,0"', "MgrTutorialID": 3},
                    ["wait 2", "tap Win_ChestWindow/btnClose", "wait 3"], None),
    "play minutes": ({"QELSDK_COUNT_MINUTE_KEY": TOP_INT}, ["wait 61"], ("QELSDK_COUNT_MINUTE_KEY", str(TOP_INT))),
    "ten minutes": ({"QELSDK_COUNT_MINUTE_KEY": 9, "COUNT_TEN_MINUTE_KEY": TOP_INT}, ["wait 61"],
                    ("COUNT_TEN_MINUTE_KEY", str(TOP_INT))),
    "living days": ({"SDKBundle_AD_BEHAVIOR_PROFILE": profile(days=1e308)}, ["wait 61"], None),
    "score": ({"SDKBundle_AD_BEHAVIOR_PROFILE": profile(score=1e300)}, ["wait 61"], None),
    "moment": ({"SDKBundle_AD_BEHAVIOR_PROFILE": profile(ticks=1e300)}, ["wait 61"], None),
    "pending event": ({"QEL_LTV_PENDING_EVENTS": json.dumps(
        {"Events": [{"EventName": "ltv", "TotalLtv": 1e300, "SchemaVersion": 1e300, "RequiredPlatforms": -1e300}]},
        separators=(",", ":"))}, ["wait 61"], None),
}


def values(driver, args):
    """A damaged number that is read into an integer, from a key, a list in a text or a document, is kept in range:
    the game plays on and restarts with it, and what play adds to it stays in range."""

    def check(case):
        saved, play, expected = VALUES[case]
        saved = saved | {"TutorialID": 2, "REMOVE_AD_KEY": 2}
        reading = [f"saved {expected[0]}"] if expected else []
        result = driver.run(game.start(saved) + play + ["restart", "wait 5"] + reading, timeout=600)
        if result.returncode != 0:
            return complaint(result)
        held = result.stdout.splitlines()[-1:] if expected else []
        return expected and held != [expected[1]] and f"{expected[0]} holds {held}, not {expected[1]}"

    return game.report("values", VALUES, check)


def main():
    checks = {check.__name__: check for check in (monkey, marathon, kills, damage, amounts, values)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="the pebblor-drive to use")
    parser.add_argument("checks", nargs="+", choices=checks)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--minutes", type=int, default=30, help="of random play for each seed")
    parser.add_argument("--hours", type=int, default=8)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--every-key", action="store_true", help="damage every key, not one of each kind")
    args = parser.parse_args()
    return 0 if all([checks[name](game.Driver(args.driver), args) for name in args.checks]) else 1


if __name__ == "__main__":
    sys.exit(main())
