#!/bin/sh
# dragstrip-import as a developer runs it on the small set of tables.
set -eu
tool=$1
tables=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; cat "$dir/err" 2>/dev/null || true; exit 1; }

status=0
"$tool" >/dev/null 2>"$dir/err" || status=$?
[ "$status" -eq 2 ] || fail "expected exit status 2 without arguments, got $status"

"$tool" "$tables" "$dir/gamedata.xml" >"$dir/out" 2>"$dir/err" || fail "the import failed"
grep -q "races 38 of 38" "$dir/err" || fail "no progress shown"
grep -Eq "38 races, [0-9]+ simulator runs, imported in [0-9]+\.[0-9]+ s" "$dir/out" || fail "no time shown: $(cat "$dir/out")"
cp "$dir/gamedata.xml" "$dir/first.xml"

# The same tables give the same bytes, and the file replaced is kept.
"$tool" "$tables" "$dir/gamedata.xml" >/dev/null 2>"$dir/err" || fail "the second import failed"
cmp -s "$dir/first.xml" "$dir/gamedata.xml" || fail "the second import differs from the first"
cmp -s "$dir/first.xml" "$dir/gamedata_backup.xml" || fail "the first export was not kept as the backup"

# A cell that does not read stops the import, names its place, writes nothing.
cp -r "$tables" "$dir/bad"
awk -F '\t' -v OFS='\t' 'NR == 3 { $31 = "12,x" } { print }' "$tables/ladderraces.tsv" >"$dir/bad/ladderraces.tsv"
status=0
"$tool" "$dir/bad" "$dir/gamedata.xml" >/dev/null 2>"$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "expected exit status 1 for a bad table, got $status"
grep -q 'ladderraces.tsv row 2, column 30 (line 3, column AE): target time in seconds: "12,x" is not a number' "$dir/err" \
  || fail "no clear message"
cmp -s "$dir/first.xml" "$dir/gamedata.xml" || fail "a failed import changed the file"

# A table of its headings alone (17 of the 23 were once taken, the import
# exiting 0) stops it by its name: nothing written.
rm -rf "$dir/bad" && cp -r "$tables" "$dir/bad" && head -n 2 "$tables/boss.tsv" >"$dir/bad/boss.tsv"
status=0
"$tool" "$dir/bad" "$dir/gamedata.xml" >/dev/null 2>"$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "expected exit status 1 for a table of headings alone, got $status"
grep -q 'boss.tsv: the table has its headings and no rows' "$dir/err" || fail "the table of headings alone is not named"
cmp -s "$dir/first.xml" "$dir/gamedata.xml" || fail "an import of a table of headings alone changed the file"

# A table that is missing stops the import by its name: nothing written.
rm -rf "$dir/bad" && cp -r "$tables" "$dir/bad" && rm "$dir/bad/boss.tsv"
status=0
"$tool" "$dir/bad" "$dir/gamedata.xml" >/dev/null 2>"$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "expected exit status 1 for a missing table, got $status"
grep -q 'boss.tsv: the table is missing' "$dir/err" || fail "the missing table is not named"
cmp -s "$dir/first.xml" "$dir/gamedata.xml" || fail "an import without a table changed the file"
