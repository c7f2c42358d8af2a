#!/usr/bin/env bash
# Builds and runs every test: once in a normal build with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --workflow --preset ci
cmake --workflow --preset asan
