#!/usr/bin/env bash
# Reproducibility of the page: the tracked sources copied to another folder and built there
# with the web preset's toolchain must give a sortowanie.html byte for byte BUILD_DIR's.
# usage: tests/web/powtarzalnosc.sh BUILD_DIR   (BUILD_DIR: the web preset's, build-web)
set -euo pipefail
budowa=$(realpath "$1")
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/zrodla"
git -C "$zrodla" ls-files -z | tar -C "$zrodla" --null -T - -cf - | tar -C "$tmp/zrodla" -xf -
export NODE_PATH=/usr/share/nodejs # emcc's acorn, as the web preset sets it
typ=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$budowa/CMakeCache.txt")
narzedzia=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$budowa/CMakeCache.txt")
cmake -S "$tmp/zrodla" -B "$tmp/druga" -DCMAKE_TOOLCHAIN_FILE="$narzedzia" \
    -DCMAKE_BUILD_TYPE="$typ" >/dev/null
cmake --build "$tmp/druga" --target strona -j2 >/dev/null
if ! cmp "$budowa/sortowanie.html" "$tmp/druga/sortowanie.html"; then
    echo "two builds of the page in different folders differ"
    exit 1
fi
echo "two builds of the page in different folders gave the same sortowanie.html" \
    "($(wc -c <"$tmp/druga/sortowanie.html") bytes)"
