// The list printer: builds the whole line in one buffer, then writes it at once.
#include "wypisywanie.hpp"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>

void wypiszTablice(std::vector<std::int32_t> lista, std::ostream& wyjscie) {
    std::string bufor;
    for (std::ptrdiff_t i = 0; i < std::ssize(lista); ++i) {
        char cyfry[16];
        char* const koniec = std::to_chars(std::begin(cyfry), std::end(cyfry), lista[i]).ptr;
        bufor.append(cyfry, static_cast<std::size_t>(koniec - cyfry));
        bufor.append(", ");
    }
    // Cut from the last character that is not white space: the final ", " of a non-empty list.
    const std::size_t ostatni = bufor.find_last_not_of(" \n\r\t");
    if (ostatni != std::string::npos) bufor.erase(ostatni);
    wyjscie.write(bufor.data(), std::ssize(bufor));
}
