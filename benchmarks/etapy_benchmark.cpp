// Each stage of the dialogue's work, per byte or per element, beside the plain C loop it is
// held to (the Wzorzec benchmarks).
#include "wejscie.hpp"
#include "wzorzec.h"

#include "sortowanie.hpp"
#include "wypisywanie.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// One line of `ile` ascending numbers, as a teacher might paste.
std::string rosnacaLinia(int ile) {
    std::string linia;
    // Each number is followed by a space, the last one too: ile = 3 gives "0 3 6 ". For 100000
    // numbers the largest is 299997, well inside 32 bits, so the parsers never stop early on this
    // line.
    for (int i = 0; i < ile; ++i)
        linia += std::to_string(3 * i) + ' ';
    return linia;
}

// Numbers and junk mixed: letters, punctuation, tabs, bytes from 128 up.
std::string mieszanaLinia(std::size_t dlugosc) {
    // The fixed seed gives the same bytes on every run and to every cleaning benchmark that asks
    // for the same length.
    std::mt19937 losowe(852);
    // 16 of these 26 characters survive cleaning, so kept and dropped bytes alternate irregularly.
    const std::string alfabet = "0123456789- -12 a,.;\t+\xa5\xa9\x80\xff";
    std::string linia(dlugosc, ' ');
    for (char& znak : linia)
        znak = alfabet[losowe() % alfabet.size()];
    return linia;
}

// The engine's 32-bit outputs are reinterpreted as signed, so values span the whole int32 range
// and about half are negative. The fixed seed hands a stage and its C baseline the same list.
std::vector<std::int32_t> losoweLiczby(std::size_t ile) {
    std::mt19937 losowe(2026);
    std::vector<std::int32_t> liczby(ile);
    for (auto& liczba : liczby)
        liczba = static_cast<std::int32_t>(losowe());
    return liczby;
}

// A file holding one long line, for the reading stage.
const std::string& plikZLinia() {
    // The lambda runs once, on the first call; later calls only return the path. The temporary
    // stream closes at the end of its statement, so the file is complete before anyone opens it.
    static const std::string sciezka = [] {
        std::string nazwa = "/tmp/sortowanie_benchmark_linia.txt";
        std::ofstream(nazwa, std::ios::binary) << rosnacaLinia(100000) << '\n';
        return nazwa;
    }();
    return sciezka;
}

// An output buffer that drops what it gets, so that only the printer's own work is timed.
class Odrzucanie : public std::streambuf {
  protected:
    // Claiming that all `ile` characters were taken keeps the stream in a good state; a smaller
    // count would set badbit and later writes would be skipped.
    std::streamsize xsputn(const char*, std::streamsize ile) override { return ile; }
    int_type overflow(int_type znak) override { return traits_type::not_eof(znak); }
};

void Czytanie(benchmark::State& stan) {
    std::string linia;
    // Creates the file before timing starts; the call inside the loop then costs only the lookup.
    plikZLinia();
    for (auto _ : stan) {
        std::ifstream plik(plikZLinia(), std::ios::binary);
        wczytajLinie(plik, linia, true);
        benchmark::DoNotOptimize(linia.data());
    }
    // The line feed is not stored in `linia`, so it is not counted: 662960 bytes a pass.
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * linia.size()));
}

void WzorzecCzytanie(benchmark::State& stan) {
    // A null pointer with zero capacity makes getline allocate the buffer. Later passes reuse it,
    // so it is freed once, after the loop.
    char* linia = nullptr;
    std::size_t pojemnosc = 0;
    ssize_t dlugosc = 0;
    plikZLinia();
    for (auto _ : stan) {
        std::FILE* plik = std::fopen(plikZLinia().c_str(), "rb");
        dlugosc = getline(&linia, &pojemnosc, plik);
        std::fclose(plik);
        benchmark::DoNotOptimize(linia);
    }
    std::free(linia);
    stan.SetBytesProcessed(stan.iterations() * dlugosc);
}

void Czyszczenie(benchmark::State& stan) {
    const std::string linia = mieszanaLinia(1 << 20);
    // The argument is taken by value, so each pass filters a fresh copy and `linia` stays dirty
    // for the next. That copy is part of the measured time.
    for (auto _ : stan)
        benchmark::DoNotOptimize(oczyscLinie(linia));
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * linia.size()));
}

