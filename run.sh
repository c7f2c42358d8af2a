#!/usr/bin/env bash
# Builds the program and opens its window, with the default background assets/1.bmp in the
# working directory.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "redblue: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run it from a desktop session." >&2
  exit 1
fi
scripts/install-deps.sh --for-running
cmake --preset run >/dev/null
cmake --build --preset run --target redblue redblue-solve redblue_desktop_files
cd assets
exec ../build/run/ui/redblue
