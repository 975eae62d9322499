#!/usr/bin/env bash
# Builds what changed and starts the game: a window where there is a display,
# headless otherwise. Options are passed on (see README: --headless, --script ...).
#   ./play.sh --package   builds the Debian package build/package/tankwaves_VERSION_amd64.deb instead
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${TW_BUILD_DIR:-$root/build}"
targets=(tankwaves)
if [ "${1:-}" = "--package" ]; then targets=(tankwaves tankwaves-balance tankwaves-check-data); fi
log=$(mktemp)
if ! "$root/tools/setup.sh" "${targets[@]}" >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  echo "play.sh: the build failed (output above)" >&2
  exit 1
fi
rm -f "$log"
if [ "${1:-}" = "--package" ]; then
  (cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
  ls "$build"/package/tankwaves_*_amd64.deb
  exit 0
fi
exec "$build/tankwaves" "$@"
