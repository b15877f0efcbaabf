#!/usr/bin/env bash
# The dialogue in a real terminal: tmux runs the program in a UTF-8 locale, types a line, and
# reads the screen: the Polish prompt readable, the sorted list green, ENTER still awaited.
# usage: tmux_test.sh PROGRAM
set -euo pipefail

program=$1
tmp=$(mktemp -d)
gniazdo="$tmp/tmux.sock"
tmuxp() { tmux -S "$gniazdo" -f /dev/null "$@"; }
trap 'tmuxp kill-server 2>/dev/null || true; rm -rf "$tmp"' EXIT

# Polls the screen until `grep -E PATTERN` matches it, for at most 10 seconds.
czekajNa() {
    for _ in $(seq 100); do
        if tmuxp capture-pane -p -e -J | grep -q -E "$1"; then return 0; fi
        sleep 0.1
    done
    echo "not on the screen within 10 s: $1"
    tmuxp capture-pane -p -e | cat -v
    return 1
}

export TERM=xterm-256color
tmuxp new-session -d -x 200 -y 60 -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
    "'$program'; echo \$? >'$tmp/status'; sleep 60"

czekajNa 'Podaj ciąg liczb całkowitych oddzielonych spacją:'
tmuxp send-keys '3 1 2' Enter
czekajNa 'Naciśnij ENTER, aby zakończyć\.\.\.'
# The sorted list is drawn in green: some SGR sequence holding 32 comes right before it.
czekajNa 'Dane posortowane przez wstawianie: (.\[[0-9;]*m)*.\[([0-9;]*;)?32(;[0-9;]*)?m(.\[[0-9;]*m)*1, 2, 3'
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
