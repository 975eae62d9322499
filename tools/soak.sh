#!/usr/bin/env bash
# Plays N battles with the autopilot back to back in one headless process and
# reports crashes, pool growth and memory at the start and the end. It plays
# the game already built (TW_BUILD_DIR, else build/ of this checkout) and
# builds nothing: a soak measures a build, it does not make one.
# Usage: tools/soak.sh N [SEED]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
battles=${1:?usage: tools/soak.sh N [SEED]}
seed=${2:-1}
game="${TW_BUILD_DIR:-$root/build}/tankwaves"
if [ ! -x "$game" ]; then
  echo "soak: no game at $game; build it first (./play.sh or tools/setup.sh tankwaves)" >&2
  exit 2
fi
data=$(mktemp -d)
log="$data/soak.log"
trap 'rm -rf "$data"' EXIT
status=0
"$game" --headless --autopilot --battles "$battles" --seed "$seed" \
  --data-dir "$data" >"$log" 2>&1 || status=$?
summary=$(awk -v wanted="$battles" -v status="$status" '
  /^battle / {
    ++played
    if (match($0, /pool copies [0-9]+/)) copies = substr($0, RSTART + 12, RLENGTH - 12)
    if (match($0, /memory [0-9]+/)) { memory = substr($0, RSTART + 7, RLENGTH - 7); if (!first) first = memory }
    if (/ won /) ++won
    if (copies + 0 > most) most = copies + 0
    last = memory
  }
  END {
    printf "soak: %d of %d battles (%d won), exit status %d; pool copies in a battle at most %d;", played, wanted, won, status, most
    printf " memory %s kB after the first battle, %s kB after the last\n", first, last
    exit !(played == wanted && status == 0)
  }' "$log") && ok=1 || ok=0
echo "$summary"
if [ "$ok" -ne 1 ]; then
  tail -20 "$log"
  exit 1
fi
