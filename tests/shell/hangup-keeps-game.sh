#!/usr/bin/env bash
# A player who leaves keeps his game: SIGHUP (the terminal closed), SIGTERM
# and SIGINT (Ctrl-C), sent while he walks and while a creature fights him,
# end the game with the signal's status and save it; the next start with the
# same name stands him on the same cell with the same things. A signal before
# play begins writes nothing.
# Usage: hangup-keeps-game.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=hangup
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"

# The pane runs the game once and notes its exit status.
cat >"$work/run.sh" <<RUN
#!/bin/sh
ulimit -c 0
trap : INT
cd "$work"
TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" O --quick --mute --dir "$work/game"
echo \$? >"$work/status.new"
mv "$work/status.new" "$work/status"
exec sleep 600
RUN
chmod +x "$work/run.sh"

start_game() {
  rm -f "$work/status"
  tm kill-session -t game 2>/dev/null
  tm new-session -d -s game -x 80 -y 25 "$work/run.sh"
}

# The name page, then the continued game's question (no story), then the room.
enter_room() {
  wait_until 40 pane_shows "NAME" || { fail "$1: no name page"$'\n'"$(pane)"; return 1; }
  type_when_asked TESTER
  tm send-keys -t game Enter
  wait_until 10 pane_shows "Y/N\|YES\|STORY" || { fail "$1: no question after the name"$'\n'"$(pane)"; return 1; }
  tm send-keys -t game N
  wait_until 10 pane_shows "$2" || { fail "$1: the room $2 was not shown"$'\n'"$(pane)"; return 1; }
}

# Where the player's marker stands, as "line:column" of the pane.
marker() { pane | awk '{ i = index($0, "♣"); if (i) { print NR ":" i; exit } }'; }
# The list of things beside the map (the right half of the room rows).
things() { pane | sed -n '2,19p' | cut -c42-; }

# True once the pane has not changed for half a second.
screen_settles() {
  local first
  first=$(pane)
  sleep 0.5
  [[ $(pane) == "$first" ]]
}

send_signal() {  # send_signal SIGNAL: to the game, then wait for its end
  kill -s "$1" "$(game_pid)"
  wait_until 10 test -f "$work/status"
}

# play CASE SIGNAL ROOM-TITLE KEYS...: one game from a stored file, left by
# SIGNAL once the keys are done; then a second start with the same name.
play() {
  local case=$1 signal=$2 room=$3 what="$1 $2"
  shift 3
  rm -rf "$work/game" && mkdir "$work/game"
  cp "$here/../e2e/$case/game/TESTER.FIL" "$work/game/"
  start_game
  enter_room "$what" "$room" || return
  for key in "$@"; do
    case $key in
      wait:*) wait_until 20 pane_shows "${key#wait:}" || fail "$what: never showed ${key#wait:}"$'\n'"$(pane)" ;;
      settled) wait_until 10 screen_settles || fail "$what: the screen never settled" ;;
      *) tm send-keys -t game "$key"; sleep 0.2 ;;
    esac
  done
  local where stuff
  where=$(marker)
  stuff=$(things)
  send_signal "$signal" || { fail "$what: the game did not end"; return; }
  local expected=$((128 + $(kill -l "$signal")))
  [[ $(cat "$work/status") == "$expected" ]] || fail "$what: exit status $(cat "$work/status"), expected $expected"$'\n'"$(pane)"
  [ -f "$work/game/TESTER.FIL" ] || { fail "$what: the game was not saved: $(ls -A "$work/game")"; return; }

  start_game
  enter_room "$what, continued" "$room" || return
  [[ $(marker) == "$where" ]] || fail "$what: continued on $(marker), left on $where"$'\n'"$(pane)"
  [[ $(things) == "$stuff" ]] || fail "$what: the things changed"$'\n'"$stuff"$'\n'"---"$'\n'"$(things)"
  [ -f "$work/game/TESTER.FIL" ] && fail "$what: the continued game's file is still there"
  send_signal TERM
}

for signal in HUP TERM INT; do
  # Mid-walk in the entrance hall.
  play pickup "$signal" "ENTRANCE HALL" Left Left Up settled
  # Mid-fight in the garden: the OGER claws the player, who holds the BROADAX.
  play fight-won-with-broadax "$signal" "GARDEN" "wait:CLAWED"
done

# Before play begins (the name page) nothing is written, and the saved game
# is still there.
rm -rf "$work/game" && mkdir "$work/game"
cp "$here/../e2e/pickup/game/TESTER.FIL" "$work/game/"
start_game
if wait_until 20 pane_shows "NAME"; then
  send_signal HUP
  cmp -s "$here/../e2e/pickup/game/TESTER.FIL" "$work/game/TESTER.FIL" ||
    fail "a hangup at the name page changed the saved game"
  [[ $(ls -A "$work/game") == TESTER.FIL ]] || fail "a hangup at the name page wrote: $(ls -A "$work/game")"
else
  fail "no name page"
fi

[ $failures = 0 ] && echo "ok   each signal mid-walk and mid-fight saved the game; it went on on the same cell"
exit $((failures > 0))
