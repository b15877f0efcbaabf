// The sort as the page runs it: the program's own insertion sort, whose steps go to the page's
// view of them (web/widok.js) for a list short enough to show, and whose comparisons and moves
// are only counted for a longer one.
#include "kroki.hpp"
#include "sortowanie.hpp"
#include "teksty.hpp"

#include <emscripten.h>

#include <cstdint>
#include <string_view>

namespace {

// The name that the page gives a kind of step.
const char* nazwaKroku(RodzajKroku rodzaj) {
    switch (rodzaj) {
    case RodzajKroku::klucz:
        return "klucz";
    case RodzajKroku::porownanie:
        return "porownanie";
    case RodzajKroku::przesuniecie:
        return "przesuniecie";
    case RodzajKroku::wstawienie:
        break;
    }
    return "wstawienie";
}

// Hands one step to the page: its kind, its position, the list after it, and the key held
// aside, if any.
EM_JS(void, pokazKrok,
      (const char* rodzaj, int pozycja, const std::int32_t* tablica, int dlugosc, int jestKlucz,
       std::int32_t klucz),
      {
          var wartosci = Array.from(HEAP32.subarray(tablica >> 2, (tablica >> 2) + dlugosc));
          if (Module['krok']) {
              Module['krok'](UTF8ToString(rodzaj), pozycja, wartosci, jestKlucz ? klucz : null);
          }
      });

// Tells the page that the sort is done: the list's length, the comparisons and moves made, the
// sort's time in milliseconds, the longest list whose steps are recorded, and the caption and
// closing between which the program prints the sorted list (ASCII, the same in code page 852 and
// in UTF-8).
EM_JS(void, pokazPodsumowanie,
      (double dlugosc, double porownania, double przesuniecia, double milisekundy, int najwiecej,
       const char* podpis, int dlugoscPodpisu, const char* zamkniecie, int dlugoscZamkniecia),
      {
          if (Module['posortowano']) {
              Module['posortowano']({
                  dlugosc : dlugosc,
                  porownania : porownania,
                  przesuniecia : przesuniecia,
                  milisekundy : milisekundy,
                  najwiecej : najwiecej,
                  podpis : UTF8ToString(podpis, dlugoscPodpisu),
                  zamkniecie : UTF8ToString(zamkniecie, dlugoscZamkniecia)
              });
          }
      });

void podsumuj(std::size_t dlugosc, double porownania, double przesuniecia, double od) {
    pokazPodsumowanie(static_cast<double>(dlugosc), porownania, przesuniecia,
                      emscripten_get_now() - od, static_cast<int>(najdluzszaListaZKrokami),
                      podpisPosortowanych.data(), static_cast<int>(podpisPosortowanych.size()),
                      zamknieciePosortowanych.data(),
                      static_cast<int>(zamknieciePosortowanych.size()));
}

} // namespace

void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista) {
    const double od = emscripten_get_now();
    if (std::ssize(lista) > najdluzszaListaZKrokami) {
        const Licznik licznik = sortujLiczac(lista);
        podsumuj(lista.size(), static_cast<double>(licznik.porownania),
                 static_cast<double>(licznik.przesuniecia), od);
        return;
    }
    double porownania = 0;
    double przesuniecia = 0;
    for (const Krok& krok : sortujZKrokami(lista)) {
        porownania += krok.rodzaj == RodzajKroku::porownanie ? 1 : 0;
        przesuniecia += krok.rodzaj == RodzajKroku::przesuniecie ? 1 : 0;
        pokazKrok(nazwaKroku(krok.rodzaj), static_cast<int>(krok.pozycja), krok.tablica.data(),
                  static_cast<int>(krok.tablica.size()), krok.klucz.has_value() ? 1 : 0,
                  krok.klucz.value_or(0));
    }
    podsumuj(lista.size(), porownania, przesuniecia, od);
}
