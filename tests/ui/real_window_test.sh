#!/usr/bin/env bash
# Starts the real program on a virtual X display and uses it as a person would, while the
# machine is busy with other work. Its window must carry the program's icon; Tab, Tab and Space
# press "Ввести"; a screenshot must show the plane, six dots and green segments, with the result
# dialog open; Enter closes the dialog. Then, round after round: a held Enter shows one dialog,
# which stays open until a fresh Enter closes it, and Tab around to the button and Space solve
# again. Then 100 rows pasted into the table through the real clipboard, Tab and Enter solve
# them, and Ctrl+C in the dialog copies the same pairs that redblue-solve gives for those rows,
# and so does the start-up table's file (beside BACKGROUND) pasted at the first cell. Closing
# the window ends the program. The plane's picture copied with Ctrl+Shift+C and saved with
# Ctrl+S through the file dialog is the one redblue-solve draws.
# MODE bare: the X server alone, 5 rounds. MODE desktop: as users run it, under a window
# manager (openbox), with the accessibility bus up and a listener to every key as a screen
# reader has (so that keys wait on its answer), 20 rounds.
# Usage: real_window_test.sh MODE PROGRAM BACKGROUND CLOSE_WINDOW SOLVE. Exit 77 (skipped)
# without Xvfb.
set -euo pipefail
mode=$1 program=$2 background=$3 close_window=$4 solve=$5

tools=(Xvfb xdotool xprop xwininfo import convert xclip)
[ "$mode" = desktop ] && tools+=(openbox dbus-run-session dbus-send)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs what this test needs)"
    exit 77
  fi
done
# The desktop's session bus, which the accessibility bus is found on.
if [ "$mode" = desktop ] && [ -z "${REDBLUE_SESSION_BUS:-}" ]; then
  REDBLUE_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/../support/virtual_display.sh"
source "$(dirname "$0")/../support/held_enter.sh"
# The screen is large enough that the centred dialog leaves the plane free.
start_virtual_display 1600x1200
rounds=5
if [ "$mode" = desktop ]; then
  rounds=20
  start_window_manager
  start_accessibility_bus
  /usr/bin/python3 "$(dirname "$0")/keystroke_listener.py" >"$work/listener.log" 2>&1 &
  helper_pids+=($!)
fi
start_busy_work $((2 * $(nproc)))

cp "$background" "$work/1.bmp"
(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!

title='Задача о красно-синих точках'
wait_for xdotool search --onlyvisible --name "^$title\$" || fail "no window titled $title"
window=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
sleep 0.5
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon"
xdotool key --delay 150 Tab Tab space
wait_for dialog_up || fail "no dialog titled Redblue after Tab, Tab, Space"

# The window repaints the plane while the dialog is open, as soon as a busy machine lets it.
plane_shows_the_solve() {
  screen_plane "$window" "$work/plane.png"
  black=$(colour_count "$work/plane.png" '#000000') red=$(colour_count "$work/plane.png" '#FF0000')
  blue=$(colour_count "$work/plane.png" '#0000FF') green=$(colour_count "$work/plane.png" '#008000')
  # The axes, three dots of 21 pixels each (a few of them under the green segments), segments.
  [ "$black" -gt 800 ] && [ "$red" -ge 50 ] && [ "$red" -le 63 ] && [ "$blue" -ge 50 ] &&
    [ "$blue" -le 63 ] && [ "$green" -ge 200 ]
}
wait_for plane_shows_the_solve ||
  fail "the plane does not show the axes, three red and three blue dots and the green segments (pixels: black $black, red $red, blue $blue, green $green)"
[ -z "${SCREENSHOT:-}" ] || cp "$work/screen.png" "$SCREENSHOT"

xdotool key Return
wait_for dialog_gone || fail "Enter did not close the dialog"

# Without a window manager the keyboard follows the pointer, which the closed dialog left
# outside the window: moved over the plane, where it clicks nothing.
xdotool mousemove --window "$window" 200 200
sleep 1  # a fresh press, not a repeat of the one that closed the dialog
for round in $(seq "$rounds"); do held_enter_round "$round"; done

# 100 seeded rows, pasted at cell (1, 1) after a click on it.
RANDOM=2026
for _ in $(seq 100); do
  echo "$((RANDOM % 401 - 200)) $((RANDOM % 401 - 200)) $((RANDOM % 401 - 200)) $((RANDOM % 401 - 200))"
done >"$work/rows.txt"
# Pastes FILE at cell (1, 1) through the real clipboard, solves with Tab and Enter, and
# checks that Ctrl+C in the dialog copies the pairs that redblue-solve gives for FILE.
paste_and_solve() {
  local file=$1 what=$2 expected copied
  expected="отрезки для минимальной суммы $("$solve" "$file" | head -1)"
  xclip -selection clipboard -i <"$file"
  # Qt's table has a border of one pixel.
  read -r cell_x cell_y <<<"$(first_cell 1)"
  xdotool mousemove --window "$window" "$cell_x" "$cell_y" click 1
  sleep 0.3
  xdotool key --delay 150 ctrl+v Tab Return
  wait_for dialog_up || fail "no dialog after pasting $what, Tab and Enter"
  sleep 0.3
  xdotool key ctrl+c
  wait_for bash -c "xclip -selection clipboard -o | grep -q '^Redblue\$'" || fail "Ctrl+C in the dialog copied nothing ($what)"
  copied=$(xclip -selection clipboard -o | sed -n 2p)
  [ "$copied" = "$expected" ] || fail "after pasting $what the dialog copied '$copied', redblue-solve says '$expected'"
  xdotool key Return
  wait_for dialog_gone || fail "Enter did not close the dialog ($what)"
}
paste_and_solve "$work/rows.txt" "100 rows"
# The start-up table's file, # line and all: N becomes its 3 rows.
paste_and_solve "$(dirname "$background")/startup-table.txt" startup-table.txt

# The picture out of the window, both ways the picture that redblue-solve draws for that table:
# Ctrl+Shift+C onto the clipboard as image/png, and Ctrl+S through the file dialog, a name
# typed in and Enter.
"$solve" --picture "$work/expected.png" --background "$background" \
  "$(dirname "$background")/startup-table.txt" >/dev/null
pixels() { convert "$1" -alpha off rgb:- | md5sum; }
copied_picture() {
  xclip -selection clipboard -t image/png -o >"$work/copied.png" 2>/dev/null &&
    [ "$(pixels "$work/copied.png")" = "$(pixels "$work/expected.png")" ]
}
xdotool key ctrl+shift+c
wait_for copied_picture || fail "Ctrl+Shift+C did not put redblue-solve's picture on the clipboard"
xdotool key ctrl+s
wait_for xdotool search --onlyvisible --name '^Сохранить рисунок$' || fail "no save dialog after Ctrl+S"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 30 "$work/saved.png"
xdotool key Return
wait_for test -s "$work/saved.png" || fail "the save dialog wrote no $work/saved.png"
[ "$(pixels "$work/saved.png")" = "$(pixels "$work/expected.png")" ] ||
  fail "the saved picture is not redblue-solve's"
"$close_window" "$window"
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end when its window closed"
wait "$program_pid" || fail "the program ended with status $?"
program_pid=''
echo "PASSED ($mode): the window solved the start-up table, kept one dialog for a held Enter in $rounds rounds, solved 100 pasted rows and a pasted startup-table.txt, copied and saved its picture, and closed"
