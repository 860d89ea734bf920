#!/usr/bin/env bash
# Builds the fuzz targets with clang in build/fuzz and gives each a short run
# from its seeds. FUZZ_SECONDS sets the length of each run (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-5}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz/smoke.sh: clang++ is not installed; the fuzz targets were not run" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRAGSTRIP_FUZZ=ON -DDRAGSTRIP_TESTS=OFF -DDRAGSTRIP_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"${FUZZ_JOBS:-$(nproc)}" --target fuzz_game_data_xml fuzz_sheet

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run TARGET SEED_DIR...: new inputs go to a scratch folder, the seeds stay as they are.
run() {
  local target="$1"
  shift
  mkdir -p "$work/$target"
  echo "fuzz: $target for ${seconds}s"
  mkdir -p build/fuzz/artifacts
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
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
echo "fuzz: all targets ran clean"
