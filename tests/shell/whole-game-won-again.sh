#!/usr/bin/env bash
# The whole game of the e2e case whole-game is played from a new game to the
# walk out of the gate; starting again with the same name in the same folder
# shows the win again (3100 out of 3100) and saves it again: the same thirty
# object lines, the room still "END".
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
case_dir="$here/../e2e/whole-game"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

mkdir "$work/game"
read -r -a args < "$case_dir/args"
timeout 120 "$program" --headless --script "$case_dir/script.txt" --dir "$work/game" "${args[@]}" \
  > "$work/first.txt" 2> "$work/err.txt" || fail "the whole game did not end well: $(cat "$work/err.txt")"
grep -q 'YOUR SCORE IS 3100 OUT OF 3100' "$work/first.txt" || fail "the whole game was not won with 3100"
[ -f "$work/game/TESTER.FIL" ] || { echo "FAIL the won game was not saved"; exit 1; }
cp "$work/game/TESTER.FIL" "$work/won.FIL"

printf 'type TESTER\npress ENTER\ntype N\nscreen\n' > "$work/again.txt"
timeout 60 "$program" --headless --script "$work/again.txt" --dir "$work/game" "${args[@]}" \
  > "$work/second.txt" 2> "$work/err.txt" || fail "the second start did not end well: $(cat "$work/err.txt")"
grep -q 'YOUR SCORE IS 3100 OUT OF 3100' "$work/second.txt" || fail "the second start did not show the win: $(grep SCORE "$work/second.txt")"
grep -q 'NO SAVED GAME' "$work/second.txt" && fail "the second start began a new game"
[ "$(ls -A "$work/game")" = TESTER.FIL ] || fail "the folder should hold the saved win alone: $(ls -A "$work/game")"
head -1 "$work/game/TESTER.FIL" | grep -q '^3100,.*,"END",' || fail "the win saved again is not a won game: $(head -1 "$work/game/TESTER.FIL")"
diff <(tail -n +2 "$work/won.FIL") <(tail -n +2 "$work/game/TESTER.FIL") > "$work/diff.txt" \
  || fail "the objects saved again differ from the won game's: $(cat "$work/diff.txt")"

[ $failures = 0 ] && echo "ok   the whole game won, then the win shown and saved again"
exit $((failures > 0))
