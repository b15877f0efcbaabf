// The console's platform layer on POSIX: terminals already interpret the colour sequences, but
// show UTF-8, so on a terminal the code page 852 texts are converted to UTF-8 on their way out.
#include "konsola.hpp"

#include <array>
#include <csignal>
#include <iconv.h>
#include <iostream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace {

// iconv_open's documented failure value.
const iconv_t bladIconv = reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)

// An output buffer that passes each byte to `cel` as its UTF-8 form in code page 852.
class Cp852DoUtf8 : public std::streambuf {
  public:
    explicit Cp852DoUtf8(std::streambuf* cel) : cel(cel) {
        // The table comes from the C library's own conversion; where it cannot be had, bytes
        // pass unchanged.
        iconv_t konwersja = iconv_open("UTF-8", "CP852");
        for (int bajt = 0; bajt < 256; ++bajt) {
            char wejscie = static_cast<char>(bajt);
            char wyjscie[8];
            char* we = &wejscie;
            char* wy = wyjscie;
            std::size_t zostaloWe = 1;
            std::size_t zostaloWy = sizeof wyjscie;
            if (konwersja != bladIconv &&
                iconv(konwersja, &we, &zostaloWe, &wy, &zostaloWy) != static_cast<std::size_t>(-1))
                utf8[bajt].assign(wyjscie, wy);
            else
                utf8[bajt].assign(1, wejscie);
        }
        if (konwersja != bladIconv) iconv_close(konwersja);
    }

  protected:
    std::streamsize xsputn(const char* tekst, std::streamsize ile) override {
        std::string przekodowany;
        for (std::streamsize i = 0; i < ile; ++i)
            przekodowany += utf8[static_cast<unsigned char>(tekst[i])];
        const auto dlugosc = static_cast<std::streamsize>(przekodowany.size());
        return cel->sputn(przekodowany.data(), dlugosc) == dlugosc ? ile : 0;
    }

    int_type overflow(int_type znak) override {
        if (traits_type::eq_int_type(znak, traits_type::eof())) return traits_type::not_eof(znak);
        const char bajt = traits_type::to_char_type(znak);
        return xsputn(&bajt, 1) == 1 ? znak : traits_type::eof();
    }

    int sync() override { return cel->pubsync(); }

  private:
    std::streambuf* cel;
    std::array<std::string, 256> utf8;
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
