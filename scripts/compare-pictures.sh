#!/usr/bin/env bash
# Draws the pictures of tables of every kind up to a few hundred pairs with the native
# redblue-solve and with another build (through its runner) and fails on any pixel that
# differs: the PNG files are compared byte for byte.
# Usage: scripts/compare-pictures.sh NAME NATIVE_REDBLUE_SOLVE OTHER_COMMAND...
# for instance: scripts/compare-pictures.sh web build/ci/cli/redblue-solve \
#   node build/web/cli/redblue-solve.js
set -euo pipefail
name=$1
native=$2
shift 2
other=("$@")
cd "$(dirname "$0")/.."
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
python3 tests/cli/make_tables.py "$folder/tables"
background=assets/1.bmp
compared=0
for table in assets/startup-table.txt "$folder"/tables/*.txt; do
  # The window's sizes: a picture of a larger table is the same code drawing more segments.
  pairs=$(grep -cv '^\s*\(#\|$\)' "$table" || true)
  [ "$pairs" -le 300 ] || continue
  status=0
  "$native" --quiet --picture "$folder/native.png" --background "$background" "$table" \
    >/dev/null 2>&1 || status=$?
  [ "$status" -eq 0 ] || continue
  "${other[@]}" --quiet --picture "$folder/other.png" --background "$background" "$table" \
    >/dev/null 2>&1 </dev/null
  if ! cmp -s "$folder/native.png" "$folder/other.png"; then
    echo "$name draws $(basename "$table") otherwise than the native build" >&2
    exit 1
  fi
  compared=$((compared + 1))
done
echo "$name and native redblue-solve drew the same pixels on $compared tables"
