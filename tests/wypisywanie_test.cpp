// Unit tests of the list printer.
#include "wypisywanie.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Przypadek {
    std::vector<std::int32_t> lista;
    std::string tekst;
};

class WypiszTablice : public testing::TestWithParam<Przypadek> {};

TEST_P(WypiszTablice, WritesNumbersJoinedByCommaAndSpace) {
    std::ostringstream wyjscie;
    const auto lista = GetParam().lista;
    wypiszTablice(lista, wyjscie);
    EXPECT_EQ(wyjscie.str(), GetParam().tekst);
    EXPECT_EQ(lista, GetParam().lista);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WypiszTablice,
    testing::Values(Przypadek{{}, ""}, Przypadek{{7}, "7"}, Przypadek{{1, -2, 30}, "1, -2, 30"},
                    Przypadek{{0, 0}, "0, 0"}, Przypadek{{-2147483647 - 1}, "-2147483648"},
                    Przypadek{{2147483647, -10, 100}, "2147483647, -10, 100"}));

TEST(WypiszTabliceStream, AppendsToWhatTheStreamAlreadyHolds) {
    std::ostringstream wyjscie;
    wyjscie << "przed: ";
    wypiszTablice({3, 1}, wyjscie);
    wyjscie << '.';
    EXPECT_EQ(wyjscie.str(), "przed: 3, 1.");
}

} // namespace
