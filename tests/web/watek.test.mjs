// The program's worker's side under node (web/program/watek.js), its messages caught and its clock
// fake: the output sent in pieces at the moments that need it, the writes held while too much
// is sent and not drawn, the delivered line kept for the program's reads, the sort's steps and
// its progress at most ten times a second.
import test from 'node:test';
import assert from 'node:assert';
import * as Watek from '../../web/program/watek.js';

// A worker's side with its messages in `wyslane` and the time in `zegar.t`.
function nowy() {
  const wyslane = [];
  const zegar = { t: 0 };
  const w = Watek.nowy((m) => wyslane.push(m), () => zegar.t);
  return { w, wyslane, zegar, co: () => wyslane.map((m) => m.co) };
}
const bajty = (n, b = 65) => new Uint8Array(n).fill(b);

test('the output waits for a read, a full piece, or 50 ms, and comes whole and in order', () => {
  const { w, wyslane, zegar, co } = nowy();
  w.pisz(bajty(3, 65));
  w.pisz(bajty(2, 66));
  assert.deepStrictEqual(co(), []);
  w.czytaj(100, () => {});
  assert.deepStrictEqual(co(), ['pisz', 'czytaj']);
  assert.deepStrictEqual([...wyslane[0].bajty], [65, 65, 65, 66, 66]);
  w.pisz(bajty(1 << 20));
  assert.strictEqual(wyslane.length, 3); // a full piece at once
  w.pisz(bajty(1));
  zegar.t = 50;
  w.pisz(bajty(1));
  assert.deepStrictEqual(wyslane.slice(3).map((m) => m.bajty.length), [2]); // its oldest byte waited 50 ms
});

test('a write waits while more than the upper watermark is not drawn, and goes on at the lower', () => {
  const { w, wyslane } = nowy();
  w.znakiWodne(10, 4);
  let dalej = 0;
  w.pisz(bajty(8));
  w.poZapisie(() => dalej++);
  assert.strictEqual(dalej, 1); // 8 of 10: on at once, nothing sent yet
  w.pisz(bajty(8));
  w.poZapisie(() => dalej++);
  assert.strictEqual(dalej, 1); // 16: waits, and what it waits on is sent
  assert.deepStrictEqual(wyslane.map((m) => m.bajty.length), [16]);
  w.wiadomosc({ co: 'narysowane', ile: 8 });
  assert.strictEqual(dalej, 1); // 8 still not drawn, above 4
  w.wiadomosc({ co: 'narysowane', ile: 8 });
  assert.strictEqual(dalej, 2);
  // At 0 every write waits for the page.
  w.znakiWodne(0, 0);
  w.pisz(bajty(1));
  w.poZapisie(() => dalej++);
  assert.strictEqual(dalej, 2);
  w.wiadomosc({ co: 'narysowane', ile: 1 });
  assert.strictEqual(dalej, 3);
});

test('a delivered line is asked for once and read in pieces; the end of input is read once', () => {
  const { w, co } = nowy();
  const odczyty = [];
  const czytaj = (ile) => w.czytaj(ile, (b) => odczyty.push(Buffer.from(b).toString()));
  czytaj(4);
  assert.deepStrictEqual(co(), ['czytaj']);
  w.wiadomosc({ co: 'linia', bajty: new TextEncoder().encode('3 1 2 10\n') });
  czytaj(4);
  czytaj(4);
  assert.deepStrictEqual(odczyty, ['3 1 ', '2 10', '\n']);
  assert.deepStrictEqual(co(), ['czytaj']); // the rest was the worker's
  czytaj(4);
  w.wiadomosc({ co: 'linia', bajty: new Uint8Array(0) });
  assert.deepStrictEqual(odczyty, ['3 1 ', '2 10', '\n', '']);
  czytaj(4);
  assert.deepStrictEqual(co(), ['czytaj', 'czytaj', 'czytaj']);
});

test('the sort\'s steps come with its end; its progress at most every 100 ms, after the output', () => {
  const { w, wyslane, zegar, co } = nowy();
  w.krok(0, 1, [3, 1], 1);
  w.krok(3, 0, [1, 3], null);
  w.pisz(bajty(1));
  w.postep(1024, 5000, 10); // the sort's first progress: its clock starts
  zegar.t = 99;
  w.postep(2048, 5000, 20);
  zegar.t = 100;
  w.postep(3072, 5000, 30);
  assert.deepStrictEqual(co(), ['pisz', 'postep']);
  assert.deepStrictEqual(wyslane[1], { co: 'postep', klucze: 3072, dlugosc: 5000, porownania: 30, ms: 100 });
  w.posortowano({ dlugosc: 2 });
  assert.deepStrictEqual(wyslane[2].kroki, [[0, 1, [3, 1], 1], [3, 0, [1, 3], null]]);
  w.koniec(0);
  assert.deepStrictEqual(wyslane[3], { co: 'koniec', status: 0 });
});
