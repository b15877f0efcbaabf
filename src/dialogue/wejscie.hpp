// The entered line: reading it, cleaning it and extracting its numbers.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Reads every byte up to the next line feed into `linia`, without the line feed; with
// `usunPowrotKaretki`, also without a carriage return directly before it. Input that ends
// before a line feed still gives the bytes read so far. False when input ended (or failed)
// before any byte.
bool wczytajLinie(std::istream& wejscie, std::string& linia, bool usunPowrotKaretki);

// Keeps only the hyphen-minus, the digits 0 to 9 and the space: exactly what
// std::regex_replace(linia, std::regex("[^-\\d ]"), "") leaves. Filters `linia` in place, so a
// caller that is done with the line moves it in and no second buffer is needed.
std::string oczyscLinie(std::string linia);

// Reads signed decimal numbers from the start of a cleaned text as formatted extraction of a
// 32-bit int does, appending each to `lista`, and stops at the first read that fails: the text
// is used up, a sign has no digit after it, or the value lies outside the 32-bit range.
void wyodrebnijLiczby(std::string_view oczyszczone, std::vector<std::int32_t>& lista);
