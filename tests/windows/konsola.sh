#!/usr/bin/env bash
# The console call, tested in a console: tmux gives Wine a terminal, and so the test program a
# console, in which it runs the program and reads the output mode the program set.
# usage: konsola.sh WINE TEST.exe PROGRAM.exe   (WINEPREFIX and WINEDEBUG from the environment)
set -euo pipefail
wine=$1 test=$2 program=$3
tmp=$(mktemp -d)
gniazdo="$tmp/tmux.sock"
tmuxp() { tmux -S "$gniazdo" -f /dev/null "$@"; }
trap 'tmuxp kill-server 2>/dev/null || true; rm -rf "$tmp"' EXIT

# Wine reaches the Unix file system as drive Z:.
windowsowa() { echo "Z:${1//\//\\}"; }

tmuxp new-session -d -x 200 -y 50 -e "WINEPREFIX=${WINEPREFIX:?}" -e "WINEDEBUG=${WINEDEBUG:--all}" \
    "'$wine' '$test' '$(windowsowa "$program")' '$(windowsowa "$tmp/wynik")'; echo \$? >'$tmp/status'"
for _ in $(seq 600); do
    [ -s "$tmp/status" ] && break
    sleep 0.1
done
cat "$tmp/wynik" 2>/dev/null || true
status=$(cat "$tmp/status" 2>/dev/null || echo "none within 60 s")
if [ "$status" != 0 ]; then
    echo "test program status: $status"
    tmuxp capture-pane -p 2>/dev/null | tail -5 || true
    exit 1
fi
