// Straight insertion sort of a number list, in place, with an observer of its steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Sorts `lista` ascending and stably; no memory beyond one held-out element.
void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista);

// The observer of the program itself: it sees nothing, and the compiler leaves no trace of it.
struct BezObserwatora {
    void klucz(std::ptrdiff_t /*i*/) {}
    void porownanie(std::ptrdiff_t /*j*/) {}
    void przesuniecie(std::ptrdiff_t /*j*/) {}
    void wstawienie(std::ptrdiff_t /*i*/, std::ptrdiff_t /*miejsce*/) {}
};

// One pass of the sort, written once: the key taken from position i is written into the sorted
// part t[0..i-1], its larger numbers moved one place right. `obserwator` is told of each step: of
// the key taken from position i once it is held, of the key's comparison with the number at j just
// before it is made, of the number at j once it is copied one place right, and of the key taken
// from i once it is written at `miejsce`.
// SORTOWANIE_OSOBNY_PRZEBIEG, set by the build, keeps the pass a function of its own in the page's
// WebAssembly, where the browser optimises a function only once it is called again; natively it is
// empty, and the compiler inlines the pass into the sort's loop.
template <class Obserwator>
SORTOWANIE_OSOBNY_PRZEBIEG void wstawKlucz(std::int32_t* const t, const std::ptrdiff_t i,
                                           Obserwator& obserwator) {
    const std::int32_t klucz = t[i];
    obserwator.klucz(i);
    std::ptrdiff_t j = i - 1;
    // Strict comparison: the key stops behind an equal element, so the sort is stable.
    while (j >= 0) {
        obserwator.porownanie(j);
        if (!(klucz < t[j])) break;
        t[j + 1] = t[j];
        obserwator.przesuniecie(j);
        --j;
    }
    t[j + 1] = klucz; // also when nothing moved: the key overwrites itself
    obserwator.wstawienie(i, j + 1);
}

// The sort itself: a pass for each position from the second on.
template <class Obserwator>
void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista, Obserwator& obserwator) {
    // Positions are signed, as in the algorithm the dialogue explains, and wide enough for any
    // list that fits in memory.
    const std::ptrdiff_t dlugosc = std::ssize(lista);
    std::int32_t* const t = lista.data();
    for (std::ptrdiff_t i = 1; i < dlugosc; ++i) {
        wstawKlucz(t, i, obserwator);
    }
}
