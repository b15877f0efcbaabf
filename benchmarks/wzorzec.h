/* The plain C baseline: each stage of the dialogue's work as the plainest C loop. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Keeps '-', '0' to '9' and ' ' of t[0..n) in place; returns the new length. */
size_t wzorzecOczysc(char* t, size_t n);

/* Parses signed 32-bit numbers from t[0..n) until the first failure into a malloc'd array,
   stored in *liczby; returns their count. */
size_t wzorzecWyodrebnij(const char* t, size_t n, int32_t** liczby);

/* Straight insertion sort of t[0..n). */
void wzorzecSortuj(int32_t* t, size_t n);

/* Writes "a, b, c" for t[0..n) into a malloc'd buffer stored in *tekst; returns its length. */
size_t wzorzecFormatuj(const int32_t* t, size_t n, char** tekst);

#ifdef __cplusplus
}
#endif
