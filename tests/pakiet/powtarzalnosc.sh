#!/usr/bin/env bash
# Reproducibility of the Debian package's payload: with SOURCE_DATE_EPOCH set to the last
# commit's time, as package builders set it, a second build tree of the same sources must give
# a package whose files (dpkg-deb --fsys-tarfile) are byte for byte those of BUILD_DIR's.
# usage: tests/pakiet/powtarzalnosc.sh BUILD_DIR
set -euo pipefail
budowa=$(realpath "$1")
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SOURCE_DATE_EPOCH=$(git -C "$zrodla" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

typ=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$budowa/CMakeCache.txt")
cmake -S "$zrodla" -B "$tmp/druga" -DCMAKE_BUILD_TYPE="$typ" >/dev/null
cmake --build "$tmp/druga" -j2 >/dev/null
for drzewo in "$budowa" "$tmp/druga"; do
    (cd "$drzewo" && cpack -G DEB -B "$tmp/pakiet" >/dev/null 2>&1)
    dpkg-deb --fsys-tarfile "$tmp"/pakiet/sortowanie_*_amd64.deb >"$tmp/$(basename "$drzewo").tar"
    rm -rf "$tmp/pakiet"
done
if ! cmp "$tmp/$(basename "$budowa").tar" "$tmp/druga.tar"; then
    echo "the payloads of two package builds differ:"
    diff <(tar -tvf "$tmp/$(basename "$budowa").tar") <(tar -tvf "$tmp/druga.tar") || true
    exit 1
fi
echo "two package builds gave the same payload ($(wc -c <"$tmp/druga.tar") bytes of tar," \
    "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
