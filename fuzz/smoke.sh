#!/usr/bin/env bash
# Builds the fuzz targets with clang in build/fuzz (the libraries they stand
# on, no more: the game and the suite build in the g++ builds), then gives
# each fuzz target a short run from its seeds, all at once. FUZZ_SECONDS sets
# the length of each run (default 5); FUZZ_BUILD_ONLY=1 builds and runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-5}"
# Ninja keeps every core busy across the libraries' links (make waits for each
# library before compiling the next); a build folder keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz/smoke.sh: clang++ is not installed; the fuzz targets were not run" >&2
  exit 1
fi
# -O1 with line tables: a fuzzer wants speed and readable stacks, not a debugger's view,
# and the build is a third of ./test.sh's time.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 \
  -DDRAGSTRIP_FUZZ=ON -DDRAGSTRIP_TESTS=OFF -DDRAGSTRIP_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"${FUZZ_JOBS:-$(nproc)}" \
  --target fuzz_game_data_xml fuzz_sheet fuzz_rater_config fuzz_app_request_feed fuzz_picture fuzz_race save_container_fuzz prefs_store_fuzz
if [[ "${FUZZ_BUILD_ONLY:-}" == 1 ]]; then
  exit 0
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# start TARGET SEED_DIR...: runs in the background; new inputs go to a scratch
# folder, the seeds stay as they are.
pids=()
targets=()
start() {
  local binary="$1"
  local target
  target="$(basename "$binary")"
  shift
  mkdir -p "$work/$target" build/fuzz/artifacts
  echo "fuzz: $target for ${seconds}s"
  "build/fuzz/fuzz/$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/artifacts/$target-" \
    -print_final_stats=1 "$work/$target" "$@" 2>"$work/$target.log" &
  pids+=("$!")
  targets+=("$target")
}

start fuzz_game_data_xml fuzz/corpus/game_data_xml tests/fixtures assets/Resources/XML/Stats
start fuzz_sheet fuzz/corpus/sheet
start fuzz_rater_config fuzz/corpus/rater_config
start fuzz_app_request_feed fuzz/corpus/app_request_feed
start fuzz_picture fuzz/corpus/picture
start fuzz_race fuzz/corpus/race tests/fixtures fuzz/corpus/game_data_xml
start save/save_container_fuzz fuzz/save/corpus/save_container
start save/prefs_store_fuzz fuzz/save/corpus/prefs_store

failed=0
for i in "${!pids[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz: $target $(grep -E '^stat::number_of_executed_units' "$work/$target.log" || true)"
  else
    tail -40 "$work/$target.log" >&2
    echo "fuzz: $target failed; the input is kept under build/fuzz/artifacts/" >&2
    failed=1
  fi
done
[[ "$failed" == 0 ]] || exit 1
echo "fuzz: all targets ran clean"
