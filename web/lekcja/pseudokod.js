// The sort in a Polish pseudocode, as a textbook writes it for a 15-year-old: one line for each
// line of the program that the trace lights (`wiersz`, a name of KodSortowania.wiersze), so that
// both light in step.
var Pseudokod = (function () {
  'use strict';

  // Each line: its indent (in levels), its text, and the line of the program it stands for.
  var linie = [
    { wciecie: 0, tekst: 'funkcja wstawKlucz(t, i):', wiersz: null },
    { wciecie: 1, tekst: 'klucz ← t[i]', wiersz: 'klucz' },
    { wciecie: 1, tekst: 'j ← i − 1', wiersz: 'poczatekJ' },
    { wciecie: 1, tekst: 'dopóki j ≥ 0:', wiersz: 'warunek' },
    { wciecie: 2, tekst: 'jeśli klucz ≥ t[j], to przerwij pętlę', wiersz: 'porownanie' },
    { wciecie: 2, tekst: 't[j + 1] ← t[j]', wiersz: 'przesuniecie' },
    { wciecie: 2, tekst: 'j ← j − 1', wiersz: 'zmniejszenie' },
    { wciecie: 1, tekst: 't[j + 1] ← klucz', wiersz: 'wstawienie' },
    { wciecie: 0, tekst: 'funkcja sortowanie(t):', wiersz: null },
    { wciecie: 1, tekst: 'n ← liczba elementów t', wiersz: null },
    { wciecie: 1, tekst: 'dla i od 1 do n − 1:', wiersz: 'petla' },
    { wciecie: 2, tekst: 'wstawKlucz(t, i)', wiersz: 'wywolanie' },
  ];

  return { linie: linie };
})();
if (typeof module !== 'undefined') module.exports = Pseudokod;
