// Tests of the code page 852 table: it agrees with the C library's own conversion, and the
// compile-time conversion of UTF-8 literals gives each of its bytes.
#include "cp852.hpp"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <string_view>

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

TEST(Cp852, LiteralConvertsToEveryUpperByteInOrder) {
    // The 128 characters of bytes 128 to 255, as typed; the soft hyphen and the no-break space
    // are written as escapes, since they do not show.
    constexpr std::string_view gorne = naCp852<
        u8"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×čáíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0">;
    ASSERT_EQ(gorne.size(), 128U);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(static_cast<unsigned char>(gorne[i]), 128 + i) << "character " << i;
}

TEST(Cp852, AsciiStaysAsItIs) {
    constexpr std::string_view ascii = naCp852<u8"\033[1;36;40m\n\t -09AZaz~\x7f">;
    EXPECT_EQ(ascii, "\033[1;36;40m\n\t -09AZaz~\x7f");
    EXPECT_TRUE(naCp852<u8"">.empty());
}

} // namespace
