#!/usr/bin/python3
"""Times redblue-solve against scipy.optimize.linear_sum_assignment on large tables.

Each table is written by bench/make_table (layouts uniform: -200..200, wide: -10^6..10^6,
circles, clusters, the tie shapes equal, redspot, bluespot, corners, line, lattice, repeated,
tinyrange, the long lines wideline, diagonal, slopeline, and the crowds crowd, crowdnear (45 %
of the points of each colour at one place, in noise over -10^6..10^6 or -200..200); seed 1). redblue-solve runs on the file as a user would run it (reading,
solving, tie-break, printing), with its peak resident memory; scipy gets the distance matrix
(timed apart) and the assignment, on tables small enough for the matrix (N <= 10,000). The
totals of the two are compared.
Needs python3-scipy and the default preset's build (build/default).

Usage: bench/compare_scipy_large.py [--sizes 5000,100000] [--layouts uniform,wide,...]
       bench/compare_scipy_large.py --sizes 1000,3000 --ties   (every tie shape)
       bench/compare_scipy_large.py --sizes 2000,6000 --lines  (every long line)
       bench/compare_scipy_large.py --sizes 5000,20000 --layouts crowd,crowdnear
                                    [--build build/default]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

SCIPY_LIMIT = 10000


def timed_run(solver, path, options=()):
    """The whole `solver --quiet [options] path` run: its seconds, peak memory in MB and
    output."""
    start = time.perf_counter()
    process = subprocess.Popen([solver, "--quiet", *options, path], stdout=subprocess.PIPE)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{solver} failed on {path}")
    return seconds, usage.ru_maxrss / 1024.0, output


def seeded_tables(make_table, sizes, layouts, folder):
    """(layout, N, file) for each size and layout, the file written by make_table, seed 1."""
    for n in [int(size) for size in sizes.split(",")]:
        for layout in layouts.split(","):
            path = os.path.join(folder, f"{layout}-{n}.txt")
            with open(path, "w") as table:
                subprocess.run([make_table, layout, str(n), "1"], stdout=table, check=True)
            yield layout, n, path


def run_solver(solver, path):
    seconds, megabytes, output = timed_run(solver, path)
    return seconds, megabytes, float(output.decode().split("\n")[1])


def run_scipy(path):
    """In a process of its own, so that this one stays small: a child's peak memory counts
    what it inherited from its parent."""
    output = subprocess.run([sys.executable, __file__, "--scipy", path], check=True,
                            stdout=subprocess.PIPE).stdout.decode().split()
    return float(output[0]), float(output[1]), float(output[2])


def scipy_times(path):
    import numpy as np
    from scipy.optimize import linear_sum_assignment

    points = np.loadtxt(path, dtype=float)
    red, blue = points[:, 0:2], points[:, 2:4]
    start = time.perf_counter()
    matrix = np.hypot(red[:, None, 0] - blue[None, :, 0], red[:, None, 1] - blue[None, :, 1])
    built = time.perf_counter()
    rows, columns = linear_sum_assignment(matrix)
    solved = time.perf_counter()
    return repr(built - start), repr(solved - built), repr(float(matrix[rows, columns].sum()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="5000,100000")
    parser.add_argument("--layouts", default="uniform,wide,circles,clusters")
    parser.add_argument("--ties", action="store_true", help="the tie shapes as the layouts")
    parser.add_argument("--lines", action="store_true", help="the long lines as the layouts")
    parser.add_argument("--build", default="build/default")
    parser.add_argument("--scipy", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if arguments.scipy:
        print(*scipy_times(arguments.scipy))
        return
    if arguments.ties:
        arguments.layouts = "equal,redspot,bluespot,corners,line,lattice,repeated,tinyrange"
    if arguments.lines:
        arguments.layouts = "wideline,diagonal,slopeline"
    solver = os.path.join(arguments.build, "cli", "redblue-solve")
    make_table = os.path.join(arguments.build, "bench", "make_table")
    print("| layout | N | redblue-solve | peak memory | scipy (matrix + assignment) | ratio |"
          " totals |")
    print("|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder:
        for layout, n, path in seeded_tables(make_table, arguments.sizes, arguments.layouts,
                                             folder):
            seconds, megabytes, total = run_solver(solver, path)
            row = f"| {layout} | {n:,} | {seconds:.2f} s | {megabytes:.0f} MB |"
            if n <= SCIPY_LIMIT:
                matrix, assignment, scipy_total = run_scipy(path)
                ratio = seconds / (matrix + assignment)
                agree = abs(total - scipy_total) / max(scipy_total, 1e-300)
                row += (f" {matrix:.2f} + {assignment:.2f} s | {ratio:.3f} |"
                        f" differ by {agree:.1e} |")
            else:
                row += " (matrix too large) | | |"
            print(row, flush=True)


if __name__ == "__main__":
    main()
