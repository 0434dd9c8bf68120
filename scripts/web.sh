#!/usr/bin/env bash
# Builds the browser edition in build-web/ with Debian's emscripten: the core and the page's
# interface to it compiled into one JavaScript module with its WebAssembly inside
# (build-web/schemecore.js), then the page around it, one self-contained file that opens from
# disk with no server and no network (build-web/schemes.html). A second build compiles only what
# changed; objects compiled before, in any clone, come from ccache. The page's tools (TypeScript,
# the bundler, the browser driver of its tests) are installed from web/package-lock.json.
#
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve build-web/ at http://localhost:8031/schemes.html
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# emscripten's tools need Debian's JavaScript libraries (node-acorn), which a node from
# elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f build-web/build.ninja ]; then
  emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build-web -j 2

if [ ! -x web/node_modules/.bin/esbuild ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund)
fi
web/node_modules/.bin/tsc -p web/tsconfig.json
node web/tools/BuildPage.mjs build-web/schemecore.js course /usr/share/fonts/truetype/liberation build-web/schemes.html

if [ "${1:-}" = "--serve" ]; then
  echo "http://localhost:8031/schemes.html"
  exec python3 -m http.server 8031 --bind 127.0.0.1 --directory build-web
fi
