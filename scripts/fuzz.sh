#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time.
#
# The seeds in fuzz/corpus/<target> are only read. What a run finds goes to a corpus kept
# outside the tree but from run to run on this machine, under $XDG_CACHE_HOME (~/.cache by
# default) in schemedemo-fuzz/<target>, so that each run goes on where the last one stopped;
# a crashing input is kept there too, in artifacts/. The readers of files run a second time on
# inputs of up to a megabyte (their own corpus, <target>-large), where the faults that depend
# on size live. The whole takes about six times the given seconds (default 20), however many
# targets there are.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
large_len=1048576
large_targets=(scheme_fuzz tablefile_fuzz taskfile_fuzz startup_fuzz)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/schemedemo-fuzz"

CXX=clang++ bash scripts/configure.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSCHEME_CORE_ONLY=ON -DSCHEME_SANITIZE=ON -DSCHEME_FUZZ=ON
targets=()
for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
# The fuzz targets only: the core tests run in the sanitizer build already.
cmake --build build-fuzz -j 2 --target "${targets[@]}"
run_count=$((${#targets[@]} + ${#large_targets[@]}))
per_run=$((seconds * 6 / run_count))
[ "$per_run" -ge 1 ] || per_run=1

# fuzz TARGET CORPUS MAX_LEN [FLAGS...]: one bounded run in a folder of its own (the targets
# write their input files into the current folder), removed afterwards.
fuzz() {
  local name=$1 corpus=$2 max_len=$3
  shift 3
  local work
  work=$(mktemp -d)
  mkdir -p "$corpus" "$cache/artifacts"
  echo "fuzzing $name for ${per_run}s, inputs up to $max_len bytes"
  if ! (cd "$work" && "$OLDPWD/build-fuzz/$name" -max_total_time="$per_run" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$cache/artifacts/$name-" "$@" "$corpus" "$OLDPWD/fuzz/corpus/$name" \
      >"$work/log" 2>&1); then
    tail -50 "$work/log"
    rm -rf "$work"
    exit 1
  fi
  tail -2 "$work/log"
  rm -rf "$work"
}

for name in "${targets[@]}"; do fuzz "$name" "$cache/$name" 4096; done
for name in "${large_targets[@]}"; do fuzz "$name" "$cache/$name-large" "$large_len" -len_control=0; done
