# Shared by the shell tests that play the program in a detached tmux session:
# a private tmux server, a work folder, failures counted, and ways to wait for
# and read the pane. Source it after setting `socket_name`; it sets `work`.
if ! command -v tmux >/dev/null; then
  echo "SKIP: tmux is not installed"
  exit 0
fi

work=$(mktemp -d)
socket="morglub-$socket_name-$$"
unset TMUX
tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false at the
# time limit.
wait_until() {
  local limit=$(($1 * 10))
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
pane() { tm capture-pane -p -t game; }
pane_shows() { pane | grep -q -- "$1"; }
game_pid() { pgrep -x -P "$(tm display-message -p -t game '#{pane_pid}')" morglub; }
# type_when_asked TEXT: types TEXT into the game once it takes keys (keys
# typed before a line is asked for are dropped), retrying until it shows.
type_when_asked() {
  for _ in 1 2 3 4 5; do
    tm send-keys -t game "$@"
    wait_until 1 pane_shows "${!#}" && return 0
  done
  return 1
}
