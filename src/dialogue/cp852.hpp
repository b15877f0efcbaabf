// Code page 852 in portable C++: UTF-8 literals converted to its bytes at compile time, and its
// bytes converted back to UTF-8 for a terminal.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The characters of bytes 128 to 255; bytes 0 to 127 are ASCII.
inline constexpr std::array<char16_t, 128> gornaPolowaCp852 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, // 0x80
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106, // 0x88
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A, // 0x90
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E, // 0xA0
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB, // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, // 0xB0
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510, // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103, // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // 0xC8
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE, // 0xD0
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580, // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, // 0xE0
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4, // 0xE8
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8, // 0xF0
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0, // 0xF8
};

// The character that `bajt` stands for in code page 852.
constexpr char16_t znakCp852(unsigned char bajt) {
    return bajt < 128 ? char16_t{bajt} : gornaPolowaCp852[bajt - 128U];
}

// Writes the UTF-8 form of `znak` (a character of the Basic Multilingual Plane) from `wyjscie`
// on; gives the end of what it wrote, at most three bytes further.
constexpr char* kodujUtf8(char16_t znak, char* wyjscie) {
    if (znak < 0x80) {
        *wyjscie++ = static_cast<char>(znak);
    } else if (znak < 0x800) {
        *wyjscie++ = static_cast<char>(0xC0 | (znak >> 6));
        *wyjscie++ = static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        *wyjscie++ = static_cast<char>(0xE0 | (znak >> 12));
        *wyjscie++ = static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        *wyjscie++ = static_cast<char>(0x80 | (znak & 0x3F));
    }
    return wyjscie;
}

// Never defined, and called only while a literal is converted at compile time: a faulty literal
// stops the build with an error that names its fault.
void znakSpozaStronyKodowej852();
void niepoprawnyUtf8();

// A UTF-8 string literal, held so that it can be a template argument.
template <std::size_t N> struct LiteralUtf8 {
    char8_t znaki[N];
    constexpr LiteralUtf8(const char8_t (&literal)[N]) noexcept { std::copy_n(literal, N, znaki); }
    constexpr std::size_t dlugosc() const { return N - 1; } // without the closing NUL
};

// Decodes the well-formed UTF-8 character of two to four bytes at `tekst[i]` and moves `i`
// past it; ASCII bytes are copied without it.
template <std::size_t N>
constexpr char32_t dekodujUtf8(const LiteralUtf8<N>& tekst, std::size_t& i) {
    const auto bajt = [&](std::size_t k) { return static_cast<char32_t>(tekst.znaki[k]); };
    const char32_t pierwszy = bajt(i);
    std::size_t dalsze = 0;
    char32_t znak = 0;
    char32_t najmniejszy = 0; // below it the form is overlong
    if (pierwszy >= 0xC2 && pierwszy < 0xE0) {
        dalsze = 1, znak = pierwszy & 0x1F, najmniejszy = 0x80;
    } else if (pierwszy >= 0xE0 && pierwszy < 0xF0) {
        dalsze = 2, znak = pierwszy & 0x0F, najmniejszy = 0x800;
    } else if (pierwszy >= 0xF0 && pierwszy < 0xF5) {
        dalsze = 3, znak = pierwszy & 0x07, najmniejszy = 0x10000;
    } else {
        niepoprawnyUtf8();
    }
    ++i;
    for (std::size_t k = 0; k < dalsze; ++k, ++i) {
        if (i >= tekst.dlugosc() || (bajt(i) & 0xC0) != 0x80) niepoprawnyUtf8();
        znak = (znak << 6) | (bajt(i) & 0x3F);
    }
    if (znak < najmniejszy || znak > 0x10FFFF || (znak >= 0xD800 && znak < 0xE000))
        niepoprawnyUtf8();
    return znak;
}

// One past the largest character of the upper half.
inline constexpr std::size_t zakresGornejPolowy =
    *std::max_element(gornaPolowaCp852.begin(), gornaPolowaCp852.end()) + std::size_t{1};

// The upper half turned round: the byte of each of its characters, indexed by the character;
// 0 where code page 852 lacks the character.
constexpr std::array<unsigned char, zakresGornejPolowy> odwrocGornaPolowe() {
    std::array<unsigned char, zakresGornejPolowy> bajty{};
    for (std::size_t k = 0; k < gornaPolowaCp852.size(); ++k)
        bajty[gornaPolowaCp852[k]] = static_cast<unsigned char>(0x80 + k);
    return bajty;
}
inline constexpr auto bajtyZnakowGornejPolowy = odwrocGornaPolowe();

// The code page 852 byte of the character `znak`, which is not ASCII.
constexpr char bajtCp852(char32_t znak) {
    if (znak >= zakresGornejPolowy || bajtyZnakowGornejPolowy[znak] == 0)
        znakSpozaStronyKodowej852();
    return static_cast<char>(bajtyZnakowGornejPolowy[znak]);
}

// How many characters the UTF-8 text holds: its bytes that do not continue a character.
template <std::size_t N> constexpr std::size_t liczbaZnakow(const LiteralUtf8<N>& tekst) {
    return static_cast<std::size_t>(std::count_if(tekst.znaki, tekst.znaki + tekst.dlugosc(),
                                                  [](char8_t b) { return (b & 0xC0) != 0x80; }));
}

// The literal converted in one pass: an ASCII byte is copied as it is, any other character
// decoded and looked up.
template <LiteralUtf8 tekst> constexpr std::array<char, liczbaZnakow(tekst)> konwertujNaCp852() {
    std::array<char, liczbaZnakow(tekst)> bajty{};
    std::size_t i = 0;
    for (char& wynik : bajty) {
        if (tekst.znaki[i] < 0x80)
            wynik = static_cast<char>(tekst.znaki[i++]);
        else
            wynik = bajtCp852(dekodujUtf8(tekst, i));
    }
    if (i != tekst.dlugosc()) niepoprawnyUtf8(); // continuation bytes left over at the end
    return bajty;
}

template <LiteralUtf8 tekst> inline constexpr auto bajtyCp852 = konwertujNaCp852<tekst>();

// The bytes of the UTF-8 literal `tekst` in code page 852, converted at compile time; a
// character that code page 852 lacks, or ill-formed UTF-8, is a compile error.
template <LiteralUtf8 tekst>
inline constexpr std::string_view naCp852{bajtyCp852<tekst>.data(), bajtyCp852<tekst>.size()};
