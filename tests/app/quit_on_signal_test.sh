#!/bin/sh
# Told to stop by a signal (Ctrl+C, a kill, a closed terminal), the game quits
# as it does at a normal quit: the player's save is written and the game ends
# with status 0. Each run waits for start-up to finish, signals, and then the
# next start of the game on the same folder must find the save.
set -eu
game=$1
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT

# Waits until the file holds the text, at most 60 s.
wait_for() {
  tries=0
  until grep -q "$2" "$1" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "no '$2' from the game:"; cat "$1"; cat "$dir/err"; exit 1
    fi
    sleep 0.1
  done
}

# Waits for the game to end, at most 60 s, and checks it ended well.
expect_clean_end() {
  # Ends a game that ignores the signal, so the wait below cannot hang.
  (
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    sleep 60 &
    nap=$!
    wait "$nap"
    kill -9 "$pid" 2>/dev/null
  ) >/dev/null 2>&1 &
  watchdog=$!
  status=0
  wait "$pid" || status=$?
  kill "$watchdog" 2>/dev/null || true
  pid=
  if [ "$status" -ne 0 ]; then echo "exit status $status after $1, not 0"; cat "$dir/err"; exit 1; fi
}

# The save as the next start reports it.
expect_saved() {
  # The boot's checks take some 40 frames; the loader reaches the end of the
  # start-up on its third frame after them.
  "$game" --frames 120 --data-dir "$1" >"$dir/next" 2>>"$dir/err"
  if grep -q "save: none yet" "$dir/next" || ! grep -q "save: [0-9]* sections" "$dir/next"; then
    echo "no save after $2:"; cat "$dir/next"; exit 1
  fi
}

# Each run writes a file of its own: the shell may look at the file before the
# new game has truncated it, and an earlier run's lines must not count.
for signal in HUP INT TERM; do
  data="$dir/frames-$signal"
  "$game" --frames 100000000 --data-dir "$data" >"$dir/out-$signal" 2>"$dir/err" &
  pid=$!
  wait_for "$dir/out-$signal" "^language:"
  kill -s "$signal" "$pid"
  expect_clean_end "SIG$signal"
  expect_saved "$data" "SIG$signal"
done

# Run without options, in real time, as a player starts it: it says how to
# stop it, and stopping it before the save's own 2 s write still saves.
data="$dir/realtime"
DRAGSTRIP_DATA_DIR="$data" "$game" >"$dir/out-realtime" 2>"$dir/err" &
pid=$!
wait_for "$dir/out-realtime" "press Ctrl+C to stop"
kill -s HUP "$pid"
expect_clean_end "SIGHUP in real time"
expect_saved "$data" "SIGHUP in real time"
