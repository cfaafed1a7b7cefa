#!/usr/bin/env bash
# Prints the include arrows between the folders of src/ ("from -> to", with
# how many includes make each), then checks the layering: no folder in an
# include circle, the state layer below every subsystem, the loops of game/
# included by nothing but app/. Exits 1 when a check fails.
#
#   bash tools/include-graph.sh [SRC_FOLDER]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

folder() {  # src-relative path -> its folder (frontends/<name> counts as one)
  case $1 in
    frontends/*/*) echo "${1%/*}" ;;
    */*) echo "${1%%/*}" ;;
    *) echo . ;;
  esac
}

edges=$(
  find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort | while read -r file; do
    from=$(folder "$file")
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | while read -r included; do
      [ -f "$included" ] || continue
      to=$(folder "$included")
      [ "$from" != "$to" ] && echo "$from $to"
    done
  done | sort | uniq -c | awk '{print $2, $3, $1}'
)
echo "$edges" | awk '{printf "%-20s -> %-20s %s\n", $1, $2, $3}'

failed=0
# tsort reports a loop on standard error when the arrows run in a circle.
if ! loops=$(echo "$edges" | awk '{print $1, $2}' | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "include circle:"; echo "$loops"; failed=1
fi
# The state layer sits on the console alone.
bad=$(echo "$edges" | awk '$1 == "state" && $2 != "console" {print}')
if [ -n "$bad" ]; then echo "the state layer includes a folder above it:"; echo "$bad"; failed=1; fi
# The loops of game/ sit above every subsystem: only app/ includes them.
bad=$(echo "$edges" | awk '$2 == "game" && $1 != "app" {print}')
if [ -n "$bad" ]; then echo "a folder below the loops includes game/:"; echo "$bad"; failed=1; fi
[ $failed = 0 ] && echo "layers: no include circle; state below, loops above"
exit $failed
