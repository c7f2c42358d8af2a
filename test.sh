#!/usr/bin/env bash
# Builds and runs every test: once in a normal build with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; builds the Debian package and checks it;
# then fuzzes the bitmap loader and the solver for a minute each.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --workflow --preset ci
cmake --workflow --preset asan
cmake --workflow --preset package
scripts/check-package.sh
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
