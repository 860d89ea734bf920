#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test;
# then builds the optimised game as ./run.sh does and runs the suite there too, so race times
# are checked to be the same at every optimisation level; then the clang build and its fuzz
# targets (fuzz/smoke.sh).
#
# The asan tests and the window tests leave cores idle (the window tests run one at a time),
# so the optimised and clang builds run beside them at the lowest priority, taking only what
# the tests leave; their output goes to a log shown when they fail.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs="$(nproc)"
# Where the time goes, for keeping the whole run inside CI's budget.
stage() { echo "test.sh: $1 after ${SECONDS} s on ${jobs} cores"; }

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DDRAGSTRIP_SANITIZE=ON -DDRAGSTRIP_LIBRARY_KIND=SHARED -DDRAGSTRIP_BENCH=ON -DDRAGSTRIP_TEST_PCH=ON >/dev/null
cmake --build build/asan -j"$jobs"
stage "asan build done"

logs="$(mktemp -d)"
# In a process group of its own, so a failed test stops the builds too.
setsid nice -n 19 bash -c '
  set -euo pipefail
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDRAGSTRIP_TESTS=ON >/dev/null
  cmake --build build/release -j"$1"
  FUZZ_BUILD_ONLY=1 fuzz/smoke.sh
' side-builds "$jobs" >"$logs/side-builds.log" 2>&1 &
side=$!
trap 'kill -- "-$side" 2>/dev/null || true' EXIT

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j"$jobs" --timeout 300
stage "asan tests done"
# The game itself must start and stop cleanly.
build/asan/app/dragstrip --headless --frames 120 --data-dir "$(mktemp -d)"

# The desktop window on a virtual display: the on-screen tests, and the game
# writing a screenshot of its window.
if command -v xvfb-run >/dev/null; then
  # Every screen test binary of the build (named *_window_screen_tests), each on a
  # virtual display of its own, as many at once as there are cores: each runs on
  # one core, and one after another they took most of this script's time.
  screen_tests="$(find build/asan/tests -type f -perm -u+x -name '*_window_screen_tests' | sort)"
  [[ -n "$screen_tests" ]] || { echo "no window screen tests were built"; exit 1; }
  started=()
  running() {
    local n=0 out
    for out in "${started[@]}"; do [[ -s "$out.rc" ]] || n=$((n + 1)); done
    echo "$n"
  }
  display=100
  for test in $screen_tests; do
    while (( $(running) >= jobs )); do sleep 0.5; done
    out="$logs/$(basename "$test")"
    ( rc=0; xvfb-run -a -n "$display" -s "-screen 0 1280x720x24" "$test" >"$out.log" 2>&1 || rc=$?
      echo "$rc" >"$out.rc" ) &
    started+=("$out")
    display=$((display + 1))
  done
  while (( $(running) > 0 )); do sleep 0.5; done
  failed=0
  for test in $screen_tests; do
    out="$logs/$(basename "$test")"
    if [[ "$(cat "$out.rc")" == 0 ]]; then
      echo "window: $test passed"
    else
      cat "$out.log"
      echo "window: $test failed"
      failed=1
    fi
  done
  [[ "$failed" == 0 ]] || exit 1
  stage "window tests done"
  shots="$(mktemp -d)"
  xvfb-run -a -s "-screen 0 1280x720x24" \
    build/asan/app/dragstrip --window --frames 30 --screenshot "$shots/window.png" --data-dir "$(mktemp -d)"
  head -c 8 "$shots/window.png" | grep -q PNG || { echo "the window's screenshot is no PNG"; exit 1; }
else
  echo "xvfb-run is not installed: the on-screen window tests are skipped"
fi

echo "waiting for the optimised and clang builds ..."
if ! wait "$side"; then
  tail -200 "$logs/side-builds.log"
  echo "the optimised or the clang build failed (its output is above)"
  exit 1
fi
trap - EXIT
stage "optimised and clang builds done"
ctest --test-dir build/release --output-on-failure --no-tests=error -j"$jobs" --timeout 300
build/release/app/dragstrip --headless --frames 120 --data-dir "$(mktemp -d)"

# A few seconds of each fuzz target over its seeds (fuzz/README.md says how to run them longer).
fuzz/smoke.sh
stage "all done"
