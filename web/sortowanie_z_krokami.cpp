// The sort as the page runs it: the program's own insertion sort, whose steps go to the page's
// view of them (web/widok.js) for a list short enough to show, and whose comparisons and moves
// are only counted for a longer one.
#include "kroki.hpp"
#include "sortowanie.hpp"

#include <emscripten.h>

#include <cstdint>

namespace {

// Hands one step to the page: its kind (0 the key taken, 1 a comparison, 2 a move, 3 the key
// written), its position, the list after it, and the key held aside, if any.
EM_JS(void, pokazKrok,
      (int rodzaj, int pozycja, const std::int32_t* tablica, int dlugosc, int jestKlucz,
       std::int32_t klucz),
      {
          var wartosci = Array.from(HEAP32.subarray(tablica >> 2, (tablica >> 2) + dlugosc));
          if (Module['krok']) Module['krok'](rodzaj, pozycja, wartosci, jestKlucz ? klucz : null);
      });

// Tells the page that the sort is done: the list's length, and the comparisons and moves made.
EM_JS(void, pokazPodsumowanie, (double dlugosc, double porownania, double przesuniecia), {
    if (Module['posortowano']) Module['posortowano'](dlugosc, porownania, przesuniecia);
});

} // namespace

void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista) {
    const auto dlugosc = static_cast<double>(lista.size());
    if (std::ssize(lista) > najdluzszaListaZKrokami) {
        const Licznik licznik = sortujLiczac(lista);
        pokazPodsumowanie(dlugosc, static_cast<double>(licznik.porownania),
                          static_cast<double>(licznik.przesuniecia));
        return;
    }
    double porownania = 0;
    double przesuniecia = 0;
    for (const Krok& krok : sortujZKrokami(lista)) {
        porownania += krok.rodzaj == RodzajKroku::porownanie ? 1 : 0;
        przesuniecia += krok.rodzaj == RodzajKroku::przesuniecie ? 1 : 0;
        pokazKrok(static_cast<int>(krok.rodzaj), static_cast<int>(krok.pozycja),
                  krok.tablica.data(), static_cast<int>(krok.tablica.size()),
                  krok.klucz.has_value() ? 1 : 0, krok.klucz.value_or(0));
    }
    pokazPodsumowanie(dlugosc, porownania, przesuniecia);
}
