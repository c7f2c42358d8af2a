#!/usr/bin/python3
"""Times the window's solve in the native build and in the web build under node, in turns:
bench/solve_rounds (FindBestWay over BM_FindBestWay's seeded tables, the best of its rounds)
of each build, --runs times, alternating, so that the machine's load falls on both alike.

Usage: bench/compare_web.py NATIVE_BUILD WEB_BUILD [--n 100] [--runs 3]
(a build is a binary folder: build/default and build/web)
"""
import argparse
import os
import re
import statistics
import subprocess


def microseconds(command):
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return float(re.search(r"([0-9.]+) us a solve", output).group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("--n", type=int, default=100)
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    native = [os.path.join(arguments.native, "bench", "solve_rounds"), str(arguments.n)]
    web = ["node", os.path.join(arguments.web, "bench", "solve_rounds.js"), str(arguments.n)]
    times = {"native": [], "web": []}
    for _ in range(arguments.runs):
        times["native"].append(microseconds(native))
        times["web"].append(microseconds(web))
    medians = {name: statistics.median(values) for name, values in times.items()}
    print(f"N = {arguments.n}: native {medians['native']:.0f} us, web under node "
          f"{medians['web']:.0f} us a solve ({medians['web'] / medians['native']:.2f}x)")


if __name__ == "__main__":
    main()
