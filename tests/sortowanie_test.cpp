// Unit tests of the insertion sort.
#include "sortowanie.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Lista = std::vector<std::int32_t>;

struct Przypadek {
    Lista przed;
    Lista po;
};

class SortowaniePrzezWstawianie : public testing::TestWithParam<Przypadek> {};

TEST_P(SortowaniePrzezWstawianie, SortsAscendingInPlace) {
    Lista lista = GetParam().przed;
    const Lista::value_type* const dane = lista.data();
    sortowaniePrzezWstawianie(lista);
    EXPECT_EQ(lista, GetParam().po);
    EXPECT_EQ(lista.data(), dane); // reordered in place, never reallocated
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortowaniePrzezWstawianie,
    testing::Values(Przypadek{{}, {}}, Przypadek{{7}, {7}}, Przypadek{{3, 1, 2}, {1, 2, 3}},
                    Przypadek{{-5, 10, -3}, {-5, -3, 10}}, Przypadek{{2, 1, 2, 1}, {1, 1, 2, 2}},
                    Przypadek{{2147483647, -2147483647 - 1}, {-2147483647 - 1, 2147483647}},
                    Przypadek{{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}},
                    Przypadek{{1, 2, 2, 3}, {1, 2, 2, 3}},
                    Przypadek{{0, -1, 0, -1, 0}, {-1, -1, 0, 0, 0}}));

// Sorted integers cannot show whether equal keys were moved, but the time can: the strict
// comparison stops each of a million equal keys at once (linear, a millisecond here), while a
// sort that shifted keys past equal ones would make about 5 * 10^11 shifts. CTest's timeout
// for this suite tells the two apart.
TEST(RowneKlucze, KeyStopsAtAnEqualNumber) {
    Lista lista(1'000'000, 7);
    sortowaniePrzezWstawianie(lista);
    EXPECT_EQ(std::count(lista.begin(), lista.end(), 7), 1'000'000);
}

} // namespace
