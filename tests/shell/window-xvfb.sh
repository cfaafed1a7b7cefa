#!/usr/bin/env bash
# The window front end in a real X server (Xvfb): the game opens its window,
# F12 pressed through X writes the screen as a 640x400 PNG into the game
# folder, a typed Y ends the game normally, and Ctrl-C (SIGINT) ends it as
# in the terminal. Without any display, --window says so in one line.
# Skipped (77) only when Xvfb or xdotool is not installed.
set -u
program=$1
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
# The X and graphics libraries keep memory to the end; leaks are checked by
# the unit tests, not here.
export ASAN_OPTIONS=detect_leaks=0

# No display at all: one line, status 1.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --window --mute 2>&1)
code=$?
if [ "$code" != 1 ] || [ "$(wc -l <<<"$out")" != 1 ] || ! grep -q "needs a display" <<<"$out"; then
  fail "no-display: exit $code, output:"; echo "$out"
else
  echo "ok   no-display"
fi

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIP: Xvfb or xdotool is not installed"
  exit 77
fi

# Xvfb picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Job control, so that the game started in the background takes Ctrl-C
# (SIGINT) as it would from a terminal instead of ignoring it.
set -m

# Starts the game in its window; sets game_pid and window.
start_game() {
  rm -rf "$work/game"
  mkdir -p "$work/game"
  "$program" --window --mute --quick --dir "$work/game" >"$work/out.txt" 2>"$work/err.txt" &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^MORGLUB$' | head -n1)
  [ -n "$window" ] || { fail "no window appeared:"; cat "$work/err.txt"; return 1; }
  # The first screen (the file warning) is up once the game waits for a key.
  sleep 1
}

# Waits for the game to end and sets status to its exit status, or to
# "running" after 10 s.
wait_for_game() {
  status=running
  for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid"
      status=$?
      game_pid=
      return
    fi
    sleep 0.1
  done
}

# F12, then Y: "IF YOU WANT TO STOP NOW ... TYPE THE LETTER Y".
if start_game; then
  xdotool key F12
  shot="$work/game/morglub-001.png"
  for _ in $(seq 50); do [ -s "$shot" ] && break; sleep 0.1; done
  if [ ! -s "$shot" ]; then
    fail "screenshot: no $shot"
  elif ! pngfix "$shot" >/dev/null 2>&1; then
    fail "screenshot: $shot is not a sound PNG"
  elif [ "$(od -An -tx1 -j16 -N8 "$shot" | tr -d ' \n')" != "0000028000000190" ]; then
    fail "screenshot: not 640x400: $(od -An -tx1 -j16 -N8 "$shot")"
  elif [ "$(stat -c %s "$shot")" -lt 4000 ]; then
    # An empty black frame packs into about 1 KB; the warning page into many.
    fail "screenshot: $shot is too small to hold the warning page ($(stat -c %s "$shot") bytes)"
  else
    echo "ok   screenshot ($(stat -c %s "$shot") bytes)"
  fi
  ls "$work/game"/*.png.* >/dev/null 2>&1 && fail "screenshot: a half-written file was left"
  xdotool type --delay 50 Y
  wait_for_game
  if [ "$status" = 0 ]; then echo "ok   typed-Y-ends-the-game"; else fail "typed Y: status $status"; cat "$work/err.txt"; fi
fi

# Ctrl-C in the shell that started it: status 130, as in the terminal.
if start_game; then
  kill -INT "$game_pid"
  wait_for_game
  if [ "$status" = 130 ]; then echo "ok   ctrl-c"; else fail "ctrl-c: status $status"; cat "$work/err.txt"; fi
fi

[ "$failures" = 0 ]
