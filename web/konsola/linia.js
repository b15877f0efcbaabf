// The line being typed, as a console's line input edits it: its text and cursor, edits a
// character (a grapheme) at a time, and the sequences that bring the terminal's echo of it up to
// date, from the first changed character on.
import * as Echo from './echo.js';

// A line: its text, the cursor in it (an index in UTF-16 units), what changed since it was
// drawn: from where (Infinity: nothing; -1: somewhere), or only `dopisek` added at the end;
// and whether a drawing of it waits in the output queue.
export function nowa() {
  return { tekst: '', kursor: 0, zmianaOd: Infinity, dopisek: null, zaplanowana: false };
}

// What the terminal shows of a line: the text drawn, where the echo starts (null until the
// first drawing, which takes the cursor's column), where the cursor is, where the echo ends;
// and where the echo starts at a full row's end, the cell before it (see naStart).
export function nowyRysunek() {
  return { tekst: '', start: null, gdzie: null, koniec: null, przedStartem: null };
}

// The line becomes `tekst` with the cursor at `kursor`, changed from `od` on (somewhere, where
// it is left out), or only by `dopisek` added at its end.
export function zmien(linia, tekst, kursor, od, dopisek) {
  if (tekst !== linia.tekst) {
    var poDopisku = linia.zmianaOd === Infinity || linia.dopisek !== null;
    linia.dopisek = dopisek !== undefined && poDopisku ? (linia.dopisek || '') + dopisek : null;
    linia.zmianaOd = od === undefined ? -1 : Math.min(linia.zmianaOd, od);
  }
  linia.tekst = tekst;
  linia.kursor = Math.max(0, Math.min(tekst.length, kursor));
}

function poczatekZnaku(tekst, i) {
  var kod = tekst.charCodeAt(i);
  return i > 0 && kod >= 0xdc00 && kod <= 0xdfff ? i - 1 : i;
}

// Made at the first edit that needs it, not as the page starts: making the first one takes
// tens of milliseconds.
var grafemy;
function segmenter() {
  if (grafemy === undefined) {
    grafemy = typeof Intl !== 'undefined' && Intl.Segmenter ? new Intl.Segmenter() : null;
  }
  return grafemy;
}

// The start of the character (a grapheme: a letter with its marks, or one code point where
// Intl.Segmenter is missing) that ends at `i`, and the end of the one that starts there.
function znakPrzed(tekst, i) {
  if (i === 0) return 0;
  var g = segmenter();
  if (g === null) return poczatekZnaku(tekst, i - 1);
  var od = Math.max(0, i - 64);
  var poczatek = i - 1;
  for (var s of g.segment(tekst.slice(od, i))) poczatek = od + s.index;
  return poczatek;
}
function znakPo(tekst, i) {
  if (i >= tekst.length) return tekst.length;
  var g = segmenter();
  if (g === null) return i + (tekst.codePointAt(i) > 0xffff ? 2 : 1);
  for (var s of g.segment(tekst.slice(i, i + 64))) return i + s.segment.length;
  return tekst.length;
}

// ---- The edits, each on the line's text and cursor.
function wstaw(linia, tekst) {
  if (tekst === '') return;
  var t = linia.tekst;
  var k = linia.kursor;
  if (k === t.length) zmien(linia, t + tekst, k + tekst.length, k, tekst);
  else zmien(linia, t.slice(0, k) + tekst + t.slice(k), k + tekst.length, k);
}
function usunPrzed(linia) {
  var od = znakPrzed(linia.tekst, linia.kursor);
  zmien(linia, linia.tekst.slice(0, od) + linia.tekst.slice(linia.kursor), od, od);
}
function usunPod(linia) {
  var k = linia.kursor;
  zmien(linia, linia.tekst.slice(0, k) + linia.tekst.slice(znakPo(linia.tekst, k)), k, k);
}
export var edycja = {
  wstaw: wstaw,
  usunPrzed: usunPrzed,
  usunPod: usunPod,
  wLewo: function (linia) { zmien(linia, linia.tekst, znakPrzed(linia.tekst, linia.kursor)); },
  wPrawo: function (linia) { zmien(linia, linia.tekst, znakPo(linia.tekst, linia.kursor)); },
  naPoczatek: function (linia) { zmien(linia, linia.tekst, 0); },
  naKoniec: function (linia) { zmien(linia, linia.tekst, linia.tekst.length); },
  wyczysc: function (linia) { zmien(linia, '', 0, 0); },
};

