#!/usr/bin/env bash
# One end-to-end case: runs the program on the case's input, then compares its standard output
# byte for byte and its exit status with the expected ones; standard error must stay empty.
#
# usage: porownaj.sh DIR CASE STATUS LINE_ENDS OUTPUT PROGRAM [ARG...]
#   DIR/CASE.in   the input, written with printf escapes (\n, \r, \t, \0NNN, \xHH);
#                 or DIR/CASE.pl, a Perl script that prints it
#   DIR/CASE.out  what follows the opening texts (DIR/poczatek.out), as UTF-8 text in which
#                 \033 stands for the escape byte; it is compared in code page 852
#   LINE_ENDS     lf, or crlf where the platform's text mode writes CR LF for each LF
#   OUTPUT        pipe (compared); full (/dev/full); gone (a pipe whose reader has closed);
#                 no-stdin (standard input closed, output compared)
set -euo pipefail

katalog=$1 przypadek=$2 oczekiwanyStatus=$3 konceLinii=$4 wyjscie=$5
shift 5

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if [ -f "$katalog/$przypadek.pl" ]; then
    perl "$katalog/$przypadek.pl" >"$tmp/wejscie"
else
    printf '%b' "$(<"$katalog/$przypadek.in")" >"$tmp/wejscie"
fi

cat "$katalog/poczatek.out" "$katalog/$przypadek.out" |
    perl -pe 's/\\033/\e/g' |
    iconv -f UTF-8 -t CP852 >"$tmp/oczekiwane"
if [ "$konceLinii" = crlf ]; then
    perl -pi -e 's/\n/\r\n/g' "$tmp/oczekiwane"
fi

set +e
case $wyjscie in
pipe | no-stdin)
    if [ "$wyjscie" = pipe ]; then
        "$@" <"$tmp/wejscie" 2>"$tmp/bledy" | cat >"$tmp/wyjscie"
    else
        "$@" <&- 2>"$tmp/bledy" | cat >"$tmp/wyjscie"
    fi
    status=${PIPESTATUS[0]}
    ;;
full)
    "$@" <"$tmp/wejscie" >/dev/full 2>"$tmp/bledy"
    status=$?
    ;;
gone)
    # The read end is closed before the program starts, and SIGPIPE has its default action.
    perl -e '$SIG{PIPE} = "DEFAULT"; pipe(R, W) or die; close R;
             open(STDOUT, ">&", \*W) or die; close W; exec { $ARGV[0] } @ARGV or die' \
        "$@" <"$tmp/wejscie" 2>"$tmp/bledy"
    status=$?
    ;;
*)
    echo "unknown output kind: $wyjscie" >&2
    exit 2
    ;;
esac
set -e

wynik=0
if [ "$status" != "$oczekiwanyStatus" ]; then
    echo "exit status $status, expected $oczekiwanyStatus"
    wynik=1
fi
if [ -s "$tmp/bledy" ]; then
    echo "standard error is not empty:"
    cat -v "$tmp/bledy"
    wynik=1
fi
if [ "$wyjscie" = pipe ] || [ "$wyjscie" = no-stdin ]; then
    if ! cmp "$tmp/oczekiwane" "$tmp/wyjscie"; then
        diff <(cat -v "$tmp/oczekiwane") <(cat -v "$tmp/wyjscie") || true
        wynik=1
    fi
fi
exit "$wynik"
