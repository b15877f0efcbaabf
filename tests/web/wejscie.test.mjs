// What typed text and keys do at the console, what the program's reads are given, and the
// output queue's flow control, under node.
import test from 'node:test';
import assert from 'node:assert';
import * as P from './konsola_pomoc.mjs';
import * as Wejscie from '../../web/konsola/wejscie.js';
import * as Wyjscie from '../../web/konsola/wyjscie.js';

test('typed text is split at line ends and the editing controls', () => {
  const przypadki = [
    ['12 3', [{ wstaw: '12 3' }]],
    ['1\r\n2\n3\r', [{ wstaw: '1' }, 'enter', { wstaw: '2' }, 'enter', { wstaw: '3' }, 'enter']],
    ['\r\r\n', ['enter', 'enter']],
    ['ab\x7fc\b', [{ wstaw: 'ab' }, 'usunPrzed', { wstaw: 'c' }, 'usunPrzed']],
    ['5\x15\x04\x03', [{ wstaw: '5' }, 'wyczysc', 'koniecWejscia', 'przerwij']],
    ['\x1b[31m\u009b2J\t', [{ wstaw: '\x1b[31m\u009b2J\t' }]],
  ];
  for (const [dane, dzialania] of przypadki) assert.deepStrictEqual(Wejscie.podzielTekst(dane), dzialania, JSON.stringify(dane));
});

test('keys: the editing keys edit, copying and pasting stay the browser\'s', () => {
  const k = (key, inne = {}) => Wejscie.dzialanieKlawisza({ key, ...inne }, false);
  assert.strictEqual(k('Enter'), 'enter');
  assert.strictEqual(k('Home'), 'naPoczatek');
  assert.strictEqual(k('Escape'), 'wyczysc');
  assert.strictEqual(k('c', { ctrlKey: true }), 'przerwij');
  assert.strictEqual(Wejscie.dzialanieKlawisza({ key: 'c', ctrlKey: true }, true), 'przegladarka');
  assert.strictEqual(k('v', { ctrlKey: true }), 'przegladarka');
  assert.strictEqual(k('Insert', { shiftKey: true }), 'przegladarka');
  assert.strictEqual(k('d', { ctrlKey: true }), 'koniecWejscia');
  assert.strictEqual(k('ArrowUp'), 'przegladarka');
  assert.strictEqual(k('F2'), 'przegladarka');
  assert.strictEqual(k('5'), undefined);
  assert.strictEqual(k('Tab'), 'przegladarka');
  assert.strictEqual(k('Tab', { shiftKey: true }), 'przegladarka');
  assert.strictEqual(k('a', { isComposing: true }), undefined);
});

test('the reads get the lines in pieces of their size, and Ctrl-D ends the input once', async () => {
  const terminal = P.nowyTerminal(40, 8);
  const kolejka = Wyjscie.nowaKolejka((d, gotowe) => terminal.write(d, gotowe), 1 << 20);
  const konsola = Wejscie.nowaKonsola(terminal, kolejka, () => {});
  const odczyty = [];
  const czytaj = (ile) => new Promise((r) => konsola.czytaj(ile, (b) => { odczyty.push(Buffer.from(b).toString()); r(); }));
  const pierwszy = czytaj(100);
  konsola.tekst('1234567\r');
  await pierwszy;
  konsola.tekst('89');
  konsola.wykonaj('koniecWejscia');
  konsola.wykonaj('koniecWejscia');
  konsola.tekst('x\n');
  for (const ile of [1, 1, 4, 4]) await czytaj(ile);
  assert.deepStrictEqual(odczyty, ['1234567\n', '8', '9', '', 'x\n']);
});

test('keys typed before the program first reads are echoed after its prompt', async () => {
  const terminal = P.nowyTerminal(40, 8);
  const kolejka = Wyjscie.nowaKolejka((d, gotowe) => terminal.write(d, gotowe), 1 << 20);
  const konsola = Wejscie.nowaKonsola(terminal, kolejka, () => {});
  konsola.tekst('5 3');
  konsola.pisz(Buffer.from('TYTUL\n\nPodaj: '));
  let przeczytane = null;
  konsola.czytaj(100, (b) => { przeczytane = Buffer.from(b).toString(); });
  konsola.tekst('\r');
  await new Promise((r) => kolejka.dopisz(() => { r(); return ''; }));
  const wiersze = P.odczyt(terminal).wiersze.map((w) => w.tekst);
  assert.deepStrictEqual(wiersze.slice(0, 3), ['TYTUL', '', 'Podaj: 5 3']);
  assert.strictEqual(przeczytane, '5 3\n');
});

