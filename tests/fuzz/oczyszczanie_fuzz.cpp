// Fuzz target: cleaning and extraction on arbitrary bytes, against the slow and plainly correct
// forms: std::regex_replace with "[^-\d ]", then int32 reads from a std::istringstream.
#include "wejscie.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string linia(reinterpret_cast<const char*>(dane), rozmiar);

    static const std::regex obcy("[^-\\d ]");
    const std::string oczekiwane = std::regex_replace(linia, obcy, "");
    const std::string oczyszczone = oczyscLinie(linia);
    if (oczyszczone != oczekiwane) std::abort();

    std::istringstream strumien(oczekiwane);
    std::vector<std::int32_t> oczekiwaneLiczby;
    for (std::int32_t liczba = 0; strumien >> liczba;)
        oczekiwaneLiczby.push_back(liczba);
    std::vector<std::int32_t> liczby;
    wyodrebnijLiczby(oczyszczone, liczby);
    if (liczby != oczekiwaneLiczby) std::abort();
    return 0;
}
