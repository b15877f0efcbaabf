// The console's line editing over a headless xterm.js, case by case: what is typed and pressed,
// the line that the program will be given, the rows that the screen shows and where its cursor
// stands; and the same screen as a fresh terminal shows for the prompt and the line at once.
import test from 'node:test';
import assert from 'node:assert';
import * as P from './konsola_pomoc.mjs';

const zacheta = 'Podaj: ';
const klawisze = new Set(['usunPrzed', 'usunPod', 'wLewo', 'wPrawo', 'naPoczatek', 'naKoniec', 'wyczysc']);

// `dzialania`: text to type, or the name of a key (an edit, or ['rozmiar', columns, rows]).
// `wiersze`: the screen's rows from the prompt's on; `kursor`: [column, row counted from the
// prompt's], where the cursor stands.
const przypadki = [
  { nazwa: 'typing and Home, Delete, End', dzialania: ['x1 2', 'naPoczatek', 'usunPod', '3 ', 'naKoniec'],
    linia: '3 1 2', wiersze: ['Podaj: 3 1 2'], kursor: [12, 0] },
  { nazwa: 'Left, Right and Backspace, a Tab drawn as ^I and taken back whole',
    dzialania: ['3 1 2', '\t', 'usunPrzed', '9', 'wLewo', 'wLewo', 'wPrawo', 'usunPrzed'],
    linia: '3 1 9', wiersze: ['Podaj: 3 1 9'], kursor: [11, 0] },
  { nazwa: 'Esc clears the line', dzialania: ['77', 'wyczysc', '5'], linia: '5', wiersze: ['Podaj: 5'], kursor: [8, 0] },
  { nazwa: 'a soft hyphen takes a column, as xterm.js draws it',
    dzialania: ['12', '\u00ad', '34', 'wLewo', 'wLewo', 'x'],
    linia: '12\u00adx34', wiersze: ['Podaj: 12\u00adx34'], kursor: [11, 0] },
  { nazwa: 'a mark that xterm.js draws as a letter is taken back alone',
    dzialania: ['a', '\u1ab0', 'bcd', 'wLewo', 'usunPrzed'],
    linia: 'a\u1ab0bd', wiersze: ['Podaj: a\u1ab0bd'], kursor: [10, 0] },
  { nazwa: 'a wide character that does not fit the row starts the next one',
    kolumny: 12, dzialania: ['1234', '中', 'wLewo'],
    linia: '1234中', wiersze: ['Podaj: 1234', '中'], kursor: [0, 1] },
  { nazwa: 'a wide character in the last two columns, and the cursor after it',
    kolumny: 12, dzialania: ['123', '中', 'x', 'wLewo', 'wLewo', 'naKoniec'],
    linia: '123中x', wiersze: ['Podaj: 123中', 'x'], kursor: [1, 1] },
  { nazwa: 'a line of three rows, edited at its start',
    kolumny: 10, dzialania: ['1234567890123456789', 'naPoczatek', '-'],
    linia: '-1234567890123456789', wiersze: ['Podaj: -12', '3456789012', '3456789'], kursor: [8, 0] },
  { nazwa: 'a row filled to its end holds the cursor there, and the next key wraps',
    kolumny: 10, dzialania: ['123', 'wLewo', 'naKoniec', '4'],
    linia: '1234', wiersze: ['Podaj: 123', '4'], kursor: [1, 1] },
  { nazwa: 'an accent that ends a full row, then End, stays with its letter',
    kolumny: 10, dzialania: ['12e\u0301', 'naPoczatek', 'naKoniec'],
    linia: '12e\u0301', wiersze: ['Podaj: 12e\u0301'], kursor: [10, 0] },
  { nazwa: 'invisible characters: an isolate, a lone accent, a zero-width space',
    dzialania: ['\u2068', '1', '\u0301', ' ', '\u200b', '2', 'wLewo', 'wLewo', 'usunPrzed'],
    linia: '\u20681\u0301\u200b2', wiersze: ['Podaj: \u20681\u0301\u200b2'], kursor: [9, 0] },
  { nazwa: 'a lone accent at the start is drawn on a circle',
    dzialania: ['\u0301', '5'], linia: '\u03015', wiersze: ['Podaj: \u25cc\u03015'], kursor: [9, 0] },
  { nazwa: 'pasted controls are stand-ins that act on nothing',
    dzialania: ['\x1b[31m5\u009b2J'], linia: '\x1b[31m5\u009b2J', wiersze: ['Podaj: ^[[31m5^[[2J'], kursor: [19, 0] },
  { nazwa: 'typing past the screen\'s last row wraps, and the prompt stays',
    kolumny: 12, rowsOnScreen: 3, przedZacheta: 'a\nb\n', dzialania: ['10 11 12 13 14 15'],
    linia: '10 11 12 13 14 15', wiersze: ['Podaj: 10 11', ' 12 13 14 15'], kursor: [12, 1] },
  { nazwa: 'typing on at the last row after an edit further back',
    kolumny: 12, rowsOnScreen: 3, przedZacheta: 'a\nb\n', dzialania: ['10 11', 'wLewo', 'naKoniec', ' 12 13 14'],
    linia: '10 11 12 13 14', wiersze: ['Podaj: 10 11', ' 12 13 14'], kursor: [9, 1] },
  { nazwa: 'a line taller than the screen, edited at its start',
    kolumny: 10, rowsOnScreen: 4, dzialania: ['12345 '.repeat(12), 'naPoczatek', '9'],
    linia: '9' + '12345 '.repeat(12),
    wiersze: ['Podaj: 912', '345 12345 ', '12345 1234', '5 12345 12', '345 12345 ', '12345 1234', '5 12345 12', '345 12345 '],
    kursor: [8, 4] }, // the cursor's row has scrolled away: it stops at the screen's top row
  { nazwa: 'a resize under a line of several rows, then Home and a key',
    kolumny: 20, dzialania: ['1 2 3 4 5 6 7 8 9 10 11 12', ['rozmiar', 12, 8], 'naPoczatek', 'x'],
    linia: 'x1 2 3 4 5 6 7 8 9 10 11 12', wiersze: ['Podaj: x1 2 ', '3 4 5 6 7 8 ', '9 10 11 12'], kursor: [8, 0] },
  { nazwa: 'a resize, then typing on at the end',
    kolumny: 20, dzialania: ['1 2 3 4 5 6 7 8 9', ['rozmiar', 12, 8], ' 10'],
    linia: '1 2 3 4 5 6 7 8 9 10', wiersze: ['Podaj: 1 2 3', ' 4 5 6 7 8 9', ' 10'], kursor: [3, 2] },
];

