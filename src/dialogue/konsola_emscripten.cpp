// The console's platform layer under Emscripten (the page, and node for the tests): a terminal
// gets UTF-8, as on POSIX, and standard input is read through a buffer of the program's own.
#include "konsola.hpp"

#include "terminalUtf8.hpp"

#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace {

// Standard input in pieces of up to 64 KiB. libc++'s std::cin takes each byte from C stdio
// with calls of its own (getc, and ungetc to peek), and C stdio reads 1 KiB at a time, each read
// a call out to the page; from this buffer the line reader takes the bytes in place, and a line
// of 700 KB is 11 reads.
class BuforWejscia : public std::streambuf {
  protected:
    int_type underflow() override {
        const ssize_t przeczytane = read(STDIN_FILENO, bufor, sizeof bufor);
        if (przeczytane <= 0) return traits_type::eof(); // the end of input, or an error
        setg(bufor, bufor, bufor + przeczytane);
        return traits_type::to_int_type(bufor[0]);
    }

  private:
    char bufor[1 << 16];
};

} // namespace

void przygotujKonsole() {
    // Never destroyed: std::cin still reads through it at exit.
    static auto* const wejscie = new BuforWejscia;
    std::cin.rdbuf(wejscie);
    wyjscieUtf8NaTerminalu();
}

const bool trybTekstowyUsuwaPowrotKaretki = false;
