#!/usr/bin/env bash
# Long lists on Wine's console as a learner sees them: tmux gives Wine a terminal 120 columns
# wide, a shuffled line of 61 numbers is typed, and the screen is read back with its wrapped
# rows joined: both lists must show whole and in order. (Wine shows the Polish letters wrongly
# on its own console, so only the digits and separators are read.)
# usage: ekran.sh WINE PROGRAM.exe   (WINEPREFIX and WINEDEBUG from the environment)
set -euo pipefail
wine=$1 program=$2
tmp=$(mktemp -d)
gniazdo="$tmp/tmux.sock"
tmuxp() { tmux -S "$gniazdo" -f /dev/null "$@"; }
trap 'tmuxp kill-server 2>/dev/null || true; rm -rf "$tmp"' EXIT

# The numbers 100 to 160 in a fixed shuffle; each printed list then takes 354 columns.
liczby=$(perl -e 'print join " ", map { 100 + $_ * 23 % 61 } 0 .. 60')
lista() { tr ' ' '\n' | "$@" | paste -sd ',' | sed 's/,/, /g'; }
nieposortowane=$(lista cat <<<"$liczby")
posortowane=$(lista sort -n <<<"$liczby")

# The screen with its rows joined: tmux joins the rows that the terminal wrapped itself, and
# the rows are joined here too, since Wine's console may wrap by moving the cursor.
ekran() { tmuxp capture-pane -p -J -S - | tr -d '\n'; }
czekajNa() {
    for _ in $(seq 300); do
        if grep -q -F -- "$1" <<<"$(ekran)"; then return 0; fi
        sleep 0.1
    done
    echo "not on the screen within 30 s: $1"
    tmuxp capture-pane -p -S - | tail -30
    return 1
}

tmuxp new-session -d -x 120 -y 50 -e "WINEPREFIX=${WINEPREFIX:?}" -e "WINEDEBUG=${WINEDEBUG:--all}" \
    "'$wine' '$program'; sleep 60"
czekajNa 'SORTOWANIE PRZEZ WSTAWIANIE'
# The prompt is the last text before the input; its Polish letters show wrongly under Wine.
czekajNa 'oddzielonych spacj'
tmuxp send-keys -l "$liczby"
tmuxp send-keys Enter
czekajNa "(przed sortowaniem): $nieposortowane."
czekajNa "przez wstawianie: $posortowane."
tmuxp send-keys Enter
echo "both lists of 61 numbers whole on a 120-column console"
