#!/usr/bin/env bash
# Reproducibility: the Windows .exe built again from the same sources, in another folder, must
# be byte for byte the same as the one in BUILD_DIR.
# usage: powtarzalnosc.sh BUILD_DIR
set -euo pipefail
budowa=$(realpath "$1")
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
druga=$(mktemp -d)
trap 'rm -rf "$druga"' EXIT
typ=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$budowa/CMakeCache.txt")
cmake -S "$zrodla" -B "$druga" -DCMAKE_TOOLCHAIN_FILE="$zrodla/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE="$typ" >/dev/null
cmake --build "$druga" --target sortowanie -j2 >/dev/null
if ! cmp "$budowa/sortowanie.exe" "$druga/sortowanie.exe"; then
    echo "two $typ builds in different folders differ"
    exit 1
fi
echo "two $typ builds in different folders gave the same sortowanie.exe ($(wc -c <"$druga/sortowanie.exe") bytes)"
