// Straight insertion sort: a sorted front part grows by one element a pass.
#include "sortowanie.hpp"

void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista) {
    BezObserwatora nikt;
    sortowaniePrzezWstawianie(lista, nikt);
}
