// Where the program stopped reading the pupil's line, under node: the number out of range named
// as typed, the count read before it, and no stop named where the reading ended otherwise.
import test from 'node:test';
import assert from 'node:assert';
import * as Odczyt from '../../web/lekcja/odczyt.js';
import * as N from '../../web/lekcja/narracja.js';

test('the number out of range at which the reading stops, and the numbers before it', () => {
  const przypadki = [
    ['5 3 99999999999 1 2', { liczba: '99999999999', przeczytane: 2 }],
    ['-2147483649 4 2', { liczba: '-2147483649', przeczytane: 0 }],
    ['2147483648 1', { liczba: '2147483648', przeczytane: 0 }],
    ['1 2147483648 3', { liczba: '2147483648', przeczytane: 1 }],
    ['a1b 9,9,9,9,9,9,9,9,9,9,9', { liczba: '99999999999', przeczytane: 1 }], // cleaned first
    ['7 00000000002147483648', { liczba: '00000000002147483648', przeczytane: 1 }],
    ['2147483647 -2147483648 0002147483647', null], // every number in range
    ['999999999 1000000000 -1000000000 -00000000000000999999999 0 -0 000', null],
    ['5 - 7', null], // a lone '-' stops it, not a number out of range
    ['1--2', null],
    ['', null],
    ['x', null],
    ['9'.repeat(1000000), { liczba: '9'.repeat(1000000), przeczytane: 0 }],
  ];
  for (const [linia, oczekiwane] of przypadki) assert.deepStrictEqual(Odczyt.przerwanie(linia), oczekiwane, linia.slice(0, 40));
});

test('the line the program took its numbers from: the last one delivered, in pieces or whole', () => {
  const b = (t) => new TextEncoder().encode(t);
  assert.strictEqual(Odczyt.ostatniaLinia([b('x\n'), b('\n'), b('5 3 ą'), b('9\n')]), '5 3 ą9');
  const ą = b('ą');
  assert.strictEqual(Odczyt.ostatniaLinia([b('1 '), ą.subarray(0, 1), ą.subarray(1), b(' 2')]), '1 ą 2'); // no line end
  assert.strictEqual(Odczyt.ostatniaLinia([]), '');
});

test('the view\'s sentence names the number and says what the list holds', () => {
  const s = { dlugosc: 0, porownania: 0, przesuniecia: 0, najdluzszaZKrokami: 50 };
  assert.strictEqual(N.opis([], s, null, { liczba: '-2147483649', przeczytane: 0 }).zdanie,
    'Program przestał czytać liczby na −2147483649, bo ta liczba nie mieści się w zakresie od −2147483648 do ' +
    '2147483647, a przed nią nie było żadnej liczby. Lista jest pusta, więc nie ma czego sortować ani czego pokazać krok po kroku.');
  assert.match(N.opis([], { ...s, dlugosc: 1 }, null, { liczba: '99999999999', przeczytane: 1 }).zdanie,
    /na 99999999999, bo .*, więc na liście jest tylko liczba, która stoi przed nią\. Lista ma jedną liczbę/);
  assert.match(N.opis([], s, null, { liczba: '9'.repeat(1000), przeczytane: 0 }).zdanie, /na 9{16}…, bo/);
  assert.doesNotMatch(N.opis([], s, null, null).zdanie, /przestał/);
});
