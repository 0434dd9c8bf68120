#!/usr/bin/env bash
# Configures and builds the project in build/ with Ninja. Further CMake options may be given
# (scripts/build.sh -DSCHEME_BENCH=OFF); the folder is configured again when they change.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j 2
