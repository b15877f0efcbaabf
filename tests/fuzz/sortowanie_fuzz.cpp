// Fuzz target: the insertion sort on arbitrary lists, against std::stable_sort.
#include "sortowanie.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    // Only whole numbers count: 11 input bytes give a list of 2, and the last 3 bytes are dropped.
    std::vector<std::int32_t> lista(rozmiar / sizeof(std::int32_t));
    // Copied bytewise, since `dane` may not be aligned for 32-bit reads.
    if (!lista.empty()) std::memcpy(lista.data(), dane, lista.size() * sizeof(std::int32_t));

    std::vector<std::int32_t> oczekiwane = lista;
    std::stable_sort(oczekiwane.begin(), oczekiwane.end());
    sortowaniePrzezWstawianie(lista);
    if (lista != oczekiwane) std::abort();
    return 0;
}
