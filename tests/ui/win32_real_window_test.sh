#!/usr/bin/env bash
# Starts the real Windows program under Wine on a virtual X display and uses it as a person
# would: the window appears with the plane drawn; Tab, Tab and Space press "Ввести" and the
# result dialog's Ctrl+C copies the start-up answer; a screenshot shows the plane, dots and
# segments at the pixels that redblue-solve --picture draws; 100 rows pasted through the
# clipboard, Tab and Enter give redblue-solve's pairs, and the picture copied with Ctrl+Shift+C
# and saved with Ctrl+S through the save dialog is redblue-solve's; Tab, "abc", Tab, Space give
# the error box; without 1.bmp the error box comes first and the window still opens.
# READ_ACCESSIBLE.exe, from another process as a screen reader, reads the table's cells, the
# cell with the focus and the plane's description after the solve, and the bad cell as the
# focused one after its box.
# Between them, on the bare X server, a held Enter shows one dialog until a fresh Enter, round
# after round. MODE bare: the X server alone; MODE desktop: under a window manager (openbox),
# without the held Enter: there Wine gives its window the keyboard back after a box only some
# time after the X server and openbox say it has it, and a key typed meanwhile reaches no
# control (seen on a busy machine), so no key can be timed to reach it.
# Usage: win32_real_window_test.sh MODE WINE_RUN PREFIX PROGRAM.exe SOLVE.exe BACKGROUND
#   READ_ACCESSIBLE.exe
# Exit 77 (skipped) without Xvfb or Wine.
set -euo pipefail
mode=$1
shift
wine_run=$(realpath "$1") prefix=$(realpath -m "$2") program=$(realpath "$3") solve=$(realpath "$4")
background=$(realpath "$5") read_accessible=$(realpath "$6")
table=$(realpath "$(dirname "$0")/../../assets/startup-table.txt")

tools=(Xvfb xdotool xwininfo import convert xclip wine)
[ "$mode" = desktop ] && tools+=(openbox xprop)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

source "$(dirname "$0")/../support/virtual_display.sh"
source "$(dirname "$0")/../support/held_enter.sh"
start_virtual_display 1600x1200
rounds=3
if [ "$mode" = desktop ]; then
  rounds=0
  start_window_manager
fi
# A prefix of this test's own, whose Wine server is bound to this display.
export WINEPREFIX=$prefix
wineserver -k 2>/dev/null || true
trap 'cleanup; WINEPREFIX=$prefix wineserver -k 2>/dev/null || true' EXIT

