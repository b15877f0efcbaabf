// The list printer: builds the whole line in one buffer, then writes it at once.
#include "wypisywanie.hpp"

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

// The number of characters in the decimal text of `liczba`, its hyphen-minus included.
std::size_t dlugoscDziesietna(std::int32_t liczba) {
    const std::int64_t modul = std::abs(std::int64_t{liczba});
    std::size_t dlugosc = liczba < 0 ? 2 : 1;
    for (std::int64_t potega = 10; potega <= modul; potega *= 10)
        ++dlugosc;
    return dlugosc;
}

} // namespace

void wypiszTablice(std::vector<std::int32_t> lista, std::ostream& wyjscie) {
    // Sized exactly first, so that the line of a long list never grows by copying itself.
    std::size_t dlugosc = 0;
    for (const std::int32_t liczba : lista)
        dlugosc += dlugoscDziesietna(liczba) + 2;
    std::string linia(dlugosc, ' ');
    char* wpis = linia.data();
    for (std::ptrdiff_t i = 0; i < std::ssize(lista); ++i) {
        wpis = std::to_chars(wpis, linia.data() + linia.size(), lista[i]).ptr;
        *wpis++ = ',';
        *wpis++ = ' ';
    }
    // Cut from the last character that is not white space: the final ", " of a non-empty list.
    const std::size_t ostatni = linia.find_last_not_of(" \n\r\t");
    if (ostatni != std::string::npos) linia.erase(ostatni);
    wyjscie.write(linia.data(), std::ssize(linia));
}
