/* The plain C baseline stages: a byte filter, a hand parse with the range check, the
   insertion sort, and a hand itoa into one buffer. */
#include "wzorzec.h"

#include <stdlib.h>

size_t wzorzecOczysc(char* t, size_t n) {
    size_t w = 0;
    for (size_t r = 0; r < n; ++r) {
        const char c = t[r];
        /* `w` never passes `r`, so a write never destroys an unread byte: "a1,2" becomes "12" with
           length 2. */
        if ((c >= '0' && c <= '9') || c == '-' || c == ' ') t[w++] = c;
    }
    return w;
}

size_t wzorzecWyodrebnij(const char* t, size_t n, int32_t** liczby) {
    size_t ile = 0, miejsce = 16;
    int32_t* wynik = malloc(miejsce * sizeof *wynik);
    const char* p = t;
    const char* const koniec = t + n;
    for (;;) {
        while (p != koniec && *p == ' ')
            ++p;
        const int ujemna = p != koniec && *p == '-';
        if (ujemna) ++p;
        /* A lone '-' or the end of the text stops the parse here; the numbers already stored are
           kept. */
        if (p == koniec || *p < '0' || *p > '9') break;
        uint64_t m = 0;
        for (; p != koniec && *p >= '0' && *p <= '9'; ++p) {
            m = m * 10 + (uint64_t)(*p - '0');
            /* Saturates one above the largest allowed magnitude. Another digit gives at most
               21474836499, which fits in 64 bits and is clamped again, so long runs cannot wrap
               into range. */
            if (m > 2147483648u) m = 2147483649u;
        }
        if (m > (ujemna ? 2147483648u : 2147483647u)) break;
        if (ile == miejsce) wynik = realloc(wynik, (miejsce *= 2) * sizeof *wynik);
        /* Negated in 64 bits, since 2147483648 has no positive int32 form. */
        wynik[ile++] = (int32_t)(ujemna ? -(int64_t)m : (int64_t)m);
    }
    *liczby = wynik;
    return ile;
}

void wzorzecSortuj(int32_t* t, size_t n) {
    /* Signed indices let `j` reach -1 when the key belongs at the front. */
    for (ptrdiff_t i = 1; i < (ptrdiff_t)n; ++i) {
        const int32_t klucz = t[i];
        ptrdiff_t j = i - 1;
        /* The strict comparison stops at an equal element, so equal values are not shifted. */
        while (j >= 0 && klucz < t[j]) {
            t[j + 1] = t[j];
            --j;
        }
        t[j + 1] = klucz;
    }
}

size_t wzorzecFormatuj(const int32_t* t, size_t n, char** tekst) {
    /* The longest item, "-2147483648, ", takes 13 characters; the extra byte keeps the request
       above zero for an empty list. */
    char* const bufor = malloc(n * 13 + 1);
    char* p = bufor;
    for (size_t i = 0; i < n; ++i) {
        int64_t v = t[i];
        if (v < 0) {
            *p++ = '-';
            v = -v;
        }
        char cyfry[12];
        int k = 0;
        do {
            /* Digits come out lowest first and are written back in reverse: 120 is stored as 0, 2,
               1. */
            cyfry[k++] = (char)('0' + v % 10);
            v /= 10;
        } while (v != 0);
        while (k > 0)
            *p++ = cyfry[--k];
        if (i + 1 < n) {
            *p++ = ',';
            *p++ = ' ';
        }
    }
    *tekst = bufor;
    return (size_t)(p - bufor);
}
