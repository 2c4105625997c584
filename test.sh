#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests each preset (default: release sanitize).
set -euo pipefail
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
  echo "usage: ./test.sh [PRESET...]"
  echo "Installs what is missing, checks the formatting, then builds and tests each preset (default: release sanitize)."
  exit 0
fi
cd "$(dirname "$0")"

presets=("$@")
((${#presets[@]})) || presets=(release sanitize)

tools/install-packages.sh
tools/format.sh --check
for preset in "${presets[@]}"; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done
