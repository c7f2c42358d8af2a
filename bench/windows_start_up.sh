#!/usr/bin/env bash
# Times the Windows program under Wine on a virtual X display: from its start to its window on
# the screen (five runs; the first also starts Wine's server and services, the others find them
# running), and, with 100 rows pasted, from Enter on "Ввести" to the result dialog on the screen
# (five runs), and from Ctrl+V of those rows at the first cell, and from its Ctrl+Z, to the
# table of the new size (three runs each; read from another process, so up to ~0.2 s late).
# Windows are found by polling, so figures include up to ~15 ms of polling.
# Usage: bench/windows_start_up.sh [BUILD]   (default build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/windows}")
program=$build/ui/redblue.exe
prefix=$build/wineprefix-bench
source tests/support/virtual_display.sh
start_virtual_display 1600x1200
export WINEPREFIX=$prefix
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT
wineserver -k 2>/dev/null || true
title='^Задача о красно-синих точках$'
now() { date +%s%N; }
cd assets
for run in 1 2 3 4 5; do
  start=$(now)
  ../cmake/wine-run.sh "$prefix" "$program" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.01; done
  echo "start $run: window shown after $((($(now) - start) / 1000000)) ms"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  while xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.05; done
done
../cmake/wine-run.sh "$prefix" "$program" >/dev/null 2>&1 &
pid=$!
until window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1); do sleep 0.05; done
sleep 1
RANDOM=2026
for _ in $(seq 100); do
  echo "$((RANDOM % 401 - 200)) $((RANDOM % 401 - 200)) $((RANDOM % 401 - 200)) $((RANDOM % 401 - 200))"
done | xclip -selection clipboard -i
read -r cell_x cell_y <<<"$(first_cell 2)"
xdotool mousemove --window "$window" "$cell_x" "$cell_y" click 1
sleep 0.3
# The table's size as a screen reader reads it from another process, each read ~0.2 s.
parts() {
  ../cmake/wine-run.sh "$prefix" "$build/tests/ui/read-accessible.exe" 2>/dev/null | tr -d '\r' |
    sed -n 's/^table: role [0-9]*, \([0-9]*\) parts$/\1/p'
}
timed_key() {  # KEY PARTS WHAT: from the key until the table has PARTS cells
  local start
  start=$(now)
  xdotool key "$1"
  until [ "$(parts)" = "$2" ]; do :; done
  echo "$3: table resized after $((($(now) - start) / 1000000)) ms"
}
for run in 1 2 3; do
  timed_key ctrl+v 505 "paste $run of 100 rows at the first cell (N 3 to 100)"
  timed_key ctrl+z 20 "its Ctrl+Z (N back to 3)"
done
xdotool key --delay 200 ctrl+v Tab
for run in 1 2 3 4 5; do
  xdotool windowfocus --sync "$window"
  start=$(now)
  xdotool key Return
  until xdotool search --onlyvisible --name '^Redblue$' >/dev/null 2>&1; do sleep 0.01; done
  echo "solve $run (N = 100): dialog shown after $((($(now) - start) / 1000000)) ms"
  xdotool key Return
  while xdotool search --onlyvisible --name '^Redblue$' >/dev/null 2>&1; do sleep 0.05; done
done
kill "$pid"
