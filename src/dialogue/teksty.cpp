// The dialogue's fixed texts, written in UTF-8 and converted to code page 852 bytes as the
// program compiles.
#include "teksty.hpp"

#include "cp852.hpp"

// ECMA-48 select-graphic-rendition sequences: bold, foreground colour, black background. Each
// text is one UTF-8 literal: a u8 prefix on its first piece covers the pieces joined to it.
#define CYJAN u8"\033[1;36;40m"
// Cp852DoUtf8 looks for exactly these bytes (pogrubionaCzern) to replace them with bright black;
// change both together.
#define SZARY u8"\033[1;30;40m"
#define BIALY u8"\033[1;37;40m"
#define CZERWONY u8"\033[1;31;40m"
#define ZIELONY u8"\033[1;32;40m"
// Ends whatever colour is open; a text that omits it leaves its colour on for the writes that
// follow.
#define DOMYSLNY u8"\033[0m"

// No line feed at the end, because main writes it with piszLinie, which adds one.
const std::string_view tytul = naCp852<CYJAN "\n===== SORTOWANIE PRZEZ WSTAWIANIE =====" DOMYSLNY>;

const std::string_view podpisDefinicji = naCp852<u8"DEFINICJA:">;

// Written with pisz, which adds nothing, so the text carries its own closing line feeds. Grey is
// set again after each white phrase, because the reset that ends the phrase drops grey as well.
const std::string_view definicja = naCp852<
    SZARY
    "Tablica z liczbami dzielona jest logicznie (w naszym umyśle) na dwie tablice:\n"
    "-" DOMYSLNY " " BIALY "tablicę posortowaną" DOMYSLNY " " SZARY
    "składająca się początkowo z jednej liczby --> pierwszy element w tablicy;\n"
    "(należy uzmysłowić sobie, że każdy zbiór składający się z jednego elementu jest zbiorem posortowanym);\n"
    "-" DOMYSLNY " " BIALY "tablicę nieposortowaną" DOMYSLNY " " SZARY
    "składającą się z pozostałych elementów w tablicy.\n"
    "\n"
    "Sortowanie zaczynamy od wybrania drugiej liczby w tablicy i wstawienia jej w odpowiednie miejsce\n"
    "w tablicy posortowanej (tej składającej się z jednego elementu). Mamy dwie możliwości:\n"
    "- wstawimy ją przed pierwszym elementem tablicy uporządkowanej (jeśli jest mniejsza);\n"
    "- lub wstawimy ją po pierwszym elemencie tablicy uporządkowanej (jeśli jest większa).\n"
    "W tej drugiej sytuacji, liczba nadpisze samą siebie (czyli pozornie nic się nie zmieni), ale stanie się ona\n"
    "w tym momencie częścią tablicy posortowanej (tablica posortowana będzie już miała dwa elementy).\n"
    "\n"
    "W kolejnym przebiegu pętli FOR, bierzemy następną liczbę, porównujemy ją z elementami w tablicy posortowanej\n"
    "i wstawiamy w odpowiednie miejsce. Każda kolejna liczba w tablicy przesuwa się tak długo w lewo,\n"
    "aż nie napotka liczby mniejszej od siebie lub równej (wtedy zatrzymuje się) i przemieszczanie zaczyna\n"
    "następna liczba.Nadrzędna pętla przechodzi więc po elementach tylko raz." DOMYSLNY "\n"
    "\n">;

// Stays on the prompt's line, so the user types right after it. The read that follows flushes it,
// as std::cin is tied to std::cout.
const std::string_view zacheta =
    naCp852<u8"\n\nPodaj ciąg liczb całkowitych oddzielonych spacją: ">;

const std::string_view bladBrakLiczby =
    naCp852<u8"\n" CZERWONY
            "Wprowadzone przez ciebie dane nie zawierają ani jednej liczby..." DOMYSLNY>;

// Grey is left open on purpose of the next write: the cleaned text appears in it until
// zamkniecieOczyszczonych resets the colour.
const std::string_view podpisOczyszczonych =
    naCp852<u8"\n" SZARY "Zawartość danych po oczyszczeniu: ">;
// Its own line feed and the one from piszLinie together leave a blank line.
const std::string_view zamkniecieOczyszczonych = naCp852<u8"." DOMYSLNY "\n">;

const std::string_view podpisNieposortowanych =
    naCp852<SZARY "Dane po zamianie na tablicę (przed sortowaniem): ">;
// Closes the grey opened by podpisNieposortowanych, after the numbers; here the blank line comes
// from a separate piszLinie call.
const std::string_view zamkniecieNieposortowanych = naCp852<u8"." DOMYSLNY>;

// Green begins only after the caption, so it colours just the sorted numbers.
const std::string_view podpisPosortowanych =
    naCp852<u8"Dane posortowane przez wstawianie: " ZIELONY>;
// The reset comes before the full stop, which therefore shows in the default colour, unlike in the
// two closings above.
const std::string_view zamknieciePosortowanych = naCp852<DOMYSLNY ".">;

const std::string_view zachetaKoncowa = naCp852<u8"Naciśnij ENTER, aby zakończyć...">;
