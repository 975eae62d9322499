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
exec ctest --output-on-failure -j "$(nproc)"
