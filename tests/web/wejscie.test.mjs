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
    ['a\n\rb\r', [{ wstaw: 'a' }, 'enter', 'enter', { wstaw: 'b' }, 'enter']], // LF CR: two line ends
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

test('a piece of a paste ends neither inside a pair nor between CR and LF', () => {
  const przypadki = [
    ['12345', 3, 3], ['12345', 9, 5], ['1\u{1f600}2', 2, 1], ['1\u{1f600}2', 3, 3],
    ['1\r\n2', 2, 1], ['1\n\r2', 2, 2], ['\u{1f600}', 1, 0],
  ];
  for (const [tekst, ile, koniec] of przypadki) {
    assert.strictEqual(Wejscie.koniecKawalka(tekst, ile), koniec, `${JSON.stringify(tekst)}, ${ile}`);
  }
});

// Turns of the event loop until `warunek()` holds, at most `ile`.
async function dopoki(warunek, ile = 10000) {
  for (let i = 0; i < ile && !warunek(); i++) await new Promise((r) => setTimeout(r, 0));
}

// Where two long texts first differ, or null.
function gdzieRozne(a, b) {
  if (a === b) return null;
  let i = 0;
  while (a[i] === b[i]) i++;
  return `at ${i} of ${a.length} and ${b.length}: ${JSON.stringify(a.slice(i, i + 20))} instead of ${JSON.stringify(b.slice(i, i + 20))}`;
}

test('a long paste is taken in pieces, in order; what is typed meanwhile waits behind it; Ctrl+C drops the rest', async () => {
  const K = Wejscie.KAWALEK;
  const liczby = (n) => Array.from({ length: n }, (_, i) => String(i % 997)).join(' ').slice(0, n);
  // Across the pieces' ends: a mark after its letter, a pair, CR LF; a line end inside.
  const pierwsza = liczby(K - 1) + 'e\u0301' + liczby(K - 2) + '\u{1f600}' + liczby(K - 3);
  const druga = liczby(K / 2) + ' 5';
  const wklejony = pierwsza + '\r\n' + druga;
  assert.strictEqual(wklejony.slice(K - 1, K + 1), 'e\u0301');
  assert.strictEqual(wklejony.slice(2 * K - 1, 2 * K + 1), '\u{1f600}');
  assert.strictEqual(wklejony.slice(3 * K - 2, 3 * K), '\r\n');
  const przypadki = [
    { nazwa: 'typed behind the paste', potem: (k) => { k.tekst('9'); k.wykonaj('usunPrzed'); k.tekst('7'); k.wykonaj('enter'); },
      przeczytane: pierwsza + '\n' + druga + '7\n', ekran: pierwsza + '\n' + druga + '7\n' },
    { nazwa: 'Ctrl+C in the middle', potem: (k) => { k.tekst('9'); k.wykonaj('enter'); k.wykonaj('przerwij'); },
      przeczytane: '', ekran: wklejony.slice(0, K) + '^C\n' },
  ];
  for (const p of przypadki) {
    const { terminal, konsola, przeczytane, przerwania, poKolei } = await P.konsolaZZacheta(200, 24, 'Podaj: ');
    konsola.tekst(wklejony);
    assert.ok(konsola.linia().tekst === wklejony.slice(0, K), p.nazwa); // the first piece at once
    p.potem(konsola);
    await dopoki(() => przeczytane.join('').length === p.przeczytane.length);
    await dopoki(() => false, 20); // nothing more comes
    await poKolei();
    assert.strictEqual(gdzieRozne(przeczytane.join(''), p.przeczytane), null, p.nazwa);
    assert.strictEqual(przerwania.length, p.przeczytane === '' ? 1 : 0, p.nazwa);
    const spodziewany = await P.oczekiwany(200, 24, 'Podaj: ' + p.ekran, '', 0);
    assert.strictEqual(P.roznica(P.odczyt(terminal), spodziewany), null, p.nazwa);
    terminal.dispose();
  }
});

test('a width changed and back keeps every row, with the scrollback given for the narrower width', async () => {
  // 68 rows at 120 columns, the scrollback's 60 and the screen's 8, that 103 columns wrap into 91.
  const terminal = P.nowyTerminal(120, 8);
  terminal.options.scrollback = 60;
  const kolejka = Wyjscie.nowaKolejka((d, gotowe) => terminal.write(d, gotowe), 1 << 20);
  const konsola = Wejscie.nowaKonsola(terminal, kolejka, () => {});
  let przed = '';
  for (let i = 0; i < 20; i++) przed += `\x1b[1;3${i % 8};40mwiersz ${i}\x1b[0m\n`;
  for (let i = 0; i < 23; i++) przed += `\x1b[33m${String(i).padStart(3, '0')}${' 1234567'.repeat(28)}\x1b[0m\n`;
  przed += 'Podaj: ';
  konsola.pisz(Buffer.from(przed));
  konsola.czytaj(1 << 16, () => {});
  const linia = '5 3 ' + '12 '.repeat(60);
  konsola.tekst(linia);
  for (const klawisz of ['wLewo', 'wLewo', 'wLewo']) konsola.wykonaj(klawisz);
  const poKolei = () => new Promise((r) => kolejka.dopisz(() => { r(); return ''; }));
  await poKolei();
  const naPoczatku = P.odczyt(terminal);
  konsola.zmienRozmiar(103, 8, 120);
  await poKolei();
  const waski = await P.oczekiwany(103, 8, przed, linia, linia.length - 3);
  assert.strictEqual(P.roznica(P.odczyt(terminal), waski, true), null, 'at 103 columns');
  konsola.zmienRozmiar(120, 8, 60);
  await poKolei();
  assert.strictEqual(P.roznica(P.odczyt(terminal), naPoczatku, true), null, 'back at 120 columns');
  assert.strictEqual(terminal.options.scrollback, 60);
  terminal.dispose();
});
