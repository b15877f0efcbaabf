// The narration of the sort's steps, under node: the states replayed from recorded steps with
// their sentences, a step of no known kind refused, and the sentence over the view.
import test from 'node:test';
import assert from 'node:assert';
import * as N from '../../web/lekcja/narracja.js';
import { kroki } from './kroki_pomoc.cjs';

test('a step of no known kind is refused, not taken as a write of the key', () => {
  const k = kroki([2, 1]);
  k[k.length - 1] = { ...k[k.length - 1], rodzaj: 'wstawianie' };
  assert.throws(() => N.zbudujStany(k), /no known kind: wstawianie/);
});

test('the states of 3 1 2: the sorted part, the key, and a sentence a step', () => {
  const stany = N.zbudujStany(kroki([3, 1, 2]));
  assert.strictEqual(stany.length, 10);
  // During a pass the sorted part holds the free place the key left.
  assert.deepStrictEqual(stany.map((s) => s.granica), [1, 2, 2, 2, 2, 3, 3, 3, 3, 3]);
  assert.deepStrictEqual(stany.map((s) => s.klucz), [null, 1, 1, 1, null, 2, 2, 2, 2, null]);
  assert.deepStrictEqual(stany.map((s) => s.zdanie), [
    'Tablica z liczbami dzielona jest logicznie na dwie tablice: posortowaną, złożoną na początku z jednej liczby (3), i nieposortowaną, złożoną z pozostałych 2 liczb.',
    'Przebieg 1: bierzemy z tablicy nieposortowanej następną liczbę (1) i odkładamy ją na bok jako klucz.',
    'Porównujemy liczbę 3 z kluczem 1: 3 jest większa od klucza, więc przesuwamy ją w prawo.',
    'Przesuwamy liczbę 3 o jedno miejsce w prawo, na drugie miejsce od lewej. Przez chwilę liczba 3 jest w tablicy dwa razy, a wolne jest teraz pierwsze miejsce od lewej.',
    'Doszliśmy do początku tablicy: wstawiamy klucz 1 na pierwsze miejsce od lewej. Tablica posortowana ma teraz 2 elementy.',
    'Przebieg 2: bierzemy z tablicy nieposortowanej następną liczbę (2) i odkładamy ją na bok jako klucz.',
    'Porównujemy liczbę 3 z kluczem 2: 3 jest większa od klucza, więc przesuwamy ją w prawo.',
    'Przesuwamy liczbę 3 o jedno miejsce w prawo, na trzecie miejsce od lewej. Przez chwilę liczba 3 jest w tablicy dwa razy, a wolne jest teraz drugie miejsce od lewej.',
    'Porównujemy liczbę 1 z kluczem 2: 1 jest mniejsza od klucza, więc klucz trafi tuż za nią.',
    'Wstawiamy klucz 2 na wolne miejsce, drugie od lewej, tuż za liczbą 1. ' +
      'To był ostatni przebieg: pętla for doszła do końca tablicy, więc cała tablica jest posortowana.',
  ]);
  // Each number keeps where it stood in the learner's list, so equal numbers can be told apart.
  assert.deepStrictEqual(stany[9].skad, [1, 2, 0]);
  // The counts so far, for the counters under the board.
  assert.deepStrictEqual(stany.map((s) => [s.porownania, s.przesuniecia].join('/')),
    ['0/0', '0/0', '1/0', '1/1', '1/1', '1/1', '2/1', '2/2', '3/2', '3/2']);
  assert.deepStrictEqual(stany.map((_, i) => N.licznik(i, stany)).slice(0, 2),
    ['Początek (krok 0 z 9)', 'Krok 1 z 9 · przebieg 1 z 2']);
});

test('a list of two, equal numbers, and a key that moves nothing', () => {
  const stany = N.zbudujStany(kroki([2, 2]));
  assert.match(stany[0].zdanie, /i nieposortowaną, złożoną z jednej pozostałej liczby \(2\)\.$/);
  assert.strictEqual(stany[2].zdanie, 'Porównujemy liczbę 2 z kluczem 2: są równe, a równe liczby zachowują swoją kolejność, więc klucz trafi tuż za nią.');
  assert.match(stany[3].zdanie, /^Żadna liczba się nie przesunęła: liczba 2 wraca na swoje miejsce, nadpisuje samą siebie i staje się/);
  const rowne = N.zbudujStany(kroki([2, 2, 1]));
  assert.deepStrictEqual(rowne[rowne.length - 1].skad, [2, 0, 1]);
});

