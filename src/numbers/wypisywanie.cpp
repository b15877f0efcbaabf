// The list printer: builds the whole line in one buffer, then writes it at once.
#include "wypisywanie.hpp"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

void wypiszTablice(std::vector<std::int32_t> lista, std::ostream& wyjscie) {
    char cyfry[11]; // the longest decimal text: -2147483648
    const auto dziesietnie = [&cyfry](std::int32_t liczba) {
        return std::string_view(cyfry,
                                std::to_chars(std::begin(cyfry), std::end(cyfry), liczba).ptr);
    };
    // Measured first, so that the buffer of a long list is sized once and never grows by
    // copying itself.
    std::size_t dlugosc = 0;
    for (const std::int32_t liczba : lista)
        dlugosc += dziesietnie(liczba).size() + 2;
    std::string linia;
    linia.reserve(dlugosc);
    for (std::ptrdiff_t i = 0; i < std::ssize(lista); ++i) {
        linia += dziesietnie(lista[i]);
        linia += ", ";
    }
    // Cut from the last character that is not white space: the final ", " of a non-empty list.
    const std::size_t ostatni = linia.find_last_not_of(" \n\r\t");
    if (ostatni != std::string::npos) linia.erase(ostatni);
    wyjscie.write(linia.data(), std::ssize(linia));
}
