#!/usr/bin/env bash
# Sets up the machine, builds, and starts one of the window programs (schemedemo6 unless named).
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-schemedemo6}"
case "$program" in
  schemedemo3|schemedemo4|schemedemo5|schemedemo6|schemes) ;;
  *) echo "usage: $0 [schemedemo3|schemedemo4|schemedemo5|schemedemo6|schemes]" >&2; exit 2 ;;
esac
bash scripts/setup.sh
bash scripts/build.sh
exec "build/$program"
