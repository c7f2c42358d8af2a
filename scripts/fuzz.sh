#!/usr/bin/env bash
# Fuzzes the bitmap loader, the solver and the readers of point tables (redblue-solve's and the
# window's paste), each for the given number of seconds (default 60), starting from the
# committed seeds; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
run() {  # target seeds extra-options...
  local target=$1 seeds=$2
  shift 2
  local corpus="build/fuzz/corpus-$target"
  rm -rf "$corpus" && mkdir -p "$corpus" && cp "$seeds"/* "$corpus/"
  "./build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="build/fuzz/$target-" \
    -print_final_stats=1 "$@" "$corpus" 2>&1 | tail -20
  echo "fuzz: $target, no finding in ${seconds} s"
}
run bmp_fuzz tests/fuzz/seeds -malloc_limit_mb=2048 -rss_limit_mb=4096
run solver_fuzz tests/fuzz/solver-seeds -max_len=400 -timeout=30
run table_fuzz tests/fuzz/table-seeds -max_len=8192
