#!/bin/sh
# Without a display the game says it runs headless and runs as before; a
# screenshot is then drawn off screen.
set -eu
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --frames 2 --data-dir "$dir/data" --screenshot "$dir/shot.png" 2>"$dir/err"
grep -q "running headless" "$dir/err" || { echo "no word of running headless:"; cat "$dir/err"; exit 1; }
head -c 8 "$dir/shot.png" | grep -q PNG || { echo "no PNG written"; exit 1; }

status=0
"$game" --headless --screenshot "$dir/other.png" --data-dir "$dir/data" 2>"$dir/err" || status=$?
[ "$status" -eq 2 ] || { echo "a screenshot without --frames should be refused, got $status"; exit 1; }
grep -q -- "--screenshot needs --frames" "$dir/err" || { cat "$dir/err"; exit 1; }
