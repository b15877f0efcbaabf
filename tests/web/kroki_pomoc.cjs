// The steps that the page's sort records for a list, as web/program/sortowanie_z_krokami.cpp hands them
// to the page, the kinds named as src/numbers/kroki.hpp names them, and the lines the sort runs:
// fixtures for the tests of the lesson, under node and in the browsers.
'use strict';
const fs = require('fs');
const path = require('path');
const { rodzajeKrokow } = require('../../web/budowa/kod_sortowania.cjs');

const rodzaje = rodzajeKrokow(fs.readFileSync(path.join(__dirname, '../../src/numbers/kroki.hpp'), 'utf8'));
const [KLUCZ, POROWNANIE, PRZESUNIECIE, WSTAWIENIE] = rodzaje;

function kroki(lista) {
  const t = [...lista];
  const wynik = [];
  for (let i = 1; i < t.length; i++) {
    const klucz = t[i];
    wynik.push({ rodzaj: KLUCZ, pozycja: i, tablica: [...t], klucz });
    let j = i - 1;
    while (j >= 0) {
      wynik.push({ rodzaj: POROWNANIE, pozycja: j, tablica: [...t], klucz });
      if (!(klucz < t[j])) break;
      t[j + 1] = t[j];
      wynik.push({ rodzaj: PRZESUNIECIE, pozycja: j, tablica: [...t], klucz });
      j--;
    }
    t[j + 1] = klucz;
    wynik.push({ rodzaj: WSTAWIENIE, pozycja: j + 1, tablica: [...t], klucz: null });
  }
  return wynik;
}

// The lines the program runs for `lista`, in order, each {wiersz, i, j, klucz} with the values
// after it (null where a variable does not exist): the sort of src/numbers/sortowanie.hpp run by
// hand, a line at a time, its lines named as kod.wiersze of #kod-sortowania names them.
function wykonaneWiersze(lista) {
  const t = [...lista];
  const wynik = [];
  const zapisz = (wiersz, i, j, klucz) => wynik.push({ wiersz, i, j, klucz });
  let i = 1;
  for (; i < t.length; i++) {
    zapisz('petla', i, null, null);
    zapisz('wywolanie', i, null, null);
    const klucz = t[i];
    zapisz(KLUCZ, i, null, klucz);
    let j = i - 1;
    zapisz('poczatekJ', i, j, klucz);
    for (;;) {
      zapisz('warunek', i, j, klucz);
      if (!(j >= 0)) break;
      zapisz(POROWNANIE, i, j, klucz);
      if (!(klucz < t[j])) break;
      t[j + 1] = t[j];
      zapisz(PRZESUNIECIE, i, j, klucz);
      --j;
      zapisz('zmniejszenie', i, j, klucz);
    }
    t[j + 1] = klucz;
    zapisz(WSTAWIENIE, i, j, klucz);
  }
  zapisz('petla', i, null, null);
  return wynik;
}

module.exports = { kroki, rodzaje, wykonaneWiersze };
