// The page's layout, and its one owner: the terminal's font, columns and rows, with room under it
// for what must show with it, at the start, on every resize and at every lesson's start and view;
// the panels follow the terminal's font.

var terminal = null;
var konsola = null; // gives the running lesson's console
var kolejka = null;
var podpis = null; // gives the sorted list's caption once the sort is on show, else null
var poUkladzie = null; // told the terminal's font size after every layout
var doWidoku = false; // the view has just shown: once fitted, the page scrolls to it
var historia120 = 0; // the scrollback's rows at 120 columns, as the terminal was made

// The scrollback's rows at `kolumny` columns: as many as hold what it holds at 120, a row of
// 120 columns taking at most ceil(120 / kolumny) rows at the narrower width, so that a narrower
// width and back loses no row.
function historia(kolumny) {
  return historia120 * Math.ceil(120 / kolumny);
}

// The width the terminal's columns may take: the page's, less its padding, the terminal's and
// its outline (of the element `ramkaTerminala`, the terminal's box).
function wolnaSzerokosc(ramkaTerminala) {
  var styl = getComputedStyle(document.body);
  var r = getComputedStyle(ramkaTerminala);
  return document.documentElement.clientWidth - parseFloat(styl.paddingLeft) - parseFloat(styl.paddingRight) -
         parseFloat(r.paddingLeft) - parseFloat(r.paddingRight) - 2 * parseFloat(r.outlineWidth);
}

// The terminal's first font, a first guess of dopasuj's: 120 columns of DejaVu Sans Mono, whose
// advance is 0.602 of its size, in the width that the terminal's box `ramkaTerminala` leaves, so
// that the terminal opens at about the size it keeps and the start spends no time measuring others.
export function pierwszaCzcionka(ramkaTerminala) {
  return Math.max(12, Math.min(28, Math.floor(wolnaSzerokosc(ramkaTerminala) / (120 * 0.602))));
}

// The height that the shown elements marked "pod-terminalem" take, margins included: the end of
// a lesson, the touch field and the view of the steps.
function ponizejTerminala() {
  var razem = 0;
  document.querySelectorAll('.pod-terminalem').forEach(function (e) {
    if (e.getClientRects().length === 0) return;
    var styl = getComputedStyle(e);
    razem += e.offsetHeight + parseFloat(styl.marginTop) + parseFloat(styl.marginBottom);
  });
  return razem;
}