// ---- The redraw. narysuj and poczatekEcha get `terminal`, the terminal as it stands when the
// sequences are written: {kolumny, wiersze, kursorX, kursorY, bufor}, bufor being xterm.js's
// active buffer. The functions they call get `ekran` (stanEkranu, below): {kolumny, wiersze,
// bufor, gora}, gora being the screen's row that the line's first row is on, which they move
// as the drawing scrolls the screen.

// Where the character at `i` starts that is drawn on a cell of its own (the first code point
// of `i`'s character that is not a mark of 0 columns, nor the second half of a pair).
function podstawa(tekst, i) {
  i = poczatekZnaku(tekst, i);
  while (i > 0 && i < tekst.length && Echo.szerokoscZnaku(tekst.codePointAt(i)) === 0) {
    i = poczatekZnaku(tekst, i - 1);
  }
  return i;
}

// The first index whose drawing must be redone, or -1 where the drawn text is the line's.
function pierwszaZmiana(linia, rysunek) {
  var stary = rysunek.tekst;
  var nowy = linia.tekst;
  if (linia.zmianaOd === Infinity) return -1;
  var krotszy = Math.min(stary.length, nowy.length);
  var d = Math.min(linia.zmianaOd, krotszy);
  if (linia.zmianaOd < 0) { // changed somewhere: found by comparing
    d = 0;
    while (d < krotszy && stary.charCodeAt(d) === nowy.charCodeAt(d)) d++;
    if (d === stary.length && d === nowy.length) return -1;
  }
  // A mark drawn onto the character before it, in either text, is redrawn with that character.
  var n = d < nowy.length ? podstawa(nowy, d) : d;
  var s = d < stary.length ? podstawa(stary, d) : d;
  return Math.min(n, s, poczatekZnaku(nowy, Math.min(d, nowy.length)));
}

// Appending at the end, the common case of typing and pasting: only what is added is looked at
// (a long line is a rope of pieces, which indexing would copy whole each time). Null where it
// starts with a mark of 0 columns, which must be written just after the character it joins, or
// where the cursor cannot come back to a full row's end, which only writing brings it to.
function dopisz(dopisek, rysunek, ekran) {
  if (rysunek.tekst === '' || Echo.szerokoscZnaku(dopisek.codePointAt(0)) === 0) return null;
  if (!Echo.takieSame(rysunek.gdzie, rysunek.koniec) && rysunek.koniec.k === ekran.kolumny) return null;
  var ruch = Echo.ruch(rysunek.gdzie, rysunek.koniec);
  rysunek.tekst += dopisek;
  rysunek.koniec = rysunek.gdzie = Echo.pozycjaOd(' ' + dopisek, 1, dopisek.length + 1, rysunek.koniec,
                                                  ekran.kolumny);
  przewin(rysunek, ekran);
  return ruch + Echo.zastepstwa(dopisek, true);
}

// Redraws the line from `d` on: the cursor taken to where `d` is drawn, the old rest erased to
// the screen's end, the new rest written. A start at a full row's end starts a character
// earlier, so that the terminal wraps the row itself and marks the next row as its sequel.
function przerysujOd(nowy, d, rysunek, ekran) {
  var kolumny = ekran.kolumny;
  var od = Echo.pozycjaOd(nowy, 0, d, rysunek.start, kolumny);
  while (d > 0 && od.k === kolumny) {
    d = podstawa(nowy, d - 1);
    od = Echo.pozycjaOd(nowy, 0, d, rysunek.start, kolumny);
  }
  if (ekran.gora + od.w < 0) return odtworz(nowy, rysunek, ekran);
  var wyjscie = '';
  if (od.k < kolumny) wyjscie = Echo.ruch(rysunek.gdzie, od);
  else if (!Echo.takieSame(rysunek.gdzie, od)) wyjscie = naStart(rysunek);
  if (d < rysunek.tekst.length) wyjscie += '\x1b[J';
  wyjscie += Echo.zastepstwa(nowy.slice(d), d > 0);
  rysunek.tekst = nowy;
  rysunek.koniec = rysunek.gdzie = Echo.pozycjaOd(nowy, d, nowy.length, od, kolumny);
  przewin(rysunek, ekran);
  return wyjscie;
}

// Back to the echo's start where that is a full row's end (the prompt filled its row): the
// prompt's last character written again, as the drawing first found it.
function naStart(rysunek) {
  var p = rysunek.przedStartem;
  return Echo.ruch(rysunek.gdzie, { w: 0, k: p.k }) + p.zapis;
}

