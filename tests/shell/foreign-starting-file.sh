#!/usr/bin/env bash
# A new game writes its starting file ARTICAL.FIL and the clean-up removes it.
# Whatever else stands under that name (a player's file, a link, a FIFO, a
# folder) is neither replaced nor deleted, and the new game begins all the
# same, laid out as in an empty folder. A game file of ours left under that
# name is taken over as before.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'type TESTER\npress ENTER\ntype N\nscreen\n' > "$work/new-game.txt"
failures=0

run() {  # run FOLDER OUT: a new game of TESTER in FOLDER, the screens to OUT
  timeout 60 "$program" O --headless --seed 0 --script "$work/new-game.txt" --dir "$1" > "$2" 2> "$work/err.txt"
}

mkdir "$work/empty"
run "$work/empty" "$work/expected.txt" || { echo "FAIL: the new game in an empty folder"; exit 1; }
mkdir "$work/outside" && printf 'not a game\r\n' > "$work/outside/target.txt"
mkfifo "$work/outside/pipe"

# kind | how to make it in the folder $g | what must describe it afterwards
cases=(
  "text file|printf 'my own notes\r\n' > \$g/ARTICAL.FIL|cat \$g/ARTICAL.FIL"
  "empty file|: > \$g/ARTICAL.FIL|stat -c %F:%s \$g/ARTICAL.FIL"
  "link to a file outside|ln -s $work/outside/target.txt \$g/ARTICAL.FIL|readlink \$g/ARTICAL.FIL; cat $work/outside/target.txt"
  "dangling link|ln -s nowhere.FIL \$g/ARTICAL.FIL|readlink \$g/ARTICAL.FIL"
  "link to a FIFO|ln -s $work/outside/pipe \$g/ARTICAL.FIL|readlink \$g/ARTICAL.FIL; stat -c %F $work/outside/pipe"
  "FIFO|mkfifo \$g/ARTICAL.FIL|stat -c %F \$g/ARTICAL.FIL"
  "folder|mkdir \$g/ARTICAL.FIL && printf x > \$g/ARTICAL.FIL/inside|stat -c %F \$g/ARTICAL.FIL; cat \$g/ARTICAL.FIL/inside"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r kind make describe <<<"$entry"
  g="$work/case" && rm -rf "$g" && mkdir "$g"
  eval "$make"
  before=$(eval "$describe" 2>&1)
  status=0
  run "$g" "$work/out.txt" || status=$?
  after=$(eval "$describe" 2>&1)
  if [ "$status" != 0 ]; then
    echo "FAIL $kind: exit $status:"; cat "$work/err.txt"; failures=$((failures + 1))
  elif [ "$before" != "$after" ]; then
    echo "FAIL $kind: changed from '$before' to '$after'"; failures=$((failures + 1))
  elif ! cmp -s "$work/expected.txt" "$work/out.txt"; then
    echo "FAIL $kind: the new game differs from one in an empty folder"; failures=$((failures + 1))
  elif [ "$(ls -A "$g")" != ARTICAL.FIL ]; then
    echo "FAIL $kind: the folder holds: $(ls -A "$g")"; failures=$((failures + 1))
  else
    echo "ok   $kind"
  fi
done

# A starting file of ours, left by a game that stopped half-way, goes as usual.
g="$work/case" && rm -rf "$g" && mkdir "$g"
"$program" O --headless --seed 7 --script /dev/null --dir "$g" > /dev/null 2>&1
printf 'type TESTER\npress ENTER\n' > "$work/name-only.txt"
"$program" O --headless --seed 7 --script "$work/name-only.txt" --dir "$g" > /dev/null 2>&1
if [ ! -f "$g/ARTICAL.FIL" ]; then
  echo "FAIL: could not leave a starting file behind to try"; failures=$((failures + 1))
elif ! run "$g" "$work/out.txt" || ! cmp -s "$work/expected.txt" "$work/out.txt" || [ -n "$(ls -A "$g")" ]; then
  echo "FAIL our own starting file: exit or screens differ, or left: $(ls -A "$g")"; failures=$((failures + 1))
else
  echo "ok   our own starting file"
fi
exit $((failures > 0))
