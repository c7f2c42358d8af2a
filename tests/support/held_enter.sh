# Sourced by the real-window tests after virtual_display.sh: the program's dialogs (titled
# "Redblue") and `held_enter_round N`, which holds Enter on the focused "Ввести" with the X
# server's auto-repeat: one solve, one dialog that stays open (a dialog closed and opened again
# is a new window) until a fresh Enter. Then Tab three times, around to the button, and Space
# solve once more.
dialog_up() { xdotool search --onlyvisible --name '^Redblue$' >/dev/null; }
dialog_gone() { ! dialog_up; }
dialog_ids() { xdotool search --onlyvisible --name '^Redblue$' | tr '\n' ' ' || echo none; }
# Whether keys typed now reach the window ($window) once a dialog has closed: a window manager
# ($window_manager) gives it the focus back when it gets round to it; without one the focus
# falls to the root window and keys go to the window under the pointer, which the caller keeps
# there.
keys_reach_the_window() {
  local focus root
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ "$focus" = "$window" ] && return 0
  [ -z "${window_manager:-}" ] || return 1
  root=$(($(xwininfo -root | awk '/Window id:/ { print $4 }')))
  [ "$focus" = "$root" ] || [ "$focus" = 1 ]
}
held_enter_round() {
  local round=$1 dialogs=''
  wait_for keys_reach_the_window || fail "round $round: the window did not get the keyboard back"
  xdotool keydown Return
  wait_for dialog_up || fail "round $round: no dialog while Enter was held"
  for _ in $(seq 6); do
    sleep 0.2  # X repeats a held key from 660 ms on, 25 times a second
    dialogs+=" $(dialog_ids)"
  done
  xdotool keyup Return
  sleep 0.3
  dialogs+=" $(dialog_ids)"
  [ "$(echo $dialogs | tr ' ' '\n' | sort -u | wc -l)" -eq 1 ] && [[ "$dialogs" != *none* ]] ||
    fail "round $round: a held Enter closed or showed again the dialog (dialogs seen: $dialogs)"
  xdotool key Return
  wait_for dialog_gone || fail "round $round: a fresh Enter did not close the dialog"
  wait_for keys_reach_the_window || fail "round $round: the window did not get the keyboard back"
  xdotool key --delay 100 Tab Tab Tab space
  wait_for dialog_up || fail "round $round: Tab, Tab, Tab and Space did not solve"
  xdotool key Return
  wait_for dialog_gone || fail "round $round: Enter did not close the dialog after Space"
}
