#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: see ./play.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} && ${1:-} != --help ]]; then
  echo "Two Turns needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "Start it from a desktop. Without one, ./test.sh and build/bin/twoturn-drive still work." >&2
  exit 1
fi

"$root/tools/install-packages.sh"
(
  cd "$root"
  [[ -f build/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target twoturn
)
exec "$root/build/bin/twoturn" "$@"
