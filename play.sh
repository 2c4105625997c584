#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: see ./play.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ ${1:-} == -h || ${1:-} == --help ]]; then
  echo "usage: ./play.sh [OPTION...]"
  echo "Installs what is missing, builds the game and starts it with these options."
  [[ -x $root/build/bin/twoturn ]] && exec "$root/build/bin/twoturn" --help
  echo "Its options are listed here once it is built."
  exit 0
fi

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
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
