#!/usr/bin/env bash
# The benchmark: how fast the game replays headless, and how quickly and
# lightly it runs in a terminal. Every figure is the median of several runs,
# printed beside an anchor measured the same way in the same run:
#   - the replay (a whole game from a script) against the program's own
#     start-up, `morglub --version`, timed by hyperfine (wall) and by bash's
#     `time` (CPU), with /usr/bin/time -v's peak memory;
#   - the terminal front end in tmux (80x25) against worms(6), a plain curses
#     program of the system: time from start to the first screen (from
#     script(1)'s timing log of the terminal's output), CPU used over a 10 s
#     idle while a creature walks toward the player (worms crawl on a 200 ms
#     beat, the creature's default), and peak memory (VmHWM);
#   - the window (--window) in an Xvfb X server without a GPU: memory (peak
#     and at the end, VmHWM and VmRSS) and CPU over a 10 s idle at the
#     first-name prompt (its cursor blinking) and in the dressing room,
#     against xmessage(1), a small plain X program showing a line of text on the same server.
# Usage: bench/run.sh PROGRAM [REPLAY_SCRIPT]
#   REPLAY_SCRIPT defaults to tests/e2e/whole-game/script.txt; its folder may
#   hold `args` and `game/`, as an end-to-end case does. BENCH_RUNS sets the
#   number of runs (default 5); BENCH_PARTS the parts to run (default
#   "replay terminal window").
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
program=$(realpath "$1")
replay=${2:-$root/tests/e2e/whole-game/script.txt}
runs=${BENCH_RUNS:-5}
idle_seconds=10
anchor=(/usr/games/worms -d 200)

for tool in hyperfine tmux script /usr/bin/time "${anchor[0]}" Xvfb xdotool xmessage; do
  command -v "$tool" >/dev/null || { echo "missing $tool: install bench/debian-packages.txt" >&2; exit 1; }
done
[ -f "$replay" ] || { echo "no replay script at $replay" >&2; exit 1; }

work=$(mktemp -d)
[ -z "${BENCH_KEEP:-}" ] || echo "work folder: $work"
socket="morglub-bench-$$"
unset TMUX
tm() { tmux -L "$socket" -f /dev/null "$@"; }
xvfb_pid=
trap 'tm kill-server 2>/dev/null; [ -z "$xvfb_pid" ] || kill "$xvfb_pid"; [ -n "${BENCH_KEEP:-}" ] || rm -rf "$work"' EXIT

