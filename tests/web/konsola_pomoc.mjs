// The console layer over a headless xterm.js, for the node tests: a lesson's console with a
// prompt written, the keys and text that a learner types, and the terminal read back as rows,
// set beside a fresh terminal that was given the prompt and the echo at once.
import { createRequire } from 'node:module';
import * as Echo from '../../web/konsola/echo.js';
import * as Wyjscie from '../../web/konsola/wyjscie.js';
import * as Wejscie from '../../web/konsola/wejscie.js';

// xterm.js's headless terminal, from the npm packages that NODE_PATH names.
const { Terminal } = createRequire(import.meta.url)('@xterm/headless');

const opcjeTerminala = { convertEol: true, scrollback: 9001, allowProposedApi: true };

function nowyTerminal(kolumny, wiersze) {
  return new Terminal({ ...opcjeTerminala, cols: kolumny, rows: wiersze });
}

// Writes at once, as the reference terminals are given their text: xterm.js's own synchronous
// write, which skips the timer that each write() waits for (the console under test uses write()).
function zapisz(terminal, dane) {
  terminal._core._writeBuffer.writeSync(dane);
}

// A console on a headless terminal of `kolumny` by `wiersze`, with `przed` written and the
// program waiting for a line; `przeczytane` gathers what its reads were given. With `odRazu`,
// each piece is parsed at once and its callback comes as a microtask, not after a timer.
async function konsolaZZacheta(kolumny, wiersze, przed, odRazu = false) {
  const terminal = nowyTerminal(kolumny, wiersze);
  const pisz = odRazu ? (dane, gotowe) => { zapisz(terminal, dane); queueMicrotask(gotowe); }
    : (dane, gotowe) => terminal.write(dane, gotowe);
  const kolejka = Wyjscie.nowaKolejka(pisz, 1 << 20);
  const przerwania = [];
  const konsola = Wejscie.nowaKonsola(terminal, kolejka, () => przerwania.push(true));
  const przeczytane = [];
  const czytaj = () => konsola.czytaj(1 << 16, (bajty) => {
    przeczytane.push(Buffer.from(bajty).toString('utf8'));
    czytaj();
  });
  konsola.pisz(Buffer.from(przed, 'utf8'));
  czytaj();
  const poKolei = () => new Promise((gotowe) => kolejka.dopisz(() => { gotowe(); return ''; }));
  await poKolei();
  return { terminal, kolejka, konsola, przeczytane, przerwania, poKolei };
}

// The rows of a terminal's buffer: text, whether each continues the row above, and each written
// cell's look (bold and colours), with the cursor's place in the buffer.
function odczyt(terminal) {
  const b = terminal.buffer.active;
  const komorka = b.getNullCell();
  const wiersze = [];
  for (let y = 0; y < b.length; y++) {
    const w = b.getLine(y);
    let styl = '';
    for (let x = 0; x < terminal.cols; x++) {
      w.getCell(x, komorka);
      // An empty cell's colours are the history of erasing and scrolling, the same black.
      if (komorka.getChars() === '') styl += '. ';
      else styl += `${komorka.isBold() ? 'b' : '-'}${komorka.getFgColorMode()}.${komorka.getFgColor()}.${komorka.getBgColor()} `;
    }
    wiersze.push({ tekst: w.translateToString(true), zawiniety: w.isWrapped, styl });
  }
  return { wiersze, x: b.cursorX, y: b.baseY + b.cursorY, gora: b.baseY, kolumny: terminal.cols };
}

// What a fresh terminal shows for `przed` and the echo of `tekst` written at once, and where its
// cursor stands for a cursor at `kursor`: on the cell where that character is drawn.
async function oczekiwany(kolumny, wiersze, przed, tekst, kursor) {
  const t = nowyTerminal(kolumny, wiersze);
  zapisz(t, przed + Echo.zastepstwa(tekst.slice(0, kursor)));
  const b = t.buffer.active;
  let x = b.cursorX;
  let y = b.baseY + b.cursorY;
  zapisz(t, Echo.zastepstwa(tekst.slice(kursor), kursor > 0));
  if (kursor < tekst.length) {
    // The terminal says where the next character's first cell lands: on the next row where
    // writing it wraps.
    const probny = nowyTerminal(kolumny, wiersze);
    const echo = Echo.zastepstwa(String.fromCodePoint(tekst.codePointAt(kursor)), kursor > 0);
    zapisz(probny, przed + Echo.zastepstwa(tekst.slice(0, kursor)) + String.fromCodePoint(echo.codePointAt(0)));
    const pb = probny.buffer.active;
    const py = pb.baseY + pb.cursorY;
    if (py > y) { x = 0; y = py; }
    probny.dispose();
  }
  const wynik = odczyt(t);
  t.dispose();
  return { ...wynik, x, y };
}

// Where `rzeczywisty` differs from `spodziewany`, or null: every row's text, wrap and look, rows
// beyond the expected ones blank, and the cursor, which stops at the screen's top row (and its
// last column at the most) where its place has scrolled away. With `gora`, the screen's top row
// too, as after a resize: an edit that makes the line shorter leaves the screen where it was,
// as on a console, but a fresh terminal would not have scrolled so far.
function roznica(rzeczywisty, spodziewany, gora = false) {
  const r = rzeczywisty.wiersze;
  const s = spodziewany.wiersze;
  if (gora && rzeczywisty.gora !== spodziewany.gora) return `the screen starts at row ${rzeczywisty.gora}, not ${spodziewany.gora}`;
  for (let y = 0; y < Math.max(r.length, s.length); y++) {
    const a = r[y] || { tekst: '', zawiniety: false, styl: null };
    const b = s[y] || { tekst: '', zawiniety: false, styl: null };
    if (a.tekst !== b.tekst) return `row ${y}: ${JSON.stringify(a.tekst)} instead of ${JSON.stringify(b.tekst)}`;
    if (a.zawiniety !== b.zawiniety) return `row ${y} (${JSON.stringify(a.tekst)}): wrapped ${a.zawiniety}, expected ${b.zawiniety}`;
    if (a.styl !== null && b.styl !== null && a.styl !== b.styl) return `row ${y} (${JSON.stringify(a.tekst)}): its colours differ`;
  }
  const ponadEkranem = spodziewany.y < rzeczywisty.gora;
  const y = ponadEkranem ? rzeczywisty.gora : spodziewany.y;
  const x = ponadEkranem ? Math.min(spodziewany.x, rzeczywisty.kolumny - 1) : spodziewany.x;
  if (rzeczywisty.x !== x || rzeczywisty.y !== y) {
    return `cursor at ${rzeczywisty.x},${rzeczywisty.y} instead of ${x},${y}`;
  }
  return null;
}

export { nowyTerminal, zapisz, konsolaZZacheta, odczyt, oczekiwany, roznica, opcjeTerminala };
