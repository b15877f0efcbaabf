// What the terminal shows of typed text: controls as caret stand-ins, each character's columns
// as xterm.js 5.5.0 counts them, where the cursor stands after a text, and the moves between.

// The code points that xterm.js's default (Unicode 6) widths give 0 columns and 2 columns,
// as pairs of first and last; every other printable code point takes 1. Read off xterm.js
// 5.5.0 itself, and checked against @xterm/headless for every code point by the node test.
var zerowe = [
  0x300, 0x36f, 0x483, 0x486, 0x488, 0x489, 0x591, 0x5bd, 0x5bf, 0x5bf, 0x5c1, 0x5c2,
  0x5c4, 0x5c5, 0x5c7, 0x5c7, 0x600, 0x603, 0x610, 0x615, 0x64b, 0x65e, 0x670, 0x670,
  0x6d6, 0x6e4, 0x6e7, 0x6e8, 0x6ea, 0x6ed, 0x70f, 0x70f, 0x711, 0x711, 0x730, 0x74a,
  0x7a6, 0x7b0, 0x7eb, 0x7f3, 0x901, 0x902, 0x93c, 0x93c, 0x941, 0x948, 0x94d, 0x94d,
  0x951, 0x954, 0x962, 0x963, 0x981, 0x981, 0x9bc, 0x9bc, 0x9c1, 0x9c4, 0x9cd, 0x9cd,
  0x9e2, 0x9e3, 0xa01, 0xa02, 0xa3c, 0xa3c, 0xa41, 0xa42, 0xa47, 0xa48, 0xa4b, 0xa4d,
  0xa70, 0xa71, 0xa81, 0xa82, 0xabc, 0xabc, 0xac1, 0xac5, 0xac7, 0xac8, 0xacd, 0xacd,
  0xae2, 0xae3, 0xb01, 0xb01, 0xb3c, 0xb3c, 0xb3f, 0xb3f, 0xb41, 0xb43, 0xb4d, 0xb4d,
  0xb56, 0xb56, 0xb82, 0xb82, 0xbc0, 0xbc0, 0xbcd, 0xbcd, 0xc3e, 0xc40, 0xc46, 0xc48,
  0xc4a, 0xc4d, 0xc55, 0xc56, 0xcbc, 0xcbc, 0xcbf, 0xcbf, 0xcc6, 0xcc6, 0xccc, 0xccd,
  0xce2, 0xce3, 0xd41, 0xd43, 0xd4d, 0xd4d, 0xdca, 0xdca, 0xdd2, 0xdd4, 0xdd6, 0xdd6,
  0xe31, 0xe31, 0xe34, 0xe3a, 0xe47, 0xe4e, 0xeb1, 0xeb1, 0xeb4, 0xeb9, 0xebb, 0xebc,
  0xec8, 0xecd, 0xf18, 0xf19, 0xf35, 0xf35, 0xf37, 0xf37, 0xf39, 0xf39, 0xf71, 0xf7e,
  0xf80, 0xf84, 0xf86, 0xf87, 0xf90, 0xf97, 0xf99, 0xfbc, 0xfc6, 0xfc6, 0x102d, 0x1030,
  0x1032, 0x1032, 0x1036, 0x1037, 0x1039, 0x1039, 0x1058, 0x1059, 0x1160, 0x11ff, 0x135f, 0x135f,
  0x1712, 0x1714, 0x1732, 0x1734, 0x1752, 0x1753, 0x1772, 0x1773, 0x17b4, 0x17b5, 0x17b7, 0x17bd,
  0x17c6, 0x17c6, 0x17c9, 0x17d3, 0x17dd, 0x17dd, 0x180b, 0x180d, 0x18a9, 0x18a9, 0x1920, 0x1922,
  0x1927, 0x1928, 0x1932, 0x1932, 0x1939, 0x193b, 0x1a17, 0x1a18, 0x1b00, 0x1b03, 0x1b34, 0x1b34,
  0x1b36, 0x1b3a, 0x1b3c, 0x1b3c, 0x1b42, 0x1b42, 0x1b6b, 0x1b73, 0x1dc0, 0x1dca, 0x1dfe, 0x1dff,
  0x200b, 0x200f, 0x202a, 0x202e, 0x2060, 0x2063, 0x206a, 0x206f, 0x20d0, 0x20ef, 0x302a, 0x302f,
  0x3099, 0x309a, 0xa806, 0xa806, 0xa80b, 0xa80b, 0xa825, 0xa826, 0xfb1e, 0xfb1e, 0xfe00, 0xfe0f,
  0xfe20, 0xfe23, 0xfeff, 0xfeff, 0xfff9, 0xfffb, 0x10a01, 0x10a03, 0x10a05, 0x10a06,
  0x10a0c, 0x10a0f, 0x10a38, 0x10a3a, 0x10a3f, 0x10a3f, 0x1d167, 0x1d169, 0x1d173, 0x1d182,
  0x1d185, 0x1d18b, 0x1d1aa, 0x1d1ad, 0x1d242, 0x1d244, 0xe0001, 0xe0001, 0xe0020, 0xe007f,
  0xe0100, 0xe01ef,
];
var szerokie = [
  0x1100, 0x115f, 0x2329, 0x232a, 0x2e80, 0x3029, 0x3030, 0x303e, 0x3040, 0x3098, 0x309b, 0xa4cf,
  0xac00, 0xd7a3, 0xf900, 0xfaff, 0xfe10, 0xfe19, 0xfe30, 0xfe6f, 0xff00, 0xff60, 0xffe0, 0xffe6,
  0x20000, 0x2fffd, 0x30000, 0x3fffd,
];

