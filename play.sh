#!/usr/bin/env bash
# Builds what changed and starts the game: a window where there is a display,
# headless otherwise. Options are passed on (see README: --headless, --script ...).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/tools/setup.sh" tankwaves >/dev/null
exec "${TW_BUILD_DIR:-$root/build}/tankwaves" "$@"
