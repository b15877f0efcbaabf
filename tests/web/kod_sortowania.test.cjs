// The code panel's source under node: the body of the sort's template read from a header, its
// comments gone and its line numbers kept, the line of each kind of step found beside the
// observer's call, and a header of another shape refused rather than shown wrong.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { wyciagnijKod } = require('../../web/kod_sortowania.cjs');

// A header of the sort's shape, its lines numbered from 1.
const naglowek = [
  '// A sort.', //                                                                           1
  'void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista);', //                    2
  'template <class Obserwator>', //                                                          3
  'void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista, Obserwator& o) {', //    4
  '    // A comment of its own.', //                                                         5
  '    for (int i = 1; i < n; ++i) { // a trailing comment', //                               6
  '        int k = t[i];', //                                                                7
  '        obserwator.klucz(i);', //                                                         8
  '        while (j >= 0) {', //                                                             9
  '            obserwator.porownanie(j);', //                                                10
  '            if (!(k < t[j])) break;', //                                                  11
  '            t[j + 1] = t[j];', //                                                         12
  '            obserwator.przesuniecie(j);', //                                              13
  '        }', //                                                                            14
  '', //                                                                                     15
  '        t[j + 1] = k;', //                                                                16
  '        obserwator.wstawienie(i, j + 1);', //                                             17
  '    }', //                                                                                18
  '}', //                                                                                    19
  'void poTym() {}', //                                                                      20
].join('\n');

test('the body of the template, without comments, with its lines in the file', () => {
  const kod = wyciagnijKod(naglowek);
  assert.deepStrictEqual(kod.linie.map((l) => l.numer), [6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]);
  assert.strictEqual(kod.linie[0].tekst, '    for (int i = 1; i < n; ++i) {');
  assert.strictEqual(kod.wciecie, 4);
  assert.deepStrictEqual(kod.linie.filter((l) => l.obserwator).map((l) => l.numer), [8, 10, 13, 17]);
  const linia = (rodzaj) => kod.linie[kod.kroki[rodzaj]].tekst.trim();
  assert.deepStrictEqual(['klucz', 'porownanie', 'przesuniecie', 'wstawienie'].map(linia),
    ['int k = t[i];', 'if (!(k < t[j])) break;', 't[j + 1] = t[j];', 't[j + 1] = k;']);
});

test('the program\'s own header reads, with no comment left', () => {
  const zrodlo = fs.readFileSync(path.join(__dirname, '../../src/numbers/sortowanie.hpp'), 'utf8');
  const kod = wyciagnijKod(zrodlo);
  assert.ok(kod.linie.length > 8);
  assert.ok(kod.linie.every((l) => !l.tekst.includes('//')));
});

test('a header without the template, or without a step\'s call, is refused', () => {
  assert.throws(() => wyciagnijKod('void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista);'), /no template/);
  assert.throws(() => wyciagnijKod(naglowek.replace('obserwator.przesuniecie(j);', '')), /obserwator\.przesuniecie/);
  assert.throws(() => wyciagnijKod(naglowek.split('\n').slice(0, 12).join('\n')), /has no end/);
});
