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


def run(solver, path):
    start = time.perf_counter()
    process = subprocess.Popen([solver, "--quiet", path], stdout=subprocess.PIPE)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{solver} failed on {path}")
    return seconds, usage.ru_maxrss / 1024.0, output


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
        for n in [int(size) for size in arguments.sizes.split(",")]:
            for layout in arguments.layouts.split(","):
                path = os.path.join(folder, f"{layout}-{n}.txt")
                with open(path, "w") as table:
                    subprocess.run([make_table, layout, str(n), "1"], stdout=table, check=True)
                times, memory, answers = ([], []), ([], []), [None, None]
                for _ in range(arguments.runs):
                    for k, solver in enumerate(solvers):
                        seconds, megabytes, output = run(solver, path)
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
