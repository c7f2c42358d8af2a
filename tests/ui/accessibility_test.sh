#!/usr/bin/env bash
# Starts the real program as a screen reader's user runs it: on a virtual X display under a
# window manager (openbox), with the accessibility bus up, and checks what the bus tells of it
# (accessibility_test.py).
# Usage: accessibility_test.sh PROGRAM BACKGROUND. Exit 77 (skipped) without Xvfb.
set -euo pipefail
program=$1 background=$2

for tool in Xvfb xdotool xprop openbox dbus-run-session dbus-send; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs what this test needs)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIPPED: python3-pyatspi is not installed"
  exit 77
fi
if [ -z "${REDBLUE_SESSION_BUS:-}" ]; then
  REDBLUE_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

here=$(dirname "$0")
source "$here/../support/virtual_display.sh"
start_virtual_display 1280x1024
start_window_manager
start_accessibility_bus
/usr/bin/python3 "$here/accessibility_events.py" "$work/events.log" 2>"$work/events.err" &
helper_pids+=($!)
wait_for grep -q listening "$work/events.log" || fail "the event listener did not start: $(cat "$work/events.err")"

cp "$background" "$work/1.bmp"
(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!
/usr/bin/python3 "$here/accessibility_test.py" "$work/events.log" || { cat "$work/events.log"; fail "see above"; }
