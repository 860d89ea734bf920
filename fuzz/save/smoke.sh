#!/usr/bin/env bash
# Builds the save's fuzz targets with clang and runs each briefly over its
# seeds; a crash or a broken oracle fails the script. Usage: smoke.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-5}
CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAGSTRIP_FUZZ=ON -DDRAGSTRIP_TESTS=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target save_container_fuzz prefs_store_fuzz >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in save_container prefs_store; do
  mkdir -p "$scratch/$target"
  build/fuzz/fuzz/save/${target}_fuzz -max_total_time="$seconds" -print_final_stats=0 \
    -artifact_prefix="$scratch/" "$scratch/$target" "fuzz/save/corpus/$target" 2>"$scratch/$target.log" || {
    tail -40 "$scratch/$target.log"
    echo "fuzz/save: ${target}_fuzz failed"
    exit 1
  }
  echo "fuzz/save: ${target}_fuzz ran ${seconds}s clean"
done
