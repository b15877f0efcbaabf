// The code panel's source under node: the bodies of the sort's templates read from a header, their
// comments gone and their line numbers kept, the line of each kind of step found beside the
// observer's call, and a header of another shape refused rather than shown wrong.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { wyciagnijKod, rodzajeKrokow } = require('../../web/kod_sortowania.cjs');
const { rodzaje } = require('./kroki_pomoc.cjs');

// A header of the sort's shape, its lines numbered from 1: a pass, and the loop that calls it.
const naglowek = [
  '// A sort.', //                                                              1
  'template <class Obserwator>', //                                             2
  'PRZEBIEG void wstawKlucz(int* t, int i, Obserwator& obserwator) {', //       3
  '    int k = t[i]; // a trailing comment', //                                 4
  '    obserwator.klucz(i);', //                                                5
  '    // A comment of its own.', //                                            6
  '    while (j >= 0) {', //                                                    7
  '        obserwator.porownanie(j);', //                                       8
  '        if (!(k < t[j])) break;', //                                         9
  '        t[j + 1] = t[j];', //                                                10
  '        obserwator.przesuniecie(j);', //                                     11
  '    }', //                                                                   12
  '', //                                                                        13
  '    t[j + 1] = k;', //                                                       14
  '    obserwator.wstawienie(i, j + 1);', //                                    15
  '}', //                                                                       16
  'template <class Obserwator>', //                                             17
  'void sortowaniePrzezWstawianie(std::vector<int>& lista, Obserwator& o) {', // 18
  '    for (int i = 1; i < n; ++i) {', //                                       19
  '        wstawKlucz(t, i, o);', //                                            20
  '    }', //                                                                   21
  '}', //                                                                       22
  'void poTym() {}', //                                                         23
].join('\n');

test('the bodies of the templates, without comments, with their lines in the file', () => {
  const kod = wyciagnijKod(naglowek, rodzaje);
  assert.deepStrictEqual(kod.linie.map((l) => l.numer), [4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21]);
  assert.deepStrictEqual(kod.funkcje, [{ nazwa: 'wstawKlucz', od: 0 }, { nazwa: 'sortowaniePrzezWstawianie', od: 11 }]);
  assert.strictEqual(kod.linie[0].tekst, '    int k = t[i];');
  assert.strictEqual(kod.wciecie, 4);
  assert.deepStrictEqual(kod.linie.filter((l) => l.obserwator).map((l) => l.numer), [5, 8, 11, 15]);
  const linia = (rodzaj) => kod.linie[kod.kroki[rodzaj]].tekst.trim();
  assert.deepStrictEqual(['klucz', 'porownanie', 'przesuniecie', 'wstawienie'].map(linia),
    ['int k = t[i];', 'if (!(k < t[j])) break;', 't[j + 1] = t[j];', 't[j + 1] = k;']);
});

test('the program\'s own header reads, with no comment left', () => {
  const zrodlo = fs.readFileSync(path.join(__dirname, '../../src/numbers/sortowanie.hpp'), 'utf8');
  const kod = wyciagnijKod(zrodlo, rodzaje);
  assert.ok(kod.linie.length > 8);
  assert.ok(kod.linie.every((l) => !l.tekst.includes('//')));
});

test('a header without the template, or without a step\'s call, is refused', () => {
  assert.throws(() => wyciagnijKod('void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista);', rodzaje), /no template/);
  assert.throws(() => wyciagnijKod(naglowek.replace('obserwator.przesuniecie(j);', ''), rodzaje), /obserwator\.przesuniecie/);
  assert.throws(() => wyciagnijKod(naglowek.split('\n').slice(0, 12).join('\n'), rodzaje), /wstawKlucz has no end/);
  assert.throws(() => wyciagnijKod(naglowek.split('\n').slice(0, 16).join('\n'), rodzaje), /no template sortowaniePrzezWstawianie/);
});

test('the kinds of step, in the enum\'s order, and a header without the enum refused', () => {
  assert.deepStrictEqual(rodzajeKrokow('enum class RodzajKroku { klucz, porownanie,\n  przesuniecie, wstawienie };'),
    ['klucz', 'porownanie', 'przesuniecie', 'wstawienie']);
  assert.throws(() => rodzajeKrokow('enum RodzajKroku { a, b };'), /no enum class RodzajKroku/);
});
