#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing; with
# --for-running, only those that building and running the program need (./run.sh).
# Usage: install-deps.sh [--for-running] [MORE_PACKAGES...]
set -euo pipefail

# The program: its build, its toolkit, its fonts and its PNG writer.
packages=(cmake ninja-build g++ qt6-base-dev libx11-dev libxcb1-dev libstb-dev fontconfig
  fonts-dejavu-core fonts-wine)
for_tests=yes
if [ "${1:-}" = --for-running ]; then
  shift
  for_tests=
else
  # The tests, benchmarks, sanitizers, fuzzing, packages, other processors, Windows and
  # WebAssembly.
  packages+=(libgtest-dev libbenchmark-dev googletest python3 openbox dbus-daemon dbus-bin
    at-spi2-core python3-pyatspi clang-14 clang-format-14 libclang-rt-14-dev xvfb xdotool
    x11-utils imagemagick xclip dpkg-dev lintian desktop-file-utils appstream man-db
    g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64-posix wine wine64 nsis emscripten
    chromium)
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# What drives Chromium in the page tests, from the npm registry, at the versions of the lock file.
web_tests="$(dirname "$0")/../tests/web"
if [ -n "$for_tests" ] && [ ! -d "$web_tests/node_modules/puppeteer-core" ]; then
  npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error
fi
