#!/usr/bin/env bash
# The Debian package of a native build, tried as a user would and checked as Debian's own are:
# the manual pages render without warnings, the menu entry validates, lintian reports nothing
# but the placeholders below, and the package is built with cpack, installed with dpkg, run from
# PATH on a piped dialogue and compared with its golden output, then removed. Also checks that
# `cmake --install` puts the program in bin/, and that packaging stops, rather than leave the
# Depends empty, where dpkg-shlibdeps is missing. Needs root, for dpkg and a mount namespace.
# usage: tests/pakiet/deb.sh BUILD_DIR
set -euo pipefail
budowa=$(cd "$1" && pwd)
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$budowa" --prefix "$tmp/prefiks" >/dev/null
[ -x "$tmp/prefiks/bin/sortowanie" ] || { echo "cmake --install put no bin/sortowanie"; exit 1; }

for strona in "$zrodla"/docs/man/sortowanie.1 "$zrodla"/docs/man/sortowanie.pl.1; do
    ostrzezenia=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$strona" 2>&1 >/dev/null)
    [ -z "$ostrzezenia" ] || { echo "$strona: $ostrzezenia"; exit 1; }
done
wynik=$(desktop-file-validate "$zrodla/cmake/linux/sortowanie.desktop" 2>&1)
[ -z "$wynik" ] || { echo "desktop-file-validate: $wynik"; exit 1; }

(cd "$budowa" && cpack -G DEB -B "$tmp/pakiet" >/dev/null)
pakiet=$(echo "$tmp"/pakiet/sortowanie_*_amd64.deb)
[ -f "$pakiet" ] || { echo "no sortowanie_*_amd64.deb made"; exit 1; }
dpkg-deb -f "$pakiet" Package Version Architecture Depends
# Listed once: grep -q on a pipe would stop reading early, and dpkg-deb fail on the broken pipe.
zawartosc=$(dpkg-deb -c "$pakiet")
for plik in bin/sortowanie share/man/man1/sortowanie.1.gz share/man/pl/man1/sortowanie.1.gz \
    share/applications/sortowanie.desktop share/icons/hicolor/scalable/apps/sortowanie.svg \
    share/doc/sortowanie/changelog.gz; do
    grep -q " \./usr/$plik\$" <<<"$zawartosc" || { echo "no /usr/$plik"; exit 1; }
done

# lintian: errors and warnings are failures, but for what waits on the owner's decisions: the
# maintainer's address (a placeholder until whoever publishes sets SORTOWANIE_OPIEKUN_PAKIETU)
# and the copyright file (none until a licence is chosen).
dozwolone='^(bogus-mail-host|bogus-mail-host-in-debian-changelog|no-copyright-file)$'
# Of the informational and pedantic tags, the binary's hardening and stripping are failures too.
lintian -I --pedantic "$pakiet" >"$tmp/lintian" 2>&1 || true
# Each line: "E: PACKAGE: TAG DETAILS".
if awk '/^[EW]: / || ($1 ~ /^[IP]:$/ && ($3 ~ /^hardening-/ || $3 == "binary-has-unneeded-section")) {
        print $3 }' "$tmp/lintian" | grep -v -E "$dozwolone"; then
    echo "lintian reports more than the placeholders:"
    cat "$tmp/lintian"
    exit 1
fi
grep -E '^[EW]: ' "$tmp/lintian" || true

# dpkg-shlibdeps hidden where CPack looks for it, not only from PATH: a mount namespace lays an
# empty file that is not executable over it.
touch "$tmp/leer"
if unshare --mount bash -c "for plik in /usr/bin/dpkg-shlibdeps /bin/dpkg-shlibdeps; do
        [ -e \"\$plik\" ] && mount --bind '$tmp/leer' \"\$plik\"; done
        cd '$budowa' && cpack -G DEB -B '$tmp/bez'" >"$tmp/bez.log" 2>&1; then
    echo "cpack made a package without dpkg-shlibdeps:"
    cat "$tmp/bez.log"
    exit 1
fi
grep -q 'dpkg-shlibdeps is missing' "$tmp/bez.log" || { cat "$tmp/bez.log"; exit 1; }

dpkg -i "$pakiet" >/dev/null
trap 'dpkg -r sortowanie >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
[ "$(command -v sortowanie)" = /usr/bin/sortowanie ] || { echo "sortowanie is not on PATH"; exit 1; }
bash "$zrodla/tests/e2e/porownaj.sh" "$zrodla/tests/e2e" droga_jednego_wejscia 0 lf pipe sortowanie
dpkg -r sortowanie >/dev/null
[ ! -e /usr/bin/sortowanie ] || { echo "dpkg -r left /usr/bin/sortowanie behind"; exit 1; }
echo "the Debian package installs, runs from PATH and removes cleanly"
