// Tests of the compile-time conversion of UTF-8 literals to code page 852: it gives each byte of
// the code page, and leaves ASCII as it is.
#include "cp852.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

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
