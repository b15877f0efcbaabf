// The list printer: builds the whole line in one buffer, then writes it at once.
#include "wypisywanie.hpp"

#include <charconv>
#include <cstddef>
#include <memory>
#include <string_view>

namespace {

// The length of the decimal text of `liczba`, its hyphen-minus included; without branches, so
// that a loop over a whole list vectorises.
std::size_t dlugoscDziesietna(std::int32_t liczba) {
    const std::uint32_t m =
        liczba < 0 ? 0U - static_cast<std::uint32_t>(liczba) : static_cast<std::uint32_t>(liczba);
    return 1U + (liczba < 0) + (m >= 10U) + (m >= 100U) + (m >= 1000U) + (m >= 10000U) +
           (m >= 100000U) + (m >= 1000000U) + (m >= 10000000U) + (m >= 100000000U) +
           (m >= 1000000000U);
}

} // namespace

void wypiszTablice(std::vector<std::int32_t> lista, std::ostream& wyjscie) {
    // The buffer is sized to the line exactly, the final ", " included, left uninitialised and
    // written through a pointer: no growth, no capacity check a number, no byte written twice.
    std::size_t dlugosc = 0;
    for (const std::int32_t liczba : lista)
        dlugosc += dlugoscDziesietna(liczba) + 2;
    const std::unique_ptr<char[]> bufor(new char[dlugosc]);
    char* wpis = bufor.get();
    for (std::ptrdiff_t i = 0; i < std::ssize(lista); ++i) {
        wpis = std::to_chars(wpis, bufor.get() + dlugosc, lista[i]).ptr;
        *wpis++ = ',';
        *wpis++ = ' ';
    }
    // Cut from the last character that is not white space: the final ", " of a non-empty list.
    std::string_view linia(bufor.get(), dlugosc);
    const std::size_t ostatni = linia.find_last_not_of(" \n\r\t");
    linia = linia.substr(0, ostatni == std::string_view::npos ? linia.size() : ostatni);
    wyjscie.write(linia.data(), std::ssize(linia));
}