wanted() { [[ " ${BENCH_PARTS:-replay terminal window} " == *" $1 "* ]]; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wait_until() {  # SECONDS COMMAND...
  local limit=$(($1 * 20))
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }

# ---- The replay, headless -------------------------------------------------
if wanted replay; then
case_dir=$(dirname "$replay")
extra=()
if [ -f "$case_dir/args" ]; then read -r -a extra <"$case_dir/args"; fi
# The game deletes the game files it loads: every run starts from a fresh copy,
# and writes its logs afresh, as an end-to-end test does.
cat >"$work/prepare.sh" <<EOF
rm -rf "$work/game" "$work/sounds.txt" "$work/messages.txt" && mkdir "$work/game"
if [ -d "$case_dir/game" ]; then cp -a "$case_dir/game/." "$work/game/"; fi
EOF
# The replay writes its screens to standard output; the logged replay also
# writes both logs, as the end-to-end tests read them.
replay_cmd=("$program" --headless --script "$replay" --dir "$work/game" "${extra[@]}")
logged_cmd=("${replay_cmd[@]}" --sound-log "$work/sounds.txt" --message-log "$work/messages.txt")
version_cmd=("$program" --version)

hyperfine --shell=none --style basic --warmup 3 --runs "$((runs * 4))" \
  --prepare "bash $work/prepare.sh" --export-csv "$work/wall.csv" \
  --command-name version "${version_cmd[*]}" --command-name replay "${replay_cmd[*]}" \
  --command-name logged "${logged_cmd[*]}" >"$work/hyperfine.txt"
wall_ms() { awk -F, -v name="$1" '$1 == name { printf "%.2f", $4 * 1000 }' "$work/wall.csv"; }

# CPU (bash's `time`, to the millisecond) and peak memory (GNU time), run apart
# so that neither counts the other.
cpu_and_memory() {  # NAME COMMAND...: prints "cpu_ms peak_kB"
  local name=$1
  shift
  : >"$work/$name.cpu" && : >"$work/$name.rss"
  for ((i = 0; i < runs; i++)); do
    bash "$work/prepare.sh"
    { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>>"$work/$name.cpu"
    bash "$work/prepare.sh"
    /usr/bin/time -v -o "$work/$name.v" "$@" >/dev/null 2>&1
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/$name.v" >>"$work/$name.rss"
  done
  echo "$(awk '{ print ($1 + $2) * 1000 }' "$work/$name.cpu" | median) $(median <"$work/$name.rss")"
}
read -r version_cpu version_rss < <(cpu_and_memory version "${version_cmd[@]}")
read -r replay_cpu replay_rss < <(cpu_and_memory replay "${replay_cmd[@]}")
read -r logged_cpu logged_rss < <(cpu_and_memory logged "${logged_cmd[@]}")

# Game time: the last moment either log names (seconds since the start).
bash "$work/prepare.sh" && "${logged_cmd[@]}" >/dev/null 2>&1 || true
game_seconds=$(cat "$work/messages.txt" "$work/sounds.txt" | awk '$1 > t { t = $1 } END { print t + 0 }')

version_wall=$(wall_ms version)
replay_wall=$(wall_ms replay)
logged_wall=$(wall_ms logged)
echo "== replay: ${replay#"$root"/} (${game_seconds} s of game time); medians of $((runs * 4)) runs (wall), $runs runs (CPU, memory)"
printf '%-34s %12s %14s %14s\n' "" "replay" "replay + logs" "--version"
printf '%-34s %12s %14s %14s\n' "wall time, ms" "$replay_wall" "$logged_wall" "$version_wall"
printf '%-34s %12s %14s %14s\n' "CPU time, ms" "$replay_cpu" "$logged_cpu" "$version_cpu"
printf '%-34s %12s %14s %14s\n' "peak memory, kB" "$replay_rss" "$logged_rss" "$version_rss"
awk -v g="$game_seconds" -v w="$replay_wall" -v l="$logged_wall" -v v="$version_wall" 'BEGIN {
  printf "%-34s %12.0f %14.0f   (target >= 1000000)\n", "game seconds per wall second", g / (w / 1000), g / (l / 1000)
  printf "%-34s %12.2f %14.2f   (target <= 3)\n", "wall / --version wall", w / v, l / v }'

fi

# ---- The terminal, in tmux -----------------------------------------------
if wanted terminal; then
# The pane runs script(1), which logs when each piece of output reached the
# terminal; the program is its child.
pane_shows() { tm capture-pane -p -t bench | grep -q -- "$1"; }
pane_drawn() { tm capture-pane -p -t bench | grep -q '[^[:space:]]'; }
session_gone() { ! tm has-session -t bench 2>/dev/null; }
child_of_pane() { pgrep -P "$(tm display-message -p -t bench '#{pane_pid}')" | head -n 1; }

# Milliseconds from start to the end of the first full repaint: the output
# that clears the screen, up to the first pause in it of 10 ms.
first_screen_ms() {  # TIMING OUTPUT
  local clear_at
  clear_at=$(tail -n +2 "$2" | grep -abo $'\e\\[2J' | head -n 1 | cut -d: -f1)
  [ -n "$clear_at" ] || { echo nan; return; }
  awk -v at="$clear_at" '{ t += $1; end = bytes + $2 }
    !found && end > at { found = 1; last = t; bytes = end; next }
    found && $1 >= 0.010 { exit }
    found { last = t }
    { bytes = end }
    END { printf "%.1f", last * 1000 }' "$1"
}

# One run: starts COMMAND in a fresh 80x25 pane, calls ENTER_ROOM to bring
# it where it idles, measures its CPU over the idle and its peak memory, and
# stops it. Appends "first_ms cpu_percent peak_kB" to RESULTS.
terminal_run() {  # RESULTS ENTER_ROOM COMMAND...
  local results=$1 enter=$2
  shift 2
  rm -rf "$work/term" && mkdir "$work/term" && cp "$here/creature-room/TESTER.FIL" "$work/term/"
  cat >"$work/term/pane.sh" <<EOF
cd "$work/term"
export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 SHELL=/bin/sh
exec script -q -T "$work/term/timing" --log-out "$work/term/output" -c 'exec $*'
EOF
  tm new-session -d -s bench -x 80 -y 25 "bash $work/term/pane.sh"
  wait_until 10 pane_drawn || { echo "the pane stayed blank" >&2; return 1; }
  local pid
  pid=$(child_of_pane)
  "$enter"
  local ticks_per_second before after
  ticks_per_second=$(getconf CLK_TCK)
  cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
  before=$(cpu_ticks)
  sleep "$idle_seconds"
  after=$(cpu_ticks)
  local peak
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  kill -TERM "$pid"
  # script(1) writes out its timing log as it ends, and the session with it.
  wait_until 10 session_gone || echo "the session did not end" >&2
  tm kill-server 2>/dev/null || true
  echo "$(first_screen_ms "$work/term/timing" "$work/term/output")" \
    "$(awk -v d="$((after - before))" -v hz="$ticks_per_second" -v s="$idle_seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }')" \
    "$peak" >>"$results"
}

