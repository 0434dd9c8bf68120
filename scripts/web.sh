#!/usr/bin/env bash
# Builds the browser edition in build-web/ with Debian's emscripten: the core and the page's
# interface to it compiled into one JavaScript module with its WebAssembly inside
# (build-web/schemecore.js). A second build compiles only what changed; objects compiled before,
# in any clone, come from ccache.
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
