#!/bin/sh
# Options that want a value refuse another option in its place, the
# screen size is bounded by what a screen can be, and --downloads is offered.
set -eu
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

refused() {  # expected message, then the arguments
  says=$1; shift
  status=0
  (cd "$dir" && "$game" "$@" >/dev/null 2>"$dir/err") || status=$?
  [ "$status" -eq 2 ] || { echo "expected exit status 2 for: $*, got $status"; cat "$dir/err"; exit 1; }
  grep -q -- "$says" "$dir/err" || { echo "no clear message for: $*"; cat "$dir/err"; exit 1; }
}

refused "--screenshot wants a file name" --screenshot --frames 1 --data-dir "$dir/data"
refused "--data-dir wants a folder" --frames 1 --data-dir --headless
refused "at most 7680x4320" --frames 1 --size 16384x16384 --screenshot "$dir/big.png" --data-dir "$dir/data"
refused "at most 7680x4320" --frames 1 --size 7681x100 --data-dir "$dir/data"
if ls "$dir" | grep -q -- "--"; then echo "an option was taken for a file name"; exit 1; fi
[ ! -e "$dir/big.png" ] || { echo "a picture was written for a refused size"; exit 1; }
"$game" --help | grep -q "at most 7680x4320" || { echo "--help does not give the bound"; exit 1; }
"$game" --frames 1 --size 7680x4320 --data-dir "$dir/data" >/dev/null 2>&1 || { echo "the largest size is refused"; exit 1; }
# The real HTTP client comes in only when asked for, and the game runs with it.
"$game" --help | grep -q -- "--downloads" || { echo "--help does not offer --downloads"; exit 1; }
"$game" --downloads --headless --frames 30 --data-dir "$dir/data" >/dev/null 2>&1 || { echo "the game fails with --downloads"; exit 1; }
