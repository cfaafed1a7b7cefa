#!/usr/bin/env bash
# Builds the web page with Debian's emscripten, which keeps the core to what
# clang 14 and libc++ 14 accept. Skipped (77) where emscripten is missing.
#   build-page.sh HOST_BUILD WEB_BUILD
set -euo pipefail
if ! command -v em++ > /dev/null; then
  echo "em++ not found (Debian package emscripten): skipped"
  exit 77
fi
exec "$(dirname "$0")/../../web/build.sh" "$1" "$2"
