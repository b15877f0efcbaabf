// Fuzz target: the list printer on arbitrary lists, against a join of std::to_string with ", ".
#include "wypisywanie.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    std::vector<std::int32_t> lista(rozmiar / sizeof(std::int32_t));
    if (!lista.empty()) std::memcpy(lista.data(), dane, lista.size() * sizeof(std::int32_t));

    std::string oczekiwane;
    for (std::size_t i = 0; i < lista.size(); ++i)
        oczekiwane += (i == 0 ? "" : ", ") + std::to_string(lista[i]);

    std::ostringstream wyjscie;
    wypiszTablice(lista, wyjscie);
    if (wyjscie.str() != oczekiwane) std::abort();
    return 0;
}
