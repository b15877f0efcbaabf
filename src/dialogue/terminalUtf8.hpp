// The UTF-8 terminal's output buffer, for the console layers of POSIX and of Emscripten: the
// code page 852 texts converted to UTF-8 on their way out, and the bold black that a Windows
// console shows grey written as bright black.
#pragma once

#include "cp852.hpp"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <streambuf>
#include <string_view>
#include <unistd.h>

// Bold black shows grey only where bold also brightens the colour, as on a Windows console;
// many terminals draw it black, and so on the black background nothing at all. Bright black
// is grey on every current terminal, bold brightening or not.
inline constexpr std::string_view pogrubionaCzern = "\033[1;30;40m";
inline constexpr std::string_view jasnaCzern = "\033[1;90;40m";

// An output buffer that passes each byte to `cel` as its UTF-8 form in code page 852, and bold
// black as bright black, through a fixed buffer: it never allocates, so it cannot run out of
// memory. A sequence split between two writes would pass unchanged; the program writes each of
// its texts in one piece.
class Cp852DoUtf8 : public std::streambuf {
  public:
    explicit Cp852DoUtf8(std::streambuf* cel) : cel(cel) {}

  protected:
    std::streamsize xsputn(const char* tekst, std::streamsize ile) override {
        const std::string_view wejscie(tekst, static_cast<std::size_t>(ile));
        char bufor[4096];
        // Room for the longest piece one step writes: the sequence, or one character.
        char* const koniecBufora = bufor + sizeof bufor - jasnaCzern.size();
        char* wy = bufor;
        for (std::size_t i = 0; i < wejscie.size(); ++i) {
            // Only an ESC can start the sequence: most bytes are not compared with it at all.
            if (wejscie[i] == pogrubionaCzern[0] &&
                wejscie.substr(i).starts_with(pogrubionaCzern)) {
                wy = std::copy(jasnaCzern.begin(), jasnaCzern.end(), wy);
                i += pogrubionaCzern.size() - 1;
            } else {
                wy = kodujUtf8(znakCp852(static_cast<unsigned char>(wejscie[i])), wy);
            }
            if (wy >= koniecBufora || i + 1 == wejscie.size()) {
                if (!wyslij(bufor, wy)) return 0;
                wy = bufor;
            }
        }
        return ile;
    }

    int_type overflow(int_type znak) override {
        if (traits_type::eq_int_type(znak, traits_type::eof())) return traits_type::not_eof(znak);
        const char bajt = traits_type::to_char_type(znak);
        return xsputn(&bajt, 1) == 1 ? znak : traits_type::eof();
    }

    int sync() override { return cel->pubsync(); }

  private:
    bool wyslij(const char* poczatek, const char* koniec) {
        const std::streamsize dlugosc = koniec - poczatek;
        return cel->sputn(poczatek, dlugosc) == dlugosc;
    }

    std::streambuf* cel;
};

// Where standard output is a terminal, std::cout writes through a Cp852DoUtf8 from now on.
inline void wyjscieUtf8NaTerminalu() {
    if (isatty(STDOUT_FILENO) != 1) return;
    // Never destroyed: std::cout still flushes through it at exit.
    static auto* const terminal = new Cp852DoUtf8(std::cout.rdbuf());
    std::cout.rdbuf(terminal);
}
