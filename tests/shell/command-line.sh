#!/usr/bin/env bash
# The command line: help, version, and one clear line for every mistake.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() {  # expect NAME STATUS PATTERN -- ARGS...
  local name=$1 status=$2 pattern=$3
  shift 4
  local out code
  out=$("$program" "$@" 2>&1)
  code=$?
  if [ "$code" != "$status" ] || ! grep -q -- "$pattern" <<<"$out"; then
    echo "FAIL $name: exit $code (wanted $status), output:"; echo "$out"; failures=$((failures + 1))
  elif [ "$status" != 0 ] && [ "$(wc -l <<<"$out")" != 1 ]; then
    echo "FAIL $name: the message takes more than one line:"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

printf 'screen\nwalk UP\n' > "$work/bad-command.txt"
printf 'press UP\npress JUMP 2\n' > "$work/bad-key.txt"
printf 'idle 1\n' > "$work/good.txt"

expect help 0 "--headless" -- --help
expect help-keys 0 "Alt+1" -- --help
expect help-typing-a-command 0 "its letters, then Enter" -- --help
expect help-slower-typist 0 "step-ms 300" -- --help
expect help-save-keeps 0 "SAVE ends the game and keeps it" -- --help
expect speech-on-the-terminal 2 "give --speech a file" -- --speech -
expect version 0 "^morglub [0-9]" -- --version
expect unknown-option 2 "--bogus" -- --bogus
expect headless-without-script 2 "--script" -- --headless
expect missing-script 2 "nothing-here.txt" -- --headless --script "$work/nothing-here.txt"
expect seed-out-of-range 2 "--seed" -- --headless --script "$work/good.txt" --seed 60
expect unknown-display 2 "--display" -- --headless --script "$work/good.txt" --display plasma
expect unknown-script-command 2 "bad-command.txt:2: unknown command 'walk'" -- --headless --script "$work/bad-command.txt"
expect unknown-script-key 2 "bad-key.txt:2: unknown key 'JUMP'" -- --headless --script "$work/bad-key.txt"
expect missing-assets-dir 2 "--assets" -- --headless --script "$work/good.txt" --assets "$work/nowhere"
expect window-and-headless 2 "--window" -- --window --headless --script "$work/good.txt"
# Before the name is typed a missing picture stops the game, saying which and where.
mkdir -p "$work/no-pictures"
expect missing-picture 1 "WN.SCR (looked in $work/no-pictures)" -- --headless --script "$work/good.txt" --assets "$work/no-pictures"

exit $((failures > 0))