function wZakresach(zakresy, kod) {
  var dol = 0;
  var gora = zakresy.length / 2 - 1;
  while (dol <= gora) {
    var srodek = (dol + gora) >> 1;
    if (kod < zakresy[2 * srodek]) gora = srodek - 1;
    else if (kod > zakresy[2 * srodek + 1]) dol = srodek + 1;
    else return true;
  }
  return false;
}

// The columns that the code point `kod` takes where xterm.js draws it: 0, 1 or 2. Controls
// and lone surrogates never reach the terminal (zastepstwa() draws them), so they count 1.
export function szerokoscZnaku(kod) {
  if (kod < 0x300) return 1;
  if (wZakresach(zerowe, kod)) return 0;
  return wZakresach(szerokie, kod) ? 2 : 1;
}

var znakiSterujace = /[\ud800-\udbff][\udc00-\udfff]|[\x00-\x1f\x7f-\x9f\ud800-\udfff]/g;

// What the echo draws for `tekst`: control characters as visible stand-ins, in caret notation
// as a terminal echoes them (Tab as ^I, ESC as ^[, the C1 controls in their 7-bit form, U+009B
// as ^[[), and a lone surrogate as U+FFFD, as it is encoded for the program. A character of 0
// columns that starts the line, with nothing of its own to sit on, is drawn on a dotted circle
// (U+25CC), as print shows a lone mark; `wSrodku` says that `tekst` does not start the line.
export function zastepstwa(tekst, wSrodku) {
  var kropki = !wSrodku && tekst !== '' && szerokoscZnaku(tekst.codePointAt(0)) === 0 ? '\u25cc' : '';
  return kropki + tekst.replace(znakiSterujace, function (znak) {
    if (znak.length === 2) return znak;
    var kod = znak.charCodeAt(0);
    if (kod < 0x20) return '^' + String.fromCharCode(kod + 0x40);
    if (kod === 0x7f) return '^?';
    if (kod < 0xa0) return '^[' + String.fromCharCode(kod - 0x40);
    return '\ufffd';
  });
}

// How many narrow characters stand in for a control character in the echo; 0 for others.
function dlugoscZastepstwa(kod) {
  if (kod < 0x20 || kod === 0x7f) return 2;
  return kod >= 0x80 && kod < 0xa0 ? 3 : 0;
}

var drukowalne = /[\x20-\x7e]+/y;

// Where the cursor stands after the echo of tekst[od, koniec) is written from `start`, on a
// terminal `kolumny` wide, `tekst` being the whole line. A position is {w, k}: a row counted
// from the line's first, and a column; k equal to `kolumny` is the end of a full row, where the
// terminal holds the cursor until the next character wraps. As xterm.js draws: a narrow
// character at a full row's end wraps, a wide one that does not fit wraps whole, and a mark of
// 0 columns joins the character written just before it. Every write of the echo starts at a
// character that takes columns, or at the line's start, where a mark is drawn on its circle.
export function pozycjaOd(tekst, od, koniec, start, kolumny) {
  var w = start.w;
  var k = start.k;
  var i = od;
  while (i < koniec) {
    drukowalne.lastIndex = i;
    var ciag = drukowalne.exec(tekst);
    var kod = tekst.codePointAt(i);
    var ile = ciag !== null ? Math.min(ciag[0].length, koniec - i) : dlugoscZastepstwa(kod);
    if (ile > 0) { // a run of narrow characters
      var razem = k + ile;
      if (razem > kolumny) { w += Math.floor((razem - 1) / kolumny); razem = (razem - 1) % kolumny + 1; }
      k = razem;
      i += ciag !== null ? ile : 1;
      continue;
    }
    var c = szerokoscZnaku(kod);
    if (c === 0 && i === 0) c = 1; // on its dotted circle
    if (c === 0) { /* joins the character before it */ }
    else if (k + c > kolumny) { w++; k = c; }
    else k += c;
    i += kod > 0xffff ? 2 : 1;
  }
  return { w: w, k: k };
}

// Where the echo draws the character at `i` of `tekst`, drawn from `start`: its first cell,
// on the next row where it wraps. At the text's end, the cursor's position after it.
export function miejsceZnaku(tekst, i, start, kolumny) {
  var p = pozycjaOd(tekst, 0, i, start, kolumny);
  if (i >= tekst.length) return p;
  var kod = tekst.codePointAt(i);
  var c = dlugoscZastepstwa(kod) > 0 ? 1 : szerokoscZnaku(kod); // a stand-in's first column
  if (c === 0 && i === 0) c = 1; // its dotted circle
  if (c > 0 && p.k + c > kolumny) return { w: p.w + 1, k: 0 };
  return p;
}

export function takieSame(a, b) { return a.w === b.w && a.k === b.k; }

// The sequences that take the cursor from `z` to the cell `na` (a column below `kolumny`), by
// rows up or down and a column: a row beyond the terminal's last stays out of reach, and so
// does a full row's end.
export function ruch(z, na) {
  if (takieSame(z, na)) return '';
  var r = '';
  if (na.w < z.w) r += '\x1b[' + (z.w - na.w) + 'A';
  if (na.w > z.w) r += '\x1b[' + (na.w - z.w) + 'B';
  return r + '\x1b[' + (na.k + 1) + 'G';
}
