// The insertion sort's steps, recorded or counted, for a view of the sort on the page.
#pragma once

#include "sortowanie.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Lists up to this long have their steps recorded; a longer one would make a view of thousands
// of boxes and millions of steps, which is no lesson.
constexpr std::ptrdiff_t najdluzszaListaZKrokami = 50;

enum class RodzajKroku { klucz, porownanie, przesuniecie, wstawienie };

struct Krok {
    RodzajKroku rodzaj;
    // klucz: where the key was taken from; porownanie: the number compared with the key;
    // przesuniecie: the number copied one place right; wstawienie: where the key was written.
    std::ptrdiff_t pozycja;
    std::vector<std::int32_t> tablica; // the list as it stands in memory after the step
    std::optional<std::int32_t> klucz; // the key held aside; none once it is written
};

// Sorts `lista` as sortowaniePrzezWstawianie does and returns each of its steps, oldest first.
std::vector<Krok> sortujZKrokami(std::vector<std::int32_t>& lista);

struct Licznik {
    std::int64_t porownania = 0; // of the key with a number of the sorted part
    std::int64_t przesuniecia = 0;
};

// Counts a pass from where its key landed: a key taken from i and written at `miejsce` moved i -
// miejsce numbers, compared itself with each of them, and with one more where one was left.
inline void policzPrzebieg(Licznik& licznik, std::ptrdiff_t i, std::ptrdiff_t miejsce) {
    licznik.przesuniecia += i - miejsce;
    licznik.porownania += i - miejsce + (miejsce > 0 ? 1 : 0);
}

// Sorts `lista` as sortowaniePrzezWstawianie does and counts its comparisons and moves, at a
// cost of a few operations a pass, none in the inner loop.
Licznik sortujLiczac(std::vector<std::int32_t>& lista);
