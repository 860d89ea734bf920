#!/usr/bin/env bash
# Builds a release build and starts the game. Arguments go to the game (see --help).
# The build is quiet: one line while it runs, its own output only when it fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# Ninja keeps every core busy across the libraries' links (make waits for each
# library before compiling the next); a build folder keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
echo "building the game (build/release) ..." >&2
if ! { cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDRAGSTRIP_PCH=ON &&
       cmake --build build/release -j"$(nproc)" --target dragstrip; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "the build failed (its output is above)" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec build/release/app/dragstrip "$@"
