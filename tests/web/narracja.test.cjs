// The narration of the sort's steps, under node: the Polish plural, the states replayed from
// recorded steps with their sentences, and the sentence over the view.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const N = require('../../web/narracja.js');

// The steps that the page's sort records for a list, as web/sortowanie_z_krokami.cpp hands them.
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

test('the Polish plural for 1, 2, 5, 12, 22 and 112', () => {
  const formy = [1, 2, 5, 12, 22, 112, 1000].map((n) => N.ile(n, 'liczba', 'liczby', 'liczb'));
  assert.deepStrictEqual(formy, ['1 liczba', '2 liczby', '5 liczb', '12 liczb', '22 liczby', '112 liczb',
    (1000).toLocaleString('pl-PL') + ' liczb']);
});

test('the states of 3 1 2: the parts, the key, and a sentence a step', () => {
  const stany = N.zbudujStany(kroki([3, 1, 2]));
  assert.strictEqual(stany.length, 10);
  assert.deepStrictEqual(stany.map((s) => s.granica), [1, 1, 1, 1, 2, 2, 2, 2, 2, 3]);
  assert.deepStrictEqual(stany.map((s) => s.klucz), [null, 1, 1, 1, null, 2, 2, 2, 2, null]);
  assert.match(stany[0].zdanie, /na początku z jednej liczby \(3\)/);
  assert.match(stany[1].zdanie, /^Przebieg 1: bierzemy następną liczbę, 1,/);
  assert.match(stany[2].zdanie, /3 jest większa od 1/);
  assert.match(stany[4].zdanie, /Doszliśmy do początku tablicy: wstawiamy 1 na pierwsze miejsce/);
  assert.match(stany[9].zdanie, /To był ostatni przebieg/);
  // Each number keeps where it stood in the learner's list, so equal numbers can be told apart.
  assert.deepStrictEqual(stany[9].skad, [1, 2, 0]);
});

test('equal numbers keep their order, and a key that moves nothing overwrites itself', () => {
  const stany = N.zbudujStany(kroki([2, 2, 1]));
  assert.match(stany[2].zdanie, /nie jest większa od 2 \(jest równa/);
  assert.match(stany[3].zdanie, /nadpisuje samą siebie/);
  assert.deepStrictEqual(stany[stany.length - 1].skad, [2, 0, 1]);
});

test('the sentence over the view, by the list\'s length and the counts', () => {
  const s = (dlugosc, porownania, przesuniecia) => ({ dlugosc, porownania, przesuniecia, najwiecej: 50 });
  const k = kroki([3, 1, 2]);
  assert.match(N.opis([], s(0, 0, 0), null).zdanie, /^Lista jest pusta/);
  assert.match(N.opis([], s(1, 0, 0), null).zdanie, /^Lista ma jedną liczbę/);
  assert.strictEqual(N.opis([], s(60, 1770, 1770), null).zdanie,
    'Krok po kroku pokazujemy listy do 50 liczb, a ta ma 60 liczb. Sortowanie wykonało ' +
    `${(1770).toLocaleString('pl-PL')} porównań i ${(1770).toLocaleString('pl-PL')} przesunięć.`);
  assert.deepStrictEqual(N.opis(k, s(3, 3, 2), [1, 2, 3]).widac, true);
  assert.match(N.opis(k, s(3, 3, 2), [1, 2, 3]).zdanie, /3 porównania i 2 przesunięcia/);
  assert.strictEqual(N.opis(k, s(3, 3, 2), [1, 3, 2]).widac, false);
});
