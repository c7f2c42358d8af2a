#!/usr/bin/env bash
# Fuzzes the bitmap loader for the given number of seconds (default 60), starting from the
# committed seeds; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus="build/fuzz/corpus"
rm -rf "$corpus" && mkdir -p "$corpus" && cp tests/fuzz/seeds/* "$corpus/"
./build/fuzz/tests/fuzz/bmp_fuzz -max_total_time="$seconds" -malloc_limit_mb=2048 \
  -rss_limit_mb=4096 -artifact_prefix=build/fuzz/ -print_final_stats=1 "$corpus" 2>&1 | tail -20
echo "fuzz: no finding in ${seconds} s"
