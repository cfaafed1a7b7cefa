#!/usr/bin/env bash
# A log that cannot be written (a full disk) is not lost without a word: the
# run goes on to its end, then says which log failed and why, and ends with
# status 1. A player who cannot see the screen may rely on that log.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A continued game that bumps into walls: messages and sounds to log.
case_dir=$(dirname "$0")/../e2e/bumps
failures=0

check() {  # check NAME STATUS PATTERN -- LOG-OPTIONS...
  local name=$1 status=$2 pattern=$3
  shift 4
  rm -rf "$work/game" && cp -a "$case_dir/game" "$work/game"
  local code=0
  "$program" O --headless --script "$case_dir/script.txt" --dir "$work/game" "$@" \
    > "$work/out.txt" 2> "$work/err.txt" || code=$?
  if [ "$code" != "$status" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/err.txt"; }; then
    echo "FAIL $name: exit $code (wanted $status), standard error:"; cat "$work/err.txt"; failures=$((failures + 1))
  elif ! grep -q "=== screen" "$work/out.txt"; then
    echo "FAIL $name: the run did not go on to its end"; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check both-logs-written 0 "" -- --message-log "$work/messages.txt" --sound-log "$work/sounds.txt"
check message-log-full 1 "cannot write the message log /dev/full: No space left on device" -- --message-log /dev/full
check sound-log-full 1 "cannot write the sound log /dev/full: No space left on device" -- --sound-log /dev/full
check both-logs-full 1 "cannot write the sound log /dev/full" -- --sound-log /dev/full --message-log /dev/full
check speech-full 1 "cannot write the speech file /dev/full: No space left on device" -- --speech /dev/full
check both-logs-full-message 1 "cannot write the message log /dev/full" -- --sound-log /dev/full --message-log /dev/full
exit $((failures > 0))
