// The program-wide number list: filled from the cleaned line, shown, sorted and shown again.
#pragma once

#include <cstdint>
#include <vector>

extern std::vector<std::int32_t> tablicaLiczb;
