#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run, and any further
# packages named as arguments. Idempotent and non-interactive: packages already present are
# left as they are.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libc++-14-dev libc++abi-14-dev googletest
  fonts-liberation fonts-urw-base35 fontconfig
  xvfb xauth imagemagick openbox
  qt6-translations-l10n
  lua5.4 time help2man
  emscripten
  "$@"
)
# The browser edition's tests run in node and drive Debian's Chromium and Firefox ESR; a node
# installed otherwise than from Debian will do, with its npm.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
packages+=(chromium firefox-esr)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
