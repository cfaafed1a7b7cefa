#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UBSan,
# and runs each on its seed corpus.
#
#   fuzz/run.sh                       both targets, 60 seconds each
#   fuzz/run.sh --seconds 5 script    one target, 5 seconds
#   fuzz/run.sh --runs 1000000        both targets, a million inputs each
#
# Targets: game-file (the game-file reader), script (the headless script
# reader). New inputs found go to the build folder (MORGLUB_FUZZ_BUILD,
# default build-fuzz), never into the seed corpus; a crash is written there as
# crash-* and the run fails. Exits 77 (skipped) when clang++ or its libFuzzer
# is not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${MORGLUB_FUZZ_BUILD:-$here/../build-fuzz}
limit=(-max_total_time=60)
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    game-file|script) targets+=("$1"); shift ;;
    *) echo "usage: $0 [--seconds N | --runs N] [game-file] [script]" >&2; exit 2 ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(game-file script)

if ! command -v clang++ > /dev/null; then echo "clang++ is not installed: fuzzing skipped"; exit 77; fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2> /dev/null; then
  echo "clang's libFuzzer (libclang-rt-14-dev) is not installed: fuzzing skipped"; exit 77
fi

generator=()
command -v ninja > /dev/null && generator=(-G Ninja)
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" > /dev/null

for target in "${targets[@]}"; do
  found="$build/found/$target"
  mkdir -p "$found" "$build/artifacts"
  echo "== $target"
  # The first folder takes the new inputs; the seed corpus is only read.
  "$build/${target//-/_}_fuzzer" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$found" "$here/corpus/$target"
done
