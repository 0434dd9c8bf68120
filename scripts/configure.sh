#!/usr/bin/env bash
# Configures a build folder with Ninja: configure.sh FOLDER [CMAKE OPTIONS...]. Configures again
# whenever the options differ from those the folder was last configured with, so that a changed
# option never leaves an old configuration in place. Environment variables such as CXX are part
# of the options.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
wanted="CXX=${CXX:-} $*"
stamp="$folder/configure-options.txt"
if [ ! -f "$folder/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$wanted" ]; then
  rm -f "$folder/CMakeCache.txt"
  cmake -S . -B "$folder" -G Ninja "$@"
  printf '%s' "$wanted" >"$stamp"
fi
