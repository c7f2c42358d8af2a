#!/usr/bin/env bash
# Builds and runs every test: once in a normal build with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes the bitmap loader for a minute.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake --workflow --preset ci
cmake --workflow --preset asan
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
