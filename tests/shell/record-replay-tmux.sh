#!/usr/bin/env bash
# A game played in the terminal with --record is replayed headless with the
# options the recording's first line names, and ends the same: the saved game
# files are the same byte for byte. The keys are sent in bursts, so that some
# arrive while a room is drawn (the game drops those) and the seed is the
# clock's, as in any normal run.
# Usage: record-replay-tmux.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=record
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"

# start_game CASE [OPTIONS...]: a new game in its own empty folder, recorded.
start_game() {
  local case=$1
  shift
  mkdir "$work/$case" "$work/$case-replay"
  cat >"$work/run-$case.sh" <<RUN
#!/bin/sh
cd "$work"
TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" O --quick --mute $* --dir "$work/$case" --record "$work/$case.rec"
echo \$? >"$work/$case.status"
exec sleep 600
RUN
  chmod +x "$work/run-$case.sh"
  tm kill-session -t game 2>/dev/null
  tm new-session -d -s game -x 80 -y 25 "$work/run-$case.sh"
  wait_until 40 pane_shows "NAME" || fail "$case: no name page"$'\n'"$(pane)"
  type_when_asked TESTER
  step "$case: the name" "Y/N\|YES\|STORY" Enter
  step "$case: no story" "COURT YARD" N
}

step() {  # step WHAT PANE-TEXT KEYS...: sends the keys, then waits for the text
  local what=$1 text=$2
  shift 2
  tm send-keys -t game "$@"
  wait_until 30 pane_shows "$text" || fail "$what: '$text' was not shown"$'\n'"$(pane)"
}

# save_and_replay CASE: SAVE ends the game; the recording, replayed headless
# with the options of its first line in an empty folder like the one the
# game began with, leaves the same files byte for byte.
save_and_replay() {
  local case=$1
  sleep 0.5
  tm send-keys -t game S A V E Enter
  wait_until 20 test -f "$work/$case.status" || fail "$case: the game did not end after SAVE"$'\n'"$(pane)"
  [ -f "$work/$case/TESTER.FIL" ] || fail "$case: SAVE left no game file"$'\n'"$(pane)"
  local first
  first=$(head -1 "$work/$case.rec")
  [[ $first == "# morglub O --seed "* ]] || fail "$case: the recording does not begin with its options: $first"
  local options
  read -r -a options <<<"${first#\# morglub }"
  "$program" "${options[@]}" --headless --script "$work/$case.rec" --dir "$work/$case-replay" >/dev/null ||
    fail "$case: the replay failed"
  for file in "$work/$case"/*; do
    cmp -s "$file" "$work/$case-replay/$(basename "$file")" ||
      fail "$case: the replay's $(basename "$file") differs"$'\n'"$(diff "$file" "$work/$case-replay/$(basename "$file")" | head -5)"$'\n'"$(cat "$work/$case.rec")"
  done
  [ "$(ls "$work/$case")" = "$(ls "$work/$case-replay")" ] || fail "$case: the replay left other files: $(ls "$work/$case-replay")"
}

# 1. The clock's seed. Out of the court yard through its open top wall, the
# last keys typed ahead while the entrance hall is drawn (the game drops
# them); back down and up again, a command, SAVE.
start_game walk
step "up to the hall" "ENTRANCE HALL" Up Up Up Up Up Up Up
sleep 0.7
step "back to the court yard" "COURT YARD" Down Down
sleep 0.4
step "up again" "ENTRANCE HALL" Up Up
sleep 1.3
tm send-keys -t game Left
sleep 0.3
step "a command" "INVENTORY\|CARRY" I N V E N T O R Y Enter
save_and_replay walk

# 2. A fight, where the creature's beats and the fight's own waits decide
# what the player's next keys find: seed 46 puts the KNIFE on the hall's
# table and the MONSTER in the next room, which comes for the KNIFE and dies.
start_game fight --seed 46
step "up to the hall" "ENTRANCE HALL" Up Up Up Up Up
sleep 0.5
tm send-keys -t game Left Left Left Left Up Up Up Left Left Left
sleep 0.5
step "the knife" "OK" G E T Space K N I F E Enter
sleep 0.3
tm send-keys -t game Right Right Right Right Right Right Right Up Up Up Up Up Up Up Up Up Up
wait_until 40 pane_shows "YOU KILLED THE MONSTER" || fail "fight: the monster did not die"$'\n'"$(pane)"
sleep 0.5
tm send-keys -t game G E T Space S W O R D Enter
save_and_replay fight

[ $failures = 0 ] && echo "ok   a recorded game replays headless to the same saved game"
exit $((failures > 0))
