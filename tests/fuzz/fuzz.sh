#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time, seeded from its corpus in the source tree.
# A finding fails the run; its reproducer is left in the build tree, to be copied into the
# corpus, where every later build replays it as a regression test.
# usage: fuzz.sh TARGET SEED_DIR SECONDS
set -euo pipefail
cel=$1 nasiona=$2 sekundy=$3
praca=$(pwd)/$(basename "$cel")-praca
mkdir -p "$praca/korpus" "$praca/znaleziska"
if ! "$cel" -max_total_time="$sekundy" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$praca/znaleziska/" "$praca/korpus" "$nasiona"; then
    echo "finding(s) in $praca/znaleziska: copy them into $nasiona to keep them as regression tests"
    exit 1
fi
