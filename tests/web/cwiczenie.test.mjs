// The exercise "Sprawdź się" under node, from recorded steps: its questions, the places to
// choose from, the grades of right and wrong answers with their reasons, and the score; and the
// example lists that a teacher types with a button.
import test from 'node:test';
import assert from 'node:assert';
import * as N from '../../web/lekcja/narracja.js';
import * as C from '../../web/lekcja/cwiczenie.js';
import * as P from '../../web/lekcja/przyklady.js';
import { kroki } from './kroki_pomoc.cjs';

const przebiegi = (lista) => C.przebiegi(N.zbudujStany(kroki(lista)));

test('3 1 2: a question a pass, its places, and each answer graded', () => {
  const [pierwszy, drugi, ...reszta] = przebiegi([3, 1, 2]);
  assert.strictEqual(reszta.length, 0);
  assert.deepStrictEqual([pierwszy.pytanie, pierwszy.koniec, drugi.pytanie, drugi.koniec], [1, 4, 5, 9]);
  assert.deepStrictEqual([C.pytanie(pierwszy), C.pytanie(drugi)], ['Gdzie trafi klucz 1?', 'Gdzie trafi klucz 2?']);
  assert.deepStrictEqual(C.miejsca(pierwszy), ['na początku', 'za liczbą 3, na swoim miejscu']);
  assert.deepStrictEqual(C.miejsca(drugi), ['na początku', 'przed liczbą 3', 'za liczbą 3, na swoim miejscu']);
  assert.deepStrictEqual(C.ocen(pierwszy, 0), { trafione: true, zdanie: 'Dobrze! Klucz 1 trafi na początek tablicy.' });
  assert.deepStrictEqual(C.ocen(pierwszy, 1), { trafione: false, zdanie: 'Nie tym razem: klucz 1 trafi na początek ' +
    'tablicy, bo liczba 3 jest od niego większa, więc przesuwamy ją w prawo i przed kluczem nie zostaje żadna liczba.' });
  assert.deepStrictEqual(C.ocen(drugi, 1), { trafione: true, zdanie: 'Dobrze! Klucz 2 trafi na miejsce tuż za liczbą 1.' });
  assert.deepStrictEqual(C.ocen(drugi, 2), { trafione: false, zdanie: 'Nie tym razem: klucz 2 trafi na miejsce tuż ' +
    'za liczbą 1, bo liczba 3 jest od niego większa, więc przesuwamy ją w prawo, a liczba 1 jest od niego mniejsza ' +
    'i na niej porównywanie się kończy.' });
});

test('a key that stays, an equal number that stops it, and equal numbers told apart by "nr"', () => {
  const [rowne] = przebiegi([5, 5]);
  assert.strictEqual(rowne.miejsce, 1);
  assert.deepStrictEqual(C.ocen(rowne, 1).zdanie, 'Dobrze! Klucz 5 trafi z powrotem na swoje miejsce.');
  assert.deepStrictEqual(C.ocen(rowne, 0).zdanie, 'Nie tym razem: klucz 5 trafi z powrotem na swoje miejsce, ' +
    'bo liczba 5 (nr 1) jest mu równa, a równe liczby zachowują swoją kolejność.');
  const [, dwieTrojki] = przebiegi([3, 3, 1]);
  assert.deepStrictEqual(C.miejsca(dwieTrojki), ['na początku', 'przed liczbą 3 (nr 2)', 'za liczbą 3 (nr 2), na swoim miejscu']);
  // A key equal to the number that stops it: both are 2, so the 2 that stops it has its "nr";
  // the 7 it passed moved right.
  const [, zaRowna] = przebiegi([2, 7, 2, 1]);
  assert.strictEqual(C.ocen(zaRowna, 0).zdanie, 'Nie tym razem: klucz 2 trafi na miejsce tuż za liczbą 2 (nr 1), ' +
    'bo liczba 7 jest od niego większa, więc przesuwamy ją w prawo, a liczba 2 (nr 1) jest mu równa: równe liczby ' +
    'zachowują swoją kolejność.');
});

test('a wrong answer names every number the key passed, and the one that stops it or the front', () => {
  const [, , , czwarty, piaty] = przebiegi([5, 2, 4, 6, 1, 3]);
  assert.strictEqual(C.ocen(piaty, 5).zdanie, 'Nie tym razem: klucz 3 trafi na miejsce tuż za liczbą 2, bo liczby ' +
    '4, 5 i 6 są od niego większe, więc przesuwamy je w prawo, a liczba 2 jest od niego mniejsza i na niej porównywanie się kończy.');
  assert.strictEqual(C.ocen(czwarty, 4).zdanie, 'Nie tym razem: klucz 1 trafi na początek tablicy, bo każda liczba ' +
    'tablicy posortowanej (2, 4, 5 i 6) jest od niego większa, więc wszystkie przesuwamy w prawo i przed kluczem nie zostaje żadna liczba.');
  assert.deepStrictEqual([C.bledny(piaty), C.wynik(4, 6), C.koniec(1, 2)],
    ['Przebieg 5 (klucz 3)', 'Dobre odpowiedzi: 4 z 6', 'Koniec ćwiczenia. Dobre odpowiedzi: 1 z 2.']);
});

test('the right place is where the pass leaves the key, for every pass of lists of many kinds', () => {
  const listy = [[1, 2, 3, 4], [4, 3, 2, 1], [5, 2, 4, 6, 2, -1, 3], [0, -2147483648, 2147483647, 0, 7], [9, 9, 9]];
  for (const lista of listy) {
    const stany = N.zbudujStany(kroki(lista));
    const wszystkie = C.przebiegi(stany);
    assert.strictEqual(wszystkie.length, lista.length - 1);
    wszystkie.forEach((p, i) => {
      const skad = stany[p.pytanie].kluczSkad;
      assert.strictEqual(C.miejsca(p).length, i + 2, `${lista}: the places of pass ${i + 1}`);
      assert.strictEqual(stany[p.koniec].skad[p.miejsce], skad, `${lista}: where pass ${i + 1} leaves its key`);
      assert.strictEqual(C.miejsca(p).filter((_, m) => C.ocen(p, m).trafione).length, 1);
    });
  }
});

test('the example lists: ten whole numbers each, sorted, strictly descending, or with repeats', () => {
  for (let proba = 0; proba < 200; proba++) {
    const lista = (rodzaj) => P.lista(rodzaj).split(' ').map(Number);
    for (const rodzaj of ['losowa', 'posortowana', 'malejaca', 'zPowtorzeniami']) {
      const t = lista(rodzaj);
      assert.strictEqual(t.length, 10);
      assert.ok(t.every((v) => Number.isInteger(v) && v >= 1 && v <= 99), `${rodzaj}: ${t}`);
    }
    assert.ok(lista('posortowana').every((v, i, t) => i === 0 || t[i - 1] <= v));
    assert.ok(lista('malejaca').every((v, i, t) => i === 0 || t[i - 1] > v));
    assert.ok(new Set(lista('zPowtorzeniami')).size < 10);
  }
});
