#!/usr/bin/env bash
# --replay plays a recording in the terminal at its own pace, with the
# options its first line names: it ends with the same saved game as the same
# recording run headless, no sooner than its idle lines allow. A key of the
# player stops it at once, and nothing is saved.
# Usage: replay-tmux.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=replay
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"

# replay CASE: plays $work/CASE.rec in a new pane, in the empty folder CASE.
replay() {
  mkdir "$work/$1"
  cat >"$work/run-$1.sh" <<RUN
#!/bin/sh
cd "$work"
TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" --mute --dir "$work/$1" --replay "$work/$1.rec"
echo \$? >"$work/$1.status"
exec sleep 600
RUN
  chmod +x "$work/run-$1.sh"
  tm kill-session -t game 2>/dev/null
  tm new-session -d -s game -x 80 -y 25 "$work/run-$1.sh"
}

# 1. Played to its SAVE: the same file as the headless run of the recording.
cat >"$work/whole.rec" <<'REC'
# morglub O --seed 46 --display color --step-ms 200 --quick
type TESTER
press ENTER
type N
press UP 5
idle 3
press LEFT 2
type SAVE
press ENTER
REC
replay whole
wait_until 40 pane_shows "ENTRANCE HALL" || fail "the replay did not reach the hall"$'\n'"$(pane)"
started=$(date +%s.%N)
wait_until 40 test -f "$work/whole.status" || fail "the replay did not end"$'\n'"$(pane)"
took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
awk -v t="$took" 'BEGIN { exit !(t >= 2.5) }' || fail "the replay did not wait its idle: it took $took s"
mkdir "$work/headless"
"$program" O --seed 46 --display color --step-ms 200 --quick --headless --script "$work/whole.rec" --dir "$work/headless" >/dev/null
[ -f "$work/whole/TESTER.FIL" ] || fail "the replay saved no game"$'\n'"$(pane)"
cmp -s "$work/whole/TESTER.FIL" "$work/headless/TESTER.FIL" || fail "the replay's game differs from the headless run's"

# 2. A key of the player stops a long replay at once, and saves nothing.
cat >"$work/stopped.rec" <<'REC'
# morglub O --seed 46 --display color --step-ms 200 --quick
type TESTER
press ENTER
type N
press UP 5
idle 300
type SAVE
press ENTER
REC
replay stopped
wait_until 40 pane_shows "ENTRANCE HALL" || fail "the replay did not reach the hall"$'\n'"$(pane)"
sleep 0.5
tm send-keys -t game x
wait_until 5 test -f "$work/stopped.status" || fail "a key did not stop the replay"$'\n'"$(pane)"
[ -z "$(ls "$work/stopped")" ] || fail "the stopped replay left files: $(ls "$work/stopped")"

[ $failures = 0 ] && echo "ok   a recording replays in the terminal at its pace, and a key stops it"
exit $((failures > 0))
