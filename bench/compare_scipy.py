#!/usr/bin/python3
"""Times FindBestWay against scipy.optimize.linear_sum_assignment on the same tables.

Both get the benchmark's seeded tables (splitmix64, seed = 1000 * N + k, points in -200..200,
red X, red Y for every red point, then the blue points). Our time includes building the distance
matrix and the lexicographic tie-break; scipy's is the assignment alone on a ready matrix.
Needs python3-scipy and a built bench/solver_bench (preset "default").

Usage: bench/compare_scipy.py [PATH/TO/solver_bench]
"""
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


def scipy_microseconds():
    matrices = []
    for k in range(TABLES):
        red, blue = table(1000 * N + k, N)
        matrices.append(np.hypot(red[:, None, 0] - blue[None, :, 0],
                                 red[:, None, 1] - blue[None, :, 1]))
    rounds = 300
    start = time.perf_counter()
    for _ in range(rounds):
        for matrix in matrices:
            linear_sum_assignment(matrix)
    return (time.perf_counter() - start) / (rounds * TABLES) * 1e6


def ours_microseconds(bench):
    output = subprocess.run(
        [bench, f"--benchmark_filter=^BM_FindBestWay/{N}$", "--benchmark_format=json",
         "--benchmark_min_time=1"],
        check=True, capture_output=True, text=True).stdout
    result = json.loads(output)["benchmarks"][0]
    assert result["time_unit"] == "us"
    return result["real_time"]


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/default/bench/solver_bench"
    ours = ours_microseconds(bench)
    theirs = scipy_microseconds()
    print(f"N = {N}, {TABLES} seeded tables")
    print(f"FindBestWay (distances and tie-break included): {ours:8.1f} us")
    print(f"scipy linear_sum_assignment (assignment only):  {theirs:8.1f} us")
    print(f"ratio ours / scipy: {ours / theirs:.2f}")


if __name__ == "__main__":
    main()
