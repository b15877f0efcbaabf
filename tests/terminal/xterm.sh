#!/usr/bin/env bash
# The lesson as a learner sees it on a terminal that does not brighten bold, as VTE (GNOME
# Terminal and others) does not by default: xterm under Xvfb with boldColors off, "3 1 2"
# typed, and a screenshot of the window saved as PICTURE. Every row of the definition that is
# all grey text must hold pixels that are neither the background nor black.
# usage: xterm.sh PROGRAM PICTURE.png
set -euo pipefail
program=$(realpath "$1") obraz=$2
tmp=$(mktemp -d)
pidy=()
trap 'kill "${pidy[@]}" 2>/dev/null || true; rm -rf "$tmp"' EXIT

kolumny=120 wiersze=33 ramka=4 tlo='#1e1e1e'

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$tmp/ekran" 2>/dev/null &
pidy+=($!)
for _ in $(seq 100); do [ -s "$tmp/ekran" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/ekran")"

LC_ALL=C.UTF-8 xterm -geometry "${kolumny}x${wiersze}+0+0" -fa 'DejaVu Sans Mono' -fs 11 \
    -bg "$tlo" -fg '#d0d0d0' -xrm 'XTerm*boldColors: false' -xrm "XTerm*internalBorder: $ramka" \
    -xrm 'XTerm*borderWidth: 0' -xrm 'XTerm*scrollBar: false' -T lekcja -l -lf "$tmp/log" \
    -e "$program" &
pidy+=($!)
# Only a mapped window takes the focus: a search without --onlyvisible can find xterm's window
# before it is mapped, and the focus then fails (BadMatch).
okno=$(xdotool search --sync --onlyvisible --name '^lekcja$' | head -n 1)
xdotool windowfocus --sync "$okno"

# Waits until the terminal's log holds TEXT, for at most 20 seconds.
czekajNa() {
    for _ in $(seq 200); do
        if grep -q -F -- "$1" "$tmp/log" 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    echo "the terminal never showed: $1"
    exit 1
}
czekajNa 'oddzielonych spacją:'
xdotool type --delay 50 '3 1 2'
xdotool key Return
czekajNa 'aby zakończyć...'
# The log runs ahead of the drawing: take pictures until two in a row are the same.
import -window "$okno" "$tmp/1.png"
for _ in $(seq 20); do
    sleep 0.3
    import -window "$okno" "$tmp/2.png"
    if cmp -s <(convert "$tmp/1.png" rgb:-) <(convert "$tmp/2.png" rgb:-); then break; fi
    mv "$tmp/2.png" "$tmp/1.png"
done
cp "$tmp/2.png" "$obraz"

# The window is the text area and its border: the row height follows from its height.
read -r szerokosc wysokosc <<<"$(identify -format "%w %h" "$obraz")"
wysokoscWiersza=$(( (wysokosc - 2 * ramka) / wiersze ))
# Row 0 is empty, the title is row 1 and the caption row 2, so line N of the definition is row
# N + 2. Lines 2 and 4 hold the white terms, lines 5 and 12 are empty; the rest are all grey.
for linia in 1 3 6 7 8 9 10 11 13 14 15 16; do
    y=$(( ramka + (linia + 2) * wysokoscWiersza ))
    szare=$(convert "$obraz" -crop "${szerokosc}x${wysokoscWiersza}+0+$y" +repage -depth 8 \
        -format %c histogram:info:- |
        perl -ne '$n += $1 if /^\s*(\d+):.*#([0-9A-F]{6})\b/i && lc $2 ne lc "'"${tlo#\#}"'" && $2 ne "000000"; END { print $n + 0 }')
    if [ "$szare" -lt 50 ]; then
        echo "line $linia of the definition (row $((linia + 2)), y = $y): $szare pixels that are neither the background nor black"
        exit 1
    fi
done
echo "every grey line of the definition shows; the picture is $obraz (${szerokosc}x${wysokosc})"
