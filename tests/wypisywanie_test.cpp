// Unit tests of the list printer.
#include "wypisywanie.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct Przypadek {
    std::vector<std::int32_t> lista;
    std::string tekst;
};

// The printer takes its list by value, which is what keeps the caller's list as it was.
static_assert(
    std::is_same_v<decltype(&wypiszTablice), void (*)(std::vector<std::int32_t>, std::ostream&)>);

class WypiszTablice : public testing::TestWithParam<Przypadek> {};

TEST_P(WypiszTablice, WritesNumbersJoinedByCommaAndSpace) {
    std::ostringstream wyjscie;
    wypiszTablice(GetParam().lista, wyjscie);
    EXPECT_EQ(wyjscie.str(), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WypiszTablice,
    testing::Values(Przypadek{{}, ""}, Przypadek{{7}, "7"}, Przypadek{{1, -2, 30}, "1, -2, 30"},
                    Przypadek{{0, 0}, "0, 0"}, Przypadek{{-2147483647 - 1}, "-2147483648"},
                    Przypadek{{2147483647, -10, 100}, "2147483647, -10, 100"},
                    // Several negative numbers of mixed lengths: each sign sized in.
                    Przypadek{{-1, -22, -333, 4444}, "-1, -22, -333, 4444"},
                    Przypadek{{-5, -3, -20, 7}, "-5, -3, -20, 7"}));

TEST(WypiszTabliceStream, AppendsToWhatTheStreamAlreadyHolds) {
    std::ostringstream wyjscie;
    wyjscie << "przed: ";
    wypiszTablice({3, 1}, wyjscie);
    wyjscie << '.';
    EXPECT_EQ(wyjscie.str(), "przed: 3, 1.");
}

} // namespace
