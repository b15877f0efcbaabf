#!/usr/bin/env bash
# Reproducibility of the page: the tracked sources copied to another folder and built there
# with the web preset's toolchain must give a sortowanie.html byte for byte BUILD_DIR's.
# usage: tests/web/powtarzalnosc.sh BUILD_DIR   (BUILD_DIR: the web preset's, build-web)
set -euo pipefail
source "$(dirname "$0")/kopia_strony.sh"
zbudujKopie "$1" druga
if ! cmp "$budowa/sortowanie.html" "$tmp/druga/sortowanie.html"; then
    echo "two builds of the page in different folders differ"
    exit 1
fi
echo "two builds of the page in different folders gave the same sortowanie.html" \
    "($(wc -c <"$tmp/druga/sortowanie.html") bytes)"
