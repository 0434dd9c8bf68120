#!/usr/bin/env bash
# Builds the Debian package of the programs into build/ (build/schemedemo_<version>_<arch>.deb):
# configures build/ as scripts/build.sh does, builds the programs, and runs CPack, which finds
# the package's library dependencies with dpkg-shlibdeps. The browser edition's page is built
# first (scripts/web.sh) and goes into the package too. Installs the tools it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev file lintian

bash scripts/web.sh
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DSCHEME_WEB_PAGE=$PWD/build-web/schemes.html"
cmake --build build -j 2 --target schemedemo3 schemedemo4 schemedemo5 schemedemo6 schemerun package_files
(cd build && cpack -G DEB)
ls build/*.deb
