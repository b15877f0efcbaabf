// Unit tests of the sort's recorded and counted steps.
#include "kroki.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

using Lista = std::vector<std::int32_t>;
constexpr std::int32_t najmniejsza = -2147483647 - 1;
constexpr std::int32_t najwieksza = 2147483647;

std::int64_t inwersje(const Lista& lista) {
    std::int64_t ile = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
        for (std::size_t j = i + 1; j < lista.size(); ++j)
            ile += lista[i] > lista[j] ? 1 : 0;
    return ile;
}

class KrokiSortowania : public testing::TestWithParam<Lista> {};

// Replays the steps from the list as it was, tracking where each number started: every step
// must leave the list as the step says, the moves must be the list's inversions, and the end
// must be the sorted list with equal numbers in their first order.
TEST_P(KrokiSortowania, ReplayGivesTheSortedListStably) {
    const Lista przed = GetParam();
    Lista lista = przed;
    const std::vector<Krok> kroki = sortujZKrokami(lista);

    Lista wartosci = przed;
    std::vector<std::size_t> skad(przed.size());
    std::iota(skad.begin(), skad.end(), std::size_t{0});
    std::int32_t trzymana = 0;
    std::size_t trzymanaSkad = 0;
    std::int64_t przesuniecia = 0;
    for (std::size_t n = 0; n < kroki.size(); ++n) {
        const Krok& krok = kroki[n];
        const auto p = static_cast<std::size_t>(krok.pozycja);
        switch (krok.rodzaj) {
        case RodzajKroku::klucz:
            trzymana = wartosci[p];
            trzymanaSkad = skad[p];
            break;
        case RodzajKroku::porownanie:
            break;
        case RodzajKroku::przesuniecie:
            ASSERT_GT(wartosci[p], trzymana) << "step " << n << " moves a number not above the key";
            wartosci[p + 1] = wartosci[p];
            skad[p + 1] = skad[p];
            ++przesuniecia;
            break;
        case RodzajKroku::wstawienie:
            wartosci[p] = trzymana;
            skad[p] = trzymanaSkad;
            break;
        }
        ASSERT_EQ(krok.tablica, wartosci) << "step " << n;
        if (krok.rodzaj == RodzajKroku::wstawienie)
            EXPECT_FALSE(krok.klucz.has_value()) << "step " << n;
        else
            EXPECT_EQ(krok.klucz, trzymana) << "step " << n;
    }

    Lista posortowana = przed;
    std::sort(posortowana.begin(), posortowana.end());
    EXPECT_EQ(wartosci, posortowana);
    EXPECT_EQ(lista, posortowana);
    EXPECT_EQ(przesuniecia, inwersje(przed));
    for (std::size_t i = 1; i < wartosci.size(); ++i)
        if (wartosci[i - 1] == wartosci[i]) {
            EXPECT_LT(skad[i - 1], skad[i]) << "at " << i;
        }
    // One key taken and written a pass, each pass after the first number.
    const auto ile = [&](RodzajKroku rodzaj) {
        return std::count_if(kroki.begin(), kroki.end(),
                             [&](const Krok& k) { return k.rodzaj == rodzaj; });
    };
    const auto przebiegi = static_cast<std::ptrdiff_t>(std::max<std::size_t>(przed.size(), 1) - 1);
    EXPECT_EQ(ile(RodzajKroku::klucz), przebiegi);
    EXPECT_EQ(ile(RodzajKroku::wstawienie), przebiegi);

    // The counting sort sees the same comparisons and moves, and sorts the same.
    Lista liczona = przed;
    const Licznik licznik = sortujLiczac(liczona);
    EXPECT_EQ(liczona, posortowana);
    EXPECT_EQ(licznik.przesuniecia, przesuniecia);
    EXPECT_EQ(licznik.porownania, ile(RodzajKroku::porownanie));
}

INSTANTIATE_TEST_SUITE_P(Cases, KrokiSortowania,
                         testing::Values(Lista{}, Lista{7}, Lista{1, 2, 3, 4}, Lista{5, 4, 3, 2, 1},
                                         Lista{4, 4, 4, 4}, Lista{2, 1, 2, 1, 0, 2}, Lista{3, 1, 2},
                                         Lista{najwieksza, 0, najmniejsza, -1, najwieksza,
                                               najmniejsza}));

TEST(KrokiSortowania, NothingMovesOnASortedList) {
    Lista lista{-3, 0, 0, 9};
    const std::vector<Krok> kroki = sortujZKrokami(lista);
    // Each pass: the key, one comparison, and the key overwriting itself where it was taken.
    ASSERT_EQ(kroki.size(), 9U);
    for (std::size_t przebieg = 0; przebieg < 3; ++przebieg) {
        EXPECT_EQ(kroki[3 * przebieg].rodzaj, RodzajKroku::klucz);
        EXPECT_EQ(kroki[3 * przebieg + 1].rodzaj, RodzajKroku::porownanie);
        EXPECT_EQ(kroki[3 * przebieg + 2].rodzaj, RodzajKroku::wstawienie);
        EXPECT_EQ(kroki[3 * przebieg + 2].pozycja, static_cast<std::ptrdiff_t>(przebieg + 1));
    }
}

TEST(KrokiSortowania, CountsAreTheInversionsOfALongList) {
    Lista lista(3000);
    std::uint32_t x = 852;
    for (auto& liczba : lista) {
        x = x * 1103515245U + 12345U;
        liczba = static_cast<std::int32_t>(x);
    }
    const std::int64_t spodziewane = inwersje(lista);
    const Licznik licznik = sortujLiczac(lista);
    EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
    EXPECT_EQ(licznik.przesuniecia, spodziewane);
    // Each of the 2,999 keys but those that reach the front stops at one more comparison.
    EXPECT_GE(licznik.porownania, spodziewane);
    EXPECT_LE(licznik.porownania, spodziewane + 2999);
}

} // namespace
