#!/usr/bin/env bash
# Sets up the machine, checks the layout of the sources, builds, and runs every test: the core
# and window tests, the Debian package (lintian, install, run, remove), the core compiled to
# WebAssembly (its event logs against the runner's, in node) and its page in headless Chromium
# and Firefox,
# the core tests again built by clang with its own C++ library, libc++ (the toolchain of the
# browser edition), under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets
# for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/format.sh --check
bash scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j 2
bash scripts/install-test.sh
# The core in WebAssembly, in node: its event logs are the runner's; then the page built around
# it, used in headless Chromium and Firefox.
bash scripts/web.sh
node tests/web/PageCoreTest.mjs build/schemerun build-web/schemecore.js
node tests/web/PageBrowserTest.mjs build-web/schemes.html
node tests/web/PageFirefoxTest.mjs build-web/schemes.html

CXX=clang++ bash scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSCHEME_CORE_ONLY=ON \
  -DSCHEME_SANITIZE=ON -DSCHEME_LIBCXX=ON
cmake --build build-asan -j 2
ctest --test-dir build-asan --output-on-failure -j 2

if ls fuzz/*_fuzz.cpp >/dev/null 2>&1; then
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
fi
