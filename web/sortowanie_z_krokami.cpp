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
        const Licznik licznik = sortujLiczac(lista);
        podsumuj(lista.size(), licznik, od);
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
