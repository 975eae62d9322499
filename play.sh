#!/usr/bin/env bash
# Builds what changed and starts the game: a window where there is a display,
# headless otherwise. Options are passed on (see docs/headless.md: --headless, --script ...).
#   ./play.sh --package            builds the Debian package build/package/tankwaves_VERSION_amd64.deb instead
#   ./play.sh --web [--port N]     builds the web version and serves it on 127.0.0.1
#   ./play.sh --web --build-only   only builds it (build-web/page/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${TW_BUILD_DIR:-$root/build}"

built_quietly() {  # what to build, then the command that builds it
  local what=$1 log
  shift
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "play.sh: the $what build failed (output above)" >&2
    exit 1
  fi
  rm -f "$log"
}

if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  build_only=0
  while (($#)); do
    case "$1" in
      --build-only) build_only=1 ;;
      --port)
        [[ "${2:-}" =~ ^[0-9]+$ ]] && ((10#$2 >= 1 && 10#$2 <= 65535)) ||
          { echo "play.sh: --port takes a number from 1 to 65535" >&2; exit 2; }
        port=$((10#$2))
        shift
        ;;
      *) echo "usage: ./play.sh --web [--port N] [--build-only]" >&2; exit 2 ;;
    esac
    shift
  done
  echo "Building the web version (the first time installs the toolchain and builds its libraries: minutes)"
  built_quietly web "$root/tools/web-build.sh"
  page="${TW_WEB_BUILD_DIR:-$root/build-web}/page"
  if ((build_only)); then
    echo "Built the web version into $page"
    exit 0
  fi
  exec python3 "$root/web/serve.py" "$page" --port "$port"
fi

targets=(tankwaves)
if [ "${1:-}" = "--package" ]; then targets=(tankwaves tankwaves-balance tankwaves-check-data); fi
built_quietly desktop "$root/tools/setup.sh" "${targets[@]}"
if [ "${1:-}" = "--package" ]; then
  (cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
  ls "$build"/package/tankwaves_*_amd64.deb
  exit 0
fi
exec "$build/tankwaves" "$@"
