#!/usr/bin/env bash
# Plays the program in a detached tmux session of 80x25, through SDL's "disk"
# audio driver (a device that writes its stream to a file). Muted, the game
# never loads SDL (some fifty libraries: time and memory at every start);
# with sound it loads it once the first screen is up, and the click of a
# walking key must reach the device. The logs reach their files while the
# game is still played: a speech program reads the message log as it grows.
# Usage: sound-tmux.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=sound
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"
sdl_loaded() { grep -q libSDL2 "/proc/$(game_pid)/maps"; }

# A continued game in the dressing room.
mkdir "$work/game"
cp "$here/../e2e/creature-path/game/TESTER.FIL" "$work/game/"
cat >"$work/run.sh" <<EOF
#!/bin/sh
cd "$work"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  "$program" O --quick --dir "$work/game" "\$@"
echo \$? >"$work/status"
exec sleep 600
EOF
chmod +x "$work/run.sh"

# Muted: the first screen drawn and waited on, and no SDL.
tm new-session -d -s game -x 80 -y 25 "$work/run.sh --mute"
wait_until 10 pane_shows '[▀█]' || fail "muted, nothing was drawn within 10 seconds"$'\n'"$(pane)"
sleep 1
sdl_loaded && fail "muted, the game loaded SDL"
kill -TERM "$(game_pid)"
wait_until 10 test -f "$work/status" || fail "the muted game did not end"
tm kill-server
rm -f "$work/status" "$work/audio.raw"
cp "$here/../e2e/creature-path/game/TESTER.FIL" "$work/game/"

# With sound: SDL comes in the first wait after the first screen.
tm new-session -d -s game -x 80 -y 25 "$work/run.sh --message-log $work/messages.txt --sound-log $work/sounds.txt"
wait_until 10 pane_shows '[▀█]' || fail "nothing was drawn within 10 seconds"$'\n'"$(pane)"
wait_until 10 sdl_loaded || fail "SDL was not loaded once the first screen was up"

wait_until 15 pane_shows "FIRST NAME" || fail "the name was not asked"$'\n'"$(pane)"
tm send-keys -t game TESTER Enter
wait_until 10 pane_shows "STORY AGAIN" || fail "the story was not offered"$'\n'"$(pane)"
tm send-keys -t game N
wait_until 10 pane_shows "DRESSING ROOM" || fail "the room was not drawn"$'\n'"$(pane)"
# A walking key clicks.
tm send-keys -t game Right
sleep 1
grep -q ' 21 3 reading room information$' "$work/messages.txt" ||
  fail "while the game is played, the message log lacks the room's first message: $(cat "$work/messages.txt")"
# The room's tune started before the click, so it is written by now.
[ -s "$work/sounds.txt" ] || fail "while the game is played, the sound log is empty"
kill -TERM "$(game_pid)"
wait_until 10 test -f "$work/status" || fail "the game did not end"

if [ ! -s "$work/audio.raw" ]; then
  fail "the sound device was never opened"
else
  loudest=$(od -An -v -f "$work/audio.raw" | tr -s ' ' '\n' | awk '$1 != "" { v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
  echo "loudest sample: $loudest"
  awk -v m="$loudest" 'BEGIN { exit !(m > 0.1) }' || fail "the click was not heard (loudest sample $loudest)"
fi

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "sound-tmux: all checks passed"
