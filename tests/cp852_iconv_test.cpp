// The code page 852 table against the C library's own conversion, iconv, on every byte.
#include "cp852.hpp"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace {

// The UTF-8 form of `bajt` in code page 852 as the C library's iconv gives it.
std::string utf8WedlugIconv(unsigned char bajt) {
    iconv_t konwersja = iconv_open("UTF-8", "CP852");
    if (konwersja == reinterpret_cast<iconv_t>(-1)) return "no CP852 in iconv";
    char wejscie = static_cast<char>(bajt);
    char wyjscie[8];
    char* we = &wejscie;
    char* wy = wyjscie;
    std::size_t zostaloWe = 1;
    std::size_t zostaloWy = sizeof wyjscie;
    const bool udane = iconv(konwersja, &we, &zostaloWe, &wy, &zostaloWy) == 0;
    iconv_close(konwersja);
    return udane ? std::string(wyjscie, wy) : "no conversion";
}

std::string utf8WedlugTablicy(unsigned char bajt) {
    char wyjscie[3];
    return std::string(wyjscie, kodujUtf8(znakCp852(bajt), wyjscie));
}

TEST(Cp852, TableAgreesWithIconvOnEveryByte) {
    for (int bajt = 0; bajt < 256; ++bajt)
        EXPECT_EQ(utf8WedlugTablicy(static_cast<unsigned char>(bajt)),
                  utf8WedlugIconv(static_cast<unsigned char>(bajt)))
            << "byte " << bajt;
}

} // namespace
