// The list printer: builds the whole line in one buffer, then writes it at once.
#include "wypisywanie.hpp"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>

void wypiszTablice(std::vector<std::int32_t> lista, std::ostream& wyjscie) {
    std::string bufor;
    // Room for the longest entry, "-2147483648, ", for every number; only what is written is
    // touched, and the buffer never moves while it fills.
    bufor.reserve(lista.size() * 13);
    for (std::ptrdiff_t i = 0; i < std::ssize(lista); ++i) {
        char wpis[16];
        char* koniec = std::to_chars(std::begin(wpis), std::end(wpis), lista[i]).ptr;
        *koniec++ = ',';
        *koniec++ = ' ';
        bufor.append(wpis, static_cast<std::size_t>(koniec - wpis));
    }
    // Cut from the last character that is not white space: the final ", " of a non-empty list.
    const std::size_t ostatni = bufor.find_last_not_of(" \n\r\t");
    if (ostatni != std::string::npos) bufor.erase(ostatni);
    wyjscie.write(bufor.data(), std::ssize(bufor));
}
