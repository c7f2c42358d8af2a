#!/usr/bin/env bash
# Builds the program and starts it on the table the window starts with.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target redblue-solve
./build/default/cli/redblue-solve assets/startup-table.txt
