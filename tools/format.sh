#!/usr/bin/env bash
# Formats every C++ file, or with --check only reports those that need it.
set -euo pipefail
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
  echo "usage: tools/format.sh [--check]"
  echo "Formats every C++ file, or with --check only reports those that need it."
  exit 0
fi
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"
