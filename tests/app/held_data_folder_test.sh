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
