#!/usr/bin/env bash
# Starts (start) or stops (stop) a persistent wineserver in $WINEPREFIX, so that each test's
# Wine process starts warm instead of booting Wine anew.
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX to the build tree Wine prefix}"
case ${1:-} in
start)
    mkdir -p "$WINEPREFIX"
    wineserver -k 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1  # detached from the caller's output pipes
    wine wineboot --init >/dev/null 2>&1
    ;;
stop)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "usage: wine.sh start|stop" >&2
    exit 2
    ;;
esac
