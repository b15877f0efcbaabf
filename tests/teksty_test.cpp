// Checks that the texts were compiled to code page 852 bytes, whatever the toolchain.
#include "teksty.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The byte right after the first occurrence of `przed` in `tekst`.
int bajtPo(std::string_view tekst, std::string_view przed) {
    const auto pozycja = tekst.find(przed);
    if (pozycja == std::string_view::npos || pozycja + przed.size() >= tekst.size()) return -1;
    return static_cast<unsigned char>(tekst[pozycja + przed.size()]);
}

TEST(Teksty, PolishLettersAreSingleCodePage852Bytes) {
    EXPECT_EQ(bajtPo(zacheta, "ci"), 165);                    // ą
    EXPECT_EQ(bajtPo(zacheta, "ca"), 136);                    // ł
    EXPECT_EQ(bajtPo(zachetaKoncowa, "Naci"), 152);           // ś
    EXPECT_EQ(bajtPo(zachetaKoncowa, "zako"), 228);           // ń
    EXPECT_EQ(bajtPo(zachetaKoncowa, "czy"), 134);            // ć
    EXPECT_EQ(bajtPo(podpisNieposortowanych, "tablic"), 169); // ę
    EXPECT_EQ(bajtPo(definicja, "mo"), 190);                  // ż
    EXPECT_EQ(bajtPo(definicja, "zbi"), 162);                 // ó
}

TEST(Teksty, EscapeIsByte27AndLineFeedIsByte10) {
    ASSERT_GE(tytul.size(), 11U);
    EXPECT_EQ(tytul[0], 27);
    EXPECT_EQ(tytul[10], 10);
    EXPECT_EQ(zamknieciePosortowanych.front(), 27);
}

} // namespace
