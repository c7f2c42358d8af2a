#!/usr/bin/env bash
# Puts single plausible faults into solver/, platform/core and cli/, one at a time, builds the
# tests that cover those folders and runs them; a fault that no test catches is reported as
# survived. Uses build/default (configure it first); restores every file afterwards.
set -uo pipefail
cd "$(dirname "$0")/.."
mutants=(
  'solver/ExtendedArithmetic.h|(shortOfHalf > half \* 0x1p-11 |(shortOfHalf > half * 0x1p-12 '
  'solver/ExtendedArithmetic.h|return distance + (uint64_t{1} << 43) < significand;|return distance + (uint64_t{1} << 40) < significand;'
  'solver/ExtendedArithmetic.cpp|(remainder > floor ? 1 : 0)|(remainder >= floor ? 1 : 0)'
  'solver/ExtendedArithmetic.cpp|const UInt128 loaded = RoundToSignificand(value, 64);|const UInt128 loaded = value;'
  'solver/FindBestWay.h|kExactWalkLimit = 10;|kExactWalkLimit = 9;'
  'solver/FindBestWay.h|kMaxPairs = 1000000;|kMaxPairs = 1000001;'
  'solver/SparseLexFirst.cpp|if (figure <= left) {|if (figure < 0) {'
  'solver/SparseLexFirst.cpp|g_.v[column_[row]] += cap;|'
  'solver/PointTree.cpp|reach - plane.lift - tilt - margin|reach - plane.lift + tilt - margin'
  'solver/Distance.cpp|return static_cast<uint64_t>(d < 0 ? -d : d);|return static_cast<uint64_t>(d);'
  'solver/LexFirstOptimalWay.cpp|return std::max(tolerance - rounding, rounding);|return 2 * tolerance;'
  'solver/LexFirstOptimalWay.cpp|if (figure <= left) {|if (figure < 0) {'
  'solver/LexFirstOptimalWay.cpp|if (from <= row \|\| !done_\[from\]) continue;|if (from < row \|\| !done_[from]) continue;'
  'solver/LexFirstOptimalWay.cpp|const Extended shift = done_\[k\] ? distance_\[k\] : cap;|const Extended shift = done_[k] ? distance_[k] : 0.0;'
  'solver/LexFirstOptimalWay.cpp|(n + 2) \* Ldexp(least, -52)|(n + 2) * Ldexp(least, -60)'
  'solver/Assignment.cpp|const bool lower = costs\[j\] < v_\[j\];|const bool lower = costs[j] <= v_[j];'
  'solver/Assignment.cpp|if (reduced > slack) continue;|if (reduced > 0) continue;'
  'platform/core/TextToInteger.cpp|if (value > 0xFFFFFFFFu) return std::nullopt;|if (value > 0xFFFFFFFFFu) return std::nullopt;'
  'platform/core/TextToInteger.cpp|const int64_t limit = negative ? 2147483648LL : 2147483647LL;|const int64_t limit = 2147483648LL;'
  'platform/core/TextToInteger.cpp|while (!text.empty() \&\& text.front() == '"' '"') text.remove_prefix(1);|while (!text.empty() \&\& (text.front() == '"' '"' \|\| text.front() == '"'\\\\t'"')) text.remove_prefix(1);'
  'platform/core/CellBlock.cpp|if (lines.back().empty()) lines.pop_back();|'
  'platform/core/CellBlock.cpp|if (!line.empty() \&\& line.back() == '"'\\\\r'"') line.pop_back();|'
  'platform/core/RegularFile.cpp|!S_ISREG(status.st_mode)|S_ISDIR(status.st_mode)'
  'cli/PointTable.cpp|if (!line.empty() \&\& line.front() == '"'#'"') continue;|'
  'cli/SolveCommand.cpp|return 2;|return 1;'
)
targets=(solver_tests platform_core_tests cli_tests cli_picture_tests plane_tests)
killed=0 survived=0
for mutant in "${mutants[@]}"; do
  IFS='|' read -r file from to <<<"$mutant"
  cp "$file" "$file.orig"
  sed -i "s|$from|$to|" "$file"
  if cmp -s "$file" "$file.orig"; then
    echo "NOT APPLIED: $file: $from"
    rm "$file.orig"
    continue
  fi
  if cmake --build build/default --target "${targets[@]}" >/dev/null 2>&1 &&
    (cd build/default && ctest -j2 -E '^(MainWindow|PointTableClipboard|StringGrid|ApplicationObject|UpDown|ScreenBoxes|PointTableLook|Boxes|MessageDialogKeys|ApplicationTitle|RealWindow|Format)' \
      >/dev/null 2>&1); then
    echo "SURVIVED: $file: $from -> $to"
    survived=$((survived + 1))
  else
    echo "killed: $file: $from"
    killed=$((killed + 1))
  fi
  mv "$file.orig" "$file"
  touch "$file"  # newer than what the mutant built, so that it is all built again
done
cmake --build build/default --target "${targets[@]}" >/dev/null 2>&1
echo "mutants: $killed killed, $survived survived"
