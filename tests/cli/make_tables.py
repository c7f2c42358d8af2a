#!/usr/bin/python3
"""Writes point tables of every kind for redblue-solve into a folder, one file per table.

Random tables at N = 1 to 100 in small, wide and 32-bit ranges; tie-heavy ones (all points in
one place, red on one centre, points on a lattice, repeated points); and a few faulty files.
Seeded, so every run writes the same files.

Usage: tests/cli/make_tables.py FOLDER
"""
import os
import random
import sys

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1


def write(folder, name, rows):
    with open(os.path.join(folder, name + ".txt"), "w") as f:
        for row in rows:
            f.write(" ".join(str(v) for v in row) + "\n")


def random_rows(rng, n, low, high):
    return [[rng.randint(low, high) for _ in range(4)] for _ in range(n)]


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20261216)
    ranges = {"small": (-200, 200), "wide": (-10**6, 10**6), "int32": (INT32_MIN, INT32_MAX)}
    for n in list(range(1, 13)) + [15, 20, 31, 50, 64, 99, 100]:
        for label, (low, high) in ranges.items():
            for k in range(2):
                write(folder, f"random-{label}-{n}-{k}", random_rows(rng, n, low, high))
        write(folder, f"same-place-{n}", [[7, -3, 7, -3]] * n)
        write(folder, f"red-centre-{n}",
              [[0, 0, rng.randint(-50, 50), rng.randint(-50, 50)] for _ in range(n)])
        write(folder, f"lattice-{n}",
              [[rng.randint(-3, 3) * 10, rng.randint(-3, 3) * 10,
                rng.randint(-3, 3) * 10, rng.randint(-3, 3) * 10] for _ in range(n)])
        write(folder, f"limits-{n}",
              [[rng.choice([INT32_MIN, INT32_MAX, 0]) for _ in range(4)] for _ in range(n)])
        repeated = random_rows(rng, max(1, n // 3), -5, 5)
        write(folder, f"repeated-{n}", [repeated[i % len(repeated)] for i in range(n)])
    write(folder, "bad-letters", [["1", "2", "x", "4"]])
    write(folder, "bad-short", [[1, 2, 3]])
    write(folder, "bad-too-big", [[1, 2, 3, 2**31]])
    write(folder, "empty", [])


if __name__ == "__main__":
    main()
