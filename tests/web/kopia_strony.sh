# The page built again from a copy of the tracked sources in a temporary folder, with the web
# preset's toolchain and build type; sourced by the page's build tests.
# After `zbudujKopie BUILD_DIR NAME [CMAKE_OPTION...]`: $budowa is BUILD_DIR, $zrodla this
# checkout, $tmp the temporary folder (removed on exit), $tmp/zrodla the copy and $tmp/NAME its
# build, in which the page is built.
zbudujKopie() {
    budowa=$(realpath "$1")
    zrodla=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    mkdir "$tmp/zrodla"
    git -C "$zrodla" ls-files -z | tar -C "$zrodla" --null -T - -cf - | tar -C "$tmp/zrodla" -xf -
    export NODE_PATH=/usr/share/nodejs # emcc's acorn, as the web preset sets it
    local typ narzedzia
    typ=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$budowa/CMakeCache.txt")
    narzedzia=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$budowa/CMakeCache.txt")
    cmake -S "$tmp/zrodla" -B "$tmp/$2" -DCMAKE_TOOLCHAIN_FILE="$narzedzia" \
        -DCMAKE_BUILD_TYPE="$typ" "${@:3}" >/dev/null
    cmake --build "$tmp/$2" --target strona -j2 >/dev/null
}
