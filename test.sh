#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test;
# then builds the optimised game as ./run.sh does and runs the suite there too, so race times
# are checked to be the same at every optimisation level.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DDRAGSTRIP_SANITIZE=ON -DDRAGSTRIP_BENCH=ON >/dev/null
cmake --build build/asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j"$jobs" --timeout 300
# The game itself must start and stop cleanly.
build/asan/app/dragstrip --headless --frames 120 --data-dir "$(mktemp -d)"

# The desktop window on a virtual display: the on-screen tests (the engine's
# window, then the race in it), and the game writing a screenshot of its window.
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/engine/window/engine_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/app/app_race_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/app/app_boot_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/menu/menu_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/menu/widgets/menu_widgets_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/map/pages/map_pages_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/menu/popups/menu_popups_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/map/map_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/map/map_results_window_screen_tests
  xvfb-run -a -s "-screen 0 1280x720x24" build/asan/tests/map/map_race_loading_window_screen_tests
  shots="$(mktemp -d)"
  xvfb-run -a -s "-screen 0 1280x720x24" \
    build/asan/app/dragstrip --window --frames 30 --screenshot "$shots/window.png" --data-dir "$(mktemp -d)"
  head -c 8 "$shots/window.png" | grep -q PNG || { echo "the window's screenshot is no PNG"; exit 1; }
else
  echo "xvfb-run is not installed: the on-screen window tests are skipped"
fi

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDRAGSTRIP_TESTS=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure --no-tests=error -j"$jobs" --timeout 300
build/release/app/dragstrip --headless --frames 120 --data-dir "$(mktemp -d)"

# The clang build of the game (build/fuzz, instrumented), then a few seconds of
# each fuzz target over its seeds (fuzz/README.md says how to run them longer).
fuzz/smoke.sh