// Eight rows; once the sort is on show, the rows from the sorted list's caption to the cursor
// are enough, so that the view has the room.
function najmniej() {
  var tekst = podpis();
  if (tekst === null) return 8;
  tekst = tekst.replace(/\x1b\[[0-9;]*m/g, ''); // as drawn, without its colours
  var b = terminal.buffer.active;
  var kursor = b.baseY + b.cursorY;
  for (var y = kursor; y >= Math.max(0, kursor - 8); y--) {
    var linia = b.getLine(y);
    if (linia && !linia.isWrapped && linia.translateToString(true).indexOf(tekst) === 0) return kursor - y + 1;
  }
  return 8;
}

// The terminal shows its end, the lesson's latest text; every panel gets the terminal's font,
// the view's type following it.
function gotowe() {
  terminal.scrollToBottom();
  var piksele = terminal.options.fontSize;
  document.documentElement.style.setProperty('--czcionka-terminala', piksele + 'px');
  poUkladzie(piksele);
  if (doWidoku) przewinDoWidoku(true);
  doWidoku = false;
}

// 120 columns, the texts' width, at the largest font from 12 to 28 pixels that fits them;
// where even the smallest does not, as many columns as fit, and the rows wrap as on a narrow
// console. As many rows as fit the window under the terminal's top, with room for what is
// marked to show with it, at least najmniej(). Follows the window and the zoom.
export function dopasuj(glebokosc) {
  // Measured anew after each change: a font's cells do not scale exactly with its size.
  var najwieksza = 28;
  for (var proba = 0; proba < 4; proba++) {
    var ekran = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
    var czcionka = terminal.options.fontSize;
    var kolumna = ekran.width / terminal.cols / czcionka; // a column's width per pixel of font
    var wiersz = ekran.height / terminal.rows; // a row's height, at this font
    if (!(kolumna > 0 && wiersz > 0)) break;
    var ramkaTerminala = terminal.element.parentElement;
    var wolne = wolnaSzerokosc(ramkaTerminala);
    var stylRamki = getComputedStyle(ramkaTerminala);
    // A size found too wide stays too wide: the cells' widths are rounded, so the estimate
    // from one size can point back to a larger one.
    if (ekran.width > wolne + 0.5) najwieksza = Math.min(najwieksza, czcionka - 1);
    var nowa = Math.max(12, Math.min(najwieksza, Math.floor(wolne / (120 * kolumna))));
    if (nowa !== czcionka) {
      terminal.options.fontSize = nowa;
      continue;
    }
    var kolumny = Math.max(20, Math.min(120, Math.floor(wolne / (kolumna * nowa))));
    var gora = ramkaTerminala.getBoundingClientRect().top + window.scrollY + parseFloat(stylRamki.paddingTop);
    var ponizej = parseFloat(stylRamki.paddingBottom) + ponizejTerminala();
    var rzedy = Math.max(najmniej(), Math.floor((window.innerHeight - gora - ponizej) / wiersz));
    if (kolumny === terminal.cols && rzedy === terminal.rows) break;
    // In the output's turn, with the line being typed drawn anew at the new size; measured
    // again once it is done.
    konsola().zmienRozmiar(kolumny, rzedy, historia(kolumny));
    var dalej = (glebokosc || 0) + 1;
    if (dalej < 4) {
      kolejka.dopisz(function () { dopasuj(dalej); });
      return;
    }
    break;
  }
  gotowe();
}

// Where the view's board, step buttons or lit line of code end below the window, the page
// scrolls as far as they need, but never past the terminal's row with the sorted list's
// caption: the list, the board, the sentence, the buttons and the line show together. After a
// step too: its sentence may have grown, and the buttons gone below the window. On a touch
// screen, whose buttons are a bar at the screen's foot, only as the view first shows or is fitted
// anew (`pierwszy`), as far as the first row of boxes needs to stand above the bar.
export function przewinDoWidoku(pierwszy) {
  var dotyk = document.body.classList.contains('dotyk');
  if (dotyk && !pierwszy) return;
  var koniecOkna = dotyk ? document.getElementById('pasek-krokow').getBoundingClientRect().top : window.innerHeight;
  var dol = 4 + Math.max.apply(null, (dotyk ? ['#kroki-plansza .rzad'] : ['#kroki-plansza', '#kroki-naprzod', '#kod-linie .biezacy']).map(function (s) {
    var e = document.querySelector(s);
    return e === null ? 0 : e.getBoundingClientRect().bottom;
  }));
  var ekran = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
  var podpisu = ekran.top + (terminal.rows - najmniej()) * (ekran.height / terminal.rows);
  var o = Math.min(dol - koniecOkna, podpisu);
  // As the view shows or its type changes, a page scrolled past the caption (to a setting below)
  // comes back up, as little as shows the caption's row and the rest together, or the row first.
  if (pierwszy && podpisu < 0) o = dol - koniecOkna <= podpisu ? Math.max(dol - koniecOkna, Math.min(0, podpisu)) : podpisu;
  if (o >= 1 || o <= -1) window.scrollBy(0, o > 0 ? Math.floor(o) : Math.ceil(o));
}

// Fits the page to the view that has just shown or changed its type, and scrolls to it where
// it must.
export function pokazWidok() {
  doWidoku = true;
  dopasuj();
}

// Takes charge of `t`'s size: `dajKonsole()` gives the running lesson's console, `k` is the
// terminal's output queue, `dajPodpis()` the caption of the sorted list once the sort is on show
// (null before), and `czcionka(piksele)` is told the terminal's font size after every layout.
export function podlacz(t, dajKonsole, k, dajPodpis, czcionka) {
  terminal = t;
  konsola = dajKonsole;
  kolejka = k;
  podpis = dajPodpis;
  poUkladzie = czcionka;
  historia120 = t.options.scrollback;
  window.addEventListener('resize', function () { dopasuj(); });
}
