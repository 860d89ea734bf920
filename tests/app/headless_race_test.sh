#!/bin/sh
# `dragstrip --race` boots the game over the shipped content, runs one race
# with both cars driven by the AI, prints both finish times and quits by itself
# well before its frame budget runs out.
set -eu
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$game" --headless --race --frames 20000 --data-dir "$dir/data" >"$dir/out" 2>"$dir/err" || {
  echo "the game failed:"; cat "$dir/err"; exit 1; }
grep -Eq '^race: player ([0-9]+\.[0-9]{3} s|did not finish), opponent ([0-9]+\.[0-9]{3} s|did not finish): the (player|opponent) won$' "$dir/out" || {
  echo "no race result:"; cat "$dir/out" "$dir/err"; exit 1; }
grep -q 'game data: ' "$dir/out" || { echo "no start-up report:"; cat "$dir/out"; exit 1; }
