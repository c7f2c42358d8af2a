#!/usr/bin/env bash
# Builds and runs every test: once in a normal build with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; builds the parts without a toolkit and the
# benchmarks they have; builds the Debian package and checks it;
# cross-builds the parts without a toolkit for aarch64 and runs their tests there (qemu-user), and
# for WebAssembly and runs their tests under node, and for 64-bit Windows (the release build) and
# runs its tests under Wine, builds the Windows installer and zip and checks them under Wine, and
# compares the three redblue-solve builds and 8 threads with the x86-64 Linux one on one thread
# (and the web build's pictures with its, pixel for pixel, its answers in a page in headless
# Chromium, and its window there, driven by the keyboard, from its zip unpacked);
# then fuzzes the bitmap loader, the solver and the table readers for a minute each.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --workflow --preset ci
scripts/compare-builds.sh "8 threads" build/ci/cli/redblue-solve \
  build/ci/cli/redblue-solve --threads 8
cmake --workflow --preset asan
cmake --preset none && cmake --build --preset none
cmake --workflow --preset package
scripts/check-package.sh
cmake --workflow --preset aarch64
scripts/compare-builds.sh aarch64 build/ci/cli/redblue-solve \
  qemu-aarch64 -L /usr/aarch64-linux-gnu build/aarch64/cli/redblue-solve
cmake --workflow --preset web
scripts/compare-builds.sh web build/ci/cli/redblue-solve node build/web/cli/redblue-solve.js
scripts/compare-pictures.sh web build/ci/cli/redblue-solve node build/web/cli/redblue-solve.js
tests/web/page_test.sh build/web/tests/web/solves_in_a_page.html build/ci/cli/redblue-solve \
  tests/web/tables/*.txt assets/startup-table.txt
cmake --workflow --preset web-package
scripts/check-web-package.sh build/ci/cli/redblue-solve
cmake --workflow --preset windows-package
scripts/check-windows-package.sh
scripts/compare-builds.sh windows build/ci/cli/redblue-solve \
  cmake/wine-run.sh build/windows-package/wineprefix build/windows-package/cli/redblue-solve.exe
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