// The regex form the byte filter replaces, for reference.
void CzyszczenieRegexem(benchmark::State& stan) {
    // A sixteenth of the other cleaning inputs; the results still compare because they are
    // reported as bytes per second.
    const std::string linia = mieszanaLinia(1 << 16);
    // Built outside the loop, so compiling the pattern is not timed.
    const std::regex obcy("[^-\\d ]");
    for (auto _ : stan)
        benchmark::DoNotOptimize(std::regex_replace(linia, obcy, ""));
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * linia.size()));
}

void WzorzecCzyszczenie(benchmark::State& stan) {
    const std::string linia = mieszanaLinia(1 << 20);
    std::string kopia;
    for (auto _ : stan) {
        // The C filter overwrites its input, so the dirty text must be restored on every pass,
        // inside the timing as in Czyszczenie.
        kopia = linia;
        benchmark::DoNotOptimize(wzorzecOczysc(kopia.data(), kopia.size()));
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations() * linia.size()));
}

void Wyodrebnianie(benchmark::State& stan) {
    const std::string tekst = rosnacaLinia(100000);
    for (auto _ : stan) {
        // wyodrebnijLiczby appends, so a list kept between passes would keep growing. Starting
        // empty also times the growth, as the C parser's own malloc does.
        std::vector<std::int32_t> lista;
        wyodrebnijLiczby(tekst, lista);
        benchmark::DoNotOptimize(lista.data());
    }
    // Must match the count given to rosnacaLinia, or the rate is wrong.
    stan.SetItemsProcessed(stan.iterations() * 100000);
}

void WzorzecWyodrebnianie(benchmark::State& stan) {
    const std::string tekst = rosnacaLinia(100000);
    for (auto _ : stan) {
        std::int32_t* liczby = nullptr;
        benchmark::DoNotOptimize(wzorzecWyodrebnij(tekst.data(), tekst.size(), &liczby));
        // The parser hands over a new array on every call.
        std::free(liczby);
    }
    stan.SetItemsProcessed(stan.iterations() * 100000);
}

void Wypisywanie(benchmark::State& stan) {
    const std::vector<std::int32_t> liczby = losoweLiczby(100000);
    Odrzucanie odrzucanie;
    std::ostream wyjscie(&odrzucanie);
    for (auto _ : stan)
        wypiszTablice(liczby, wyjscie);
    stan.SetItemsProcessed(stan.iterations() * 100000);
}

void WzorzecWypisywanie(benchmark::State& stan) {
    const std::vector<std::int32_t> liczby = losoweLiczby(100000);
    for (auto _ : stan) {
        char* tekst = nullptr;
        benchmark::DoNotOptimize(wzorzecFormatuj(liczby.data(), liczby.size(), &tekst));
        std::free(tekst);
    }
    stan.SetItemsProcessed(stan.iterations() * 100000);
}

void Sortowanie(benchmark::State& stan) {
    const std::vector<std::int32_t> liczby = losoweLiczby(8000);
    std::vector<std::int32_t> lista;
    for (auto _ : stan) {
        // Restores the random order; an already sorted list would take the sort's linear path.
        // With 8000 random numbers a pass makes about 8000² / 4, or 16 million, shifts.
        lista = liczby;
        sortowaniePrzezWstawianie(lista);
        benchmark::DoNotOptimize(lista.data());
    }
    stan.SetItemsProcessed(stan.iterations() * 8000);
}

void WzorzecSortowanie(benchmark::State& stan) {
    const std::vector<std::int32_t> liczby = losoweLiczby(8000);
    std::vector<std::int32_t> lista;
    for (auto _ : stan) {
        lista = liczby;
        wzorzecSortuj(lista.data(), lista.size());
        benchmark::DoNotOptimize(lista.data());
    }
    stan.SetItemsProcessed(stan.iterations() * 8000);
}

} // namespace

BENCHMARK(Czytanie);
BENCHMARK(WzorzecCzytanie);
BENCHMARK(Czyszczenie);
BENCHMARK(CzyszczenieRegexem);
BENCHMARK(WzorzecCzyszczenie);
BENCHMARK(Wyodrebnianie);
BENCHMARK(WzorzecWyodrebnianie);
BENCHMARK(Wypisywanie);
BENCHMARK(WzorzecWypisywanie);
BENCHMARK(Sortowanie);
BENCHMARK(WzorzecSortowanie);

BENCHMARK_MAIN();
