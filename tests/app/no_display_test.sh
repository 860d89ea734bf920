#!/bin/sh
# Without a display the game says it runs headless and runs as before (a race
# too); a screenshot is then drawn off screen.
set -eu
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --frames 2 --data-dir "$dir/data" --screenshot "$dir/shot.png" 2>"$dir/err"
grep -q "running headless" "$dir/err" || { echo "no word of running headless:"; cat "$dir/err"; exit 1; }
grep -q "to watch a race, add --race" "$dir/err" || { echo "no word of how to watch a race:"; cat "$dir/err"; exit 1; }
head -c 8 "$dir/shot.png" | grep -q PNG || { echo "no PNG written"; exit 1; }

# Asked for a window without a display, or with one that cannot be reached:
# it says no display was found and runs headless, never in a window no one sees.
for display in "" ":77"; do
  if [ -z "$display" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" --window --frames 2 --data-dir "$dir/data" \
      --screenshot "$dir/asked.png" 2>"$dir/err"
  else
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$game" --window --frames 2 --data-dir "$dir/data" \
      --screenshot "$dir/asked.png" 2>"$dir/err"
  fi
  grep -q "no display was found" "$dir/err" || { echo "--window with display '$display': no word of no display:"; cat "$dir/err"; exit 1; }
  grep -q "running headless" "$dir/err" || { echo "--window with display '$display': no word of running headless:"; cat "$dir/err"; exit 1; }
  head -c 8 "$dir/asked.png" | grep -q PNG || { echo "--window with display '$display': no PNG drawn off screen"; exit 1; }
  rm -f "$dir/asked.png"
done

# A race without a display: headless, and run to its end as with --headless.
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --race --frames 20000 --data-dir "$dir/data" >"$dir/out" 2>"$dir/err" || {
  echo "the race failed without a display:"; cat "$dir/err"; exit 1; }
grep -q "running headless" "$dir/err" || { echo "no word of running headless in a race:"; cat "$dir/err"; exit 1; }
grep -q '^race: player .*, opponent .*: the .* won$' "$dir/out" || {
  echo "no race result without a display:"; cat "$dir/out" "$dir/err"; exit 1; }

# Too few frames for the race (the boot's checks take some 40 of them): it
# says so rather than end without a result.
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --race --frames 90 --data-dir "$dir/data" >"$dir/out" 2>"$dir/err"
grep -q '^race: not finished after [0-9]* frames' "$dir/out" || {
  echo "no word of the race left unfinished:"; cat "$dir/out" "$dir/err"; exit 1; }
grep -q "to watch a race" "$dir/err" && { echo "a race was asked for, yet the hint to ask for one came:"; cat "$dir/err"; exit 1; }

status=0
"$game" --headless --screenshot "$dir/other.png" --data-dir "$dir/data" 2>"$dir/err" || status=$?
[ "$status" -eq 2 ] || { echo "a screenshot without --frames should be refused, got $status"; exit 1; }
grep -q -- "--screenshot needs --frames" "$dir/err" || { cat "$dir/err"; exit 1; }
