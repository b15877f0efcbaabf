// The insertion sort's steps: the sort itself, with an observer that records or counts.
#include "kroki.hpp"

#include <cstddef>
#include <utility>

namespace {

// Records each step with a copy of the list as it stands after it.
struct Nagrywanie {
    const std::vector<std::int32_t>& lista;
    std::vector<Krok> kroki;
    std::int32_t trzymany = 0;

    void zapisz(RodzajKroku rodzaj, std::ptrdiff_t pozycja, std::optional<std::int32_t> klucz) {
        kroki.push_back(Krok{rodzaj, pozycja, lista, klucz});
    }
    void klucz(std::ptrdiff_t i) {
        trzymany = lista[static_cast<std::size_t>(i)];
        zapisz(RodzajKroku::klucz, i, trzymany);
    }
    void porownanie(std::ptrdiff_t j) { zapisz(RodzajKroku::porownanie, j, trzymany); }
    void przesuniecie(std::ptrdiff_t j) { zapisz(RodzajKroku::przesuniecie, j, trzymany); }
    void wstawienie(std::ptrdiff_t /*i*/, std::ptrdiff_t miejsce) {
        zapisz(RodzajKroku::wstawienie, miejsce, std::nullopt);
    }
};

// Counts from where each key lands.
struct Liczenie {
    Licznik licznik;

    void klucz(std::ptrdiff_t /*i*/) {}
    void porownanie(std::ptrdiff_t /*j*/) {}
    void przesuniecie(std::ptrdiff_t /*j*/) {}
    void wstawienie(std::ptrdiff_t i, std::ptrdiff_t miejsce) {
        policzPrzebieg(licznik, i, miejsce);
    }
};

} // namespace

std::vector<Krok> sortujZKrokami(std::vector<std::int32_t>& lista) {
    Nagrywanie nagrywanie{lista, {}};
    sortowaniePrzezWstawianie(lista, nagrywanie);
    return std::move(nagrywanie.kroki);
}

Licznik sortujLiczac(std::vector<std::int32_t>& lista) {
    Liczenie liczenie;
    sortowaniePrzezWstawianie(lista, liczenie);
    return liczenie.licznik;
}
