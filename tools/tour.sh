#!/usr/bin/env bash
# Writes a picture of every screen, at 3:4, 9:16 and 9:21, into a folder (default: build/tour).
set -euo pipefail
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
  echo "usage: tools/tour.sh [FOLDER]"
  echo "Builds the tour and writes a picture of every screen, at 3:4, 9:16 and 9:21, into FOLDER (default: build/tour)."
  exit 0
fi
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/build/tour}

"$root/tools/install-packages.sh"
(
  cd "$root"
  [[ -f build/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target twoturn-tour
)
"$root/build/bin/twoturn-tour" "$folder"
echo "The pictures are in $folder"
