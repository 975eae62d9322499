#!/usr/bin/env bash
# What the web build needs before CMake runs: Debian's emscripten, the Chinese
# font the page's subset is cut from and the tool that cuts it (cmake/Web.cmake),
# rsvg-convert for the page's icons, and the libraries the game links (SDL2, SDL2_ttf, SDL2_image, freetype,
# pugixml) built for WebAssembly from Debian's own source packages.
# The built libraries are kept outside the clone, in
#   ${XDG_CACHE_HOME:-~/.cache}/tankwaves-web/<key>/prefix
# keyed by the source versions and the flags, so a fresh clone reuses them.
# Prints the prefix on its last line.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export NODE_PATH=/usr/share/nodejs   # emcc's own node modules (acorn ...)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

packages=(emscripten cmake ninja-build dpkg-dev fonts-dejavu-core fonts-wqy-microhei python3-fonttools librsvg2-bin
  ${TW_EXTRA_PACKAGES:-})
"$root/tools/install-packages.sh" "${packages[@]}"

sources=(libsdl2 libsdl2-ttf libsdl2-image freetype pugixml)
# The library flags: a change here builds them again into a new cache folder.
lib_flags="-O2 -fexceptions"
source_versions() {
  local s
  for s in "${sources[@]}"; do
    printf '%s=%s ' "$s" "$( (apt-cache showsrc "$s" 2>/dev/null || true) | sed -n 's/^Version: //p' | head -1)"
  done
}
versions=$(source_versions)
if [[ "$versions " == *"= "* ]]; then
  # No source index yet: add deb-src lines for the mirrors already configured.
  list=/etc/apt/sources.list.d/tankwaves-deb-src.sources
  if [ ! -f "$list" ]; then
    echo "Adding deb-src lines to $list" >&2
    awk 'BEGIN{RS="";ORS="\n\n"} /Types: deb/ && !/deb-src/ {sub(/Types: deb/,"Types: deb-src"); print}' \
      /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
  fi
  $sudo apt-get update -qq
  versions=$(source_versions)
fi
key=$(printf '%s|%s|%s|%s' "$versions" "$lib_flags" "$(emcc --version | head -1)" \
      "$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)" | sha256sum | cut -c1-16)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tankwaves-web/$key"
prefix="$cache/prefix"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building the web libraries into $cache ($versions)" >&2
rm -rf "$cache"
mkdir -p "$cache/src" "$cache/build" "$prefix"
(cd "$cache/src" && apt-get source --download-only "${sources[@]}" >&2 &&
 for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)
dir_of() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

jobs=$(nproc); ((jobs > 8)) && jobs=8
build_lib() {  # name source-dir cmake-options...
  local name=$1 src=$2; shift 2
  echo "  $name" >&2
  emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$lib_flags" -DCMAKE_CXX_FLAGS="$lib_flags" -DBUILD_SHARED_LIBS=OFF "$@" \
    >"$cache/build/$name.log" 2>&1 &&
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build/$name.log" 2>&1 &&
  cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1 ||
  { tail -30 "$cache/build/$name.log" >&2; echo "web-setup: building $name failed ($cache/build/$name.log)" >&2; exit 1; }
}

build_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build_lib freetype "$(dir_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_lib sdl2_ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build_lib sdl2_image "$(dir_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build_lib pugixml "$(dir_of pugixml)" -DPUGIXML_BUILD_TESTS=OFF
touch "$prefix/.complete"
echo "$prefix"
