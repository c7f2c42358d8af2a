#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix PREFIX (made on first use), with Wine's own
# messages silenced. Exit status and output are the program's.
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
# With REDBLUE_WINE_DPI set, the prefix's screen has that many dots per inch (a new prefix: 96).
set -euo pipefail
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$prefix"
# One start prepares the prefix; the others wait for it. The Wine server then stays up for
# 10 s after its last program ends, so that a run of many short tests does not start it anew
# for each (1.3 s against 0.07 s).
(
  flock 9
  [ -f "$prefix/system.reg" ] || wineboot -i >/dev/null 2>&1 || true
  dpi=${REDBLUE_WINE_DPI:-}
  if [ -n "$dpi" ] && [ "$(cat "$prefix/.redblue-dpi" 2>/dev/null)" != "$dpi" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
      >/dev/null 2>&1 9>&-
    echo "$dpi" >"$prefix/.redblue-dpi"
  fi
  wineserver -p10 >/dev/null 2>&1 9>&- || true
) 9>"$prefix.lock"
exec wine "$@"
