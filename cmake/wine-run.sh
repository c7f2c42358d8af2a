#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix PREFIX (made on first use), with Wine's own
# messages silenced. Exit status and output are the program's.
# Usage: wine-run.sh [--again-if-silent] PREFIX PROGRAM [ARGUMENT...]
# --again-if-silent: for a program that reads no input and says why whenever it fails (a test
# program). Its output is held until it ends, and a run that failed without printing anything is
# made again, up to three runs in all: on a busy machine Wine can end a program that way before
# it starts, which says nothing of the program.
# Settings of the prefix, made when they change: REDBLUE_WINE_DPI, the screen's dots per inch
# (96 unless set); REDBLUE_WINE_UNMANAGED=1, windows that no window manager handles (on a
# display without one, Wine otherwise waits 2 s for it whenever a shown window goes).
set -euo pipefail
again_if_silent=
if [ "${1:-}" = --again-if-silent ]; then
  again_if_silent=1
  shift
fi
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
[ -n "$again_if_silent" ] || exec wine "$@"

held=$(mktemp -d)
trap 'rm -rf "$held"' EXIT
for run in 1 2 3; do
  status=0
  wine "$@" </dev/null >"$held/out" 2>"$held/err" || status=$?
  if [ "$status" -eq 0 ] || [ -s "$held/out" ] || [ -s "$held/err" ] || [ "$run" -eq 3 ]; then
    break
  fi
  echo "wine-run.sh: $(basename "$1") ended with status $status and printed nothing" \
    "(run $run); again" >&2
done
cat "$held/out"
cat "$held/err" >&2
exit "$status"
