#!/bin/sh
# LinksAlone.sh LD NM LIBRARY... -- PROJECT-LIBRARY...
# Links the libraries before `--` into one object, as a floor's library with the floors under it, and fails naming
# each symbol that it leaves undefined and that a library of the project defines: a call up a floor.
set -eu
ld=$1
nm=$2
shift 2
alone=""
while [ "$1" != "--" ]; do
  alone="$alone $1"
  shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2086 # one word a library
"$ld" -r --whole-archive $alone -o "$work/alone.o"
"$nm" -u "$work/alone.o" | awk '{print $NF}' | sort -u >"$work/undefined"
"$nm" --defined-only "$@" 2>/dev/null | awk 'NF == 3 {print $3}' | sort -u >"$work/defined"
comm -12 "$work/undefined" "$work/defined" >"$work/up"
if [ -s "$work/up" ]; then
  echo "defined only on a floor above:"
  c++filt <"$work/up"
  exit 1
fi
