#!/usr/bin/python3
"""Times one build of redblue-solve on the same large tables with each thread count, in turns,
and checks that every count gives the same answer byte for byte.

Each table is written by the build's bench/make_table (seed 1). Each thread count runs on each
table --runs times, the counts alternating, so that the machine's load falls on all alike; the
table gives each count's median time and peak resident memory.

Usage: bench/compare_threads.py BUILD [--threads 1,2,8] [--sizes 20000,100000]
                                [--layouts uniform,clusters] [--runs 3]
(a build is a binary folder such as build/default, holding cli/redblue-solve)
"""
import argparse
import os
import statistics
import sys
import tempfile

from compare_scipy_large import seeded_tables, timed_run


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--threads", default="1,2,8")
    parser.add_argument("--sizes", default="20000,100000")
    parser.add_argument("--layouts", default="uniform,clusters")
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    solver = os.path.join(arguments.build, "cli", "redblue-solve")
    make_table = os.path.join(arguments.build, "bench", "make_table")
    counts = [int(count) for count in arguments.threads.split(",")]
    print(f"processors: {os.cpu_count()}\n")
    print("| layout | N | " + " | ".join(f"{c} threads" for c in counts) + " |")
    print("|---|---|" + "---|" * len(counts))
    with tempfile.TemporaryDirectory() as folder:
        for layout, n, path in seeded_tables(make_table, arguments.sizes, arguments.layouts,
                                             folder):
            times = {c: [] for c in counts}
            memory = {c: [] for c in counts}
            answers = {}
            for _ in range(arguments.runs):
                for c in counts:
                    seconds, megabytes, output = timed_run(solver, path, ["--threads", str(c)])
                    times[c].append(seconds)
                    memory[c].append(megabytes)
                    answers[c] = output
            if len(set(answers.values())) != 1:
                sys.exit(f"the thread counts answer differently on {layout} {n}")
            cells = [f"{statistics.median(times[c]):.2f} s, {max(memory[c]):.0f} MB"
                     for c in counts]
            print(f"| {layout} | {n:,} | " + " | ".join(cells) + " |", flush=True)


if __name__ == "__main__":
    main()
