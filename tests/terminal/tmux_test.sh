#!/usr/bin/env bash
# The dialogue in a real terminal: tmux runs the program in a UTF-8 locale, types a line, and
# reads the screen: the Polish prompt readable, the explanations grey as bright black, the
# sorted list green, ENTER still awaited. A second lesson types 1,000 numbers, so that each
# printed list passes the converter's 4 KiB buffer, and reads both lists back whole.
# usage: tmux_test.sh PROGRAM
set -euo pipefail

program=$1
tmp=$(mktemp -d)
gniazdo="$tmp/tmux.sock"
# The server reads its history limit from its own configuration as it starts, before it makes a
# pane: a pane keeps the limit in force when it is made.
echo 'set-option -g history-limit 10000' >"$tmp/tmux.conf"
tmuxp() { tmux -S "$gniazdo" -f "$tmp/tmux.conf" "$@"; }
trap 'tmuxp kill-server 2>/dev/null || true; rm -rf "$tmp"' EXIT

# The whole screen with its history, wrapped rows joined; extra options such as -e pass on.
# Readers that stop early (grep -q, perl's exit) get it whole, through <<<, so that tmux never
# writes into a closed pipe, which pipefail would count as a failure.
ekran() { tmuxp capture-pane -p -J -S - "$@"; }

# Polls the screen until `grep -E PATTERN` matches it, for at most 30 seconds: a loaded machine
# can take a while to start a tmux server and the program.
czekajNa() {
    for _ in $(seq 300); do
        if grep -q -E "$1" <<<"$(ekran -e)"; then return 0; fi
        sleep 0.1
    done
    echo "not on the screen within 30 s: $1"
    ekran -e | tail -40 | cat -v
    return 1
}

# Starts a lesson in a new tmux server, types LINE at the prompt, and waits for the closing one.
# Each lesson has a server of its own: a new one on the last one's socket could reach that one
# while it is still going away ("server exited unexpectedly").
lekcje=0
lekcja() {
    tmuxp kill-server 2>/dev/null || true
    lekcje=$((lekcje + 1))
    gniazdo="$tmp/tmux-$lekcje.sock"
    rm -f "$tmp/status"
    tmuxp new-session -d -x 200 -y 60 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
        "'$program'; echo \$? >'$tmp/status'; sleep 60"
    czekajNa 'Podaj ciąg liczb całkowitych oddzielonych spacją:'
    tmuxp send-keys -l "$1"
    tmuxp send-keys Enter
    czekajNa 'Naciśnij ENTER, aby zakończyć\.\.\.'
}

export TERM=xterm-256color
lekcja '3 1 2'
# The sorted list is drawn in green: some SGR sequence holding 32 comes right before it.
czekajNa 'Dane posortowane przez wstawianie: (.\[[0-9;]*m)*.\[([0-9;]*;)?32(;[0-9;]*)?m(.\[[0-9;]*m)*1, 2, 3'
# The definition's first row is grey as bright black (90), not as bold black (30), which many
# terminals draw black on its black background.
przed=$(perl -ne 'if (/((?:\e\[[0-9;]*m)+)Tablica z liczbami/) { print $1; exit }' <<<"$(ekran -e)")
if ! grep -q -E '[[;]90[;m]' <<<"$przed" || grep -q -E '[[;]30[;m]' <<<"$przed"; then
    echo "the definition's first row comes after '$(cat -v <<<"$przed")', not bright black (90)"
    exit 1
fi
if [ -e "$tmp/status" ]; then
    echo "the program ended before ENTER"
    exit 1
fi

tmuxp send-keys Enter
for _ in $(seq 100); do
    [ -s "$tmp/status" ] && break
    sleep 0.1
done
status=$(cat "$tmp/status" 2>/dev/null || echo none)
if [ "$status" != 0 ]; then
    echo "exit status after ENTER: $status, expected 0"
    exit 1
fi

# 1,000 three-digit numbers in a fixed shuffle: a 3,999-byte line, under the terminal's
# 4,095-byte limit; each printed list is 4,998 bytes.
liczby=$(perl -e 'print join " ", map { 100 + $_ * 389 % 900 } 0 .. 999')
lista() { tr ' ' '\n' | "$@" | paste -sd ',' | sed 's/,/, /g'; }
nieposortowane=$(lista cat <<<"$liczby")
posortowane=$(lista sort -n <<<"$liczby")
lekcja "$liczby"
for oczekiwany in "Dane po zamianie na tablicę (przed sortowaniem): $nieposortowane." \
    "Dane posortowane przez wstawianie: $posortowane."; do
    if ! grep -q -x -F -- "$oczekiwany" <<<"$(ekran)"; then
        echo "not on the screen whole: ${oczekiwany:0:60}..."
        ekran | grep -F 'Dane' | cut -c 1-200
        exit 1
    fi
done
