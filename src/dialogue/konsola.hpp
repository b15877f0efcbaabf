// The console's platform layer, implemented once per platform (konsola_posix.cpp,
// konsola_windows.cpp, konsola_emscripten.cpp).
#pragma once

// Readies standard output for the colour sequences and the code page 852 texts. Call once,
// after the standard streams are set up and before the first write.
void przygotujKonsole();

// True where the runtime's text mode already drops the carriage return before each line feed
// read from standard input, so the program must not drop a second one.
extern const bool trybTekstowyUsuwaPowrotKaretki;