// Writing past the screen's last row scrolls it up.
function przewin(rysunek, ekran) {
  ekran.gora = Math.min(ekran.gora, ekran.wiersze - 1 - rysunek.gdzie.w);
}

// A change on a row that has scrolled off the screen, where no cursor move reaches: the
// terminal is reset and written anew from its own buffer, the rows before the line with their
// characters, bold and colours (all the program's texts use), then the whole echo, in the
// default colours that the program leaves at its prompts.
function odtworz(nowy, rysunek, ekran) {
  var bufor = ekran.bufor;
  var pierwszy = bufor.baseY + ekran.gora; // the line's first row in the buffer
  // After the reset, and after zapisWierszy(), the colours are the default ones.
  var wyjscie = '\x1bc' + (pierwszy >= 0 ? zapisWierszy(bufor, 0, pierwszy, rysunek.start.k) : '');
  var start = pierwszy >= 0 ? rysunek.start : { w: 0, k: 0 };
  rysunek.start = start;
  rysunek.tekst = nowy;
  rysunek.koniec = rysunek.gdzie = Echo.pozycjaOd(nowy, 0, nowy.length, start, ekran.kolumny);
  ekran.gora = Math.max(0, pierwszy);
  przewin(rysunek, ekran);
  return wyjscie + Echo.zastepstwa(nowy);
}

// The rows of `bufor` from row `od` to before row `doWiersza`, and that row's first `kolumn`
// cells, as text with select-graphic-rendition sequences: a row continued on the next one is
// written to its end, so that the terminal wraps it again.
export function zapisWierszy(bufor, od, doWiersza, kolumn) {
  var czesci = [];
  var komorka = bufor.getNullCell();
  var styl = '0';
  for (var y = od; y <= doWiersza; y++) {
    var wiersz = bufor.getLine(y);
    var dalej = y < doWiersza && bufor.getLine(y + 1).isWrapped;
    var koniec = y === doWiersza ? kolumn : wiersz.length;
    if (!dalej && y < doWiersza) { // up to the last written cell
      while (koniec > 0 && wiersz.getCell(koniec - 1, komorka).getChars() === '' &&
             komorka.getWidth() !== 0) koniec--;
    }
    for (var x = 0; x < koniec; x++) {
      wiersz.getCell(x, komorka);
      if (komorka.getWidth() === 0) continue; // the second half of a wide character
      var s = stylKomorki(komorka);
      if (s !== styl) { czesci.push('\x1b[' + s + 'm'); styl = s; }
      czesci.push(komorka.getChars() || ' ');
    }
    if (y < doWiersza && !dalej) {
      // In the default colours: a row that scrolls in is filled with the background in use.
      if (styl !== '0') { czesci.push('\x1b[0m'); styl = '0'; }
      czesci.push('\r\n');
    }
  }
  if (styl !== '0') czesci.push('\x1b[0m');
  return czesci.join('');
}

// The cell before the cursor, at a full row's end: where it starts, and it written again.
function ostatniaKomorka(terminal) {
  var wiersz = terminal.bufor.getLine(terminal.bufor.baseY + terminal.kursorY);
  var k = terminal.kolumny - 1;
  var komorka = wiersz.getCell(k);
  if (komorka.getWidth() === 0 && k > 0) komorka = wiersz.getCell(--k);
  return { k: k, zapis: '\x1b[' + stylKomorki(komorka) + 'm' + (komorka.getChars() || ' ') + '\x1b[0m' };
}

function kolor(komorka, tlo) {
  var paleta = tlo ? komorka.isBgPalette() : komorka.isFgPalette();
  var rgb = tlo ? komorka.isBgRGB() : komorka.isFgRGB();
  var k = tlo ? komorka.getBgColor() : komorka.getFgColor();
  var baza = tlo ? 40 : 30;
  if (paleta && k < 8) return ';' + (baza + k);
  if (paleta && k < 16) return ';' + (baza + 60 + k - 8);
  if (paleta) return ';' + (baza + 8) + ';5;' + k;
  if (rgb) return ';' + (baza + 8) + ';2;' + (k >> 16 & 255) + ';' + (k >> 8 & 255) + ';' + (k & 255);
  return '';
}
function stylKomorki(komorka) {
  return '0' + (komorka.isBold() ? ';1' : '') + kolor(komorka, false) + kolor(komorka, true);
}

