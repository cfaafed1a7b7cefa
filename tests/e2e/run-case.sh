#!/usr/bin/env bash
# Runs one end-to-end case of the real program, headless, and compares what it
# wrote with the case's expected files.
#
# A case folder holds:
#   script.txt              the keys and checkpoints
#   args                    optional: more command-line arguments, one line
#   expected.txt            what the program writes to standard output (the screens)
#   expected-messages.txt   optional: the --message-log
#   expected-sounds.txt     optional: the --sound-log
#   expected-speech.txt     optional: the --speech sentences, from the first
#                           line on that equals this file's first line (the
#                           opening pages, told in full by speech-opening,
#                           need not be repeated); an empty file takes all
#   expected-status         optional: the exit status (default 0)
#   game/                   optional: files the game folder (--dir) starts with
#   expected-game/          optional: what the game folder must hold at the end
# Set UPDATE_GOLDEN=1 to rewrite the expected files from this run.
set -euo pipefail
program=$1
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/game"
if [ -d "$case_dir/game" ]; then cp -a "$case_dir/game/." "$work/game/"; fi
extra=()
if [ -f "$case_dir/args" ]; then read -r -a extra < "$case_dir/args"; fi

status=0
"$program" --headless --script "$case_dir/script.txt" --dir "$work/game" \
  --sound-log "$work/sounds.txt" --message-log "$work/messages.txt" --speech "$work/speech.txt" "${extra[@]}" \
  > "$work/stdout.txt" 2> "$work/stderr.txt" || status=$?

expected_status=0
if [ -f "$case_dir/expected-status" ]; then expected_status=$(cat "$case_dir/expected-status"); fi

failed=0
compare() {  # compare EXPECTED ACTUAL
  if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then cp "$2" "$1"; return; fi
  if ! diff -u "$1" "$2"; then failed=1; fi
}
compare "$case_dir/expected.txt" "$work/stdout.txt"
[ -f "$case_dir/expected-messages.txt" ] && compare "$case_dir/expected-messages.txt" "$work/messages.txt"
[ -f "$case_dir/expected-sounds.txt" ] && compare "$case_dir/expected-sounds.txt" "$work/sounds.txt"
if [ -f "$case_dir/expected-speech.txt" ]; then
  first=$(head -n 1 "$case_dir/expected-speech.txt")
  awk -v first="$first" 'first == "" || found || $0 == first {found = 1; print}' "$work/speech.txt" > "$work/speech-from.txt"
  compare "$case_dir/expected-speech.txt" "$work/speech-from.txt"
fi
if [ -d "$case_dir/expected-game" ]; then
  if [ "${UPDATE_GOLDEN:-0}" = 1 ]; then
    rm -rf "$case_dir/expected-game" && cp -a "$work/game" "$case_dir/expected-game"
  elif ! diff -r -u "$case_dir/expected-game" "$work/game"; then
    failed=1
  fi
fi
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"; cat "$work/stderr.txt"; failed=1
fi
exit $failed