test('places in words, as a screen reader reads them right: the last pass of 22 descending numbers', () => {
  const stany = N.zbudujStany(kroki(Array.from({ length: 22 }, (_, i) => 22 - i)));
  const ostatni = stany.slice(stany.findLastIndex((s) => s.rodzaj === 'klucz'));
  const cele = ostatni.filter((s) => s.rodzaj === 'przesuniecie').map((s) => / na (.+?) miejsce od lewej\./.exec(s.zdanie)[1]);
  assert.deepStrictEqual(cele, ['dwudzieste drugie', 'dwudzieste pierwsze', 'dwudzieste', 'dziewiętnaste',
    'osiemnaste', 'siedemnaste', 'szesnaste', 'piętnaste', 'czternaste', 'trzynaste', 'dwunaste', 'jedenaste',
    'dziesiąte', 'dziewiąte', 'ósme', 'siódme', 'szóste', 'piąte', 'czwarte', 'trzecie', 'drugie']);
});

test('the sentence over the view, with the plural forms for 1, 2, 5, 12, 22 and 112', () => {
  const s = (dlugosc, porownania, przesuniecia) => ({ dlugosc, porownania, przesuniecia, najdluzszaZKrokami: 50 });
  const k = kroki([3, 1, 2]);
  const widac = (dlugosc, porownania, przesuniecia) => N.opis(k, s(dlugosc, porownania, przesuniecia), [1, 2, 3]);
  const zdania = [[2, 1, 1], [5, 2, 5], [12, 12, 22], [22, 22, 112], [50, 112, 0]].map((a) => widac(...a).zdanie);
  const reszta = ' Między krokami przechodzisz przyciskami albo strzałkami ← →.';
  assert.deepStrictEqual(zdania, [
    'Program posortował Twoje 2 liczby kodem pokazanym obok: wykonał 1 porównanie i 1 przesunięcie.' + reszta,
    'Program posortował Twoje 5 liczb kodem pokazanym obok: wykonał 2 porównania i 5 przesunięć.' + reszta,
    'Program posortował Twoje 12 liczb kodem pokazanym obok: wykonał 12 porównań i 22 przesunięcia.' + reszta,
    'Program posortował Twoje 22 liczby kodem pokazanym obok: wykonał 22 porównania i 112 przesunięć.' + reszta,
    'Program posortował Twoje 50 liczb kodem pokazanym obok: wykonał 112 porównań i 0 przesunięć.' + reszta,
  ]);
  assert.strictEqual(widac(3, 3, 2).widac, true);
  assert.match(N.opis([], s(0, 0, 0), null).zdanie, /^Lista jest pusta/);
  assert.match(N.opis([], s(1, 0, 0), null).zdanie, /^Lista ma jedną liczbę/);
  assert.strictEqual(N.opis([], s(60, 1770, 1770), null).zdanie,
    'Krok po kroku pokazujemy listy do 50 liczb, a ta ma 60 liczb. Sortowanie wykonało ' +
    `${(1770).toLocaleString('pl-PL')} porównań i ${(1770).toLocaleString('pl-PL')} przesunięć.`);
  assert.strictEqual(N.opis(k, s(3, 3, 2), [1, 3, 2]).widac, false);
});

test('the pace of reading: a second and 0.3 s a word, times the speed chosen', () => {
  assert.strictEqual(N.czasCzytania('Porównujemy liczbę 3 z kluczem 1.', 1), 1000 + 6 * 300);
  assert.strictEqual(N.czasCzytania('jedno dwa', 1.5), 2400);
});

test('the view\'s sentence as the screen has it: the code below the board, and a touch screen\'s buttons', () => {
  const zdanie = N.opis(kroki([3, 1, 2]), { dlugosc: 3, porownania: 3, przesuniecia: 2, najdluzszaZKrokami: 50 }, [1, 2, 3]).zdanie;
  assert.strictEqual(N.naEkran(zdanie, false, false), zdanie);
  assert.match(N.naEkran(zdanie, true, false), /kodem pokazanym poniżej: .* przyciskami albo strzałkami ← →\.$/);
  assert.match(N.naEkran(zdanie, true, true), /kodem pokazanym poniżej: .* przyciskami na dole ekranu\.$/);
});
