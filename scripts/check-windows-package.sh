#!/usr/bin/env bash
# Checks the Windows release under Wine, in a Wine prefix of its own on a virtual display. The
# installer, run silently (/S), puts the programs, 1.bmp, README and LICENSE under
# Program Files\redblue, a Start-menu shortcut that starts redblue.exe in that folder, and an
# uninstall entry with the program's name, version, icon and size; the installed window opens
# from the shortcut's folder with the plane drawn and no error box; the installed redblue-solve
# solves the start-up table; the uninstaller (/S) leaves nothing behind. Then the zip, unpacked,
# opens the same window from its own folder.
# Usage: scripts/check-windows-package.sh [DIR]   (default: build/windows-package)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(realpath "${1:-build/windows-package}")
version=$(head -n 1 VERSION)
installer=$dir/redblue-$version-win64.exe zip=$dir/redblue-$version-win64.zip
source tests/support/virtual_display.sh
[ -f "$installer" ] || fail "no installer $installer"
[ -f "$zip" ] || fail "no zip $zip"
strings -el "$installer" | grep -qx "redblue $version installer" ||
  fail "the installer has no version resource"
export WINEPREFIX=$work/prefix
run() { timeout 120 cmake/wine-run.sh "$WINEPREFIX" "$@"; }
finished() { timeout 120 wineserver -w; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\redblue'
registry_value() { run reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
  awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
title='Задача о красно-синих точках'

# Starts FOLDER/redblue.exe in FOLDER and looks at its window: the plane drawn, no error box.
check_window() {
  local folder=$1 what=$2
  (cd "$folder" && exec timeout 120 "$OLDPWD/cmake/wine-run.sh" "$WINEPREFIX" redblue.exe) \
    >"$work/program.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 60); do
    xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break
    sleep 1
  done
  xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || fail "no window from $what"
  sleep 2
  if xdotool search --onlyvisible --name '^Redblue$' >/dev/null 2>&1; then
    fail "an error box opened from $what"
  fi
  local window
  window=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
  screen_plane "$window" "$work/plane.png"
  black=$(colour_count "$work/plane.png" '#000000')
  [ "$black" -gt 800 ] || fail "the plane is not drawn from $what ($black black pixels)"
  wineserver -k
  wait "$program_pid" 2>/dev/null || true
  program_pid=''
  echo "the window from $what: the plane drawn, no error box"
}

start_virtual_display 1280x1024
echo "installing $installer silently"
run "$installer" /S
finished
programs="$WINEPREFIX/drive_c/Program Files/redblue"
for file in redblue.exe redblue-solve.exe 1.bmp README.txt LICENSE.txt Uninstall.exe; do
  [ -f "$programs/$file" ] || fail "the installer did not put $file in Program Files\\redblue"
done
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/redblue/redblue.lnk"
[ -f "$shortcut" ] || fail "no Start-menu shortcut: $(find "$WINEPREFIX/drive_c" -name '*.lnk')"
{ read -r target; read -r working; } < <(python3 scripts/read-shortcut.py "$shortcut")
[ "$target" = 'C:\Program Files\redblue\redblue.exe' ] || fail "the shortcut starts $target"
[ "$working" = 'C:\Program Files\redblue' ] || fail "the shortcut starts in '$working'"
[ "$(registry_value DisplayName)" = redblue ] || fail "DisplayName '$(registry_value DisplayName)'"
[ "$(registry_value DisplayVersion)" = "$version" ] || fail "DisplayVersion"
[ "$(registry_value DisplayIcon)" = 'C:\Program Files\redblue\redblue.exe' ] ||
  fail "DisplayIcon '$(registry_value DisplayIcon)'"
[[ "$(registry_value UninstallString)" == *'\Uninstall.exe'* ]] || fail "UninstallString"
size=$(registry_value EstimatedSize)
[ $((size)) -gt 1000 ] || fail "EstimatedSize '$size' (kilobytes)"
echo "installed: the files, the shortcut ($target in $working), the uninstall entry ($((size)) KB)"
[ "$(head -n 1 "$programs/README.txt")" = "redblue $version"$'\r' ] ||
  fail "README.txt begins with '$(head -n 1 "$programs/README.txt")'"
if grep -qv $'\r$' "$programs/README.txt"; then fail "README.txt has a line without CR LF"; fi
nsis="$dir/_CPack_Packages/win64/NSIS/project.nsi"
grep -qF '!define MUI_FINISHPAGE_RUN "$INSTDIR\.\redblue.exe"' "$nsis" ||
  fail "the installer's last page does not offer to run redblue"
echo "README.txt is the Windows one, with CR LF; the last page offers to run redblue"

solved=$(run "$programs/redblue-solve.exe" assets/startup-table.txt)
[ "$solved" = $'1-3;2-1;3-2;\n233.24555320336759' ] || fail "redblue-solve.exe printed: $solved"
echo "the installed redblue-solve.exe solves the start-up table"
cp assets/startup-table.txt "$work/table.txt"
status=0
run "$programs/redblue-solve.exe" --picture "Z:$work/table.txt" <"$work/table.txt" \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] && [ "$(tr -d '\r' <"$work/err")" = \
  "redblue-solve: Cannot write file Z:$work/table.txt: it is the input." ] ||
  fail "standard input as the picture: status $status, $(cat "$work/err")"
cmp -s "$work/table.txt" assets/startup-table.txt || fail "the table read was replaced"
[ "$(cd "$programs" && timeout 120 "$OLDPWD/cmake/wine-run.sh" "$WINEPREFIX" redblue-solve.exe \
  --picture NUL "Z:$OLDPWD/assets/startup-table.txt")" = $'1-3;2-1;3-2;\n233.24555320336759' ] ||
  fail "--picture NUL"
echo "its picture never replaces the table it reads, and goes to NUL as to a device"
solve_elsewhere() {  # ARGUMENTS...: in a folder without 1.bmp
  (cd "$work" && timeout 120 "$OLDPWD/cmake/wine-run.sh" "$WINEPREFIX" \
    "$programs/redblue-solve.exe" --picture plane.png "$@" "Z:$OLDPWD/assets/startup-table.txt") \
    >"$work/out" 2>"$work/err"
}
status=0
solve_elsewhere || status=$?
[ "$status" = 1 ] && [ "$(tr -d '\r' <"$work/err")" = "redblue-solve: Cannot open file 1.bmp.
use --background FILE; the installed background is C:\Program Files\redblue\1.bmp." ] ||
  fail "without 1.bmp: status $status, $(cat "$work/err")"
solve_elsewhere --background 'C:\Program Files\redblue\1.bmp' && [ -s "$work/plane.png" ] ||
  fail "--background: $(cat "$work/err")"
echo "elsewhere it names the installed background, and draws on it with --background"
check_window "$programs" "the shortcut's folder"

echo "uninstalling silently"
run "$programs/Uninstall.exe" /S
finished
[ ! -e "$programs" ] || fail "left behind: $(ls -A "$programs")"
[ ! -e "$(dirname "$shortcut")" ] || fail "the Start-menu folder is left"
if run reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstall entry is left"; fi
if run reg query 'HKLM\Software\redblue' >/dev/null 2>&1; then fail "HKLM\Software\redblue is left"; fi
echo "uninstalled: no files, no shortcut, no uninstall entry, no key of the program's"

mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
unpacked="$work/zip/redblue-$version-win64"
for file in redblue.exe redblue-solve.exe 1.bmp README.txt LICENSE.txt; do
  [ -f "$unpacked/$file" ] || fail "the zip lacks redblue-$version-win64/$file"
done
check_window "$unpacked" "the unpacked zip"
echo "PASSED: the installer and the zip are complete, and both open the window"
