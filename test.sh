#!/usr/bin/env bash
# Builds everything (benchmarks included) and runs the whole test suite:
# unit tests, headless game scripts, the data checker, the fuzz targets'
# replays and short benchmark runs; then the web build's suite.
#   ./test.sh              the desktop suite into build/, then the web suite
#   ./test.sh --desktop    the desktop suite only (a quick local run)
#   ./test.sh --web        the web suite only: builds the web version and its
#                          node runner into build-web/, runs the scripts and
#                          replays against the runner, plays the page in
#                          Chromium, WebKitGTK and Firefox ESR
#   ./test.sh --sanitize   with AddressSanitizer (leak checks on) and
#                          UndefinedBehaviorSanitizer into build-sanitize/;
#                          any report fails the test that caused it
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
desktop=1
web=1
case "${1:-}" in
  "") ;;
  --desktop) web=0 ;;
  --web) desktop=0 ;;
  --sanitize)
    web=0
    export TW_BUILD_DIR="$root/build-sanitize"
    export TW_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_SANITIZE=ON"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
    ;;
  *)
    echo "usage: ./test.sh [--desktop | --web | --sanitize]" >&2
    exit 2
    ;;
esac
build="${TW_BUILD_DIR:-$root/build}"
# Each suite runs with a home of its own and must leave it empty: no test may
# write the player's files (the data folder, the preferences) or anything else
# under $HOME.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
status=0
run_suite() {  # the build folder whose CTest suite runs
  (cd "$1" && HOME="$home" XDG_DATA_HOME="$home/.local/share" ctest --output-on-failure -j "$(nproc)") || status=1
  if [ -n "$(find "$home" -mindepth 1 -print -quit)" ]; then
    echo "test.sh: the test run wrote under its HOME:" >&2
    find "$home" -mindepth 1 >&2
    status=1
  fi
}
if ((desktop)); then
  "$root/tools/setup.sh"
  run_suite "$build"
fi
if ((web)); then
  # The web build must play as the desktop one does: its tests compare the two.
  ((desktop)) || "$root/tools/setup.sh" tankwaves
  # The browsers the page is played in: Chromium, WebKitGTK (on an Xvfb display) and
  # Firefox ESR (in a network namespace of its own).
  "$root/tools/install-packages.sh" chromium webkit2gtk-driver xvfb firefox-esr iproute2 util-linux
  "$root/tools/web-build.sh"
  run_suite "${TW_WEB_BUILD_DIR:-$root/build-web}"
fi
exit "$status"
