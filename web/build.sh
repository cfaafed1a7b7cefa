#!/usr/bin/env bash
# Builds the web page into WEB_BUILD/site (default build-web/site): the
# pictures with a host build (HOST_BUILD, default build: only its picture
# generator is built), then the page with Debian's emscripten, optimised for
# size (-Os: a sixteenth less to download than -O3, and fast enough).
#   web/build.sh [HOST_BUILD [WEB_BUILD]]
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build}
web=${2:-build-web}
# emcc's JavaScript optimizer needs Debian's node modules (acorn), whatever
# node is first on the PATH.
export NODE_PATH=/usr/share/nodejs

if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" -G Ninja -DMORGLUB_TESTS=OFF
fi
cmake --build "$host" --target screen_images
emcmake cmake -S . -B "$web" -G Ninja -DMORGLUB_WEB=ON -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DMORGLUB_PICTURES_DIR="$(realpath "$host")" > "$web-configure.log" 2>&1 || { cat "$web-configure.log"; exit 1; }
cmake --build "$web"
echo "the page is in $web/site"
