#!/usr/bin/python3
"""Times the window's solve in the native build, in the web build under node and, at N = 100,
in the web build's page in headless Chromium, in turns: bench/solve_rounds (FindBestWay over
BM_FindBestWay's seeded tables, the best of its rounds) of each, --runs times, alternating, so
that the machine's load falls on all alike.

Usage: bench/compare_web.py NATIVE_BUILD WEB_BUILD [--n 100] [--runs 3]
(a build is a binary folder: build/default and build/web)
"""
import argparse
import os
import re
import statistics
import subprocess
import tempfile


def microseconds(command):
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return float(re.search(r"([0-9.]+) us a solve", output).group(1))


def in_chromium(page):
    with tempfile.TemporaryDirectory() as profile:
        dom = subprocess.run(["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
                              "--no-first-run", f"--user-data-dir={profile}", "--dump-dom",
                              "file://" + os.path.realpath(page)],
                             check=True, capture_output=True, text=True).stdout
    return float(re.search(r"([0-9.]+) us a solve", dom).group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("--n", type=int, default=100)
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    native = [os.path.join(arguments.native, "bench", "solve_rounds"), str(arguments.n)]
    web = ["node", os.path.join(arguments.web, "bench", "solve_rounds.js"), str(arguments.n)]
    page = os.path.join(arguments.web, "bench", "solve_rounds_page.html")
    times = {"native": [], "node": [], "Chromium": []}
    for _ in range(arguments.runs):
        times["native"].append(microseconds(native))
        times["node"].append(microseconds(web))
        if arguments.n == 100:  # the page's own N
            times["Chromium"].append(in_chromium(page))
    medians = {name: statistics.median(values) for name, values in times.items() if values}
    line = f"N = {arguments.n}: native {medians['native']:.0f} us a solve"
    for name in ("node", "Chromium"):
        if name in medians:
            line += (f"; {name} {medians[name]:.0f} us "
                     f"({medians[name] / medians['native']:.2f}x)")
    print(line)


if __name__ == "__main__":
    main()