test('each change of the line is told, from the program\'s first read, with the line and its cursor', () => {
  const terminal = P.nowyTerminal(40, 8);
  const kolejka = Wyjscie.nowaKolejka((d, gotowe) => terminal.write(d, gotowe), 1 << 20);
  const widziane = [];
  const konsola = Wejscie.nowaKonsola(terminal, kolejka, () => {}, () => widziane.push(konsola.linia()));
  konsola.tekst('5 3');
  assert.deepStrictEqual(widziane, []); // typed before the read: it waits for it
  konsola.czytaj(100, () => {});
  konsola.wykonaj('wLewo');
  konsola.tekst('\r');
  assert.deepStrictEqual(widziane, [{ tekst: '5 3', kursor: 3 }, { tekst: '5 3', kursor: 2 }, { tekst: '', kursor: 0 }]);
});

test('the echo of a line comes before what the program writes after reading it', async () => {
  // The queue is busy with a long output when the line is typed and ENTER follows at once.
  const terminal = P.nowyTerminal(40, 8);
  const kolejka = Wyjscie.nowaKolejka((d, gotowe) => terminal.write(d, gotowe), 16);
  const konsola = Wejscie.nowaKonsola(terminal, kolejka, () => {});
  konsola.pisz(Buffer.from('x'.repeat(200) + '\nPodaj: '));
  konsola.czytaj(100, () => konsola.pisz(Buffer.from('WYNIK')));
  for (const znak of '4 -2 4') konsola.tekst(znak);
  konsola.wykonaj('enter');
  await new Promise((r) => kolejka.dopisz(() => { r(); return ''; }));
  const wiersze = P.odczyt(terminal).wiersze.map((w) => w.tekst).filter((w) => w !== '');
  assert.deepStrictEqual(wiersze.slice(-2), ['Podaj: 4 -2 4', 'WYNIK']);
});

test('the output queue keeps at most its limit in flight, and a function waits for all before it', async () => {
  const zapisane = [];
  let wToku = 0;
  let najwiecej = 0;
  const oczekujace = [];
  const kolejka = Wyjscie.nowaKolejka((dane, gotowe) => {
    wToku += dane.length;
    najwiecej = Math.max(najwiecej, wToku);
    zapisane.push(typeof dane === 'string' ? dane : Buffer.from(dane).toString());
    oczekujace.push(() => { wToku -= dane.length; gotowe(); });
  }, 10);
  const kolejnosc = [];
  kolejka.dopisz(Buffer.from('a'.repeat(25)));
  kolejka.dopisz('bcd');
  kolejka.dopisz(() => { kolejnosc.push(`function after ${zapisane.join('').length} units`); return 'XY'; });
  kolejka.dopisz('z');
  while (oczekujace.length > 0) oczekujace.shift()();
  assert.ok(najwiecej <= 10, `${najwiecej} units in flight`);
  assert.strictEqual(zapisane.join(''), 'a'.repeat(25) + 'bcdXYz');
  assert.deepStrictEqual(kolejnosc, ['function after 28 units']);
});

test('the screen readers\' log gets the lines between two reads together, without colours, a long one cut', () => {
  const ogloszenia = [];
  const czytnik = Wyjscie.nowyLog((linie) => ogloszenia.push(linie), 10);
  czytnik.dodaj(Buffer.from('\x1b[1;36;40mTYTUŁ\x1b[0m\n\nPod'));
  czytnik.dodaj(Buffer.from('aj: '));
  assert.deepStrictEqual(ogloszenia, []); // nothing before the read
  czytnik.domknij();
  czytnik.domknij(); // a read with nothing new announces nothing
  czytnik.dodaj(Buffer.from('1 2 3 4 5 6 7 8 9 10\nDalej\n'));
  czytnik.domknij();
  assert.deepStrictEqual(ogloszenia, [['TYTUŁ', 'Podaj:'],
    ['1 2 3 4 5 … (pozostałe około 10 znaków tego wiersza widać tylko na ekranie)', 'Dalej']]);
});
