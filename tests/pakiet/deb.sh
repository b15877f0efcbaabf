#!/usr/bin/env bash
# The Debian package of a native build, tried as a user would: built with cpack, installed with
# dpkg, run from PATH on a piped dialogue and compared with its golden output, then removed.
# Also checks that `cmake --install` puts the program in bin/. Needs root, for dpkg.
# usage: tests/pakiet/deb.sh BUILD_DIR
set -euo pipefail
budowa=$(cd "$1" && pwd)
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$budowa" --prefix "$tmp/prefiks" >/dev/null
[ -x "$tmp/prefiks/bin/sortowanie" ] || { echo "cmake --install put no bin/sortowanie"; exit 1; }

(cd "$budowa" && cpack -G DEB -B "$tmp/pakiet" >/dev/null)
pakiet=$(echo "$tmp"/pakiet/sortowanie_*_amd64.deb)
[ -f "$pakiet" ] || { echo "no sortowanie_*_amd64.deb made"; exit 1; }
dpkg-deb -f "$pakiet" Package Version Architecture Depends
dpkg-deb -c "$pakiet" | grep -q ' \./usr/bin/sortowanie$' || { echo "no /usr/bin/sortowanie"; exit 1; }

dpkg -i "$pakiet" >/dev/null
trap 'dpkg -r sortowanie >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
[ "$(command -v sortowanie)" = /usr/bin/sortowanie ] || { echo "sortowanie is not on PATH"; exit 1; }
bash "$zrodla/tests/e2e/porownaj.sh" "$zrodla/tests/e2e" droga_jednego_wejscia 0 lf pipe sortowanie
dpkg -r sortowanie >/dev/null
[ ! -e /usr/bin/sortowanie ] || { echo "dpkg -r left /usr/bin/sortowanie behind"; exit 1; }
echo "the Debian package installs, runs from PATH and removes cleanly"
