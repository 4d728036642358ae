#!/usr/bin/env python3
"""Measures the game with everything bought, at 450x800, and what opening each window costs at two sizes. Nothing else
should be running."""

import argparse
import statistics
import time

import game

SIZE = "450x800"
# The smallest screen played on, and the default one.
OPENING_SIZES = (SIZE, "750x1334")
VIEWS = [(x, z) for x in range(-8, 16, 4) for z in range(-18, 7, 4)]
# The tutorial ends at this size, which is the widest there is.
WIDEST = 4.5
# Seconds after which an advert may be closed.
HOUSE_ADVERT_CLOSABLE = 2.5
FLYING_REWARD_INTERVAL = 61
# The diamond that turns up on the ground.
PICKUP = "RandomRewardPoints/*/Diamond"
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


class Openings:
    """Opens and closes windows in one run, and notes each time the longest frame against the usual frame."""

    CHESTS = ("Free", "Rare", "Epic", "Legendary")

    def __init__(self, driver, size):
        # Everything bought but the managers, so that a chest's new managers are revealed.
        saved = {key: value for key, value in game.saved_game("full", game.LAND).items() if "MgrCard" not in key}
        saved |= {f"{index}_ChestCount": 2 for index in range(1, len(self.CHESTS) + 1)}
        # The free manager chest is ready.
        saved |= {"FreeMgrChestLastDate": f'"{game.DRIVER_START - 1000}"', "MgrTutorialID": 3}
        self.session = game.Session(driver, size=size)
        self.session.tell(*game.start(saved), "wait 2")
        # The first frames draw what has not been drawn yet.
        self.session.figures("bench 60")
        # For each opening or closing, its longest frame each time, in order.
        self.longest = {}
        # The median frame of each time.
        self.medians = []
        # The median frame with only the HUD open, now and then.
        self.hud_medians = []

    def measure(self, command, then=0.0):
        """Runs the command, draws half a second and then as many seconds more, and returns the longest frame."""
        figures = [self.session.figures(f"stall {command}")]
        if then:
            figures.append(self.session.figures(f"watch {then}"))
        self.medians += [line["median_ms"] for line in figures]
        return max(line["longest_ms"] for line in figures)

    def note(self, name, longest_ms):
        self.longest.setdefault(name, []).append(longest_ms)

    @property
    def usual_ms(self):
        """The median frame of the whole run, windows open and closed."""
        return statistics.median(self.medians)

    @property
    def hud_ms(self):
        """The median frame with only the HUD open."""
        return statistics.median(self.hud_medians)

    @property
    def ratios(self):
        return {name: [ms / self.usual_ms for ms in times] for name, times in self.longest.items()}

    def hud(self):
        self.hud_medians.append(self.session.figures("stall wait 0")["median_ms"])

    def step(self, name, command, then=0.0):
        self.note(name, self.measure(command, then))

    def windows(self):
        return self.session.ask("windows").split()

    def shown(self, path):
        return bool(self.session.ask(f"where {path}"))

    def advert(self):
        """Closes the advert that some closings bring, once it may be closed."""
        if self.shown("HouseAdCard"):
            self.session.tell(f"wait {HOUSE_ADVERT_CLOSABLE}")
            self.step("house advert closed", "tap HouseAdCard/Btn_close", then=0.5)

    def plain_windows(self):
        for window in WINDOWS:
            self.step(window, f"open {window}")
            self.step(f"{window} closed", f"close {window}")
            self.session.tell("wait 1")
            self.advert()

    def chest(self, kind, command):
        """Opens a chest, and taps through its rewards and the managers it reveals."""
        self.step(f"{kind} chest", command, then=0.5)
        for _ in range(20):
            open_windows = self.windows()
            if "ChestWindow" not in open_windows:
                return self.advert()
            if "ManagerShowWindow" in open_windows:
                self.step("manager reveal closed", "tap Win_ManagerShowWindow/Root/bg/Btn_great", then=0.5)
                continue
            # The manager is revealed when the reward's card has popped in.
            longest = self.measure("tap Win_ChestWindow/btnClose", then=0.5)
            self.note("manager reveal" if "ManagerShowWindow" in self.windows() else f"{kind} chest reward", longest)
            self.advert()
        raise RuntimeError(f"the {kind} chest stays open")

    def chests(self):
        self.session.tell("open ShopWindow", "wait 1")
        for kind in self.CHESTS:
            self.chest(kind, f"tap {kind}/BG/btnOpen")
        self.session.tell("close ShopWindow", "wait 1")
        # It asks for an advert when it closes.
        self.chest("FreeMgr", "tap BtnChest")

    def offline(self):
        self.step("OfflineWindow", "away 7200", then=0.5)
        self.step("OfflineWindow closed", "tap Win_OfflineWindow/Root/bg/bg01/Btn_OK", then=1)
        self.advert()

    def rewards(self):
        # An aircraft, then a speed-up, each a minute after the last.
        for _ in range(2):
            self.session.tell(f"wait {FLYING_REWARD_INTERVAL}")
            self.step("FlyRewardWindow", "fly")
            self.step("FlyRewardWindow closed", "tap Win_FlyRewardWindow/Root/bg/Btn_closed", then=1)
            self.advert()
        if self.shown(PICKUP):
            self.session.tell(f"look {PICKUP}")
            self.step("RandomRewardWindow", f"tap {PICKUP}")
            self.step("RandomRewardWindow closed", "tap Win_RandomRewardWindow/Root/bg/Btn_closed", then=1)
            self.advert()
        self.step("MissionRewardWindow", "open MissionRewardWindow")
        self.step("MissionRewardWindow closed", "close MissionRewardWindow", then=1)
        self.advert()

    def interstitial(self):
        # It counts down, closes by itself, and the advert follows.
        self.step("InterADWindow, closing, advert", "open InterADWindow", then=3.5)
        self.advert()

    def run(self):
        for _ in ("first", "later"):
            self.hud()
            self.plain_windows()
            self.hud()
            self.chests()
            self.offline()
            self.rewards()
            self.interstitial()
            # Another free manager chest.
            self.session.tell("wait 301")
        self.session.close()
        return self


def openings(driver):
    runs = [Openings(driver, size).run() for size in OPENING_SIZES]
    print("longest frame against the usual one, opening or closing, first time / worst later time; usual frame " +
          ", ".join(f"{run.usual_ms:.1f} ms at {size}" for run, size in zip(runs, OPENING_SIZES)))
    print(f"  {'':<34}" + "".join(f"{size:>16}" for size in OPENING_SIZES))
    for name in dict.fromkeys(name for run in runs for name in run.longest):
        cells = []
        for run in runs:
            ratios = run.ratios.get(name, [])
            later = f"{max(ratios[1:]):.1f}" if len(ratios) > 1 else "-"
            cells.append(f"{ratios[0]:.1f} / {later}" if ratios else "-")
        print(f"  {name:<34}" + "".join(f"{cell:>16}" for cell in cells))
    for run, size in zip(runs, OPENING_SIZES):
        worst = max((max(ratios), name) for name, ratios in run.ratios.items())
        print(f"  worst at {size}: {worst[0]:.1f} times, {worst[1]}; against the frame with only the HUD open, "
              f"{run.hud_ms:.1f} ms, {worst[0] * run.usual_ms / run.hud_ms:.1f} times")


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
    openings(driver)
    for world in (game.LAND, game.WATER, game.DESERT):
        survey(driver, world)


if __name__ == "__main__":
    main()
