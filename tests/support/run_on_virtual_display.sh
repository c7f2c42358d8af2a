#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends with the command's status; Wine
# programs run in the Wine prefix PREFIX, whose server is bound to that display.
# Usage: run_on_virtual_display.sh PREFIX COMMAND... Exit 77 (skipped) without Xvfb.
# REDBLUE_SCREEN_SIZE gives the display's size (1600x1200 unless set).
set -euo pipefail
prefix=$(realpath -m "$1")
shift
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is not installed"; exit 77; }
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "${REDBLUE_SCREEN_SIZE:-1600x1200}"
export WINEPREFIX=$prefix
# No window manager runs here, so none is to wait for.
export REDBLUE_WINE_UNMANAGED=1
wineserver -k 2>/dev/null || true
status=0
"$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
