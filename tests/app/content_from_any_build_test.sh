#!/bin/sh
# The game finds its content however it was built and wherever it is run from:
# - a build made outside the checkout (its game in a folder with no
#   assets/Resources near it), run from another folder, finds the checkout's
#   content the build was configured from;
# - `cmake --install` to a prefix gives bin/dragstrip with its content under
#   share/dragstrip/, and the installed game, run from another folder, races
#   over that content and not the checkout's;
# - without any content the game says so in one line and exits non-zero.
set -eu
game=$1
build=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unset DRAGSTRIP_RESOURCES || true

race_line='^race: player ([0-9]+\.[0-9]{3} s|did not finish), opponent ([0-9]+\.[0-9]{3} s|did not finish): the (player|opponent) won$'

# race NAME GAME: one AI race headless from a folder of its own.
race() {
  mkdir -p "$dir/$1/run"
  (cd "$dir/$1/run" && "$2" --headless --race --frames 20000 --data-dir "$dir/$1/data") \
    >"$dir/$1/out" 2>"$dir/$1/err" || { echo "$1: the game failed:"; cat "$dir/$1/out" "$dir/$1/err"; exit 1; }
  grep -Eq "$race_line" "$dir/$1/out" || { echo "$1: no race times:"; cat "$dir/$1/out" "$dir/$1/err"; exit 1; }
  grep -q '^game data: 5 tiers' "$dir/$1/out" || { echo "$1: no game data:"; cat "$dir/$1/out"; exit 1; }
}

# Out of the tree: the game as a build elsewhere leaves it.
mkdir -p "$dir/elsewhere/build"
cp "$game" "$dir/elsewhere/build/dragstrip"
race elsewhere "$dir/elsewhere/build/dragstrip"

# Installed under a prefix.
cmake --install "$build" --prefix "$dir/prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; exit 1; }
[ -x "$dir/prefix/bin/dragstrip" ] || { echo "no bin/dragstrip under the prefix"; exit 1; }
[ -f "$dir/prefix/share/dragstrip/Resources/XML/Stats/gamedata.xml" ] ||
  { echo "no content under share/dragstrip"; exit 1; }
race installed "$dir/prefix/bin/dragstrip"
grep -qx "content: $dir/prefix/share/dragstrip/Resources" "$dir/installed/out" ||
  { echo "the installed game did not race over its own content:"; cat "$dir/installed/out"; exit 1; }

# No content at all.
mkdir -p "$dir/empty"
status=0
(cd "$dir/empty" && DRAGSTRIP_RESOURCES="$dir/empty/nothing" "$dir/elsewhere/build/dragstrip" --headless --race \
  --frames 20000 --data-dir "$dir/empty/data") >"$dir/empty/out" 2>"$dir/empty/err" || status=$?
[ "$status" -ne 0 ] || { echo "the game without content exited with 0"; exit 1; }
[ "$(wc -l <"$dir/empty/err")" -eq 1 ] && grep -q '^dragstrip: no game content' "$dir/empty/err" ||
  { echo "no one-line reason without content:"; cat "$dir/empty/err"; exit 1; }
[ ! -s "$dir/empty/out" ] || { echo "the game without content went on:"; cat "$dir/empty/out"; exit 1; }
