#!/usr/bin/env bash
# Builds the web version into build-web/ (TW_WEB_BUILD_DIR names another):
# the page (build-web/page/: index.html, .js, .wasm, .data, the manifest, its
# icons and the service worker) and the headless
# runner for node (build-web/tankwaves). Installs the toolchain and builds the
# libraries first when they are missing (tools/web-setup.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TW_WEB_BUILD_DIR:-$root/build-web}"
export NODE_PATH=/usr/share/nodejs   # emcc's own node modules

prefix=$("$root/tools/web-setup.sh" | tail -1)
if [ ! -f "$build/build.ninja" ] || ! grep -qxF "TW_WEB_PREFIX:PATH=$prefix" "$build/CMakeCache.txt"; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_WEB_PREFIX="$prefix" \
    -DTW_DESKTOP_BUILD="${TW_BUILD_DIR:-$root/build}" >/dev/null
fi
jobs=$(nproc)
if ((jobs > 8)); then jobs=8; fi
cmake --build "$build" -j "$jobs" --target tankwaves-page tankwaves-node
