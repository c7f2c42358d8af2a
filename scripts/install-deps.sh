#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev fontconfig fonts-dejavu-core
  fonts-wine openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi clang-14 clang-format-14 libclang-rt-14-dev xvfb xdotool x11-utils imagemagick libx11-dev libxcb1-dev xclip
  python3 dpkg-dev lintian desktop-file-utils appstream man-db
  googletest g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64-posix wine wine64 libstb-dev nsis)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
