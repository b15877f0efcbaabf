// The entered line: a byte filter and a hand parser, each equal to the standard library's
// slower regex and stream forms.
#include "wejscie.hpp"

#include <cstddef>

namespace {

bool jestCyfra(char znak) {
    return znak >= '0' && znak <= '9';
}

bool zostajePoOczyszczeniu(char znak) {
    return jestCyfra(znak) || znak == '-' || znak == ' ';
}

} // namespace

bool wczytajLinie(std::istream& wejscie, std::string& linia, bool usunPowrotKaretki) {
    if (!std::getline(wejscie, linia)) return false;
    // End of input sets eofbit only when no line feed was found; a CR there stays in the line.
    const bool konczySieLF = !wejscie.eof();
    if (usunPowrotKaretki && konczySieLF && !linia.empty() && linia.back() == '\r')
        linia.pop_back();
    return true;
}

std::string oczyscLinie(std::string_view linia) {
    // Every byte is copied, and the write position moves on only past those that stay; the
    // buffer is sized once, so there is no growth check a byte.
    std::string oczyszczone(linia.size(), '\0');
    char* const poczatek = oczyszczone.data();
    char* koniec = poczatek;
    for (const char znak : linia) {
        *koniec = znak;
        koniec += zostajePoOczyszczeniu(znak);
    }
    oczyszczone.resize(static_cast<std::size_t>(koniec - poczatek));
    return oczyszczone;
}

void wyodrebnijLiczby(std::string_view oczyszczone, std::vector<std::int32_t>& lista) {
    // Magnitudes are held saturated just above 2^31, so that any run of digits fits.
    constexpr std::uint64_t granicaUjemnych = 2147483648U;
    const char* p = oczyszczone.data();
    const char* const koniec = p + oczyszczone.size();
    for (;;) {
        while (p != koniec && *p == ' ')
            ++p;
        const bool ujemna = p != koniec && *p == '-';
        if (ujemna) ++p;
        if (p == koniec || !jestCyfra(*p)) return;
        std::uint64_t modul = 0;
        for (; p != koniec && jestCyfra(*p); ++p) {
            modul = modul * 10 + static_cast<std::uint64_t>(*p - '0');
            if (modul > granicaUjemnych) modul = granicaUjemnych + 1;
        }
        if (modul > (ujemna ? granicaUjemnych : granicaUjemnych - 1)) return;
        const auto wartosc = static_cast<std::int64_t>(modul);
        lista.push_back(static_cast<std::int32_t>(ujemna ? -wartosc : wartosc));
    }
}
