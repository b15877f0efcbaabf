#!/usr/bin/env bash
# Running out of memory at each stage in turn: the program runs on one long line under a sweep
# of address-space limits, from the least that a short dialogue needs to the least that the
# long one needs. Every run must end with status 0 or 1, by no signal, with nothing on standard
# error, and with an output that is the start of the unlimited run's output. The sweep must
# strike reading or cleaning, extraction and printing.
# usage: pamiec.sh PROGRAM
set -euo pipefail
program=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 3,000,000 ones: the list (4 bytes a number) outgrows the cleaned text (2 bytes a number), and
# printing (the list, its copy and the line) outgrows both, so each stage needs more than the
# one before it and can be struck alone.
perl -e 'print "1 " x 3000000, "\n\n"' >"$tmp/dlugie"
printf '1\n\n' >"$tmp/krotkie"
"$program" <"$tmp/dlugie" >"$tmp/wzorzec" 2>/dev/null

# uruchom INPUT KIB: runs the program under an address-space limit of KIB KiB; sets $status.
uruchom() {
    set +e
    prlimit --as=$(($2 * 1024)) --core=0 -- "$program" <"$1" >"$tmp/wyjscie" 2>"$tmp/bledy"
    status=$?
    set -e
}

# najmniejszy INPUT: the least limit in KiB under which the dialogue on INPUT ends with status 0.
najmniejszy() {
    local dol=1024 gora=$((4 << 20))
    while [ $((gora - dol)) -gt 64 ]; do
        local srodek=$(((dol + gora) / 2))
        uruchom "$1" "$srodek"
        if [ "$status" = 0 ]; then gora=$srodek; else dol=$srodek; fi
    done
    echo "$gora"
}

od=$(najmniejszy "$tmp/krotkie")
do_=$(najmniejszy "$tmp/dlugie")
echo "a short dialogue needs $od KiB of address space, the long one $do_ KiB"

# Where each stage's output starts in the unlimited run's output.
read -r oczyszczone nieposortowane posortowane koncowa < <(perl -0777 -ne '
    print join(" ", index($_, "\e[1;30;40mZawarto"), index($_, "\e[1;30;40mDane po zamianie"),
                    index($_, "Dane posortowane"), index($_, "Naci")), "\n"' "$tmp/wzorzec")

declare -A etapy=()
wynik=0
kroki=48
for ((k = 0; k <= kroki; ++k)); do
    limit=$((od + (do_ - od) * k / kroki))
    uruchom "$tmp/dlugie" "$limit"
    dlugosc=$(wc -c <"$tmp/wyjscie")
    if [ "$status" != 0 ] && [ "$status" != 1 ]; then
        echo "limit $limit KiB: exit status $status"
        wynik=1
    fi
    if [ -s "$tmp/bledy" ]; then
        echo "limit $limit KiB: standard error is not empty:"
        head -c 300 "$tmp/bledy" | cat -v
        wynik=1
    fi
    if ! cmp -s -n "$dlugosc" "$tmp/wyjscie" "$tmp/wzorzec"; then
        echo "limit $limit KiB: the output is not the start of the full dialogue"
        wynik=1
    fi
    if [ "$dlugosc" -le "$oczyszczone" ]; then etap="reading or cleaning"
    elif [ "$dlugosc" -le "$nieposortowane" ]; then etap="extraction"
    elif [ "$dlugosc" -le "$posortowane" ]; then etap="first printing"
    elif [ "$dlugosc" -le "$koncowa" ]; then etap="second printing"
    else etap="none (the dialogue ended)"; fi
    etapy[$etap]=$((${etapy[$etap]:-0} + 1))
done

for etap in "reading or cleaning" extraction "first printing" "second printing" \
    "none (the dialogue ended)"; do
    echo "memory ran out in $etap: ${etapy[$etap]:-0} of $((kroki + 1)) runs"
done
for etap in "reading or cleaning" extraction "first printing"; do
    if [ -z "${etapy[$etap]:-}" ]; then
        echo "no limit struck $etap"
        wynik=1
    fi
done
exit "$wynik"