# The player types the name of the crafted game; the room is the dressing
# room, its SNAKE in the far corner from him.
enter_dressing_room() {
  wait_until 10 pane_shows "FIRST NAME" || true
  tm send-keys -t bench TESTER Enter
  wait_until 10 pane_shows "STORY AGAIN" || true
  tm send-keys -t bench N
  wait_until 10 pane_shows "DRESSING ROOM" || echo "the room did not come" >&2
}
no_keys() { :; }

game_cmd=("$program" O --quick --dir "$work/term")
declare -A label=([sound]="morglub" [mute]="morglub --mute" [anchor]="worms -d 200")
for ((r = 0; r < runs; r++)); do
  terminal_run "$work/sound.results" enter_dressing_room "${game_cmd[@]}"
  terminal_run "$work/mute.results" enter_dressing_room "${game_cmd[@]}" --mute
  terminal_run "$work/anchor.results" no_keys "${anchor[@]}"
done

for kind in sound mute anchor; do echo "runs of ${label[$kind]} (first ms, CPU %, peak kB): $(paste -sd'|' "$work/$kind.results")"; done
echo "== terminal in tmux 80x25, medians of $runs runs; idle: $idle_seconds s in the dressing room, its SNAKE walking toward the player"
printf '%-34s %12s %14s %14s\n' "" "${label[sound]}" "${label[mute]}" "${label[anchor]}"
for row in "first screen, ms:1:(target <= 20)" "idle CPU, % of a core:2:(target <= 0.5)" "peak memory, kB:3:(target <= 10000)"; do
  IFS=: read -r name col target <<<"$row"
  printf '%-34s %12s %14s %14s   %s\n' "$name" "$(column_median "$work/sound.results" "$col")" \
    "$(column_median "$work/mute.results" "$col")" "$(column_median "$work/anchor.results" "$col")" "$target"
done

fi

# ---- The window, in Xvfb ----------------------------------------------------
if wanted window; then
# A server of its own without any GPU, as on a machine without one: what the
# window costs there is what it costs when drawn by the processor.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until 10 test -s "$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

cpu_over_idle() {  # PID: percent of a core used over the idle
  local before after
  before=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat")
  sleep "$idle_seconds"
  after=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat")
  awk -v d="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}
memory_kb() { awk -v k="$2" '$1 == k ":" { print $2 }' "/proc/$1/status"; }
log_shows() { grep -q -- "$1" "$work/win/messages.txt" 2>/dev/null; }

# One run: the prompt's idle, then the room's; appends
# "prompt_cpu room_cpu peak_kB end_kB" to RESULTS.
window_run() {  # RESULTS
  rm -rf "$work/win" && mkdir "$work/win" && cp "$here/creature-room/TESTER.FIL" "$work/win/"
  "$program" --window O --quick --dir "$work/win" --message-log "$work/win/messages.txt" >/dev/null 2>&1 &
  local pid=$!
  # The window shows no text outside; the quick opening reaches the name
  # prompt within two seconds, and the room says it is read in the log.
  xdotool search --sync --name '^MORGLUB$' >/dev/null
  sleep 3
  local prompt_cpu room_cpu
  prompt_cpu=$(cpu_over_idle "$pid")
  xdotool type --delay 50 TESTER && xdotool key Return
  sleep 3
  xdotool type N
  wait_until 20 log_shows "reading room information" || echo "the room did not come" >&2
  sleep 1
  room_cpu=$(cpu_over_idle "$pid")
  echo "$prompt_cpu $room_cpu $(memory_kb "$pid" VmHWM) $(memory_kb "$pid" VmRSS)" >>"$1"
  kill -TERM "$pid" && wait "$pid" 2>/dev/null || true
}
anchor_window_run() {  # RESULTS
  xmessage "MORGLUB" &
  local pid=$!
  sleep 1
  local cpu
  cpu=$(cpu_over_idle "$pid")
  echo "$cpu $cpu $(memory_kb "$pid" VmHWM) $(memory_kb "$pid" VmRSS)" >>"$1"
  kill -TERM "$pid" && wait "$pid" 2>/dev/null || true
}
for ((r = 0; r < runs; r++)); do
  window_run "$work/window.results"
  anchor_window_run "$work/xmessage.results"
done
echo "runs of morglub --window (prompt CPU %, room CPU %, peak kB, end kB): $(paste -sd'|' "$work/window.results")"
echo "== window in Xvfb (no GPU), medians of $runs runs; idle: $idle_seconds s at the name prompt, then in the dressing room"
printf '%-34s %12s %14s\n' "" "--window" "xmessage"
for row in "idle CPU at the prompt, % of a core:1:(target <= 0.5)" "idle CPU in the room, % of a core:2:(target <= 0.5)" \
  "peak memory, kB:3:(target <= 40960)" "memory at the end, kB:4:"; do
  IFS=: read -r name col target <<<"$row"
  printf '%-34s %12s %14s   %s\n' "$name" "$(column_median "$work/window.results" "$col")" \
    "$(column_median "$work/xmessage.results" "$col")" "$target"
done
fi
