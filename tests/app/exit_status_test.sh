#!/bin/sh
# A run that did not do what it was started for says so and exits non-zero:
# no content to run, the last save failing, a data folder it cannot write.
set -eu
game=$1
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "$1"; cat "$dir/err" 2>/dev/null || true; exit 1; }

# Without content: said, and status 5, with --race or without.
for race in --race ""; do
  status=0
  DRAGSTRIP_RESOURCES="$dir/none" "$game" $race --frames 200 --data-dir "$dir/empty" >/dev/null 2>"$dir/err" || status=$?
  [ "$status" -eq 5 ] || fail "expected exit status 5 without content ($race), got $status"
  grep -q "no game content" "$dir/err" || fail "no word of the missing content"
done

# The last save fails (the store's file may not grow, as on a full disk):
# status 6 and one line saying this session's changes are lost.
"$game" --frames 2 --data-dir "$dir/data" >/dev/null 2>&1 || fail "a plain run failed"
# The limit binds every file the game writes, so its output goes to a pipe.
(
  trap '' XFSZ
  ulimit -f 1
  status=0
  "$game" --race --frames 20000 --data-dir "$dir/data" 2>&1 || status=$?
  echo "exit status $status"
) | cat >"$dir/err"
grep -q "^exit status 6$" "$dir/err" || fail "expected exit status 6 when the last save fails"
grep -q '^race: player' "$dir/err" || fail "the race did not run"
grep -q "this session's changes were not saved" "$dir/err" || fail "no word of the lost changes"
"$game" --frames 2 --data-dir "$dir/data" >/dev/null 2>&1 || fail "a run with room to save failed"

# A folder the game cannot write in is refused at start, also with the lock
# file of an earlier run left in it. Permission bits do not bind root: then
# the game runs as nobody, who must reach the game and read its content. A
# checkout under a folder closed to other users hides its content from nobody,
# so nobody is given a copy of it in this test's own folder.
as_player=""
if [ "$(id -u)" -eq 0 ]; then
  as_player="setpriv --reuid=65534 --regid=65534 --clear-groups"
  chmod 755 "$dir"
  $as_player test -x "$game" ||
    fail "the unprivileged user cannot run $game (a folder above it is closed to other users), so a read-only folder cannot be tried as root; run the tests from a checkout other users can enter"
  # The checkout's content, this script's own.
  content="$(cd "$(dirname "$0")/../.." && pwd)/assets/Resources"
  [ -d "$content" ] || fail "no content at $content"
  cp -R "$content" "$dir/content"
  chmod -R a+rX "$dir/content"
  DRAGSTRIP_RESOURCES="$dir/content"
  export DRAGSTRIP_RESOURCES
fi
chmod 666 "$dir/data/dragstrip.lock"
cp "$dir/data/prefs.db" "$dir/before.db"
chmod 555 "$dir/data"
status=0
$as_player "$game" --frames 2 --data-dir "$dir/data" >/dev/null 2>"$dir/err" || status=$?
[ "$status" -eq 3 ] || fail "expected exit status 3 on a read-only folder, got $status"
grep -q "the game cannot write in it" "$dir/err" || fail "no clear message for a read-only folder"
cmp -s "$dir/before.db" "$dir/data/prefs.db" || fail "the refused game changed the store"
