#!/usr/bin/env bash
# Runs one test of the web page in headless Chromium.
#   run-page-test.sh WEB_BUILD TEST.js [NATIVE_PROGRAM]
# playwright-core (the only npm package, without any browser) is installed
# from the lock file into WEB_BUILD/node, once. Skipped (77) where Debian's
# chromium is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web_build=$1
test_file=$2
if [ ! -x /usr/bin/chromium ]; then
  echo "chromium not found (Debian package chromium): skipped"
  exit 77
fi
if [ ! -f "$web_build/site/morglub.wasm" ]; then
  echo "the page was not built (no emscripten): skipped"
  exit 77
fi
node_dir="$web_build/node"
if [ ! -f "$node_dir/node_modules/playwright-core/package.json" ] ||
   ! cmp -s "$here/package-lock.json" "$node_dir/package-lock.json"; then
  mkdir -p "$node_dir"
  cp "$here/package.json" "$here/package-lock.json" "$node_dir/"
  # Never a browser download: playwright-core has none, and this says so too.
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$node_dir" --no-audit --no-fund --loglevel=error
fi
export NODE_PATH="$node_dir/node_modules"
export MORGLUB_SITE="$web_build/site"
export MORGLUB_SOURCE="$here/../.."
export MORGLUB_PROGRAM="${3:-}"
exec node --test-reporter=spec "$here/$test_file"
