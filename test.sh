#!/usr/bin/env bash
# Builds everything (benchmarks included) and runs the whole test suite:
# unit tests, headless game scripts, the data checker, the fuzz targets'
# replays and short benchmark runs.
#   ./test.sh              into build/
#   ./test.sh --sanitize   with AddressSanitizer (leak checks on) and
#                          UndefinedBehaviorSanitizer into build-sanitize/;
#                          any report fails the test that caused it
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
case "${1:-}" in
  "") ;;
  --sanitize)
    export TW_BUILD_DIR="$root/build-sanitize"
    export TW_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_SANITIZE=ON"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
    ;;
  *)
    echo "usage: ./test.sh [--sanitize]" >&2
    exit 2
    ;;
esac
build="${TW_BUILD_DIR:-$root/build}"
"$root/tools/setup.sh"
cd "$build"
# The suite runs with a home of its own and must leave it empty: no test may
# write the player's files (the data folder, the preferences) or anything else
# under $HOME.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
HOME="$home" XDG_DATA_HOME="$home/.local/share" ctest --output-on-failure -j "$(nproc)" || status=$?
if [ -n "$(find "$home" -mindepth 1 -print -quit)" ]; then
  echo "test.sh: the test run wrote under its HOME:" >&2
  find "$home" -mindepth 1 >&2
  status=1
fi
exit "$status"
