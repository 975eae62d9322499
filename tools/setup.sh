#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs the Debian packages the build needs
# when they are missing, configures once, then builds what is out of date.
# Usage: tools/setup.sh [ninja targets...]
# TW_BUILD_DIR names another build folder; TW_CMAKE_ARGS are added when it is
# first configured, TW_EXTRA_PACKAGES to the packages it needs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TW_BUILD_DIR:-$root/build}"

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev
          libsdl2-image-dev libpugixml-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-wqy-microhei
          ${TW_EXTRA_PACKAGES:-})
"$root/tools/install-packages.sh" "${packages[@]}"

if [ ! -f "$build/build.ninja" ]; then
  # shellcheck disable=SC2086  # the extra arguments are words
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${TW_CMAKE_ARGS:-}
fi
cmake --build "$build" -- "$@"
