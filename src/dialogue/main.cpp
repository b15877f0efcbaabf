// The insertion sort lesson: one dialogue from the title to the final ENTER.
#include "konsola.hpp"
#include "tablicaLiczb.hpp"
#include "teksty.hpp"
#include "wejscie.hpp"

#include "sortowanie.hpp"
#include "wypisywanie.hpp"

#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

void pisz(std::string_view tekst) {
    std::cout << tekst;
}

// Writes `tekst`, then a line end, then flushes.
void piszLinie(std::string_view tekst = {}) {
    std::cout << tekst << '\n' << std::flush;
}

// Asks until a line holds a character that survives cleaning; the cleaned text goes to
// `oczyszczone`. False when input ends first.
bool zapytajOLiczby(std::string& oczyszczone) {
    std::string wprowadzone;
    for (;;) {
        pisz(zacheta);
        if (!wczytajLinie(std::cin, wprowadzone, !trybTekstowyUsuwaPowrotKaretki)) return false;
        if (wprowadzone.empty()) continue; // an empty line only brings the prompt back
        // Filtered in place: after an error the entered line is read anew anyway.
        oczyszczone = oczyscLinie(std::move(wprowadzone));
        if (!oczyszczone.empty()) return true;
        piszLinie(bladBrakLiczby);
    }
}

// The exit status: 1 when any write to standard output failed, the last flush included.
int statusWyjscia() {
    std::cout.flush();
    return std::cout ? 0 : 1;
}

// Memory ran out: the stage's buffers are already released by now, what was written stays
// written, and the failure shows in the status alone.
int brakPamieci() {
    std::cout.flush();
    return 1;
}

} // namespace

int main() try {
    // The standard streams keep their own buffers instead of going through C stdio a
    // character at a time; std::cin stays tied to std::cout, so every read flushes first.
    std::ios::sync_with_stdio(false);
    przygotujKonsole();

    piszLinie(tytul);
    piszLinie(podpisDefinicji);
    pisz(definicja);

    {
        std::string oczyszczone; // released once the numbers are read from it
        if (!zapytajOLiczby(oczyszczone)) {
            piszLinie(); // leave the cursor on a fresh line, and report the missing input
            return 1;
        }
        pisz(podpisOczyszczonych);
        pisz(oczyszczone);
        piszLinie(zamkniecieOczyszczonych);

        wyodrebnijLiczby(oczyszczone, tablicaLiczb);
    }

    pisz(podpisNieposortowanych);
    wypiszTablice(tablicaLiczb);
    piszLinie(zamkniecieNieposortowanych);
    piszLinie();

    sortowaniePrzezWstawianie(tablicaLiczb);

    pisz(podpisPosortowanych);
    wypiszTablice(tablicaLiczb);
    piszLinie(zamknieciePosortowanych);
    piszLinie();

    piszLinie(zachetaKoncowa);
    std::cin.get(); // on a line-buffered console this waits for ENTER

    return statusWyjscia();
} catch (const std::bad_alloc&) {
    return brakPamieci();
} catch (const std::length_error&) { // a text or list asked for more than its max_size()
    return brakPamieci();
}
