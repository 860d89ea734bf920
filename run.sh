#!/usr/bin/env bash
# Builds a release build and starts the game. Arguments go to the game (see --help).
# The build is quiet: one line while it runs, its own output only when it fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
echo "building the game (build/release) ..." >&2
if ! { cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release &&
       cmake --build build/release -j"$(nproc)" --target dragstrip; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "the build failed (its output is above)" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec build/release/app/dragstrip "$@"
