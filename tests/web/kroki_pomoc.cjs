// The steps that the page's sort records for a list, as web/sortowanie_z_krokami.cpp hands them:
// a fixture for the node tests of the narration and the exercise.
'use strict';

function kroki(lista) {
  const t = [...lista];
  const wynik = [];
  for (let i = 1; i < t.length; i++) {
    const klucz = t[i];
    wynik.push({ rodzaj: 'klucz', pozycja: i, tablica: [...t], klucz });
    let j = i - 1;
    while (j >= 0) {
      wynik.push({ rodzaj: 'porownanie', pozycja: j, tablica: [...t], klucz });
      if (!(klucz < t[j])) break;
      t[j + 1] = t[j];
      wynik.push({ rodzaj: 'przesuniecie', pozycja: j, tablica: [...t], klucz });
      j--;
    }
    t[j + 1] = klucz;
    wynik.push({ rodzaj: 'wstawienie', pozycja: j + 1, tablica: [...t], klucz: null });
  }
  return wynik;
}

module.exports = { kroki };
