// Unit tests of reading, cleaning and number extraction for the entered line.
#include "wejscie.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The expected result for oczyscLinie. The regex is static because building one is slow and the
// tests call this for every byte value.
std::string oczyscRegexem(const std::string& linia) {
    static const std::regex obcy("[^-\\d ]");
    return std::regex_replace(linia, obcy, "");
}

// Each byte is cleaned alone, so a failure names it, then all 256 together in one string, where
// the kept characters must also close up in their order.
TEST(OczyscLinie, EqualsRegexReplaceOnEveryByteValue) {
    std::string wszystkie;
    // An int counter, since an unsigned char would wrap from 255 to 0 and never end the loop.
    for (int bajt = 0; bajt < 256; ++bajt) {
        const std::string jeden(1, static_cast<char>(bajt));
        EXPECT_EQ(oczyscLinie(jeden), oczyscRegexem(jeden)) << "byte " << bajt;
        wszystkie += jeden;
    }
    // Written out by hand, so this check does not lean on the regex. The order is that of the byte
    // values: space 32, hyphen-minus 45, digits 48 to 57.
    EXPECT_EQ(oczyscLinie(wszystkie), " -0123456789");
    EXPECT_EQ(oczyscLinie(wszystkie), oczyscRegexem(wszystkie));
}

TEST(OczyscLinie, EqualsRegexReplaceOnMixedLines) {
    // The `s` suffix keeps the bytes after the embedded zero, which would otherwise end the
    // string. The "9" stands in a literal of its own because \x80 would take it as a further hex
    // digit.
    const std::vector<std::string> linie = {"3 1 2",
                                            "1,2,3",
                                            "1, 2, 3",
                                            "a1b2c3",
                                            "4.5",
                                            "+4",
                                            "1\t2",
                                            "12-3",
                                            "5 - 7",
                                            "\xa5\xa9",
                                            "a b",
                                            "007 -0",
                                            "\r\n\v ",
                                            "-\0-1\x80"s
                                            "9",
                                            "\xff\xfe 42 \x7f",
                                            "",
                                            "   ",
                                            "x--y 8 z"};
    for (const auto& linia : linie)
        EXPECT_EQ(oczyscLinie(linia), oczyscRegexem(linia)) << linia;
}

// One case for both tests below: a text already cleaned, and the numbers expected from it.
struct Wyodrebnianie {
    std::string oczyszczone;
    std::vector<std::int32_t> lista;
};

class WyodrebnijLiczby : public testing::TestWithParam<Wyodrebnianie> {};

TEST_P(WyodrebnijLiczby, ReadsNumbersUntilTheFirstFailure) {
    std::vector<std::int32_t> lista;
    wyodrebnijLiczby(GetParam().oczyszczone, lista);
    EXPECT_EQ(lista, GetParam().lista);
}

// Runs the same cases against the stream itself, so a wrong expectation in the table fails here or
// in the test above.
TEST_P(WyodrebnijLiczby, AgreesWithFormattedStreamExtraction) {
    std::istringstream strumien(GetParam().oczyszczone);
    std::vector<std::int32_t> oczekiwane;
    // A value out of range sets the stream's fail bit, so the loop ends before it is appended: "1
    // 2147483648 3" gives only 1.
    for (std::int32_t liczba = 0; strumien >> liczba;)
        oczekiwane.push_back(liczba);
    std::vector<std::int32_t> lista;
    wyodrebnijLiczby(GetParam().oczyszczone, lista);
    EXPECT_EQ(lista, oczekiwane);
}

