#!/usr/bin/env bash
# The whole program beside the plain C baseline and the shell pipeline a user might pick:
# instruction counts (callgrind, repeatable), wall times and peak memory, printed as ratios.
# usage: benchmarks/porownanie.sh [BUILD_DIR]   (a Release build with -DSORTOWANIE_BENCHMARKI=ON)
set -euo pipefail

budowa=${1:-build-bench}
program=$budowa/sortowanie
wzorzec=$budowa/benchmarks/wzorzec_program
for plik in "$program" "$wzorzec"; do
    [ -x "$plik" ] || { echo "missing $plik: cmake --workflow --preset bench" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 2; }

dane=$(mktemp -d)
trap 'rm -rf "$dane"' EXIT

# One line of 1,000,000 ascending numbers (the sort's linear case), then ENTER.
{ seq 0 3 2999997 | paste -sd ' '; echo; } >"$dane/rosnace"
# 8,000 random 32-bit numbers, for the sort on its own.
{ awk 'BEGIN { srand(852); for (i = 0; i < 8000; i++) printf "%d ", int(rand() * 4294967296) - 2147483648; print "" }'; echo; } >"$dane/losowe"
# A 64 MiB line of junk, and 12,000,000 equal numbers (24 MB).
{ head -c $((64 << 20)) /dev/urandom | tr -d '\n'; printf '\n\n'; } >"$dane/smieci"
awk 'BEGIN { for (i = 0; i < 12000000; i++) printf "1 "; print ""; print "" }' >"$dane/rowne"

# instrukcje PROGRAM INPUT [TOGGLE]: instructions counted by callgrind, in TOGGLE only if given.
instrukcje() {
    local opcje=()
    [ $# -ge 3 ] && opcje=(--toggle-collect="$3")
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "${opcje[@]}" "$1" <"$2" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# sekundy COMMAND...: the median wall time of five runs, reading stdin from $wejscie.
sekundy() {
    local czasy=()
    for _ in 1 2 3 4 5; do
        local start koniec
        start=$(date +%s%N)
        "$@" <"$wejscie" >/dev/null
        koniec=$(date +%s%N)
        czasy+=($(((koniec - start) / 1000)))
    done
    printf '%s\n' "${czasy[@]}" | sort -n | sed -n 3p | awk '{ printf "%.3f", $1 / 1e6 }'
}

# szczyt COMMAND...: peak resident memory in KiB, reading stdin from $wejscie.
szczyt() {
    /usr/bin/time -f %M "$@" <"$wejscie" 2>&1 >/dev/null | tail -n 1
}

# bledyStron COMMAND...: minor page faults, reading stdin from $wejscie.
bledyStron() {
    /usr/bin/time -f %R "$@" <"$wejscie" 2>&1 >/dev/null | tail -n 1
}

# cpu COMMAND...: user + system time in ms of one run (the shell's `times`, to the millisecond).
cpu() {
    ("$@" <"$wejscie" >/dev/null; times) | tail -n 1 | awk '{
        for (i = 1; i <= 2; ++i) { split($i, c, /[ms]/); t += c[1] * 60000 + c[2] * 1000 }
        printf "%d", t }'
}

# cpuMediany A B: the median CPU time in ms of each of two programs over 15 interleaved runs.
cpuMediany() {
    local a=() b=()
    for _ in $(seq 15); do
        a+=("$(cpu "$1")")
        b+=("$(cpu "$2")")
    done
    printf '%s\n' "${a[@]}" | sort -n | sed -n 8p
    printf '%s\n' "${b[@]}" | sort -n | sed -n 8p
}

potok() { tr -cd -- '- 0-9' | tr -s ' ' '\n' | sort -n; }

iloraz() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "whole program, 1,000,000 ascending numbers ($(wc -c <"$dane/rosnace") bytes):"
p=$(instrukcje "$program" "$dane/rosnace")
w=$(instrukcje "$wzorzec" "$dane/rosnace")
echo "  instructions: program $p, C baseline $w, ratio $(iloraz "$p" "$w") (target <= 1.25)"

wejscie=$dane/rosnace
{ read -r cp; read -r cw; } < <(cpuMediany "$program" "$wzorzec")
echo "  CPU time (user + system, median of 15 interleaved runs): program ${cp} ms," \
    "C baseline ${cw} ms, ratio $(iloraz "$cp" "$cw") (target <= 1.3)"
tp=$(sekundy "$program")
tw=$(sekundy "$wzorzec")
tt=$(sekundy bash -c "$(declare -f potok); potok")
echo "  wall time: program ${tp} s, C baseline ${tw} s, tr | tr | sort -n ${tt} s;" \
    "program / pipeline $(iloraz "$tp" "$tt") (target < 1)"

# pamiec: peak memory and page faults of both programs on $wejscie.
pamiec() {
    if [ -x /usr/bin/time ]; then
        local mp mw fp fw
        mp=$(szczyt "$program") mw=$(szczyt "$wzorzec")
        fp=$(bledyStron "$program") fw=$(bledyStron "$wzorzec")
        echo "  peak memory: program ${mp} KiB, C baseline ${mw} KiB, ratio $(iloraz "$mp" "$mw") (target <= 1.2)"
        echo "  minor page faults: program ${fp}, C baseline ${fw}, ratio $(iloraz "$fp" "$fw")"
    else
        echo "  peak memory: /usr/bin/time (Debian package time) is missing"
    fi
}
pamiec

echo "the sort alone, 8,000 random numbers:"
p=$(instrukcje "$program" "$dane/losowe" 'sortowaniePrzezWstawianie*')
w=$(instrukcje "$wzorzec" "$dane/losowe" 'wzorzecSortuj')
echo "  instructions: program $p, C baseline $w, ratio $(iloraz "$p" "$w") (target <= 1.1)"

echo "a 64 MiB line of junk:"
p=$(instrukcje "$program" "$dane/smieci")
w=$(instrukcje "$wzorzec" "$dane/smieci")
echo "  instructions: program $p, C baseline $w, ratio $(iloraz "$p" "$w") (target <= 1.25)"
wejscie=$dane/smieci
{ read -r cp; read -r cw; } < <(cpuMediany "$program" "$wzorzec")
echo "  CPU time (user + system, median of 15 interleaved runs): program ${cp} ms," \
    "C baseline ${cw} ms, ratio $(iloraz "$cp" "$cw")"
pamiec
echo "  wall time: $(sekundy "$program") s"

echo "linear stages:"
wejscie=$dane/rowne
echo "  12,000,000 equal numbers (24 MB): $(sekundy "$program") s"
head -c $((12 << 20)) "$dane/rowne" >"$dane/rowne-pol"
printf '\n\n' >>"$dane/rowne-pol"
wejscie=$dane/rowne-pol
echo "  half of them (12 MiB): $(sekundy "$program") s"