title='Задача о красно-синих точках'
# Every step says what it does, and none waits for ever: what cannot finish fails the test.
step() { echo "step: $*"; }
x() { timeout 20 "$@"; }
# The prefix is made once, before anything is timed (about 10 s on a fresh one).
step "preparing the Wine prefix"
timeout 240 "$wine_run" "$prefix" "$solve" --version >/dev/null || fail "Wine did not start"
start_program() {  # in folder $1
  (cd "$1" && exec "$wine_run" "$prefix" "$program") >"$work/program.log" 2>&1 &
  program_pid=$!
}
# Waits up to a minute: the first start of a prefix makes it.
wait_long() {
  for _ in $(seq 600); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
find_window() { x xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shown() { [ -n "$(find_window "$1")" ]; }
gone() { [ -z "$(find_window "$1")" ]; }
box_text() {  # Ctrl+C in the open box; its text, one line each for caption and message
  local box
  box=$(find_window '^Redblue$')
  [ -n "$box" ] || fail "no box to copy from"
  x xdotool windowfocus "$box"
  sleep 0.3
  x xdotool key ctrl+c
  sleep 0.5
  x xclip -selection clipboard -o | tr -d '\r' || true
}
close_program() {
  kill "$program_pid" 2>/dev/null || true
  timeout 20 wineserver -k 2>/dev/null || true
  timeout 20 tail --pid="$program_pid" -f /dev/null 2>/dev/null || true
}

mkdir -p "$work/run"
cp "$background" "$work/run/1.bmp"
start_program "$work/run"
wait_long shown "^$title\$" || fail "no window titled $title"
window=$(find_window "^$title\$")
sleep 1
x xdotool windowfocus "$window"
sleep 0.3
step "Tab, Tab, Space"
x xdotool key --delay 200 Tab Tab space
wait_for shown '^Redblue$' || fail "no dialog titled Redblue after Tab, Tab, Space"
sleep 0.5
copied=$(box_text)
[ "$copied" = "$(printf 'Redblue\nотрезки для минимальной суммы 1-3;2-1;3-2;')" ] ||
  fail "the dialog copied '$copied'"
# What a screen reader reads, while the dialog is open.
read_window() { timeout 60 "$wine_run" "$prefix" "$read_accessible" | tr -d '\r'; }
step "the window read as a screen reader reads it"
read_window >"$work/read.txt" || fail "the window could not be read: $(cat "$work/read.txt")"
sed 's/^/read: /' "$work/read.txt"
expect_read() { grep -qxF "$1" "$work/read.txt" || fail "a screen reader did not read '$1'"; }
expect_read "table: role 24, 20 parts"
expect_read "rows 0 and 1: |крX|крY|синX|синY|1|-60|40|40|20"
expect_read "plane: role 40, Координатная плоскость"
grep -q '^description: красная 1: (-60, 40)\\nсиняя 1: (40, 20)\\n.*\\n1-3: 120.0\\n2-1: 63.2\\n3-2: 50.0$' \
  "$work/read.txt" || fail "the plane's description does not tell the dots and pairs"

# The plane: the window is its client area on Xvfb without a window manager; the bitmap is
# centred in the 403-pixel-wide image area. Its dots and segments are the pixels that the
# solve tool draws for the same table.
screen_plane "$window" "$work/plane.png"
step "the picture against redblue-solve --picture"
(cd "$work/run" && timeout 60 "$wine_run" "$prefix" "$solve" --picture "$work/expected.png" \
  "$table") >/dev/null
for colour in '#FF0000' '#0000FF' '#008000' '#000000'; do
  for picture in plane expected; do
    convert "$work/$picture.png" -alpha off -fill white +opaque "$colour" "$work/$picture-mask.png"
  done
  differing=$(compare -metric AE "$work/plane-mask.png" "$work/expected-mask.png" null: 2>&1 || true)
  # Black: the labels are the toolkit's own text, so only the axes and ticks must agree.
  limit=0
  [ "$colour" = '#000000' ] && limit=2500
  [ "${differing%% *}" -le "$limit" ] 2>/dev/null || fail "$colour pixels differ from the picture: $differing"
done
[ -z "${SCREENSHOT:-}" ] || cp "$work/screen.png" "$SCREENSHOT"
x xdotool key Return
wait_for gone '^Redblue$' || fail "Enter did not close the dialog"

step "a held Enter, $rounds rounds"
# Without a window manager the keyboard follows the pointer once a box has closed: over the
# plane, where it clicks nothing.
x xdotool mousemove --window "$window" 200 200
for round in $(seq "$rounds"); do held_enter_round "$round"; done

# 100 seeded rows, pasted at cell (1, 1) after a click on it.
RANDOM=2026
for _ in $(seq 100); do
  echo "$((RANDOM % 401 - 200)) $((RANDOM % 401 - 200)) $((RANDOM % 401 - 200)) $((RANDOM % 401 - 200))"
done >"$work/rows.txt"
step "a paste of 100 rows"
expected="отрезки для минимальной суммы $(timeout 60 "$wine_run" "$prefix" "$solve" "$work/rows.txt" | head -1)"
x xclip -selection clipboard -i <"$work/rows.txt"
# The Windows table's sunken border is two pixels.
read -r cell_x cell_y <<<"$(first_cell 2)"
x xdotool mousemove --window "$window" "$cell_x" "$cell_y" click 1
sleep 0.3
x xdotool key --delay 200 ctrl+v Tab Return
wait_for shown '^Redblue$' || fail "no dialog after pasting 100 rows, Tab and Enter"
sleep 0.5
copied=$(box_text | sed -n 2p)
[ "$copied" = "$expected" ] || fail "the dialog copied '$copied', redblue-solve says '$expected'"
x xdotool key Return
wait_for gone '^Redblue$' || fail "Enter did not close the second dialog"

step "the picture copied and saved"
# Both the picture that redblue-solve draws for those rows: Ctrl+Shift+C onto the clipboard,
# which Wine offers X programs as image/bmp, and Ctrl+S through the save dialog.
(cd "$work/run" && timeout 60 "$wine_run" "$prefix" "$solve" --picture "$work/rows.png" \
  "$work/rows.txt") >/dev/null
pixels() { convert "$1" -alpha off rgb:- | md5sum; }
copied_picture() {
  x xclip -selection clipboard -t image/bmp -o >"$work/copied.bmp" 2>/dev/null &&
    [ "$(pixels "$work/copied.bmp")" = "$(pixels "$work/rows.png")" ]
}
x xdotool windowfocus "$window"
sleep 0.3
x xdotool key ctrl+shift+c
wait_for copied_picture || fail "Ctrl+Shift+C did not put redblue-solve's picture on the clipboard"
x xdotool key ctrl+s
wait_for shown '^Сохранить рисунок$' || fail "no save dialog after Ctrl+S"
sleep 1
x xdotool windowfocus "$(find_window '^Сохранить рисунок$')"
sleep 0.3
x xdotool type --delay 50 "Z:${work//\//\\}\\saved.png"
x xdotool key Return
wait_for test -s "$work/saved.png" || fail "the save dialog wrote no $work/saved.png"
[ "$(pixels "$work/saved.png")" = "$(pixels "$work/rows.png")" ] ||
  fail "the saved picture is not redblue-solve's"
close_program

step "a cell that is no number"
start_program "$work/run"
wait_long shown "^$title\$" || fail "no window on the second start"
window=$(find_window "^$title\$")
sleep 1
x xdotool windowfocus "$window"
sleep 0.3
x xdotool key --delay 200 Tab
x xdotool type --delay 100 abc
x xdotool key --delay 200 Tab space
wait_for shown '^Redblue$' || fail "no error box after Tab, abc, Tab, Space"
sleep 0.5
copied=$(box_text | sed -n 2p)
[ "$copied" = "'abc' is not a valid integer value." ] || fail "the error box said '$copied'"
x xdotool key Return
wait_for gone '^Redblue$' || fail "Enter did not close the error box"
# The bad cell has the focus, and a screen reader reads it there.
is_focused() { read_window >"$work/read.txt" && grep -qxF "focus: abc (крX 1)" "$work/read.txt"; }
wait_for is_focused || fail "a screen reader did not find the focus on the bad cell: $(cat "$work/read.txt")"
close_program

step "no background"
mkdir -p "$work/empty"
start_program "$work/empty"
wait_long shown '^Redblue$' || fail "no error box without 1.bmp"
sleep 0.5
copied=$(box_text | sed -n 2p)
[ "$copied" = "Cannot open file 1.bmp." ] || fail "without 1.bmp the error box said '$copied'"
x xdotool key Return
wait_for shown "^$title\$" || fail "no window after the error box"
close_program
echo "the Windows program passed under Wine"
