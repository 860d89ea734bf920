#!/usr/bin/env bash
# Builds the fuzz targets and the game with clang in build/fuzz (so the game
# is known to build with clang; the suite runs in the g++ builds), then gives
# each fuzz target a short run from its seeds. FUZZ_SECONDS sets the length
# of each run (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-5}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz/smoke.sh: clang++ is not installed; the fuzz targets were not run" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRAGSTRIP_FUZZ=ON -DDRAGSTRIP_TESTS=OFF -DDRAGSTRIP_BENCH=OFF >/dev/null
# The race target stands on every library of the game; the game's binary is
# the little left over them.
cmake --build build/fuzz -j"${FUZZ_JOBS:-$(nproc)}" \
  --target fuzz_game_data_xml fuzz_sheet fuzz_race save_container_fuzz prefs_store_fuzz dragstrip

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run TARGET SEED_DIR...: new inputs go to a scratch folder, the seeds stay as they are.
run() {
  local binary="$1"
  local target
  target="$(basename "$binary")"
  shift
  mkdir -p "$work/$target"
  echo "fuzz: $target for ${seconds}s"
  mkdir -p build/fuzz/artifacts
  "build/fuzz/fuzz/$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/artifacts/$target-" \
    -print_final_stats=1 "$work/$target" "$@" 2>"$work/$target.log" || {
    tail -40 "$work/$target.log" >&2
    echo "fuzz: $target failed; the input is kept under build/fuzz/artifacts/" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
}

run fuzz_game_data_xml fuzz/corpus/game_data_xml tests/fixtures assets/Resources/XML/Stats
run fuzz_sheet fuzz/corpus/sheet
run fuzz_race fuzz/corpus/race tests/fixtures fuzz/corpus/game_data_xml
run save/save_container_fuzz fuzz/save/corpus/save_container
run save/prefs_store_fuzz fuzz/save/corpus/prefs_store
echo "fuzz: all targets ran clean"
