#!/usr/bin/env bash
# Builds the program and solves the table the window starts with, then draws what the window
# shows after that solve into build/startup.png (over the default background assets/1.bmp).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target redblue-solve
cd assets
../build/default/cli/redblue-solve --picture ../build/startup.png startup-table.txt
echo "picture: build/startup.png"
