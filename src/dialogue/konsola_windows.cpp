// The console's platform layer on Windows: let standard output interpret ECMA-48 colours.
#include "konsola.hpp"

#include <windows.h>

void przygotujKonsole() {
    // The console's own mode with the two flags added, so that every other flag stays as the
    // console had it: line wrapping above all, without which a long list is cut at the right
    // edge. Where standard output is no console (a file or a pipe) there is no mode to read,
    // nothing is set, and the texts go out unchanged.
    const HANDLE wyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD tryb = 0;
    if (GetConsoleMode(wyjscie, &tryb) != 0) {
        SetConsoleMode(wyjscie,
                       tryb | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
}

const bool trybTekstowyUsuwaPowrotKaretki = true;
