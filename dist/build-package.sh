#!/usr/bin/env bash
# Builds the Debian package in BUILD_DIR (default build-package) and prints
# its path: a build as Debian builds its packages (dpkg-buildflags'
# hardening and optimisation, no tests), laid out as a Debian game (program
# in /usr/games, pictures in /usr/share/games/morglub), packed by CPack.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-package}")
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Given on the command line, not through the environment, so that a folder
# configured before takes them too.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DMORGLUB_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DMORGLUB_DATA_DIR=share/games/morglub >&2
cmake --build "$build" >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/*.deb
