#!/usr/bin/env bash
# Runs the native redblue-solve on one thread and another build of it (through its runner:
# qemu-user for aarch64, Wine for Windows; or the same build on more threads) on tables of every
# kind and fails on any difference in what they print or how they end.
# Usage: scripts/compare-builds.sh NAME NATIVE_REDBLUE_SOLVE OTHER_COMMAND...
# for instance: scripts/compare-builds.sh aarch64 build/ci/cli/redblue-solve \
#   qemu-aarch64 -L /usr/aarch64-linux-gnu build/aarch64/cli/redblue-solve
set -euo pipefail
name=$1
native=$2
shift 2
other=("$@")
cd "$(dirname "$0")/.."
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
python3 tests/cli/make_tables.py "$folder/tables"
compared=0
for table in "$folder"/tables/*.txt; do
  status=0
  "$native" --threads 1 "$table" >"$folder/native.out" 2>"$folder/native.err" || status=$?
  echo "status $status" >>"$folder/native.out"
  # Under Wine on a busy machine, a run can end without the program's say: the Linux loader that
  # hosts Wine failing its own check as the process ends, after the program has printed all and
  # ended well, or a failure with nothing printed at all, which redblue-solve never ends with.
  # Such a run says nothing of the program, and is made again.
  for attempt in 1 2 3; do
    status=0
    "${other[@]}" "$table" >"$folder/other.out" 2>"$folder/other.err" </dev/null || status=$?
    if [ "$status" -eq 127 ] && grep -q '^Inconsistency detected by ld.so' "$folder/other.err"; then
      why="the loader failed its check as the run ended"
    elif [ "$status" -ne 0 ] && [ ! -s "$folder/other.out" ] && [ ! -s "$folder/other.err" ]; then
      why="the run ended with status $status and printed nothing"
    else
      break
    fi
    echo "$name: on $(basename "$table"), $why (run $attempt); again" >&2
  done
  echo "status $status" >>"$folder/other.out"
  if ! cmp -s "$folder/native.out" "$folder/other.out" || ! cmp -s "$folder/native.err" "$folder/other.err"; then
    echo "$name differs on $(basename "$table"):" >&2
    diff "$folder/native.out" "$folder/other.out" >&2 || true
    diff "$folder/native.err" "$folder/other.err" >&2 || true
    exit 1
  fi
  compared=$((compared + 1))
done
echo "$name and native redblue-solve printed the same on $compared tables"
