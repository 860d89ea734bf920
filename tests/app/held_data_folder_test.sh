#!/bin/sh
# A second game started on a data folder that a running game holds refuses to
# start, says why, and leaves the folder's store alone; once the folder is free
# the game starts on it.
set -eu
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# flock holds the folder's lock file the way a running game does.
status=0
flock -o "$dir/dragstrip.lock" "$game" --frames 1 --data-dir "$dir" 2>"$dir/err" || status=$?
if [ "$status" -ne 3 ]; then
  echo "expected exit status 3 on a held folder, got $status"; cat "$dir/err"; exit 1
fi
grep -q "is in use by another running game" "$dir/err" || { echo "no clear message:"; cat "$dir/err"; exit 1; }
if [ -e "$dir/prefs.db" ]; then echo "the refused game touched the store"; exit 1; fi

"$game" --frames 1 --data-dir "$dir"

# The lock file of a running game deleted: the folder is still taken.
"$game" --headless --data-dir "$dir" >/dev/null 2>&1 &
running=$!
i=0
until [ "$(cat "$dir/dragstrip.lock" 2>/dev/null)" = "$running" ]; do
  i=$((i + 1)); [ "$i" -le 200 ] || { kill "$running"; echo "the first game did not start"; exit 1; }
  sleep 0.05
done
rm "$dir/dragstrip.lock"
status=0
"$game" --frames 1 --data-dir "$dir" 2>"$dir/err" || status=$?
kill -TERM "$running"; wait "$running" || true
[ "$status" -eq 3 ] || { echo "expected exit status 3 with the lock file deleted, got $status"; cat "$dir/err"; exit 1; }
