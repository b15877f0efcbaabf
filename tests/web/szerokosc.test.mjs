// The echo's widths against the terminal that the page ships: for every code point of the Basic
// Multilingual Plane and a sample of the others, the columns that KonsolaEcho counts must be
// the columns by which xterm.js (@xterm/headless, the same version) moves the cursor.
import test from 'node:test';
import assert from 'node:assert';
import * as P from './konsola_pomoc.mjs';
import * as Echo from '../../web/konsola/echo.js';

// The cursor's move over `znak`, written after a letter that a mark of 0 columns joins.
function kolumnyWTerminalu(terminal, znak) {
  P.zapisz(terminal, '\r\x1b[Ka' + znak);
  return terminal.buffer.active.cursorX - 1;
}

function sprawdzZakres(od, doKodu, krok) {
  const terminal = P.nowyTerminal(40, 2);
  const rozne = [];
  for (let kod = od; kod <= doKodu; kod += krok) {
    if (kod >= 0xd800 && kod <= 0xdfff) continue; // halves of a pair; a lone one is drawn as U+FFFD
    const wTerminalu = kolumnyWTerminalu(terminal, String.fromCodePoint(kod));
    if (Echo.szerokoscZnaku(kod) !== wTerminalu) rozne.push(`U+${kod.toString(16)}: ${Echo.szerokoscZnaku(kod)}, xterm.js ${wTerminalu}`);
  }
  terminal.dispose();
  assert.deepStrictEqual(rozne.slice(0, 20), []);
}

test('every printable code point of the BMP takes the columns xterm.js gives it', () => {
  sprawdzZakres(0x20, 0x7e, 1);
  sprawdzZakres(0xa0, 0xffff, 1);
});

test('a sample of the astral planes takes the columns xterm.js gives it', () => {
  sprawdzZakres(0x10000, 0x3ffff, 7);
  sprawdzZakres(0xe0000, 0xe01ff, 1);
});

test('controls are drawn as caret stand-ins, and a lone mark at the start on a circle', () => {
  const przypadki = [
    ['\t1\x1b', '^I1^['], ['\x7f', '^?'], ['\u009b2J', '^[[2J'], ['\u0085', '^[E'],
    ['\ud800x', '\ufffdx'], ['😀', '😀'], ['\u0301a', '\u25cc\u0301a'], ['a\u0301', 'a\u0301'],
  ];
  for (const [tekst, echo] of przypadki) assert.strictEqual(Echo.zastepstwa(tekst), echo, JSON.stringify(tekst));
  assert.strictEqual(Echo.zastepstwa('\u0301', true), '\u0301');
});
