#!/usr/bin/env python3
"""Puts single plausible faults into the solver, the platform core and the command-line tool,
one at a time, builds the tests that should catch each and runs them: a fault that no test
catches survives. Every file is put back as it was, byte for byte, afterwards.

  mutation_run.py --check        each fault still applies: its file exists and holds the
                                 original text exactly once (status 1 otherwise)
  mutation_run.py BUILD [NAME..] the run, in BUILD (configured), of all faults or those named
"""
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Where each test program is built, under the build's tests/ (as the tests mirror the code).
TEST_FOLDERS = {"solver_tests": "solver", "platform_core_tests": "platform/core",
                "cli_tests": "cli"}

# name, file, original text, faulty text, test program that should catch it
FAULTS = [
    ("distance-sign", "solver/arithmetic/Distance.h",
     "const uint64_t dx = static_cast<uint64_t>(sx < 0 ? -sx : sx);",
     "const uint64_t dx = static_cast<uint64_t>(sx);",
     "solver_tests"),
    ("distance-small-limit", "solver/arithmetic/Distance.h",
     "if ((dx | dy) < (uint64_t{1} << 31))", "if ((dx | dy) < (uint64_t{1} << 33))",
     "solver_tests"),
    ("rounding-ties-to-even", "solver/arithmetic/ExtendedArithmetic.cpp",
     "if (rest > half || (rest == half && (kept & unit) != 0)) kept += unit;",
     "if (rest >= half) kept += unit;", "solver_tests"),
    # Not ">=": that differs only where the scaled value is F (F + 1), F odd, whose few
    # trailing zeros a value scaled by 4^shift (at least 63 of them) never has.
    ("root-truncated", "solver/arithmetic/ExtendedArithmetic.cpp",
     "(remainder > floor ? 1 : 0)", "0", "solver_tests"),
    ("rare-rounding-window", "solver/arithmetic/ExtendedArithmetic.h",
     "(shortOfHalf > half * 0x1p-11 ", "(shortOfHalf > half * 0x1p-12 ", "solver_tests"),
    ("root-check-margin", "solver/arithmetic/ExtendedArithmetic.h",
     "return distance + (uint64_t{1} << 43) < Significand(root);",
     "return distance + (uint64_t{1} << 40) < Significand(root);",
     "solver_tests"),
    ("reduced-cost-slack", "solver/arithmetic/RoundingSlack.h",
     "std::fabs(v)) * 0x1p-51;", "std::fabs(v)) * 0x1p-58;", "solver_tests"),
    ("double-copy-slack", "solver/arithmetic/RoundingSlack.h",
     "slack_ = Ldexp(magnitude_, -49).ToDouble();", "slack_ = Ldexp(magnitude_, -56).ToDouble();",
     "solver_tests"),
    ("one-place-test", "solver/ties/EveryWayTies.cpp",
     "return p.X == first.X && p.Y == first.Y;", "return p.X == first.X;", "solver_tests"),
    ("distance-bound-rounding", "solver/ties/EveryWayTies.cpp",
     "(1.0 - 0x1p-50)", "(1.0 + 0x1p-20)", "solver_tests"),
    ("tie-tolerance", "solver/ties/TieBudget.cpp",
     "return static_cast<double>(n + 2) * Ldexp(least, -52);",
     "return static_cast<double>(n + 2) * Ldexp(least, -42);", "solver_tests"),
    ("tie-budget", "solver/ties/TieBudget.cpp",
     "return std::max(tolerance - rounding, rounding);", "return 2 * tolerance;",
     "solver_tests"),
    # Not "<": a column before the row's own is never the row's, so the two agree.
    ("budget-next-row", "solver/ties/LexFirstWithinBudget.h",
     "if (owner_[column] <= row || potentials_.LooseReduced(cost, row, column) > loose) {",
     "if (owner_[column] <= row + 1 || potentials_.LooseReduced(cost, row, column) > loose) {",
     "solver_tests"),
    ("dense-slack", "solver/dense/Assignment.cpp",
     "if (reduced > ReducedCostSlack(costs[j], v[j], u)) continue;", "if (reduced > 0) continue;",
     "solver_tests"),
    ("dense-freed-rows", "solver/dense/LexFirstOptimalWay.cpp",
     "if (Reduced(costs, start, i) > threshold) freed.push_back(i);",
     "if (Reduced(costs, start, i) >= threshold) freed.push_back(i);", "solver_tests"),
    ("walk-tie-order", "solver/exact/BestWayWalk.cpp",
     "return bound > best_ || (bound == best_ && order == Order::After);",
     "return bound >= best_;", "solver_tests"),
    ("walk-incumbent", "solver/exact/BestWayWalk.cpp",
     "if (partial < best_ || (partial == best_ && order == Order::Before)) TakeIncumbent(partial);",
     "if (partial < best_) TakeIncumbent(partial);", "solver_tests"),
    ("geometric-pricing", "solver/geometric/GeometricAssignment.cpp",
     "return pair.reduced < -ReducedCostSlack(pair.cost, u, v[pair.column]);",
     "return pair.reduced < ReducedCostSlack(pair.cost, u, v[pair.column]);", "solver_tests"),
    ("tree-leaf-bound", "solver/geometric/PointTree.cpp",
     "return std::sqrt(dx * dx + dy * dy) * (1.0 - 0x1p-40);",
     "return std::sqrt(dx * dx + dy * dy) * (1.0 + 0x1p-10);", "solver_tests"),
    ("tree-split-axis", "solver/geometric/PointTree.cpp",
     "return c < low ? static_cast<uint64_t>(low - c)",
     "return c <= low ? static_cast<uint64_t>(c - low)", "solver_tests"),
    ("sparse-greedy", "solver/geometric/SparseAssignment.cpp",
     "if (rowOf_[j] == kUnmatched && cost - u_[i] - v_[j] <= TightPairSlack(cost, u_[i], v_[j])) {",
     "if (rowOf_[j] == kUnmatched && cost >= 0.0) {", "solver_tests"),
    ("sparse-path-bound", "solver/geometric/SparseAssignment.cpp",
     "if (cost < pathCost[column] && cost <= bound) {",
     "if (cost <= pathCost[column] && cost < bound) {", "solver_tests"),
    ("sparse-side-by-side-stale", "solver/geometric/SparseAssignment.cpp",
     "[&](uint32_t column) { return settledInTurn[column] == turn; });",
     "[&](uint32_t column) { return settledInTurn[column] == turn + 1; });", "solver_tests"),
    ("sparse-one-by-one-stretch", "solver/geometric/SparseAssignment.cpp",
     "MatchOneByOne(&free[first], count, stuck);", "MatchOneByOne(&free[first], count - 1, stuck);",
     "solver_tests"),
    ("tie-heap-stale-entries", "solver/ties/BudgetSearch.h",
     "return done_[entry.node] || distance_[entry.node] < entry.distance;",
     "return done_[entry.node] || distance_[entry.node] <= entry.distance;", "solver_tests"),
    ("tie-side-by-side-stop", "solver/ties/LexFirstWithinBudget.h",
     "[&] { return firstMove.load() < k; }", "[&] { return firstMove.load() > k; }",
     "solver_tests"),
    ("tie-side-by-side-first-move", "solver/ties/LexFirstWithinBudget.h",
     "          side.foundRow[scratch] = k;", "          side.foundRow[scratch] = k + 1;",
     "solver_tests"),
    ("sparse-worked-out-rough", "solver/geometric/SparseAssignment.h",
     "double Cost(uint32_t column) const { return PointDistance(red, blue[column]); }",
     "double Cost(uint32_t column) const { return RoughDistance(red, blue[column]); }",
     "solver_tests"),
    ("sparse-drop-loses-edge", "solver/geometric/SparseAssignment.cpp",
     "for (const Edge& e : edges_[i]) columns_[i].push_back(e.column);",
     "for (const Edge& e : edges_[i]) if (&e != &edges_[i].back()) columns_[i].push_back(e.column);",
     "solver_tests"),
    ("cut-rows-not-read", "solver/geometric/SparseLexFirst.cpp",
     "if (!(bound > graph_.cut)) return;",
     "if (!(bound > graph_.cut) || true) return;", "solver_tests"),
    ("cut-columns-held-only", "solver/geometric/SparseLexFirst.cpp",
     "    if (bound > graph_.cut) {\n      for (size_t column = 0;",
     "    if (bound > graph_.cut && false) {\n      for (size_t column = 0;", "solver_tests"),
    ("sparse-path-back", "solver/geometric/SparseAssignment.cpp",
     "if (search.settled[k].column != column) continue;",
     "if (search.settled[k].column == column + 1) continue;", "solver_tests"),
    ("tie-rounds-later-via", "solver/ties/BudgetSearch.h",
     "if (cost == distance_[node] && through_ < viaOrder_[node] && !done_[node]) {",
     "if (false) {", "solver_tests"),
    ("tie-rounds-due-late", "solver/ties/BudgetSearch.h",
     "rounds_.front().rest <= distanceCopy_[*nearest]",
     "rounds_.front().rest < distanceCopy_[*nearest] - 1.0", "solver_tests"),
    ("reach-rough-lowering", "solver/geometric/PairsInReach.cpp",
     "if (roughReduced + margin <= reach && roughReduced - margin > above) {",
     "if (roughReduced + margin <= reach) {", "solver_tests"),
    ("tie-round-offers-short", "solver/ties/LexFirstWithinBudget.h",
     "std::min(looseLimit, least.ToDouble() + reach + 2.0 * slack)",
     "std::min(looseLimit, least.ToDouble() + reach / 64.0)", "solver_tests"),
    ("tie-bound-without-rise", "solver/ties/LexFirstWithinBudget.h",
     "return loose + rise + 4.0 * potentials_.CopySlack();",
     "return loose + 0.0 * rise + 4.0 * potentials_.CopySlack();", "solver_tests"),
    ("tie-column-rows-unordered", "solver/geometric/SparseLexFirst.cpp",
     "  std::sort(keyed.begin(), keyed.end());\n  for (size_t k = 0;",
     "  for (size_t k = 0;", "solver_tests"),
    ("tie-rows-after-self", "solver/geometric/SparseLexFirst.cpp",
     "if (k > row && !(FloatOf(list[e + 1]) > bound))",
     "if (k >= row && !(FloatOf(list[e + 1]) > bound))", "solver_tests"),
    ("tie-held-quick-test", "solver/geometric/SparseLexFirst.cpp",
     "const double quick = shared_.copies.Reduced(cost, row, column);",
     "const double quick = cost - u;", "solver_tests"),
    ("tie-column-range-short", "solver/geometric/SparseLexFirst.cpp",
     "j != columns.end() && *j < end; ++j) {", "j != columns.end() && *j + 1 < end; ++j) {",
     "solver_tests"),
    ("matrix-start-not-rematched", "solver/dense/Assignment.cpp",
     "  search.Rematch(loose);", "  (void)loose;", "solver_tests"),
    ("sparse-tie-reach", "solver/geometric/PairsInReach.h",
     "return !(cost - u - v > reach + (cost + std::fabs(u) + std::fabs(v)) * 0x1p-50);",
     "return !(cost - u - v > reach);", "solver_tests"),
    ("place-candidates", "solver/places/LexFirstByPlace.cpp",
     "if (reduced <= left) candidates_.push_back({first, pair.place, reduced});",
     "if (reduced < left) candidates_.push_back({first, pair.place, reduced});", "solver_tests"),
    ("line-left-reach", "solver/line/LexFirstOnALine.cpp",
     "const size_t leftmost = place == 0 ? 0 : gaps.AfterLastNotBelow(place - 1);",
     "const size_t leftmost = place;", "solver_tests"),
    ("line-imbalance-kept", "solver/line/LexFirstOnALine.cpp",
     "if (target < place) gaps.Add(target, place - 1, 1);",
     "if (target < place) gaps.Add(target, place - 1, 0);", "solver_tests"),
    ("line-tolerance", "solver/line/LexFirstOnALine.cpp",
     "<= Int128{1} << 51;", "<= Int128{1} << 80;", "solver_tests"),
    ("emptied-place-potential", "solver/places/Transportation.cpp",
     "    } else if (v == -kInfinity) {\n      v = -u;",
     "    } else if (v == -kInfinity) {\n      v = 0.0;", "solver_tests"),
    ("transport-distances", "solver/places/Transportation.cpp",
     "if (through < distBlue_[s]) {", "if (through <= distBlue_[s] + 1.0) {", "solver_tests"),
    ("pair-text", "solver/PairText.cpp",
     "std::to_string(static_cast<int64_t>(way[i]) + 1)", "std::to_string(way[i])",
     "solver_tests"),
    ("walk-limit", "solver/FindBestWay.h",
     "kExactWalkLimit = 10;", "kExactWalkLimit = 11;", "solver_tests"),
    ("hex-digits", "platform/core/text/TextToInteger.cpp",
     "if (c >= 'a' && c <= 'f') return c - 'a' + 10;",
     "if (c >= 'a' && c <= 'g') return c - 'a' + 10;", "platform_core_tests"),
    ("hex-limit", "platform/core/text/TextToInteger.cpp",
     "if (value > 0xFFFFFFFFu) return std::nullopt;",
     "if (value > 0xFFFFFFFFFu) return std::nullopt;", "platform_core_tests"),
    ("cell-block-cr", "platform/core/controls/CellBlock.cpp",
     "if (!line.empty() && line.back() == '\\r') line.pop_back();", "", "platform_core_tests"),
    ("regular-file-kind", "platform/core/system/posix/RegularFile.cpp",
     "return S_ISREG(status.st_mode);", "return S_ISDIR(status.st_mode);", "platform_core_tests"),
    ("bmp-height", "platform/core/image/BmpFile.cpp",
     "if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) NotValid();",
     "if (h.width <= 0 || h.height == INT32_MIN) NotValid();", "platform_core_tests"),
    ("up-down-wrap", "platform/core/controls/UpDownStep.cpp",
     "if (next > range.max) next = range.wrap ? range.min : range.max;",
     "if (next > range.max) next = range.max;", "platform_core_tests"),
    ("tab-cycle", "platform/core/controls/FormLayout.cpp",
     "(index + (forward ? 1 : size - 1)) % size", "(index + 1) % size", "platform_core_tests"),
    ("scale-rounding", "platform/core/controls/ScreenScale.cpp",
     "(product + half) / divisor", "product / divisor", "platform_core_tests"),
    ("line-raster", "platform/core/image/LineRaster.cpp",
     "last = std::min<int64_t>(steps, start + 1);", "last = std::min<int64_t>(steps, start);",
     "platform_core_tests"),
    ("error-full-stop", "platform/core/text/ErrorText.cpp",
     "return last > '.' ? message + \".\" : message;",
     "return last >= '.' ? message + \".\" : message;", "platform_core_tests"),
    ("utf8-overlong", "platform/core/text/Utf8.cpp",
     "if (code < kLeast[length] || code > 0x10FFFF", "if (code > 0x10FFFF",
     "platform_core_tests"),
    ("bmp-name", "platform/core/image/PictureFile.cpp",
     "if (name.size() < 4) return false;", "if (name.size() <= 4) return false;",
     "platform_core_tests"),
    ("short-cut-letters", "platform/core/controls/ShortCut.cpp",
     "if (key < 'A' || key > 'Z') return {};", "if (key < 'A' || key > 'z') return {};",
     "platform_core_tests"),
    ("field-shown", "cli/TableReader.cpp",
     "} else if (c < 0x20 || c == 0x7F) {", "} else if (c < 0x20) {", "cli_tests"),
    ("usage-status", "cli/SolveCommand.cpp",
     "standardError << \"redblue-solve: --background is for --picture\\n\" << kUsage;\n    return 2;",
     "standardError << \"redblue-solve: --background is for --picture\\n\" << kUsage;\n    return 1;",
     "cli_tests"),
]