for (const p of przypadki) {
  test(p.nazwa, async () => {
    const kolumny = p.kolumny || 40;
    const przed = (p.przedZacheta || '') + zacheta;
    const k = await P.konsolaZZacheta(kolumny, p.rowsOnScreen || 8, przed);
    for (const d of p.dzialania) {
      if (Array.isArray(d)) k.konsola.zmienRozmiar(d[1], d[2]);
      else if (klawisze.has(d)) k.konsola.wykonaj(d);
      else k.konsola.tekst(d);
      await k.poKolei();
    }
    const linia = k.konsola.linia();
    assert.strictEqual(linia.tekst, p.linia);
    const ekran = P.odczyt(k.terminal);
    const odZachety = ekran.wiersze.findIndex((w) => w.tekst.startsWith('Podaj'));
    const wiersze = ekran.wiersze.slice(odZachety).map((w) => w.tekst);
    while (wiersze.length > 0 && wiersze[wiersze.length - 1] === '') wiersze.pop();
    assert.deepStrictEqual(wiersze, p.wiersze);
    assert.deepStrictEqual([ekran.x, ekran.y - odZachety], p.kursor);
    const swiezy = await P.oczekiwany(k.terminal.cols, k.terminal.rows, przed, linia.tekst, linia.kursor);
    assert.strictEqual(P.roznica(ekran, swiezy), null);
    k.konsola.wykonaj('enter');
    await k.poKolei();
    assert.strictEqual(k.przeczytane.join(''), p.linia + '\n');
  });
}
