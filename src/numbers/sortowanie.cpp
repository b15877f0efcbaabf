// Straight insertion sort: a sorted front part grows by one element a pass.
#include "sortowanie.hpp"

#include <cstddef>

void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista) {
    // Positions are signed, as in the algorithm the dialogue explains, and wide enough for any
    // list that fits in memory.
    const std::ptrdiff_t dlugosc = std::ssize(lista);
    std::int32_t* const t = lista.data();
    for (std::ptrdiff_t i = 1; i < dlugosc; ++i) {
        const std::int32_t klucz = t[i];
        std::ptrdiff_t j = i - 1;
        // Strict comparison: the key stops behind an equal element, so the sort is stable.
        while (j >= 0 && klucz < t[j]) {
            t[j + 1] = t[j];
            --j;
        }
        t[j + 1] = klucz; // also when nothing moved: the key overwrites itself
    }
}
