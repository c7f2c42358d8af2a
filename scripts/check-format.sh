#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what clang-format-14 makes of it under
# the project's .clang-format; lists the places.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format-14 >/dev/null; then
  echo "SKIPPED: clang-format-14 is not installed"
  exit 77
fi
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "SKIPPED: not a git checkout"
  exit 77
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
echo "every source is formatted"
