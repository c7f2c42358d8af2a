#!/usr/bin/env bash
# Times the real program from its start to its window on the screen of a virtual X display,
# five times; the window is found by polling, so figures include up to ~15 ms of polling.
# Usage: bench/real_start_up.sh [PROGRAM]   (default build/default/ui/redblue)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/default/ui/redblue}")
display=98
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
until xdotool getmouselocation >/dev/null 2>&1; do sleep 0.05; done
cd assets
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name '^Задача о красно-синих точках$' >/dev/null 2>&1; do sleep 0.01; done
  shown=$(date +%s%N)
  echo "run $run: window shown after $(( (shown - start) / 1000000 )) ms"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
