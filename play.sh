#!/usr/bin/env bash
# Builds what changed and starts the game: a window where there is a display,
# headless otherwise. Options are passed on (see README: --headless, --script ...).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
log=$(mktemp)
if ! "$root/tools/setup.sh" tankwaves >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  echo "play.sh: the build failed (output above)" >&2
  exit 1
fi
rm -f "$log"
exec "${TW_BUILD_DIR:-$root/build}/tankwaves" "$@"
