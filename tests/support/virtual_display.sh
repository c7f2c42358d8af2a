# Sourced by the scripts that drive the real program on a virtual X display: a scratch folder
# ($work) removed at exit with the program ($program_pid) and the display, `fail`, which shows
# the program's output, `wait_for`, and `start_virtual_display WIDTHxHEIGHT`.
work=$(mktemp -d)
xvfb_pid='' program_pid=''
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  [ -f "$work/program.log" ] && sed 's/^/program: /' "$work/program.log"
  exit 1
}
# Polls a command for up to ten seconds.
wait_for() {
  for _ in $(seq 100); do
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