# A fault that makes a test run this long has stopped it: caught.
TEST_TIMEOUT = 900


def read(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return f.read()


def check():
    problems = []
    names = set()
    for name, path, original, faulty, target in FAULTS:
        if target not in TEST_FOLDERS:
            problems.append(f"{name}: no folder is known for {target}")
        if name in names:
            problems.append(f"{name}: named twice")
        names.add(name)
        if not os.path.exists(os.path.join(ROOT, path)):
            problems.append(f"{name}: {path} does not exist")
            continue
        count = read(path).count(original.encode())
        if count != 1:
            problems.append(f"{name}: {path} holds the original text {count} times, not once")
        if original == faulty:
            problems.append(f"{name}: the fault changes nothing")
    for problem in problems:
        print("CANNOT APPLY:", problem)
    print(f"{len(FAULTS)} faults, {len(problems)} that cannot be put in")
    return 1 if problems else 0


def caught(build, target):
    built = subprocess.run(["cmake", "--build", build, "--target", target],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if built.returncode != 0:
        return True, "does not build"
    # The program's tests in shards side by side, each stopping at its first failure, and all
    # of them once one has failed.
    folder = os.path.join(build, "tests", TEST_FOLDERS[target])
    program = os.path.join(folder, target)
    if not os.path.exists(program):
        sys.exit(f"{target} was built, but not as {program}")
    shards = os.cpu_count() or 2
    running = []
    for index in range(shards):
        environment = dict(os.environ, GTEST_TOTAL_SHARDS=str(shards), GTEST_SHARD_INDEX=str(index))
        running.append(subprocess.Popen([program, "--gtest_brief=1", "--gtest_fail_fast"],
                                        cwd=folder, env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    deadline = time.monotonic() + TEST_TIMEOUT
    verdict = (False, "no test fails")
    while running and not verdict[0]:
        for shard in list(running):
            status = shard.poll()
            if status is None:
                continue
            running.remove(shard)
            if status != 0:
                verdict = (True, "a test fails")
        if time.monotonic() > deadline:
            verdict = (True, "stops the tests")
        time.sleep(0.2)
    for shard in running:
        shard.kill()
        shard.wait()
    return verdict


def run(build, chosen):
    if check() != 0:
        return 1
    faults = [f for f in FAULTS if not chosen or f[0] in chosen]
    killed = 0
    for name, path, original, faulty, target in faults:
        full = os.path.join(ROOT, path)
        before = read(path)
        stat = os.stat(full)
        start = time.monotonic()
        try:
            with open(full, "wb") as f:
                f.write(before.replace(original.encode(), faulty.encode(), 1))
            found, how = caught(build, target)
        finally:
            with open(full, "wb") as f:
                f.write(before)
            os.chmod(full, stat.st_mode)
        seconds = time.monotonic() - start
        killed += found
        print(f"{'caught' if found else 'SURVIVED'}: {name} ({path}, {how}, {seconds:.0f} s)",
              flush=True)
    # What the last fault left built is built again from the files as they are.
    targets = sorted({f[4] for f in faults})
    subprocess.run(["cmake", "--build", build, "--target", *targets],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    print(f"faults: {killed} of {len(faults)} caught ({100 * killed // max(1, len(faults))} %)")
    return 0


def main(arguments):
    if arguments == ["--check"]:
        return check()
    if not arguments or arguments[0].startswith("-"):
        print(__doc__)
        return 2
    return run(os.path.abspath(arguments[0]), set(arguments[1:]))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
