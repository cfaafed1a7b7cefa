#!/usr/bin/env bash
# Plays the program in a detached tmux session of 80x25, as a player would
# see it: it must draw the screen in colour, sit idle without using the CPU,
# ask for a bigger terminal when shrunk, and give the terminal back in a sane
# state however it is stopped (Ctrl-C, SIGTERM, SIGHUP, a crash).
# Usage: terminal-tmux.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=test
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"

# The pane runs the game, then notes how it ended and the terminal's
# settings as the shell finds them afterwards. The shell outlives a Ctrl-C
# (a trap, unlike an ignored signal, is not passed on to the game).
cat >"$work/run.sh" <<EOF
#!/bin/sh
ulimit -c 0
trap : INT
cd "$work"
TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" --mute --dir "$work"
echo \$? >"$work/status.new"
stty -a >"$work/stty"
mv "$work/status.new" "$work/status"
exec sleep 600
EOF
chmod +x "$work/run.sh"

# Wall and frame glyphs of code page 437: shades, blocks, double lines.
pane_shows_glyphs() { pane | grep -q '[░▒▓█║═╔╗]'; }

start_game() {
  rm -f "$work/status" "$work/stty"
  tm kill-session -t game 2>/dev/null
  tm new-session -d -s game -x 80 -y 25 "$work/run.sh"
  wait_until 10 pane_shows_glyphs
}

# Checks how the game ended: the exit status, and that the shell got its
# terminal back (line editing and echo on, the game's screen gone).
check_ending() {
  local how=$1 expected=$2
  if ! wait_until 10 test -f "$work/status"; then
    fail "$how: the game did not end"
    return
  fi
  local status
  status=$(cat "$work/status")
  [[ $status == "$expected" ]] || fail "$how: exit status $status, expected $expected"
  grep -qw -- '-icanon' "$work/stty" && fail "$how: the terminal was left without line editing"
  grep -qw -- '-echo' "$work/stty" && fail "$how: the terminal was left without echo"
  grep -qw 'icanon' "$work/stty" || fail "$how: no terminal settings were read afterwards"
  pane_shows_glyphs && fail "$how: the game's screen is still shown"$'\n'"$(pane)"
}

# --- The first screen: drawn, in colour, idle.
if ! start_game; then
  fail "nothing was drawn within 10 seconds"$'\n'"$(pane)"
else
  tm capture-pane -e -p -t game | grep -qE $'\e\\[([0-9]+;)*(3[0-7]|38;5;[0-9]+)(;[0-9]+)*m' ||
    fail "the screen has no colours"

  pid=$(game_pid)
  ticks_per_second=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 5
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  used=$((after - before))
  # Under 1% of one core: fewer than 5 s * 1% of the ticks per second.
  limit=$((5 * ticks_per_second / 100))
  echo "idle CPU: $used ticks of 1/$ticks_per_second s in 5 s (limit $limit)"
  ((used < limit)) || fail "the waiting game used $used ticks in 5 s"

  # --- Too small, then big enough again. A key typed meanwhile (Y: stop at
  # the warning) waits until the game can be seen again.
  tm resize-window -t game -x 60 -y 25
  wait_until 5 pane_shows "Please make this terminal at least 80x25" ||
    fail "a 60x25 terminal was not asked to grow to 80x25"$'\n'"$(pane)"
  tm send-keys -t game y
  sleep 1
  [ -f "$work/status" ] && fail "a key typed while the terminal was too small was taken unseen"
  tm resize-window -t game -x 80 -y 25
  check_ending "a key typed while the terminal was too small" 0
fi

# --- Ctrl-C.
if ! start_game; then
  fail "Ctrl-C: the game did not start"
else
  tm send-keys -t game C-c
  check_ending "Ctrl-C" 130
fi

# --- Signals from outside, and a crash.
for entry in TERM:143 HUP:129 SEGV:139; do
  signal=${entry%%:*}
  if ! start_game; then
    fail "SIG$signal: the game did not start"
    continue
  fi
  kill -s "$signal" "$(game_pid)"
  check_ending "SIG$signal" "${entry##*:}"
done

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "terminal-tmux: all checks passed"
