// The code panel's source under node: the bodies of the sort's templates read from a header, their
// comments gone and their line numbers kept, the line of each kind of step found beside the
// observer's call, and a header of another shape refused rather than shown wrong.
import test from 'node:test';
import assert from 'node:assert';
import fs from 'node:fs';
import path from 'node:path';
import { wyciagnijKod, rodzajeKrokow } from '../../web/budowa/kod_sortowania.cjs';
import { rodzaje } from './kroki_pomoc.cjs';

// A header of the sort's shape, its lines numbered from 1: a pass, and the loop that calls it.
const naglowek = [
  '// A sort.', //                                                              1
  'template <class Obserwator>', //                                             2
  'PRZEBIEG void wstawKlucz(int* t, int i, Obserwator& obserwator) {', //       3
  '    int k = t[i]; // a trailing comment', //                                 4
  '    obserwator.klucz(i);', //                                                5
  '    int j = i - 1;', //                                                      6
  '    // A comment of its own.', //                                            7
  '    while (j >= 0) {', //                                                    8
  '        obserwator.porownanie(j);', //                                       9
  '        if (!(k < t[j])) break;', //                                         10
  '        t[j + 1] = t[j];', //                                                11
  '        obserwator.przesuniecie(j);', //                                     12
  '        --j;', //                                                            13
  '    }', //                                                                   14
  '', //                                                                        15
  '    t[j + 1] = k;', //                                                       16
  '    obserwator.wstawienie(i, j + 1);', //                                    17
  '}', //                                                                       18
  'template <class Obserwator>', //                                             19
  'void sortowaniePrzezWstawianie(std::vector<int>& lista, Obserwator& o) {', //20
  '    for (int i = 1; i < n; ++i) {', //                                       21
  '        wstawKlucz(t, i, o);', //                                            22
  '    }', //                                                                   23
  '}', //                                                                       24
  'void poTym() {}', //                                                         25
].join('\n');

test('the bodies of the templates, without comments, with their lines in the file', () => {
  const kod = wyciagnijKod(naglowek, rodzaje);
  assert.deepStrictEqual(kod.linie.map((l) => l.numer), [4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23]);
  assert.deepStrictEqual(kod.funkcje, [{ nazwa: 'wstawKlucz', od: 0 }, { nazwa: 'sortowaniePrzezWstawianie', od: 13 }]);
  assert.strictEqual(kod.linie[0].tekst, '    int k = t[i];');
  assert.strictEqual(kod.wciecie, 4);
  assert.deepStrictEqual(kod.linie.filter((l) => l.obserwator).map((l) => l.numer), [5, 9, 12, 17]);
  const linia = (rodzaj) => kod.linie[kod.kroki[rodzaj]].tekst.trim();
  assert.deepStrictEqual(['klucz', 'porownanie', 'przesuniecie', 'wstawienie'].map(linia),
    ['int k = t[i];', 'if (!(k < t[j])) break;', 't[j + 1] = t[j];', 't[j + 1] = k;']);
  // The lines that the trace lights besides the steps'.
  const wiersz = (rola) => kod.linie[kod.wiersze[rola]].tekst.trim();
  assert.deepStrictEqual(['petla', 'wywolanie', 'poczatekJ', 'warunek', 'zmniejszenie', 'wstawienie'].map(wiersz),
    ['for (int i = 1; i < n; ++i) {', 'wstawKlucz(t, i, o);', 'int j = i - 1;', 'while (j >= 0) {', '--j;', 't[j + 1] = k;']);
});

test('the program\'s own header reads, with no comment left', () => {
  const zrodlo = fs.readFileSync(new URL('../../src/numbers/sortowanie.hpp', import.meta.url), 'utf8');
  const kod = wyciagnijKod(zrodlo, rodzaje);
  assert.ok(kod.linie.length > 8);
  assert.ok(kod.linie.every((l) => !l.tekst.includes('//')));
});

test('a header without the template, or without a step\'s call, is refused', () => {
  assert.throws(() => wyciagnijKod('void sortowaniePrzezWstawianie(std::vector<std::int32_t>& lista);', rodzaje), /no template/);
  assert.throws(() => wyciagnijKod(naglowek.replace('obserwator.przesuniecie(j);', ''), rodzaje), /obserwator\.przesuniecie/);
  assert.throws(() => wyciagnijKod(naglowek.replace('        --j;\n', ''), rodzaje), /no change of j/);
  assert.throws(() => wyciagnijKod(naglowek.replace('    for (int i', '    while (int i'), rodzaje), /no for line/);
  assert.throws(() => wyciagnijKod(naglowek.split('\n').slice(0, 12).join('\n'), rodzaje), /wstawKlucz has no end/);
  assert.throws(() => wyciagnijKod(naglowek.split('\n').slice(0, 18).join('\n'), rodzaje), /no template sortowaniePrzezWstawianie/);
});

test('the kinds of step, in the enum\'s order, and a header without the enum refused', () => {
  assert.deepStrictEqual(rodzajeKrokow('enum class RodzajKroku { klucz, porownanie,\n  przesuniecie, wstawienie };'),
    ['klucz', 'porownanie', 'przesuniecie', 'wstawienie']);
  assert.throws(() => rodzajeKrokow('enum RodzajKroku { a, b };'), /no enum class RodzajKroku/);
});
