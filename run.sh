#!/usr/bin/env bash
# Builds a release build and starts the game. Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target dragstrip
exec build/release/app/dragstrip "$@"