// Takes the cursor to the line's cursor. The end of a full row is reached by writing the
// row's last cell again. A row above the screen is out of reach: the terminal stops the cursor at
// the screen's top row, and so does the drawing.
function postawKursor(linia, rysunek, ekran) {
  var nowy = linia.tekst;
  var cel = linia.kursor === nowy.length ? rysunek.koniec
    : Echo.miejsceZnaku(nowy, linia.kursor, rysunek.start, ekran.kolumny);
  if (Echo.takieSame(cel, rysunek.gdzie)) return '';
  if (ekran.gora + cel.w < 0) { // stopped at the screen's top row, in a column of its own
    var wGore = Echo.ruch(rysunek.gdzie, cel);
    rysunek.gdzie = { w: -ekran.gora, k: Math.min(cel.k, ekran.kolumny - 1) };
    return wGore;
  }
  if (cel.k === ekran.kolumny && nowy === '') {
    var powrot = naStart(rysunek);
    rysunek.gdzie = cel;
    return powrot;
  }
  if (cel.k === ekran.kolumny) {
    // The cell before the cursor: its character and the marks of 0 columns joined to it.
    var od = podstawa(nowy, linia.kursor - 1);
    var doKonca = linia.kursor;
    while (doKonca < nowy.length && Echo.szerokoscZnaku(nowy.codePointAt(doKonca)) === 0) {
      doKonca += nowy.codePointAt(doKonca) > 0xffff ? 2 : 1;
    }
    var miejsce = Echo.miejsceZnaku(nowy, od, rysunek.start, ekran.kolumny);
    var ruch = Echo.ruch(rysunek.gdzie, miejsce);
    rysunek.gdzie = cel;
    return ruch + Echo.zastepstwa(nowy.slice(od, doKonca), od > 0);
  }
  var wyjscie = Echo.ruch(rysunek.gdzie, cel);
  rysunek.gdzie = cel;
  return wyjscie;
}

// The terminal as the drawing sees it: its size, its buffer, and the row of the screen that
// the line's first row is on (negative once that has scrolled away).
function stanEkranu(rysunek, ekran) {
  return { kolumny: ekran.kolumny, wiersze: ekran.wiersze, bufor: ekran.bufor,
           gora: ekran.kursorY - rysunek.gdzie.w };
}

// The sequences that bring the terminal from `rysunek` to `linia`, which become drawn.
export function narysuj(linia, rysunek, terminal) {
  if (rysunek.start === null) {
    rysunek.start = { w: 0, k: terminal.kursorX };
    rysunek.gdzie = rysunek.koniec = rysunek.start;
    if (terminal.kursorX === terminal.kolumny) rysunek.przedStartem = ostatniaKomorka(terminal);
  }
  var ekran = stanEkranu(rysunek, terminal);
  var wyjscie = '';
  var dopisek = linia.dopisek;
  var poprzedni = rysunek.tekst;
  var samDopisek = dopisek !== null && poprzedni.length + dopisek.length === linia.tekst.length &&
    !(/^[\udc00-\udfff]/.test(dopisek) && /[\ud800-\udbff]$/.test(poprzedni));
  // Only where it is not an append is the line indexed (pierwszaZmiana): see dopisz.
  var dopisane = samDopisek ? dopisz(dopisek, rysunek, ekran) : null;
  if (dopisane !== null) wyjscie = dopisane;
  else {
    var d = pierwszaZmiana(linia, rysunek);
    if (d >= 0) wyjscie = przerysujOd(linia.tekst, d, rysunek, ekran);
  }
  linia.zmianaOd = Infinity;
  linia.dopisek = null;
  return wyjscie + postawKursor(linia, rysunek, ekran);
}

// Where the echo starts in the terminal's buffer, {y, x}: with none drawn, where the cursor is;
// y is negative where that row has left the scrollback.
export function poczatekEcha(rysunek, terminal) {
  var b = terminal.bufor;
  if (rysunek.start === null) return { y: b.baseY + terminal.kursorY, x: terminal.kursorX };
  return { y: b.baseY + stanEkranu(rysunek, terminal).gora, x: rysunek.start.k };
}

// The first row of the terminal's line that row `y` of `bufor` is on: the rows it continues
// (wrapped) are above it.
export function pierwszyWiersz(bufor, y) {
  while (y > 0 && bufor.getLine(y).isWrapped) y--;
  return y;
}
