/* The plain C program the whole dialogue is measured against: the same work on one line, read
   with getline(3) and written with fwrite; captions are placeholders. */
#define _POSIX_C_SOURCE 200809L
#include "wzorzec.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>

static void wypisz(const int32_t* t, size_t n) {
    char* tekst;
    const size_t dlugosc = wzorzecFormatuj(t, n, &tekst);
    fwrite(tekst, 1, dlugosc, stdout);
    free(tekst);
}

int main(void) {
    char* linia = NULL;
    size_t pojemnosc = 0;
    size_t dlugosc = 0;
    while (dlugosc == 0) {
        fputs("prompt: ", stdout);
        fflush(stdout);
        ssize_t przeczytane = getline(&linia, &pojemnosc, stdin);
        if (przeczytane < 0) return 1;
        if (przeczytane > 0 && linia[przeczytane - 1] == '\n') --przeczytane;
        dlugosc = wzorzecOczysc(linia, (size_t)przeczytane);
    }
    fputs("cleaned: ", stdout);
    fwrite(linia, 1, dlugosc, stdout);
    fputs(".\n\n", stdout);

    int32_t* t;
    const size_t n = wzorzecWyodrebnij(linia, dlugosc, &t);
    fputs("before: ", stdout);
    wypisz(t, n);
    fputs(".\n\n", stdout);
    wzorzecSortuj(t, n);
    fputs("sorted: ", stdout);
    wypisz(t, n);
    fputs(".\n\nENTER\n", stdout);
    fflush(stdout);
    getchar();
    free(t);
    free(linia);
    return ferror(stdout) ? 1 : 0;
}
