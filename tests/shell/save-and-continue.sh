#!/usr/bin/env bash
# A saved game is continued once: the first run saves in the entrance hall,
# the second starts there on the same cell (and the file is gone), the third
# is a new game.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

mkdir "$work/game"
cp "$here/../e2e/pickup/game/TESTER.FIL" "$work/game/"
run() {  # run SCRIPT-TEXT: one headless run in the shared folder; its screens
  printf '%s\n' "$1" > "$work/script.txt"
  "$program" O --headless --seed 7 --script "$work/script.txt" --dir "$work/game"
}

# 1: one step left in the entrance hall, then SAVE.
run $'type TESTER\npress ENTER\ntype N\npress LEFT\ntype SAVE\npress ENTER' > "$work/first.txt"
[ -f "$work/game/TESTER.FIL" ] || fail "the first run left no saved game"
grep -q '^0,8,6,"G2"' "$work/game/TESTER.FIL" || fail "the saved game is not where the player stood: $(head -1 "$work/game/TESTER.FIL")"

# 2: the game goes on where it was saved, and its file is used up.
run $'type TESTER\npress ENTER\ntype N\nscreen' > "$work/second.txt"
grep -q 'ENTRANCE HALL' "$work/second.txt" || fail "the second run did not continue in the entrance hall"
# grid cell (8, 6) is screen row 10, column 8: the wall, five cells of floor, the marker
sed -n '11p' "$work/second.txt" | grep -q "^ ▓     ♣" || fail "the player is not on the saved cell: $(sed -n '11p' "$work/second.txt")"
[ -z "$(ls -A "$work/game")" ] || fail "the continued game's file is still there: $(ls -A "$work/game")"

# 3: nothing to continue: a new game.
run $'type TESTER\npress ENTER\nscreen' > "$work/third.txt"
grep -q 'NO SAVED GAME GOES BY YOUR NAME' "$work/third.txt" || fail "the third run did not begin a new game"

[ $failures = 0 ] && echo "ok   saved, continued once, then a new game"
exit $((failures > 0))
