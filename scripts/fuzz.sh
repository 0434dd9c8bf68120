#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time (seconds, default 20) on its
# corpus in fuzz/corpus/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
CXX=clang++ bash scripts/configure.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSCHEME_CORE_ONLY=ON -DSCHEME_SANITIZE=ON -DSCHEME_FUZZ=ON
cmake --build build-fuzz -j 2
for src in fuzz/*_fuzz.cpp; do
  name=$(basename "$src" .cpp)
  corpus="fuzz/corpus/$name"
  work=$(mktemp -d)
  mkdir -p "$corpus" "$work/corpus"
  echo "fuzzing $name for ${seconds}s"
  (cd "$work" && "$OLDPWD/build-fuzz/$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 "$work/corpus" "$OLDPWD/$corpus" >"$work/log" 2>&1) || { tail -50 "$work/log"; exit 1; }
  tail -2 "$work/log"
  rm -rf "$work"
done
