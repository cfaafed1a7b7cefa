#!/usr/bin/env bash
# Flow control is off while the game runs, so that Ctrl-S cannot freeze the
# screen while the game goes on taking keys; the shell gets it back after.
# Usage: flow-control-tmux.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=flow
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"

cat >"$work/run.sh" <<RUN
#!/bin/sh
stty ixon
TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" O --quick --mute --dir "$work"
stty -a >"$work/stty.new"
mv "$work/stty.new" "$work/stty"
exec sleep 600
RUN
chmod +x "$work/run.sh"
tm new-session -d -s game -x 80 -y 25 "$work/run.sh"
tty=$(tm display-message -p -t game '#{pane_tty}')

if wait_until 40 pane_shows "NAME"; then
  stty -a -F "$tty" | grep -qw -- '-ixon' || fail "flow control is on while the game runs"
  # Ctrl-S, then a name: the name still shows as typed.
  type_when_asked C-s BOB || fail "after Ctrl-S the typed name did not show"$'\n'"$(pane)"
  kill -s TERM "$(game_pid)"
  if wait_until 10 test -f "$work/stty"; then
    grep -qw 'ixon' "$work/stty" || fail "the shell did not get flow control back"
  else
    fail "the game did not end"
  fi
else
  fail "no name page"$'\n'"$(pane)"
fi

[ $failures = 0 ] && echo "ok   flow control off while playing, back afterwards"
exit $((failures > 0))
