#!/usr/bin/env bash
# Runs the x86-64 and the aarch64 redblue-solve (through qemu-user) on tables of every kind and
# fails on any difference in what they print or how they end.
# Usage: scripts/compare-aarch64.sh X86_64_REDBLUE_SOLVE AARCH64_REDBLUE_SOLVE
set -euo pipefail
native=$1
cross=$2
cd "$(dirname "$0")/.."
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
python3 tests/cli/make_tables.py "$folder/tables"
compared=0
for table in "$folder"/tables/*.txt; do
  status=0
  "$native" "$table" >"$folder/native.out" 2>"$folder/native.err" || status=$?
  echo "status $status" >>"$folder/native.out"
  status=0
  qemu-aarch64 -L /usr/aarch64-linux-gnu "$cross" "$table" >"$folder/cross.out" 2>"$folder/cross.err" ||
    status=$?
  echo "status $status" >>"$folder/cross.out"
  if ! cmp -s "$folder/native.out" "$folder/cross.out" || ! cmp -s "$folder/native.err" "$folder/cross.err"; then
    echo "aarch64 differs on $(basename "$table"):" >&2
    diff "$folder/native.out" "$folder/cross.out" >&2 || true
    diff "$folder/native.err" "$folder/cross.err" >&2 || true
    exit 1
  fi
  compared=$((compared + 1))
done
echo "aarch64 and x86-64 redblue-solve printed the same on $compared tables"
