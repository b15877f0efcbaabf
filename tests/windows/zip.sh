#!/usr/bin/env bash
# The Windows ZIP as a learner gets it: unpacked, it must hold one folder named like the ZIP
# with exactly the stripped program and the how-to (Polish, UTF-8 with a byte order mark, CR LF
# line ends), and the program in it must run the dialogue under Wine.
# usage: zip.sh ZIP OBJDUMP   (WINEPREFIX from the environment)
set -euo pipefail
zip=$(realpath "$1") objdump=$2
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
blad() { echo "$zip: $*"; exit 1; }

folder=$(basename "$zip" .zip)
(cd "$tmp" && unzip -q "$zip")
[ "$(ls -A "$tmp")" = "$folder" ] || blad "unpacks to '$(ls -A "$tmp" | tr '\n' ' ')', not to one folder $folder"
[ "$(ls -A "$tmp/$folder" | sort | tr '\n' ' ')" = "JAK_URUCHOMIC.txt sortowanie.exe " ] ||
    blad "the folder holds '$(ls -A "$tmp/$folder" | tr '\n' ' ')'"

program=$tmp/$folder/sortowanie.exe
if grep -q -e '\.debug_' -e '\.symtab' <<<"$("$objdump" -h "$program")"; then blad "the .exe is not stripped"; fi
grep -q 'no symbols' <<<"$("$objdump" -t "$program")" || blad "the .exe still has a symbol table"

jak=$tmp/$folder/JAK_URUCHOMIC.txt
[ "$(head -c 3 "$jak" | od -An -tx1 | tr -d ' ')" = efbbbf ] || blad "the how-to has no UTF-8 byte order mark"
iconv -f UTF-8 -t UTF-8 "$jak" >/dev/null || blad "the how-to is not UTF-8"
if perl -ne 'exit 1 if /(?<!\r)\n/' "$jak"; then :; else blad "the how-to has a line end that is not CR LF"; fi
for tekst in 'chcp 852' 'sortowanie.exe' '.\sortowanie.exe' 'ENTER' '120 kolumn' "$folder" \
    'podpisu cyfrowego' 'Więcej informacji' 'Uruchom mimo to' 'Właściwości' 'Odblokuj' \
    'Wyodrębnij wszystko' "Downloads\\$folder\\$folder" 'w jednym wierszu'; do
    grep -q -F -- "$tekst" "$jak" || blad "the how-to does not say: $tekst"
done

bash "$zrodla/tests/e2e/porownaj.sh" "$zrodla/tests/e2e" droga_jednego_wejscia 0 crlf pipe wine "$program"
echo "$(basename "$zip"): one folder, the stripped program and the how-to; the program runs"
