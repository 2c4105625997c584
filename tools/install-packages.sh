#!/usr/bin/env bash
# Installs whatever of packages.txt is missing.
set -euo pipefail
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
  echo "usage: tools/install-packages.sh"
  echo "Installs whatever of packages.txt is missing."
  exit 0
fi
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
  exit 0
fi

missing=()
while read -r package; do
  dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done < <(grep -Ev '^(#|$)' packages.txt)
((${#missing[@]})) || exit 0

as_root=()
if ((EUID == 0)); then
  echo "Installing: ${missing[*]}"
else
  echo "Installing through sudo, which may ask for your password: ${missing[*]}"
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
