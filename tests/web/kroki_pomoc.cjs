// The steps that the page's sort records for a list, as web/sortowanie_z_krokami.cpp hands them
// to the page, the kinds named as src/numbers/kroki.hpp names them: a fixture for the node tests
// of the lesson.
'use strict';
const fs = require('fs');
const path = require('path');
const { rodzajeKrokow } = require('../../web/kod_sortowania.cjs');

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

module.exports = { kroki, rodzaje };
