#!/usr/bin/env bash
# Plays N battles with the autopilot back to back in one headless process and
# reports crashes, pool growth and memory at the start and the end.
# Usage: tools/soak.sh N [SEED]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
battles=${1:?usage: tools/soak.sh N [SEED]}
seed=${2:-1}
"$root/tools/setup.sh" tankwaves >/dev/null
data=$(mktemp -d)
log="$data/soak.log"
trap 'rm -rf "$data"' EXIT
status=0
"${TW_BUILD_DIR:-$root/build}/tankwaves" --headless --autopilot --battles "$battles" --seed "$seed" \
  --data-dir "$data" >"$log" 2>&1 || status=$?
grep '^battle ' "$log" | sed -n '1p;$p' | sed 's/^/  /'
played=$(grep -c '^battle ' "$log" || true)
copies=$(grep '^battle ' "$log" | tail -1 | sed -n 's/.*pool copies \([0-9]*\).*/\1/p')
first=$(grep '^battle ' "$log" | head -1 | sed -n 's/.*memory \([0-9]*\) kB.*/\1/p')
last=$(grep '^battle ' "$log" | tail -1 | sed -n 's/.*memory \([0-9]*\) kB.*/\1/p')
echo "soak: $played of $battles battles, exit status $status, pool copies in the last battle ${copies:-?}," \
     "memory ${first:-?} kB after the first battle, ${last:-?} kB after the last"
if [ "$status" -ne 0 ] || [ "$played" -ne "$battles" ]; then
  tail -20 "$log"
  exit 1
fi
