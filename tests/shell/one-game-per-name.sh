#!/usr/bin/env bash
# One game per name at a time: while a game of TESTER runs in tmux, a second
# start with the same name and folder is refused on the name page (and may
# take another name); once the first game is killed outright, the
# kernel has let go of its lock and the name is free again.
# Usage: one-game-per-name.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=lock
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"

mkdir "$work/game"
cp "$here/../e2e/pickup/game/TESTER.FIL" "$work/game/"
tm new-session -d -s game -x 80 -y 25 \
  "cd '$work' && TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 '$program' O --quick --mute --dir '$work/game'; sleep 600"
wait_until 40 pane_shows "NAME" || fail "no name page"$'\n'"$(pane)"

type_when_asked TESTER
tm send-keys -t game Enter
wait_until 10 pane_shows "Y/N\|YES\|STORY" || fail "no question after the name"$'\n'"$(pane)"

second() {  # second SCRIPT-TEXT: the second game, headless, in the same folder
  printf '%s\n' "$1" >"$work/second.txt"
  "$program" O --headless --seed 3 --script "$work/second.txt" --dir "$work/game"
}
refusal="THIS GAME IS BEING PLAYED ELSEWHERE"

# Refused while the first holds the name, in any letter case; another name plays.
second $'type tester\npress ENTER\nscreen\ntype BOB\npress ENTER\nscreen' >"$work/refused.txt"
grep -q "$refusal" "$work/refused.txt" || fail "the held name was not refused"$'\n'"$(head -26 "$work/refused.txt")"
[ -f "$work/game/TESTER.FIL" ] || fail "the second game's clean-up deleted the game the first one holds"

# The first game dies without a word: nothing holds the name any more.
kill -KILL "$(game_pid)"
wait_until 10 sh -c "! pgrep -x -P '$(tm display-message -p -t game '#{pane_pid}')' morglub >/dev/null" ||
  fail "the first game did not die"
second $'type TESTER\npress ENTER\nscreen' >"$work/free.txt"
grep -q "$refusal" "$work/free.txt" && fail "a killed game's name is still held"

[ $failures = 0 ] && echo "ok   a held name is refused; a killed game's name is free"
exit $((failures > 0))
