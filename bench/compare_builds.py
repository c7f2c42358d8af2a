#!/usr/bin/python3
"""Times two builds of redblue-solve on the same large tables, in turns, and checks that they
give the same answer byte for byte; first their start-up (`--version`, 50 runs each, medians).

Each table is written by the first build's bench/make_table (seed 1). Each build runs on each
table --runs times, the two alternating, so that the machine's load falls on both alike; the
table gives each build's median time and peak resident memory.

Usage: bench/compare_builds.py OLD_BUILD NEW_BUILD [--sizes 5000,20000,100000]
                               [--layouts uniform,wide,circles,clusters] [--runs 3]
(a build is a binary folder such as build/default, holding cli/redblue-solve)
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from compare_scipy_large import seeded_tables, timed_run


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--sizes", default="5000,20000,100000")
    parser.add_argument("--layouts", default="uniform,wide,circles,clusters")
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    solvers = [os.path.join(build, "cli", "redblue-solve") for build in (arguments.old,
                                                                          arguments.new)]
    make_table = os.path.join(arguments.old, "bench", "make_table")
    start_up = ([], [])
    for _ in range(50):
        for k, solver in enumerate(solvers):
            began = time.perf_counter()
            subprocess.run([solver, "--version"], stdout=subprocess.DEVNULL, check=True)
            start_up[k].append(time.perf_counter() - began)
    old, new = (statistics.median(t) * 1000 for t in start_up)
    print(f"start-up (--version): old {old:.1f} ms, new {new:.1f} ms\n")
    print("| layout | N | old | new | new / old | old memory | new memory |")
    print("|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder:
        for layout, n, path in seeded_tables(make_table, arguments.sizes, arguments.layouts,
                                             folder):
            times, memory, answers = ([], []), ([], []), [None, None]
            for _ in range(arguments.runs):
                for k, solver in enumerate(solvers):
                    seconds, megabytes, output = timed_run(solver, path)
                    times[k].append(seconds)
                    memory[k].append(megabytes)
                    answers[k] = output
            if answers[0] != answers[1]:
                sys.exit(f"the two builds answer differently on {layout} {n}")
            old, new = (statistics.median(t) for t in times)
            print(f"| {layout} | {n:,} | {old:.2f} s | {new:.2f} s | {new / old:.2f} |"
                  f" {max(memory[0]):.0f} MB | {max(memory[1]):.0f} MB |", flush=True)


if __name__ == "__main__":
    main()
