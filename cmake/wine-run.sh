#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix PREFIX (made on first use), with Wine's own
# messages silenced. Exit status and output are the program's.
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...]
# Settings of the prefix, made when they change: REDBLUE_WINE_DPI, the screen's dots per inch
# (96 unless set); REDBLUE_WINE_UNMANAGED=1, windows that no window manager handles (on a
# display without one, Wine otherwise waits 2 s for it whenever a shown window goes).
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
  settings="dpi=${REDBLUE_WINE_DPI:-96} unmanaged=${REDBLUE_WINE_UNMANAGED:-}"
  if [ "$(cat "$prefix/.redblue-settings" 2>/dev/null)" != "$settings" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
      /d "${REDBLUE_WINE_DPI:-96}" /f >/dev/null 2>&1 9>&- || true
    if [ -n "${REDBLUE_WINE_UNMANAGED:-}" ]; then
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        >/dev/null 2>&1 9>&- || true
    else
      wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 9>&- || true
    fi
    echo "$settings" >"$prefix/.redblue-settings"
  fi
  wineserver -p10 >/dev/null 2>&1 9>&- || true
) 9>"$prefix.lock"
exec wine "$@"
