#!/usr/bin/env bash
# Plays the program in tmux as a blind player would, following --speech:
# keys typed during the opening pages do not answer the name prompt, the
# cursor shows only while the name is typed, and F11 and Alt+- say where the
# player is, the speech file growing line by line as the game goes.
# Usage: speech-tmux.sh PATH/TO/morglub
set -u

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
socket_name=speech
# shellcheck source=lib/tmux-session.sh
source "$here/lib/tmux-session.sh"

# A continued game in the entrance hall.
mkdir -p "$work/game"
cp "$here/../e2e/speech-help-inventory/game/TESTER.FIL" "$work/game/"
cat >"$work/run.sh" <<EOF
#!/bin/sh
cd "$work"
TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" O --quick --mute --dir "$work/game" --speech "$work/speech.txt"
exec sleep 600
EOF
chmod +x "$work/run.sh"

said() { grep -qx -- "$1" "$work/speech.txt" 2>/dev/null; }
said_times() { [ "$(grep -cx -- "$1" "$work/speech.txt" 2>/dev/null)" -ge "$2" ]; }
cursor_shown() { [ "$(tm display-message -p -t game '#{cursor_flag}')" = 1 ]; }

tm new-session -d -s game -x 80 -y 25 "$work/run.sh"
if ! wait_until 10 said "HINTS"; then
  fail "the first page was not told"$'\n'"$(cat "$work/speech.txt" 2>/dev/null)"
else
  # Typed on the title page, long before the prompt.
  tm send-keys -t game BOB Enter
  if ! wait_until 20 said "TYPE YOUR FIRST NAME AND PRESS ENTER"; then
    fail "the name prompt was not told"
  else
    cursor_shown || fail "no cursor where the name is typed"
    sleep 0.5
    said "BOB" && fail "keys typed on the title page answered the name prompt"
    tm send-keys -t game TESTER Enter
    wait_until 10 said "TYPE, Y, FOR YES - ANY OTHER KEY PLAYS ON" || fail "the story question was not told"
    cursor_shown && fail "the cursor still shows on the page after the name"
    tm send-keys -t game n
    if ! wait_until 10 said "ENTRANCE HALL. TABLE, DIAMOND. WAYS OUT: NORTH, SOUTH."; then
      fail "the room was not told"$'\n'"$(cat "$work/speech.txt")"
    else
      where="ENTRANCE HALL. NEXT TO THE TABLE, FOUR STEPS FROM THE SOUTH DOORWAY. YOU CARRY NOTHING."
      tm send-keys -t game F11
      wait_until 5 said_times "$where" 1 || fail "F11 did not say where the player is"
      tm send-keys -t game M--
      wait_until 5 said_times "$where" 2 || fail "Alt+- did not say where the player is"
    fi
  fi
fi

if ((failures > 0)); then
  echo "--- speech:"; cat "$work/speech.txt" 2>/dev/null
  echo "$failures check(s) failed"
  exit 1
fi
echo "speech-tmux: all checks passed"
