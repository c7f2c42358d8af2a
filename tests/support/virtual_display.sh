# Sourced by the scripts that drive the real program on a virtual X display: a scratch folder
# ($work) removed at exit with the program ($program_pid), the display and whatever else was
# started ($helper_pids), `fail`, which shows the program's output, `wait_for`,
# `start_virtual_display WIDTHxHEIGHT`, and what a user's desktop adds to it:
# `start_window_manager`, `start_accessibility_bus` and `start_busy_work`; and where the main
# window shows its parts: `screen_plane`, `colour_count`, `first_cell`.
work=$(mktemp -d)
xvfb_pid='' program_pid='' helper_pids=() busy_pids=()
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  for pid in "${helper_pids[@]}" "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  [ -f "$work/program.log" ] && sed 's/^/program: /' "$work/program.log"
  exit 1
}
# Polls a command for up to thirty seconds (a busy machine and a sanitizer build are slow).
wait_for() {
  for _ in $(seq 300); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Xvfb picks a display number that nobody uses and writes it once it takes clients; it must
# not reset when its last client leaves (a client connecting meanwhile would be refused).
start_virtual_display() {
  Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for grep -q '[0-9]' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  wait_for xdotool getmouselocation || fail "no display $DISPLAY: $(cat "$work/xvfb.log")"
}

# Debian's openbox, as users run a window manager: it frames, places and focuses the windows,
# and X then sends a held key's repeats as on a desktop.
window_manager=''
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helper_pids+=($!)
  window_manager=openbox
  wait_for bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# The accessibility bus of Debian's at-spi2-core, on the session bus that the calling script
# runs in (dbus-run-session); programs started afterwards tell it their controls.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
  helper_pids+=($!)
  wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    fail "no accessibility bus: $(cat "$work/at-spi.log")"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# COUNT processes of busy work, as other programs on a school's machine make it.
start_busy_work() {
  for _ in $(seq "$1"); do
    bash -c 'while :; do :; done' &
    busy_pids+=($!)
  done
}

# The main window's plane as the screen shows it: the 401 x 401 bitmap, one pixel in from the
# left of the window's client area (wherever a window manager put its frame), into OUT.
screen_plane() {  # WINDOW OUT
  local left top
  import -window root "$work/screen.png"
  left=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $NF }')
  top=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $NF }')
  convert "$work/screen.png" -crop "401x401+$((left + 1))+$top" +repage "$2"
}
# How many pixels of PICTURE are exactly COLOUR (#RRGGBB).
colour_count() {  # PICTURE COLOUR
  convert "$1" -alpha off -format %c histogram:info:- |
    awk -v colour="$2" '$3 == colour { sub(":", "", $1); n = $1 } END { print n + 0 }'
}
# The middle of the table's first data cell (1, 1) in the window, as "X Y": the panel at 403,
# the table at (8, 64) in it, past its border of BORDER pixels, the label column and the
# headings (31 x 21 each).
first_cell() {  # BORDER
  echo "$((403 + 8 + $1 + 31 + 15)) $((64 + $1 + 21 + 10))"
}
