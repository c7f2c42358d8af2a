#!/usr/bin/python3
"""Times FindBestWay against scipy.optimize.linear_sum_assignment on the same tables.

Both get the benchmark's seeded tables (splitmix64, seed = 1000 * N + k, points in -200..200,
red X, red Y for every red point, then the blue points). Our time includes building the distance
matrix and the lexicographic tie-break; scipy's is the assignment alone on a ready matrix.
With --shapes, the same on each tie shape and long line of bench/make_table (seeds 1 to 8),
against BM_FindBestWayOnShape.
Needs python3-scipy and a built bench/solver_bench and bench/make_table (preset "default").

Usage: bench/compare_scipy.py [--shapes] [PATH/TO/solver_bench]
"""
import os
import json
import subprocess
import sys
import time

import numpy as np
from scipy.optimize import linear_sum_assignment

MASK = (1 << 64) - 1
N = 100
TABLES = 8


def splitmix64(seed):
    state = seed
    while True:
        state = (state + 0x9E3779B97F4A7C15) & MASK
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        yield z ^ (z >> 31)


def table(seed, n, low=-200, high=200):
    numbers = splitmix64(seed)
    span = high - low + 1
    points = [(low + next(numbers) % span, low + next(numbers) % span) for _ in range(2 * n)]
    return np.array(points[:n], dtype=float), np.array(points[n:], dtype=float)


SHAPES = ["equal", "redspot", "bluespot", "corners", "line", "lattice", "repeated", "tinyrange",
          "wideline", "diagonal", "slopeline"]


def distances(red, blue):
    return np.hypot(red[:, None, 0] - blue[None, :, 0], red[:, None, 1] - blue[None, :, 1])


def shape_matrices(make_table, shape):
    matrices = []
    for seed in range(1, TABLES + 1):
        text = subprocess.run([make_table, shape, str(N), str(seed)], check=True,
                              capture_output=True, text=True).stdout
        points = np.array([line.split() for line in text.splitlines()], dtype=float)
        matrices.append(distances(points[:, 0:2], points[:, 2:4]))
    return matrices


def scipy_microseconds(matrices=None):
    if matrices is None:
        matrices = [distances(*table(1000 * N + k, N)) for k in range(TABLES)]
    rounds = 300
    start = time.perf_counter()
    for _ in range(rounds):
        for matrix in matrices:
            linear_sum_assignment(matrix)
    return (time.perf_counter() - start) / (rounds * TABLES) * 1e6


def ours_microseconds(bench, name=f"BM_FindBestWay/{N}"):
    output = subprocess.run(
        [bench, f"--benchmark_filter=^{name}$", "--benchmark_format=json",
         "--benchmark_min_time=1"],
        check=True, capture_output=True, text=True).stdout
    result = json.loads(output)["benchmarks"][0]
    assert result["time_unit"] == "us"
    return result["real_time"]


def compare_shapes(bench):
    make_table = os.path.join(os.path.dirname(bench), "make_table")
    print(f"N = {N}, seeds 1 to {TABLES}")
    print("| shape | FindBestWay | scipy (assignment only) | ratio |")
    print("|---|---|---|---|")
    for shape in SHAPES:
        ours = ours_microseconds(bench, f"BM_FindBestWayOnShape/{shape}/{N}")
        theirs = scipy_microseconds(shape_matrices(make_table, shape))
        print(f"| {shape} | {ours:.1f} us | {theirs:.1f} us | {ours / theirs:.2f} |", flush=True)


def main():
    arguments = [argument for argument in sys.argv[1:] if argument != "--shapes"]
    bench = arguments[0] if arguments else "build/default/bench/solver_bench"
    if "--shapes" in sys.argv[1:]:
        compare_shapes(bench)
        return
    ours = ours_microseconds(bench)
    theirs = scipy_microseconds()
    print(f"N = {N}, {TABLES} seeded tables")
    print(f"FindBestWay (distances and tie-break included): {ours:8.1f} us")
    print(f"scipy linear_sum_assignment (assignment only):  {theirs:8.1f} us")
    print(f"ratio ours / scipy: {ours / theirs:.2f}")


if __name__ == "__main__":
    main()
