#!/usr/bin/env bash
# Fuzzes one reader of outside input.
# Usage: tools/fuzz.sh TARGET SECONDS
#   TARGET: levels npc_props gold_props money_props check_data save_file
#           save_startup preferences script command_line (see fuzz/CMakeLists.txt)
# Builds fuzz_TARGET with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (installing clang when it is
# missing), then fuzzes it for SECONDS, starting from its seeds and its
# regression inputs. Inputs that reach new code collect in
# build-fuzz/fuzz/corpus/TARGET; an input that finds a fault is written to
# build-fuzz/fuzz/findings/TARGET/ and the run ends with a non-zero status.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  sed -n '3,5p' "${BASH_SOURCE[0]}" | sed 's/^# //' >&2
  exit 2
fi
target=$1
seconds=$2
build="${TW_FUZZ_BUILD_DIR:-$root/build-fuzz}"

if ! grep -q "^tw_fuzz_target($target " "$root/fuzz/CMakeLists.txt"; then
  echo "fuzz.sh: no fuzz target \"$target\" in fuzz/CMakeLists.txt" >&2
  exit 2
fi

TW_BUILD_DIR="$build" \
TW_EXTRA_PACKAGES="clang libclang-rt-dev" \
TW_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_SANITIZE=ON -DTW_FUZZ_COVERAGE=ON -DTW_LIBFUZZER=ON" \
  "$root/tools/setup.sh" "fuzz/fuzz_$target"

corpus="$build/fuzz/corpus/$target"
findings="$build/fuzz/findings/$target"
mkdir -p "$corpus" "$findings"
# Seeds and regressions, named by their content so that files of the same name do not clash.
while read -r seed; do
  [ -n "$seed" ] || continue
  find "$seed" -maxdepth 1 -type f -print0 | while IFS= read -r -d '' file; do
    cp "$file" "$corpus/$(sha1sum < "$file" | cut -c1-40)"
  done
done < "$build/fuzz/$target.seeds"

echo "fuzzing $target for $seconds s; corpus $corpus"
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" "$corpus"
