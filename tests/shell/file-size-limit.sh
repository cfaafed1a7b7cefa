#!/usr/bin/env bash
# Under a file-size limit smaller than a game file, a new game cannot write
# its starting file: the program says so and ends, and leaves no temporary
# file behind (rather than being killed without a word).
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
printf 'type TESTER\npress ENTER\ntype N\nscreen\n' > "$work/new-game.txt"

status=0
(ulimit -f 1 && exec "$program" O --headless --seed 0 --script "$work/new-game.txt" --dir "$work/game") \
  > "$work/out.txt" 2> "$work/err.txt" || status=$?

failures=0
if [ "$status" != 1 ]; then echo "FAIL: exit $status, wanted 1"; failures=1; fi
if ! grep -q "ARTICAL.FIL: File too large" "$work/err.txt"; then
  echo "FAIL: no word of the file too large:"; cat "$work/err.txt"; failures=1
fi
if [ -n "$(ls -A "$work/game")" ]; then echo "FAIL: left in the folder:"; ls -A "$work/game"; failures=1; fi
[ "$failures" = 0 ] && echo "ok   the limit is reported and nothing is left"
exit "$failures"
