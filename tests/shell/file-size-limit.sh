#!/usr/bin/env bash
# Under a file-size limit smaller than a game file, a new game cannot write
# its starting file: it is played from memory all the same, SAVE says on the
# message lines why it fails, and no temporary file is left behind (rather
# than being killed without a word).
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
printf 'type TESTER\npress ENTER\ntype N\ntype SAVE\npress ENTER\nidle 3\n' > "$work/new-game.txt"

status=0
(ulimit -f 1 && exec "$program" O --headless --seed 0 --script "$work/new-game.txt" --dir "$work/game" \
  --message-log "$work/messages.txt") > "$work/out.txt" 2> "$work/err.txt" || status=$?

failures=0
if [ "$status" != 0 ]; then echo "FAIL: exit $status, wanted 0:"; cat "$work/err.txt"; failures=1; fi
if ! grep -q "FILE TOO LARGE" "$work/messages.txt"; then
  echo "FAIL: SAVE said no word of the file too large:"; cat "$work/messages.txt"; failures=1
fi
if [ -n "$(ls -A "$work/game")" ]; then echo "FAIL: left in the folder:"; ls -A "$work/game"; failures=1; fi
[ "$failures" = 0 ] && echo "ok   the game is played, SAVE reports the limit and nothing is left"
exit "$failures"
