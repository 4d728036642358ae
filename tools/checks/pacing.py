#!/usr/bin/env python3
"""Measures the pace of a new game as the driver's `play` plays it, and fails when an aim is missed."""

import argparse
import collections
import os
import pathlib
import sys
from concurrent.futures import ThreadPoolExecutor

import game
import pacing_plot

MINUTE, HOUR, DAY = 60, 3600, 86400
# One sitting is long enough for the three worlds that have missions of their own.
SITTING = 6 * HOUR
DAILY_VISIT = 20 * MINUTE
LINKS = ("Sand", "Machine", "Forklifts")
MISSIONS_IN_GROUP = 3
# The time limit of the Normal offer that asks for the most bricks a second.
TIGHTEST_LIMIT = 240


def first(diary, what):
    """The second at which that was first done."""
    return next((entry["time"] for entry in diary if entry["what"] == what), float("inf"))


def first_purchase(diary):
    return next(entry["time"] for entry in diary if entry["kind"] == "buy") - first(diary, "Tutorial")


def longest_lull(diary):
    times = [entry["time"] for entry in diary if entry["kind"] in ("buy", "claim") or entry.get("can_buy")]
    return max(later - earlier for earlier, later in zip(times, times[1:]) if earlier < HOUR)


def bottleneck_share(diary, link):
    links = [entry["what"] for entry in diary if entry["kind"] == "report" and entry["world"] == 1]
    return 100 * links.count(link) / len(links)


def fixed_groups_left(diary):
    rows = collections.Counter(int(row["FactorId"]) for row in game.table("mission"))
    done = collections.Counter(entry["world"] for entry in diary if entry["what"] == "Missions")
    return sum(max(rows[world] // MISSIONS_IN_GROUP - done[world], 0) for world in rows)


def normal_orders_met(diary):
    ends = collections.Counter(entry["kind"] for entry in diary if entry["what"] == "Normal order")
    return 100 * ends["claim"] / (ends["claim"] + ends["fail"])


def minute_of(what):
    return lambda diary: first(diary, what) / MINUTE


def day_of(what):
    return lambda diary: first(diary, what) // DAY + 1


# What is measured in a diary, and the least and the most that it should be.
SITTING_AIMS = [
    ("seconds from the tutorial to the first purchase", first_purchase, 0, 30),
    ("most seconds with nothing to buy or claim, first hour", longest_lull, 0, 180),
    ("minute of the second forklift", minute_of("Machine ForkliftCount 2"), 0, 15),
    ("minute of the second truck", minute_of("Sand TruckCount 2"), 0, 15),
    ("minute of the second excavator", minute_of("Sand ExcavatorCount 2"), 0, 15),
    ("minute of machine level 2", minute_of("Machine MachineLv 2"), 15, 40),
    ("minute of world 2", minute_of("World 2"), 45, 150),
    *((f"% of world 1 held up by: {link.lower()}", lambda diary, link=link: bottleneck_share(diary, link), 10, 70)
      for link in LINKS),
    ("fixed mission groups left behind in worlds 1 to 3", fixed_groups_left, 0, 0),
    ("% of Normal orders met", normal_orders_met, 75, 100),
]
WEEK_AIMS = [
    ("daily player: day of world 2", day_of("World 2"), 2, 4),
    ("daily player: day of the mining factory", day_of("MiningFactory"), 4, 7),
]


def side_by_side(work, cases):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, cases))


def play_sitting(driver, seed):
    return driver.figures([f"play {SITTING}", "diary"], seed=seed)


def play_week(driver, seed):
    """The game is started once a day. Times in this diary count from the first day's start."""
    diary = []
    with game.save_folder() as folder:
        for day in range(7):
            visit = driver.figures([f"play {DAILY_VISIT}", "diary"], save_dir=folder, seed=100 * seed + day,
                                   now=game.DRIVER_START + day * DAY)
            diary += [entry | {"time": entry["time"] + day * DAY} for entry in visit]
    return diary


def print_row(*cells):
    print("|", " | ".join(map(str, cells)), "|")


