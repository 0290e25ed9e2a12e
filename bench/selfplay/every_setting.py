#!/usr/bin/env python3
"""Plays tavelin_selfplay over every game the options window and the Options menu set up.

    every_setting.py PROGRAM [--games N] [--jobs J] [--seed S] [--only REGEX]

PROGRAM is a built tavelin_selfplay.  Every code of laws with each type of game it can play
(under the WCF rules only golf), each handicap format, lawn size, lawn (the default one and every
corner of the lawn-speed window), magnification (x8 not on the 1/4 lawn), singles and doubles,
and shooting errors or perfect shooting is one setting, of N games (2 unless given) from its own
seeds: 34,200 settings, about 35 minutes at 8 jobs in a release tree.  Each setting takes the
rest of what the options window sets from its number, as from a die cast once for it: the level
of the laws, the hoop width, the handicap basis, a time limit (none in half the settings) and
its handicaps from a few sets of its format and basis (in doubles every third setting gives the
four players theirs).  Setting n plays from seed S + 10 n (S 100000 unless given).  J runs at a
time (4 unless given).  --only keeps the settings whose description the expression finds
("usca t9 .* 1/2", "slowest-ratio-1.5685 .* perfect").

Prints the games of each code of laws, then a summary line:
    settings S games G finished F stalls N critical boxes C simulation boxes B balls not at rest R
    unexpected errors U
(R counts the strokes that left a ball moving or above the lawn), and every setting that had a
fault, with its command line and the lines self-play named its games by.  The exit status is 1
when a game stalled.
"""

import argparse
import itertools
import random
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LAWS_TYPES = ([("ac", t) for t in range(11)] + [("usca", t) for t in range(11)] +
              [("wcf", t) for t in (8, 9, 10)])
HANDICAPS = {
    "level": ["0,0", "4,12", "-3,24", "12,4"],
    "handicap": ["2,10", "10,2", "0,24"],
    "full-bisque": ["4,12", "12,4", "-3,24"],
}
DOUBLES_HANDICAPS = {"level": "0,8,4,12", "handicap": "2,10,6,14", "full-bisque": "4,12,8,16"}
# The golf basis offers handicaps 0 to 10.
GOLF_BASIS_HANDICAPS = {
    "level": ["0,0", "2,8", "10,0"],
    "handicap": ["1,7", "7,1", "0,10"],
    "full-bisque": ["2,8", "8,2", "0,10"],
}
GOLF_BASIS_DOUBLES_HANDICAPS = {
    "level": "0,4,2,8", "handicap": "1,7,3,9", "full-bisque": "2,8,4,10"}
SIZES = ["full", "3/4", "1/2", "1/4"]
LAWNS = ["ordinary", "slowest", "fastest", "slowest-ratio-100", "fastest-ratio-100",
         "slowest-ratio-1.5685"]
MAGNIFICATIONS = ["1", "2", "3", "5", "8"]
SHOOTING = ["errors", "perfect"]
RULES = ["ordinary", "semi-advanced", "advanced", "super-advanced"]
HOOP_WIDTHS = ["very-tight", "championship", "tight", "standard", "wide", "very-wide"]
BASES = ["full-game", "golf"]
TIME_LIMITS = [None, None, "5", "20"]  # minutes
COUNTS = ["games", "finished", "stalls", "critical boxes", "simulation boxes", "balls not at rest",
          "unexpected errors"]
TOTALS = re.compile(" ".join(name + r" (\d+)" for name in COUNTS))


def settings(program, games, first_seed):
    number = 0
    for (laws, game_type), play, size, lawn, magnification, doubles, shooting in itertools.product(
            LAWS_TYPES, HANDICAPS, SIZES, LAWNS, MAGNIFICATIONS, (False, True), SHOOTING):
        if size == "1/4" and magnification == "8":
            continue
        number += 1
        die = random.Random(number)
        rules, hoop_width, basis, time_limit = (die.choice(RULES), die.choice(HOOP_WIDTHS),
                                                die.choice(BASES), die.choice(TIME_LIMITS))
        golf_basis = basis == "golf"
        sets = (GOLF_BASIS_HANDICAPS if golf_basis else HANDICAPS)[play]
        handicaps = sets[number % len(sets)]
        if doubles and number % 3 == 0:
            handicaps = (GOLF_BASIS_DOUBLES_HANDICAPS if golf_basis else DOUBLES_HANDICAPS)[play]
        args = [program, "--laws", laws, "--type", str(game_type), "--play", play, "--basis", basis,
                "--size", size, "--lawn", lawn, "--magnification", magnification, "--hoop-width",
                hoop_width, "--rules", rules, "--games", str(games),
                "--seed", str(first_seed + 10 * number), "--handicaps", handicaps]
        if time_limit:
            args += ["--time-limit", time_limit]
        if shooting == "perfect":
            args.append("--perfect-shooting")
        if doubles:
            args.append("--doubles")
        description = (f"{laws} t{game_type} {play} {basis} {size} {lawn} x{magnification} "
                       f"{hoop_width} {rules} {'time ' + time_limit if time_limit else 'untimed'} "
                       f"{shooting} {'doubles' if doubles else 'singles'} {handicaps}")
        yield description, args


def play(setting):
    description, args = setting
    run = subprocess.run(args, capture_output=True, text=True, check=False)
    found = TOTALS.search(run.stdout)
    if found is None:
        sys.exit(f"{description}: no totals from {' '.join(args)}\n{run.stderr}")
    return description, args, [int(n) for n in found.groups()], run.stderr.splitlines()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--games", type=int, default=2)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=100000)
    parser.add_argument("--only", default="")
    options = parser.parse_args()
    chosen = [s for s in settings(options.program, options.games, options.seed)
              if re.search(options.only, s[0])]
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(play, chosen))
    by_laws = {}
    for description, _, counts, _ in results:
        laws = description.split()[0]
        by_laws[laws] = [a + b for a, b in zip(by_laws.get(laws, [0] * len(COUNTS)), counts)]
    for laws, counts in by_laws.items():
        print(laws + ": " + " ".join(f"{name} {n}" for name, n in zip(COUNTS, counts)))
    totals = [sum(counts[i] for _, _, counts, _ in results) for i in range(len(COUNTS))]
    print(f"settings {len(results)} " + " ".join(f"{name} {n}" for name, n in zip(COUNTS, totals)))
    for description, args, counts, named in results:
        if any(counts[2:]):
            print(f"{description}: {' '.join(args[1:])}")
            for line in named:
                print("    " + line)
    return 1 if totals[2] > 0 else 0


if __name__ == "__main__":
    sys.exit(main())
