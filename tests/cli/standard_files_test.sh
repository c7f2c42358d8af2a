#!/usr/bin/env bash
# The real redblue-solve on what a shell gives it: an answer to a full disk or a closed output,
# an input that fails to read, an endless line from a device or from a FIFO that this test
# feeds. Each must end at once with a message and exit status 1, and never with an answer. Under
# an address-space limit from the least that the program loads in up, every run gives the
# answer or "Out of memory." with status 1, never an abort.
# Usage: standard_files_test.sh REDBLUE_SOLVE STARTUP_TABLE
set -uo pipefail
solve=$1 table=$2
work=$(mktemp -d)
feeder=''
trap '[ -n "$feeder" ] && kill "$feeder" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
# expect WHAT STATUS MESSAGE COMMAND...: the command's status, the end of its standard error,
# and no answer on standard output when it fails.
expect() {
  local what=$1 status=$2 message=$3
  shift 3
  local got=0
  timeout 20 "$@" >"$work/out" 2>"$work/err" || got=$?
  if [ "$got" != "$status" ] || [[ "$(cat "$work/err")" != *"$message" ]]; then
    echo "FAILED: $what: status $got, standard error: $(head -c 300 "$work/err")"
    failed=1
  elif [ "$status" != 0 ] && [ -s "$work/out" ]; then
    echo "FAILED: $what: an answer was printed: $(head -c 100 "$work/out")"
    failed=1
  else
    echo "ok: $what"
  fi
}

expect "a table" 0 "" "$solve" "$table"
expect "a full disk" 1 "redblue-solve: write error: No space left on device" \
  sh -c '"$0" "$1" >/dev/full' "$solve" "$table"
expect "a closed standard output" 1 "redblue-solve: write error: Bad file descriptor" \
  sh -c '"$0" "$1" >&-' "$solve" "$table"
expect "a folder as standard input" 1 "Cannot read standard input: Is a directory." \
  sh -c '"$0" <"$1"' "$solve" "$work"
expect "an endless line from a device" 1 "redblue-solve: line 1: longer than 1048576 characters." \
  "$solve" /dev/zero
mkfifo "$work/fifo"
(yes 1 | tr -d '\n' >"$work/fifo") 2>/dev/null &
feeder=$!
expect "an endless line from a FIFO" 1 "redblue-solve: line 1: longer than 1048576 characters." \
  "$solve" "$work/fifo"
# A sanitizer's shadow memory takes more address space than any of these limits.
if ! grep -q __asan_init "$solve"; then
  expected=$(cat "$table" | "$solve")
  for limit in $(seq 4000 20 10000); do
    got=0
    (ulimit -v "$limit"; exec "$solve" "$table") >"$work/out" 2>"$work/err" || got=$?
    case "$got" in
      0) [ "$(cat "$work/out")" = "$expected" ] || { echo "FAILED: at $limit KB: $(cat "$work/out")"; failed=1; } ;;
      1) [ "$(cat "$work/err")" = "redblue-solve: Out of memory." ] && [ ! -s "$work/out" ] ||
        { echo "FAILED: at $limit KB: $(cat "$work/err")"; failed=1; } ;;
      127) ;;  # the system's loader could not map the program's libraries
      *) echo "FAILED: at $limit KB: status $got, $(head -c 300 "$work/err")"; failed=1 ;;
    esac
  done
fi
exit "$failed"
