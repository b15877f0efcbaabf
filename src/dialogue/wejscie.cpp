// The entered line: reading it in pieces, a byte filter and a hand parser, the last two each
// equal to the standard library's slower regex and stream forms.
#include "wejscie.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace {

bool jestCyfra(char znak) {
    return znak >= '0' && znak <= '9';
}

bool zostajePoOczyszczeniu(char znak) {
    return jestCyfra(znak) || znak == '-' || znak == ' ';
}

} // namespace

bool wczytajLinie(std::istream& wejscie, std::string& linia, bool usunPowrotKaretki) {
    // The line is gathered in pieces, from 4 KiB doubling up to 1 MiB, and joined once into a
    // buffer of its exact size, each piece freed as soon as it is copied. So the joined line is
    // never copied as it grows, and resident memory stays near one copy of the line; the address
    // space reserved (Windows' commit charge) still reaches about two copies during the join.
    struct Kawalek {
        std::unique_ptr<char[]> bajty; // uninitialised: getline writes what it reads
        std::size_t dlugosc;
    };
    std::vector<Kawalek> kawalki;
    std::size_t dlugosc = 0;
    bool konczySieLF = false;
    for (std::streamsize rozmiar = 4096;;
         rozmiar = std::min<std::streamsize>(rozmiar * 2, 1 << 20)) {
        // One byte more than the piece, for the NUL that getline writes after it.
        std::unique_ptr<char[]> bajty(new char[static_cast<std::size_t>(rozmiar) + 1]);
        wejscie.getline(bajty.get(), rozmiar + 1);
        const bool pelny = wejscie.fail() && !wejscie.eof() && !wejscie.bad();
        konczySieLF = !wejscie.fail() && !wejscie.eof();
        // gcount() counts the line feed, which is extracted but not stored.
        const auto przeczytane = static_cast<std::size_t>(wejscie.gcount() - (konczySieLF ? 1 : 0));
        kawalki.push_back({std::move(bajty), przeczytane});
        dlugosc += przeczytane;
        if (!pelny) break;
        wejscie.clear(); // the piece is full and the line goes on
    }
    if (wejscie.bad() || (dlugosc == 0 && !konczySieLF)) return false;
    wejscie.clear(wejscie.rdstate() & std::ios::eofbit); // a last line that ends without a LF
    std::string wczytana;
    wczytana.reserve(dlugosc);
    for (Kawalek& kawalek : kawalki) {
        wczytana.append(kawalek.bajty.get(), kawalek.dlugosc);
        kawalek.bajty.reset();
    }
    linia = std::move(wczytana);
    if (usunPowrotKaretki && konczySieLF && !linia.empty() && linia.back() == '\r')
        linia.pop_back();
    return true;
}

std::string oczyscLinie(std::string linia) {
    std::erase_if(linia, [](char znak) { return !zostajePoOczyszczeniu(znak); });
    return linia;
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
