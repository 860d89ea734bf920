#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test;
# then builds the optimised game as ./run.sh does, with the suites whose results the
# optimiser could change (the race and its times, the content, the importer), and runs
# those there too, so race times are checked to be the same at every optimisation level;
# then the clang build of the fuzz targets and a short run of each (fuzz/smoke.sh).
#
# The asan tests and the window tests leave cores idle, so the optimised and clang builds
# run beside them at the lowest priority, taking only what the tests leave; their output
# goes to a log shown when they fail.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# Ninja keeps every core busy across the libraries' links (make waits for each
# library before compiling the next); a build folder keeps the generator it was made with.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
jobs="$(nproc)"
# Where the time goes, for keeping the whole run inside CI's budget.
stage() { echo "test.sh: $1 after ${SECONDS} s on ${jobs} cores"; }

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DDRAGSTRIP_SANITIZE=ON -DDRAGSTRIP_LIBRARY_KIND=SHARED \
  -DDRAGSTRIP_BENCH=ON -DDRAGSTRIP_PCH=ON -DDRAGSTRIP_TEST_PCH=ON -DDRAGSTRIP_TEST_EACH_CASE=OFF >/dev/null
cmake --build build/asan -j"$jobs"
stage "asan build done"
# (DRAGSTRIP_TEST_EACH_CASE=OFF: ctest runs each test binary whole, or the long
# ones in shards, rather than each case in a sanitized process of its own.)

logs="$(mktemp -d)"
# In a process group of its own, so a failed test stops the builds too.
setsid nice -n 19 bash -c '
  set -euo pipefail
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDRAGSTRIP_PCH=ON -DDRAGSTRIP_TEST_PCH=ON -DDRAGSTRIP_TESTS=ON -DDRAGSTRIP_OPTIMISED_TESTS_ONLY=ON -DDRAGSTRIP_TEST_EACH_CASE=OFF >/dev/null
  cmake --build build/release -j"$1"
  FUZZ_BUILD_ONLY=1 fuzz/smoke.sh
' side-builds "$jobs" >"$logs/side-builds.log" 2>&1 &
side=$!
servers=()
stop() {
  kill -- "-$side" 2>/dev/null || true
  [[ ${#servers[@]} -eq 0 ]] || kill "${servers[@]}" 2>/dev/null || true
}
trap stop EXIT

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_sigill=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j"$jobs" --timeout 300
stage "asan tests done"
# The game itself must start and stop cleanly.
build/asan/app/dragstrip --headless --frames 120 --data-dir "$(mktemp -d)"

# The desktop window on virtual displays: the on-screen tests, and the game
# writing a screenshot of its window.
if command -v Xvfb >/dev/null; then
  # Every test of every screen test binary of the build (named
  # *_window_screen_tests) in a process of its own, as many at once as there
  # are cores, each on a display of a pool of as many. One binary after
  # another, the longest binary alone outlasted all the others.
  binaries="$(find build/asan/tests -type f -perm -u+x -name '*_window_screen_tests' | sort)"
  [[ -n "$binaries" ]] || { echo "no window screen tests were built"; exit 1; }
  # The longest first: by the seconds each took in this build's last run,
  # else as tests/window_test_seconds.txt has them (copy the last run's file
  # there when they change much); a test neither knows goes first.
  times="build/asan/window-test-seconds.txt"
  known="$times"
  [[ -s "$known" ]] || known="tests/window_test_seconds.txt"
  listing="$logs/window-tests"
  for binary in $binaries; do
    "$binary" --gtest_list_tests | awk -v binary="$binary" '
      /^[^ ]/ { suite = $1 } /^  / { print binary " " suite $1 }'
  done >"$listing"
  [[ -s "$listing" ]] || { echo "the window screen tests list no tests"; exit 1; }
  order="$(awk -v known="$known" '
    BEGIN { while ((getline line < known) > 0) { split(line, f, " "); seconds[f[1] " " f[2]] = f[3] } }
    { n = split($1, path, "/"); key = path[n] " " $2; print ((key in seconds) ? seconds[key] : 999999), $0 }
  ' "$listing" | sort -rn -k1,1 | cut -d" " -f2-)"

  for ((i = 0; i < jobs; i++)); do
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$logs/display.$i" 2>"$logs/xvfb.$i.log" &
    servers+=("$!")
  done
  displays=()
  for ((i = 0; i < jobs; i++)); do
    for ((wait = 0; wait < 200; wait++)); do [[ -s "$logs/display.$i" ]] && break; sleep 0.05; done
    [[ -s "$logs/display.$i" ]] || { cat "$logs/xvfb.$i.log"; echo "a virtual display did not start"; exit 1; }
    displays+=(":$(cat "$logs/display.$i")")
  done

  # The job on each display, by job number; a job's .rc is written when it ends.
  busy=()
  started=0
  while read -r binary name; do
    job=$started
    while :; do
      free=""
      for ((i = 0; i < jobs; i++)); do
        if [[ -n "${busy[$i]:-}" && -s "$logs/job.${busy[$i]}.rc" ]]; then busy[$i]=""; fi
        [[ -z "${busy[$i]:-}" && -z "$free" ]] && free=$i
      done
      [[ -n "$free" ]] && break
      sleep 0.2
    done
    busy[$free]=$job
    echo "$binary $name" >"$logs/job.$job.name"
    ( start=$SECONDS; rc=0
      DISPLAY="${displays[$free]}" timeout 600 "$binary" --gtest_filter="$name" >"$logs/job.$job.log" 2>&1 || rc=$?
      echo "$(basename "$binary") $name $((SECONDS - start))" >"$logs/job.$job.time"
      echo "$rc" >"$logs/job.$job.rc" ) &
    started=$((started + 1))
  done <<<"$order"
  for ((job = 0; job < started; job++)); do
    while [[ ! -s "$logs/job.$job.rc" ]]; do sleep 0.2; done
  done
  cat "$logs"/job.*.time >"$times"
  failed=0
  for ((job = 0; job < started; job++)); do
    if [[ "$(cat "$logs/job.$job.rc")" != 0 ]]; then
      cat "$logs/job.$job.log"
      echo "window: $(cat "$logs/job.$job.name") failed"
      failed=1
    fi
  done
  [[ "$failed" == 0 ]] || exit 1
  for binary in $binaries; do
    echo "window: $binary passed ($(grep -c "^$binary " "$listing") tests)"
  done
  stage "window tests done ($started tests)"
  shots="$(mktemp -d)"
  DISPLAY="${displays[0]}" \
    build/asan/app/dragstrip --window --frames 30 --screenshot "$shots/window.png" --data-dir "$(mktemp -d)"
  head -c 8 "$shots/window.png" | grep -q PNG || { echo "the window's screenshot is no PNG"; exit 1; }
  kill "${servers[@]}" 2>/dev/null || true
  servers=()
else
  echo "Xvfb is not installed: the on-screen window tests are skipped"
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
