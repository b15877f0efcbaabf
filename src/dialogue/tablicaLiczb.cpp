// The program-wide number list, constructed empty before main runs.
#include "tablicaLiczb.hpp"

std::vector<std::int32_t> tablicaLiczb;
