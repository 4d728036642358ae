"""Runs the driver, and makes the saved games that the checks start from."""

import contextlib
import json
import os
import pathlib
import sqlite3
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parents[2]
LAND, WATER, DESERT = 1, 2, 3
# Levels and tiers beyond their caps are read as the caps.
TOP = 9999
# The wall clock at which the driver starts unless told otherwise, in Unix seconds.
DRIVER_START = 1741608000


def table(name):
    lines = (ROOT / "data/refdata" / f"{name}.tsv").read_text().splitlines()
    return [dict(zip(lines[1].split("\t"), line.split("\t"))) for line in lines[2:]]


def stat_rows():
    for name, column in (("machine", "Machine"), ("sand", "Sand"), ("office", "Office"), ("autoarea", "AutoArea")):
        for row in table(name):
            yield row[column + "DataType"], [int(cap) for cap in row["MaxLv"].split(",")]


def saved_game(stage, world=LAND):
    """The saved values of a "fresh", "middle" or "full" game. A fresh one in the first world has its tutorial ahead."""
    if stage == "fresh" and world == LAND:
        return {}
    saved = {"TutorialID": 2, "CurWorldID": world, **{f"World_{w}_Unlock": 1 for w in range(1, world + 1)}}
    if stage == "fresh":
        return saved

    full = stage == "full"
    tier = 5 if full else 2
    saved |= {f"{world}_Gold": '"1e15"' if full else '"2e5"', "Diamond": '"50000"' if full else '"1500"'}
    saved |= {f"{world}_{area}AreaLv": tier for area in ("Machine", "Sand", "Office", "Auto")}
    saved |= {f"{world}_{stat}": caps[tier - 1] for stat, caps in stat_rows()}
    saved |= {f"{world}_AutoAreaUnlock": 1, f"{world}_BuildingStep_1": 1}
    for site in range(6 if full else 1):
        saved[f"{world}_BuildingStep_{site}"] = 2
        saved |= {f"{world}_BuildingComplete_{site}_{house}": 1 for house in range(1, 5)}
    if full:
        saved |= {f"{world}_MiningFactoryUnlock": 1, f"{world}_MFBuilding_0_Lv": 1, f"{world}_MFBuilding_1_Lv": 1}
        saved |= {f"MiningFactory_{world}_{row['MiningFactoryType']}": TOP for row in table("miningfactory")}
        saved |= {f"{world}_{row['Index']}_ResearchUnlock": 1 for row in table("research")}
        for card in table("managercard"):
            saved |= {f"{card['Index']}_MgrCardIsUnlock": 1, f"{card['Index']}_MgrCardLv": TOP}
    return saved


def start(saved):
    """The commands that begin play from those saved values."""
    return [f"set {key} {value}" for key, value in saved.items()] + ["restart", "close SignWindow"]


class Driver:
    def __init__(self, program):
        self.program = str(program)

    def command(self, save_dir=None, **options):
        if save_dir:
            options["save-dir"] = save_dir
        return [self.program, "--quiet"] + [f"--{name}={value}" for name, value in options.items()]

    def run(self, script, timeout=1800, **options):
        """The finished process; its status is None when it hung."""
        command = self.command(**options)
        try:
            return subprocess.run(command, input="\n".join(script), text=True, capture_output=True, timeout=timeout,
                                  errors="replace")
        except subprocess.TimeoutExpired:
            return subprocess.CompletedProcess(command, None, "", "it hung")

    def answers(self, script, **options):
        """The lines that a script prints. It must succeed."""
        result = self.run(script, **options)
        if result.returncode != 0:
            raise RuntimeError(f"status {result.returncode}: {result.stderr[-2000:]}")
        return result.stdout.splitlines()

    def figures(self, script, **options):
        return [json.loads(line) for line in self.answers(script, **options)]


class Session:
    """One driver that is asked one command at a time, for scripts that depend on what it answers."""

    def __init__(self, driver, **options):
        self._log = tempfile.TemporaryFile("w+")
        self._process = subprocess.Popen(driver.command(**options), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=self._log, text=True, errors="replace")

    def tell(self, *lines):
        """Commands that print nothing."""
        for line in lines:
            self._process.stdin.write(line + "\n")
        self._process.stdin.flush()

    def ask(self, line):
        """The line that a command prints."""
        self.tell(line)
        answer = self._process.stdout.readline()
        if not answer:
            self._process.wait()
            self._log.seek(0)
            raise RuntimeError(f"status {self._process.returncode} at {line!r}: {self._log.read()[-2000:]}")
        return answer.rstrip("\n")

    def figures(self, line):
        return json.loads(self.ask(line))

    def close(self):
        self._process.stdin.close()
        self._process.wait()
        self._log.close()


def save_folder():
    return tempfile.TemporaryDirectory(prefix="pebblor-check-")


@contextlib.contextmanager
def open_save(folder):
    with contextlib.closing(sqlite3.connect(pathlib.Path(folder) / "save.db")) as database, database:
        yield database


def report(name, cases, check):
    """Runs `check` on every case, side by side. It returns what is wrong, if anything. True when nothing was."""
    cases = list(cases)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        faults = [(case, fault) for case, fault in zip(cases, pool.map(check, cases)) if fault]
    for case, fault in faults:
        print(f"{name} {case}: {fault}")
    print(f"{name}: {len(cases) - len(faults)} of {len(cases)} cases held")
    return not faults