// A hyphen ends one number and may start the next: "12-3" gives 12 and -3. In "1--2" the second
// read finds a hyphen where it needs a digit, so only 1 remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, WyodrebnijLiczby,
    testing::Values(
        Wyodrebnianie{"3 1 2", {3, 1, 2}}, Wyodrebnianie{"123", {123}},
        Wyodrebnianie{"12-3", {12, -3}}, Wyodrebnianie{"5 - 7", {5}}, Wyodrebnianie{"1--2", {1}},
        Wyodrebnianie{"2147483647 -2147483648", {2147483647, -2147483647 - 1}},
        Wyodrebnianie{"2147483648 1", {}}, Wyodrebnianie{"-", {}}, Wyodrebnianie{"- -", {}},
        Wyodrebnianie{"   ", {}}, Wyodrebnianie{"", {}}, Wyodrebnianie{"007 -0", {7, 0}},
        Wyodrebnianie{"5-", {5}}, Wyodrebnianie{"1 2147483648 3", {1}},
        Wyodrebnianie{"-2147483649", {}}, Wyodrebnianie{"  -0000000000000000000042  9", {-42, 9}},
        Wyodrebnianie{"99999999999999999999999 1", {}},
        // Digits past 2^64: a wrapping 64-bit accumulator would read small numbers.
        Wyodrebnianie{"7 18446744073709551621 1", {7}}, Wyodrebnianie{"-18446744073709551621", {}},
        Wyodrebnianie{"18446744073709551616", {}}, Wyodrebnianie{"36893488147419103237", {}},
        Wyodrebnianie{"-18446744071562067968", {}},
        Wyodrebnianie{"100000000000000000000000000000000000000005", {}}));

// The list starts with 9, so an extraction that cleared or overwrote it would fail.
TEST(WyodrebnijLiczbyList, AppendsBehindWhatTheListHolds) {
    std::vector<std::int32_t> lista = {9};
    wyodrebnijLiczby("1 2", lista);
    EXPECT_EQ(lista, (std::vector<std::int32_t>{9, 1, 2}));
}

struct Czytanie {
    std::string wejscie;
    bool usunPowrotKaretki;
    std::vector<std::string> linie; // every line read before the read that reports end of input
};

class WczytajLinie : public testing::TestWithParam<Czytanie> {};

TEST_P(WczytajLinie, SplitsInputIntoLines) {
    std::istringstream wejscie(GetParam().wejscie);
    std::vector<std::string> linie;
    // The same string goes into each read, so one that appended to its old content would turn
    // "1\n2" into "1" and "12". An empty line must still return true, or "\n\nx\n" would stop
    // before "x".
    for (std::string linia; wczytajLinie(wejscie, linia, GetParam().usunPowrotKaretki);)
        linie.push_back(linia);
    EXPECT_EQ(linie, GetParam().linie);
}

// Only a carriage return directly before a line feed goes: "5\r" keeps its own, and "\r\r\n" keeps
// one of two. With 4095 sevens the return is byte 4096, so the pair straddles the 4 KiB boundary.
INSTANTIATE_TEST_SUITE_P(
    Cases, WczytajLinie,
    testing::Values(
        Czytanie{"", true, {}}, Czytanie{"3 1 2\n", true, {"3 1 2"}},
        Czytanie{"\n\nx\n", true, {"", "", "x"}}, Czytanie{"5", true, {"5"}},
        Czytanie{"5\r\n", true, {"5"}}, Czytanie{"5\r\n", false, {"5\r"}},
        Czytanie{"\r\r\n", true, {"\r"}}, Czytanie{"\r\n", true, {""}},
        Czytanie{"5\r", true, {"5\r"}}, Czytanie{"a\0b\x80\n"s, true, {"a\0b\x80"s}},
        Czytanie{"1\n2", true, {"1", "2"}},
        // Lines around the sizes of the pieces a line is read in (4 KiB, then
        // 8 KiB, doubling up to 1 MiB).
        Czytanie{std::string(4095, '7') + "\n", true, {std::string(4095, '7')}},
        Czytanie{std::string(4096, '7') + "\n", true, {std::string(4096, '7')}},
        Czytanie{std::string(4097, '7') + "\n", true, {std::string(4097, '7')}},
        Czytanie{std::string(4096, '7'), true, {std::string(4096, '7')}},
        Czytanie{std::string(4096 + 8192, '7') + "\n\n", true, {std::string(4096 + 8192, '7'), ""}},
        Czytanie{std::string(4095, '7') + "\r\n", true, {std::string(4095, '7')}},
        Czytanie{std::string(4096, '7') + "\r\n", true, {std::string(4096, '7')}},
        Czytanie{
            std::string(3 << 20, '-') + "1\r\n2", true, {std::string(3 << 20, '-') + "1", "2"}}));

} // namespace
