// The list printer: a number list as one line of decimal numbers.
#pragma once

#include <cstdint>
#include <iostream>
#include <vector>

// Writes "a, b, c" for `lista` to `wyjscie` in one piece: no colours, no line end, no flush.
void wypiszTablice(std::vector<std::int32_t> lista, std::ostream& wyjscie = std::cout);
