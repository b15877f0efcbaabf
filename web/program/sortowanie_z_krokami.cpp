// The sort as the page runs it: the program's own insertion sort, whose steps go to the page's
// view of them (web/lekcja/) for a list short enough to show, and whose comparisons and moves
// are counted for a list of any length.
#include "kroki.hpp"
#include "sortowanie.hpp"
#include "teksty.hpp"

#include <emscripten.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Hands one step to the page: its kind (RodzajKroku's value: the page names the kinds as the
// enum does, read from kroki.hpp as the page is built), its position, the list after it, and
// the key held aside, if any.
EM_JS(void, pokazKrok,
      (int rodzaj, int pozycja, const std::int32_t* tablica, int dlugosc, int jestKlucz,
       std::int32_t klucz),
      {
          var wartosci = Array.from(HEAP32.subarray(tablica >> 2, (tablica >> 2) + dlugosc));
          if (Module['krok']) {
              Module['krok'](rodzaj, pozycja, wartosci, jestKlucz ? klucz : null);
          }
      });

// Tells the page that the sort is done: the list's length, the comparisons and moves made, the
// sort's time in milliseconds, the longest list whose steps are recorded, and the caption and
// closing between which the program prints the sorted list (ASCII, the same in code page 852 and
// in UTF-8).
EM_JS(void, pokazPodsumowanie,
      (double dlugosc, double porownania, double przesuniecia, double milisekundy,
       int najdluzszaZKrokami, const char* podpis, int dlugoscPodpisu, const char* zamkniecie,
       int dlugoscZamkniecia),
      {
          if (Module['posortowano']) {
              Module['posortowano']({
                  dlugosc : dlugosc,
                  porownania : porownania,
                  przesuniecia : przesuniecia,
                  milisekundy : milisekundy,
                  najdluzszaZKrokami : najdluzszaZKrokami,
                  podpis : UTF8ToString(podpis, dlugoscPodpisu),
                  zamkniecie : UTF8ToString(zamkniecie, dlugoscZamkniecia)
              });
          }
      });

// Tells the page how far a long sort has got: the keys taken, of a list of `dlugosc`, and the
// comparisons so far.
EM_JS(void, pokazPostep, (double klucze, double dlugosc, double porownania), {
    if (Module['postep']) Module['postep'](klucze, dlugosc, porownania);
});

// Counts as sortujLiczac does, and tells the page of the progress every 1,024 keys: a call out
// at every key would make a long sort many times slower.
struct LiczenieZPostepem {
    Licznik licznik;
    std::ptrdiff_t dlugosc;

    void klucz(std::ptrdiff_t i) {
        if (i % 1024 == 0) {
            pokazPostep(static_cast<double>(i), static_cast<double>(dlugosc),
                        static_cast<double>(licznik.porownania));
        }
    }
    void porownanie(std::ptrdiff_t /*j*/) {}
    void przesuniecie(std::ptrdiff_t /*j*/) {}
    void wstawienie(std::ptrdiff_t i, std::ptrdiff_t miejsce) {
        policzPrzebieg(licznik, i, miejsce);
    }
};

void podsumuj(std::size_t dlugosc, const Licznik& licznik, double od) {
    pokazPodsumowanie(static_cast<double>(dlugosc), static_cast<double>(licznik.porownania),
                      static_cast<double>(licznik.przesuniecia), emscripten_get_now() - od,
                      static_cast<int>(najdluzszaListaZKrokami), podpisPosortowanych.data(),
                      static_cast<int>(podpisPosortowanych.size()), zamknieciePosortowanych.data(),
                      static_cast<int>(zamknieciePosortowanych.size()));
}

} // namespace

// The counts come from the counting sort for every list: for a short one it sorts a copy
// first, which costs far less than recording its steps.
void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista) {
    const double od = emscripten_get_now();
    if (std::ssize(lista) > najdluzszaListaZKrokami) {
        LiczenieZPostepem liczenie{{}, std::ssize(lista)};
        sortowaniePrzezWstawianie(lista, liczenie);
        podsumuj(lista.size(), liczenie.licznik, od);
        return;
    }
    std::vector<std::int32_t> kopia = lista;
    const Licznik licznik = sortujLiczac(kopia);
    for (const Krok& krok : sortujZKrokami(lista)) {
        pokazKrok(static_cast<int>(krok.rodzaj), static_cast<int>(krok.pozycja),
                  krok.tablica.data(), static_cast<int>(krok.tablica.size()),
                  krok.klucz.has_value() ? 1 : 0, krok.klucz.value_or(0));
    }
    podsumuj(lista.size(), licznik, od);
}
