// The sort in a Polish pseudocode, as a textbook writes it for a 15-year-old: one line for each
// line of the program that the trace lights (`wiersz`, a name of kod.wiersze in #kod-sortowania), so that
// both light in step.
import { rodzaj } from '#kod-sortowania';

// Each line: its indent (in levels), its text, and the line of the program it stands for.
export var linie = [
  { wciecie: 0, tekst: 'funkcja wstawKlucz(t, i):', wiersz: null },
  { wciecie: 1, tekst: 'klucz ← t[i]', wiersz: rodzaj.klucz },
  { wciecie: 1, tekst: 'j ← i − 1', wiersz: 'poczatekJ' },
  { wciecie: 1, tekst: 'dopóki j ≥ 0:', wiersz: 'warunek' },
  { wciecie: 2, tekst: 'jeśli klucz ≥ t[j], to przerwij pętlę', wiersz: rodzaj.porownanie },
  { wciecie: 2, tekst: 't[j + 1] ← t[j]', wiersz: rodzaj.przesuniecie },
  { wciecie: 2, tekst: 'j ← j − 1', wiersz: 'zmniejszenie' },
  { wciecie: 1, tekst: 't[j + 1] ← klucz', wiersz: rodzaj.wstawienie },
  { wciecie: 0, tekst: 'funkcja sortowanie(t):', wiersz: null },
  { wciecie: 1, tekst: 'n ← liczba elementów tablicy t', wiersz: null },
  { wciecie: 1, tekst: 'dla i od 1 do n − 1:', wiersz: 'petla' },
  { wciecie: 2, tekst: 'wstawKlucz(t, i)', wiersz: 'wywolanie' },
];
