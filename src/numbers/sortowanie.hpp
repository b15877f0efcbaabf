// Straight insertion sort of a number list, in place.
#pragma once

#include <cstdint>
#include <vector>

// Sorts `lista` ascending and stably; no memory beyond one held-out element.
void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista);
