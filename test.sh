#!/usr/bin/env bash
# Builds everything (benchmarks included) and runs the whole test suite:
# unit tests, headless game scripts, the data checker and short benchmark runs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${TW_BUILD_DIR:-$root/build}"
"$root/tools/setup.sh"
cd "$build"
exec ctest --output-on-failure -j "$(nproc)"
