#!/usr/bin/env bash
# The README's play command, measured: how many packages it installs on a
# bare Debian 12, and how long its configure and build take in a fresh build
# folder without the compiler cache (wall and CPU time, GNU time). The
# package count comes from a simulated apt-get install against a package
# list holding only the required packages (and what they need), as a bare
# system has; the command's own apt-get options are used.
# Usage: bench/play-build.sh [CMAKE_ARGS...]  (extra arguments for the
# configure step, to compare variants)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- Packages -----------------------------------------------------------
# The required and essential packages, and what they need (the first
# installed choice of each dependency, or an installed package providing it).
dpkg-query -W -f '${Package}\t${Priority}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n' >"$work/installed"
awk -F'\t' '
  { installed[$1] = 1; deps[$1] = $4
    n = split($5, provided, ","); for (i = 1; i <= n; i++) { p = provided[i]; sub(/ *\(.*/, "", p); gsub(/ /, "", p); if (p != "") provider[p] = $1 }
    if ($2 == "required" || $3 == "yes" || $1 == "apt") queue[++tail] = $1 }
  END {
    while (head < tail) {
      name = queue[++head]
      if (name in kept || !(name in installed)) continue
      kept[name] = 1; print name
      n = split(deps[name], each, ",")
      for (i = 1; i <= n; i++) {
        m = split(each[i], choices, "|")
        for (j = 1; j <= m; j++) {
          c = choices[j]; sub(/ *\(.*/, "", c); gsub(/ /, "", c); sub(/:.*/, "", c)
          if (c in installed) { queue[++tail] = c; break }
          if (c in provider) { queue[++tail] = provider[c]; break }
        }
      }
    }
  }' "$work/installed" >"$work/base"
xargs -a "$work/base" dpkg-query -s >"$work/status"
count() {  # APT_OPTION PACKAGE_LIST...: how many packages apt-get would install
  local option=$1
  shift
  cat "$@" | xargs apt-get -s $option -o Dir::State::status="$work/status" install 2>/dev/null | grep -c '^Inst'
}
echo "== packages installed on a bare Debian 12 ($(wc -l <"$work/base") packages)"
echo "play command (debian-packages.txt, no recommends):  $(count --no-install-recommends "$root/debian-packages.txt")"
echo "test command (and debian-packages-test.txt):        $(count --install-recommends "$root/debian-packages.txt" "$root/debian-packages-test.txt")"

# ---- Configure and build -------------------------------------------------
echo "== the play command's configure and build, fresh folder, no compiler cache ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER CCACHE_DISABLE=1 \
  /usr/bin/time -f '%e s wall, %U s user + %S s system CPU' -o "$work/time" \
  bash -c 'cmake -S "$1" -B "$2" -G Ninja -DMORGLUB_TESTS=OFF "${@:3}" >/dev/null && cmake --build "$2" >/dev/null' \
  _ "$root" "$work/build" "$@"
cat "$work/time"
awk '{ printf "CPU time over the cores: %.0f s (target: configure and build <= 90 s on 2 cores)\n", ($4 + $8) / '"$(nproc)"' }' "$work/time"
echo "load afterwards: $(cut -d' ' -f1-3 /proc/loadavg)"