def print_head(*titles):
    print()
    print_row(*titles)
    print("|---" * len(titles) + "|")


def judge(aims, diaries):
    held = True
    for name, measure, least, most in aims:
        figures = [measure(diary) for diary in diaries]
        holds = all(least <= figure <= most for figure in figures)
        print_row(name + ("" if holds else " **MISSED**"), f"{least} to {most}" if most else 0,
                  *(f"{figure:.0f}" for figure in figures))
        held &= holds
    return held


def stage(tier, site, research_steps):
    """A first world with every level at the cap of that tier (0 is a new game), and the sites before `site` complete."""
    saved = {"TutorialID": 2, "REMOVE_AD_KEY": 2, "1_AutoAreaUnlock": int(tier > 1)}
    if tier > 0:
        saved |= {f"1_{area}AreaLv": tier for area in ("Machine", "Sand", "Office", "Auto")}
        saved |= {f"1_{stat}": caps[tier - 1] for stat, caps in game.stat_rows()}
    saved |= {f"1_BuildingStep_{index}": 2 if index < site - 1 else 0 for index in range(site)}
    saved |= {f"1_{row['Index']}_ResearchUnlock": 1
              for row in game.table("research") if int(row["Step"]) <= research_steps}
    return saved


def tightest_offer_seed(driver):
    script = game.start(stage(0, 1, 0)) + ["saved 1_OrderTargetTime"]
    return next(seed for seed in range(1, 1000) if driver.figures(script, seed=seed) == [TIGHTEST_LIMIT])


def order_pace(driver, seed, saved, site, house):
    """The bricks a second that an order gets, in percent of what it needs, while nothing is tapped or bought."""
    sign = f"Bld_{site}/{f'B_{house}' if house else 'Road'}/*/No_bld/Canvas/bg/btn"
    saved = saved | {f"1_BuildingStep_{site - 1}": int(house > 0)}
    script = game.start(saved) + ["wait 45", f"look {sign}", f"tap {sign}", "wait 0.5", "tap Btn_Accept", "wait 600"]
    script += ["away 1"] + [f"saved 1_Order{name}" for name in ("Target", "TargetTime", "CurBrick", "RemainTime")]
    target, limit, bricks, left = driver.figures(script, seed=seed)
    return 100 * (bricks / (limit - left)) / (target / limit)


def judge_orders(driver):
    """Every site, with the levels and research of a player who opens it, must meet the tightest Normal offer unaided:
    without taps, and without the manager who gives orders more time. The last site is tried at the top tier too."""
    seed = tightest_offer_seed(driver)
    print_head("tier", "site", "research steps", "road", "nearest house", "furthest house")
    rows = [(0, 1, 0), (1, 2, 3), (2, 3, 4), (2, 4, 5), (3, 5, 6), (3, 6, 6), (5, 6, 7)]
    held = True
    for tier, site, steps in rows:
        saved = stage(tier, site, steps)
        paces = side_by_side(lambda house: order_pace(driver, seed, saved, site, house), (0, 1, 4))
        print_row(tier or "new game", site, steps, *(f"{pace:.0f}%" for pace in paces))
        held &= min(paces) >= 100
    return held


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--plot", type=pathlib.Path, help="an SVG file for the first seed's timeline")
    arguments = parser.parse_args()
    driver, seeds = game.Driver(arguments.driver), range(1, arguments.seeds + 1)

    sittings = side_by_side(lambda seed: play_sitting(driver, seed), seeds)
    weeks = side_by_side(lambda seed: play_week(driver, seed), seeds)
    print_head("", "aim", *(f"seed {seed}" for seed in seeds))
    held = [judge(SITTING_AIMS, sittings), judge(WEEK_AIMS, weeks), judge_orders(driver)]
    if arguments.plot:
        arguments.plot.write_text(pacing_plot.timeline([entry for entry in sittings[0] if entry["world"] == 1]))
    sys.exit(0 if all(held) else 1)


if __name__ == "__main__":
    main()
