// The console's platform layer on POSIX: terminals already interpret the colour sequences, but
// show UTF-8, so on a terminal the code page 852 texts are converted to UTF-8 on their way out.
#include "konsola.hpp"

#include "cp852.hpp"

#include <csignal>
#include <iostream>
#include <streambuf>
#include <unistd.h>

namespace {

// An output buffer that passes each byte to `cel` as its UTF-8 form in code page 852, through
// a fixed buffer: it never allocates, so it cannot run out of memory.
class Cp852DoUtf8 : public std::streambuf {
  public:
    explicit Cp852DoUtf8(std::streambuf* cel) : cel(cel) {}

  protected:
    std::streamsize xsputn(const char* tekst, std::streamsize ile) override {
        char bufor[4096];
        char* const koniecBufora = bufor + sizeof bufor - 3; // room for one more character
        char* wy = bufor;
        for (std::streamsize i = 0; i < ile; ++i) {
            wy = kodujUtf8(znakCp852(static_cast<unsigned char>(tekst[i])), wy);
            if (wy >= koniecBufora || i + 1 == ile) {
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

} // namespace

void przygotujKonsole() {
    // A reader that went away makes a failed write, which the exit status reports, not a kill.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    if (isatty(STDOUT_FILENO) == 1) {
        // Never destroyed: std::cout still flushes through it at exit.
        static auto* const terminal = new Cp852DoUtf8(std::cout.rdbuf());
        std::cout.rdbuf(terminal);
    }
}

const bool trybTekstowyUsuwaPowrotKaretki = false;
