#!/usr/bin/env bash
# Fails when a Windows program needs a DLL that Windows does not ship (libstdc++, libgcc,
# winpthread...), so that it runs alone from wherever it is copied.
# Usage: scripts/check-windows-imports.sh PROGRAM.exe...
set -euo pipefail
system='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|ole32|oleaut32|oleacc|version|msvcrt|ucrtbase|uxtheme|imm32|ws2_32|api-ms-win-.*)\.dll$'
status=0
for program in "$@"; do
  while read -r dll; do
    if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system"; then
      echo "$(basename "$program") needs $dll, which Windows does not ship" >&2
      status=1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
done
[ "$status" -eq 0 ] && echo "only Windows' own DLLs: $(basename -a "$@" | tr '\n' ' ')"
exit "$status"
