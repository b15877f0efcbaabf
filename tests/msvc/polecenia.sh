#!/usr/bin/env bash
# The command lines that an MSVC-like toolchain is given: configures with clang-cl, lld-link,
# llvm-rc and llvm-mt and no build type, then reads `ninja -t commands`. Nothing is compiled or
# linked: without Microsoft's headers and libraries neither could be done here. The toolchain
# names the processor AMD64, as native MSVC does; the ZIP must still be named x86_64.
# usage: tests/msvc/polecenia.sh BUILD_DIR
set -euo pipefail
budowa=$1
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$budowa"
cmake -S "$zrodla" -B "$budowa" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$zrodla/cmake/clang-cl-x86_64.cmake" >/dev/null
polecenia=$(ninja -C "$budowa" -t commands sortowanie)
kompilacje=$(grep -E '^\S*clang-cl\S* .* -c ' <<<"$polecenia")
konsolidacja=$(grep -E 'lld-link' <<<"$polecenia")
bledy=0
zle() { echo "FAIL: $*"; bledy=$((bledy + 1)); }

[ "$(wc -l <<<"$kompilacje")" -ge 6 ] || zle "expected every source compiled by clang-cl"
# GNU-style options: warnings, -f..., -static, -std=, and linker options passed through -Wl.
if grep -nE '(^| )-(W|f[a-z]|static|std=|pedantic)' <<<"$kompilacje"$'\n'"$konsolidacja"; then
    zle "GNU-style options reach clang-cl or lld-link (above)"
fi
while read -r linia; do
    for opcja in /W4 /permissive- /utf-8 /Brepro /O2; do
        grep -qF -- " $opcja " <<<"$linia " || zle "$opcja missing: $linia"
    done
done <<<"$kompilacje"
if grep -nE '(^| )[/-](Od|RTC1|MDd|MTd)( |$)' <<<"$polecenia"; then
    zle "a Debug build (above), though no build type was given"
fi
grep -qF -- ' /Brepro ' <<<"$konsolidacja" || zle "lld-link has no /Brepro"
# One manifest route: merged by CMake's link step, and not in the resource script.
grep -qE -- '--manifests \S*sortowanie\.manifest ' <<<"$konsolidacja" ||
    zle "the link step does not merge sortowanie.manifest"
if grep -nE '^\s*1\s+24\s' "$budowa/sortowanie.rc"; then
    zle "the resource script embeds the manifest too (above)"
fi
grep -qF 'set(CPACK_PACKAGE_FILE_NAME "sortowanie-' "$budowa/CPackConfig.cmake" &&
    grep -qE 'set\(CPACK_PACKAGE_FILE_NAME "sortowanie-[0-9.]+-Windows-x86_64"\)' "$budowa/CPackConfig.cmake" ||
    zle "the ZIP is not named sortowanie-VERSION-Windows-x86_64: $(grep CPACK_PACKAGE_FILE_NAME "$budowa/CPackConfig.cmake")"

[ "$bledy" -eq 0 ] || exit 1
echo "clang-cl: MSVC-style options only, a Release build, one manifest route, the x86_64 ZIP name"
