#!/usr/bin/env bash
# Builds and runs every test: once in a normal build with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; builds the Debian package and checks it;
# cross-builds the parts without Qt for aarch64 and runs their tests there (qemu-user), and
# compares that redblue-solve with the x86-64 one; then fuzzes the bitmap loader and the solver
# for a minute each.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --workflow --preset ci
cmake --workflow --preset asan
cmake --workflow --preset package
scripts/check-package.sh
cmake --workflow --preset aarch64
scripts/compare-aarch64.sh build/ci/cli/redblue-solve build/aarch64/cli/redblue-solve
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
