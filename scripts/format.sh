#!/usr/bin/env bash
# Lays out every C++ source of the project with clang-format (rules in .clang-format); with
# --check it changes nothing and fails, naming the places, when a file is not laid out so.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests fuzz bench web \( -name '*.h' -o -name '*.cpp' \) -print | sort)
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
