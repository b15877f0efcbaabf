// The console's platform layer on Windows: switch standard output to interpret ECMA-48 colours.
#include "konsola.hpp"

#include <windows.h>

void przygotujKonsole() {
    // The whole new output mode, not the old one with a flag added; the result is not examined,
    // since standard output may be a file or a pipe, where the texts go out unchanged.
    SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE),
                   ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

const bool trybTekstowyUsuwaPowrotKaretki = true;
