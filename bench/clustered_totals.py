#!/usr/bin/python3
"""Checks redblue-solve's totals against scipy on seeded clustered tables.

Four red and four blue clusters of normally spread points (sigma 50,000) alternate on a circle
of radius 700,000; far-apart clusters with near-equal distances are where a tie-break that
spends its tolerance pair by pair goes wrong. For each N, prints redblue-solve's total, the
least total by scipy's linear_sum_assignment and their relative difference, which must stay
within the tolerance (N + 2) * 2^-52 (redblue-solve answers the lexicographically first way
within it). Needs python3-scipy and a built redblue-solve.

Usage: bench/clustered_totals.py [PATH/TO/redblue-solve] [N ...]   (default N: 1000 2000 5000)
"""
import math
import subprocess
import sys
import tempfile
import time

import numpy as np
from scipy.optimize import linear_sum_assignment


def clustered(n, seed):
    rng = np.random.default_rng(seed)
    points = []
    for colour in range(2):
        centres = [(700000 * math.cos(math.pi / 4 * (2 * k + colour)),
                    700000 * math.sin(math.pi / 4 * (2 * k + colour))) for k in range(4)]
        cluster = rng.integers(0, 4, n)
        spread = rng.normal(0, 50000, (n, 2))
        points.append(np.rint(np.array([centres[c] for c in cluster]) + spread).astype(np.int64))
    return points


def main():
    solve = sys.argv[1] if len(sys.argv) > 1 else "build/default/cli/redblue-solve"
    sizes = [int(a) for a in sys.argv[2:]] or [1000, 2000, 5000]
    worst = 0.0
    for n in sizes:
        red, blue = clustered(n, n)
        with tempfile.NamedTemporaryFile("w", suffix=".txt") as table:
            for r, b in zip(red, blue):
                table.write(f"{r[0]} {r[1]} {b[0]} {b[1]}\n")
            table.flush()
            start = time.perf_counter()
            output = subprocess.run([solve, table.name], check=True, capture_output=True,
                                    text=True).stdout.split("\n")
            ours_seconds = time.perf_counter() - start
        ours = float(output[1])
        start = time.perf_counter()
        matrix = np.hypot(red[:, None, 0] - blue[None, :, 0], red[:, None, 1] - blue[None, :, 1])
        rows, cols = linear_sum_assignment(matrix)
        scipy_seconds = time.perf_counter() - start
        least = math.fsum(matrix[rows, cols])
        difference = (ours - least) / least
        worst = max(worst, abs(difference))
        print(f"N = {n}: redblue-solve {ours!r} in {ours_seconds:.2f} s, scipy {least!r} "
              f"in {scipy_seconds:.2f} s, relative difference {difference:.2e}")
    sys.exit(0 if worst <= (max(sizes) + 2) * 2.0 ** -52 else 1)


if __name__ == "__main__":
    main()
