#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests each preset (default: release sanitize).
set -euo pipefail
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
