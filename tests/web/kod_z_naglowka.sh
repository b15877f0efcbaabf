#!/usr/bin/env bash
# The page's code panel follows the sort's source: the tracked sources copied to another folder
# and built there with the web preset's toolchain; a line of the sort's body changed in the copy;
# after the next build, with no other edit, the panel in Chromium shows the new line, not the old.
# usage: tests/web/kod_z_naglowka.sh BUILD_DIR   (BUILD_DIR: the web preset's, build-web)
set -euo pipefail
source "$(dirname "$0")/kopia_strony.sh"
zbudujKopie "$1" kopia -DBUILD_TESTING=OFF
panel() { NODE_PATH="$budowa/npm/node_modules" node "$zrodla/tests/web/panel_kodu.cjs" "$tmp/kopia/sortowanie.html"; }
przed=$(panel)
naglowek="$tmp/zrodla/src/numbers/sortowanie.hpp"
grep -q '^ *--j;$' "$naglowek" || { echo "no line --j; in the copy's sort to change"; exit 1; }
sed -i 's/^\( *\)--j;$/\1j -= 1;/' "$naglowek"
cmake --build "$tmp/kopia" --target strona -j2 >/dev/null
po=$(panel)
if ! grep -qx '[0-9]* *--j;' <<<"$przed" || ! grep -qx '[0-9]* *j -= 1;' <<<"$po" ||
    grep -q -- '--j;' <<<"$po"; then
    printf 'the code panel did not follow the change to the sort:\n--- before\n%s\n--- after\n%s\n' \
        "$przed" "$po"
    exit 1
fi
echo "a line of the sort changed in a copy of the sources: after the next build the panel shows it" \
    "($(grep -x '[0-9]* *j -= 1;' <<<"$po"))"
