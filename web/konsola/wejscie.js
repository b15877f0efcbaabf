// What typed text and keys do at the console: they edit the line, whose echo is drawn in the
// output's turn, and ENTER and Ctrl-D deliver it to the program's reads of standard input.
import * as Linia from './linia.js';

// What a key does, by its KeyboardEvent fields, before xterm.js turns it into a sequence: the
// name of an edit of the line ('usunPrzed', 'wLewo', …), 'enter', 'koniecWejscia' (Ctrl-D),
// 'przerwij' (Ctrl+C with nothing selected), 'przegladarka' for what the browser does itself
// (copying, pasting, leaving with Tab and Shift+Tab as any field of a page, the keys that do
// nothing here),
// or undefined for xterm.js, whose text of a character or a composition comes to tekst().
export function dzialanieKlawisza(z, zaznaczenie) {
  if (z.isComposing || z.keyCode === 229) return undefined;
  var klawisz = z.key.length === 1 ? z.key.toLowerCase() : z.key;
  if (z.metaKey && (klawisz === 'c' || klawisz === 'v')) return 'przegladarka';
  if (z.ctrlKey && !z.altKey && !z.metaKey) {
    if (klawisz === 'c') return zaznaczenie || z.shiftKey ? 'przegladarka' : 'przerwij';
    if (klawisz === 'u') return 'wyczysc';
    if (klawisz === 'd') return 'koniecWejscia';
    return 'przegladarka';
  }
  if (klawisz === 'Insert' && z.shiftKey) return 'przegladarka';
  switch (klawisz) {
  case 'Enter': return 'enter';
  case 'Backspace': return 'usunPrzed';
  case 'Delete': return 'usunPod';
  case 'ArrowLeft': return 'wLewo';
  case 'ArrowRight': return 'wPrawo';
  case 'Home': return 'naPoczatek';
  case 'End': return 'naKoniec';
  case 'Escape': return 'wyczysc';
  case 'Tab': return 'przegladarka'; // a pasted tab still reaches the program
  case 'Dead': case 'Process': case 'Unidentified': case 'AltGraph': case 'Shift':
  case 'Control': case 'Alt': case 'Meta': case 'CapsLock':
    return undefined;
  }
  return klawisz.length > 1 && !/^[\ud800-\udbff]/.test(klawisz) ? 'przegladarka' : undefined;
}

// Typed or pasted text as a terminal passes it, in order: runs of characters to insert, and
// what the controls among them do. A line end (CR, LF, CR LF) delivers the line; DEL and
// Backspace take back a character, Ctrl-U clears, Ctrl-D ends the input, Ctrl-C interrupts;
// every other character, ESC and the other controls included, goes into the line.
var sterujace = { '\r': 'enter', '\n': 'enter', '\x7f': 'usunPrzed', '\b': 'usunPrzed',
                  '\x15': 'wyczysc', '\x04': 'koniecWejscia', '\x03': 'przerwij' };
export function podzielTekst(dane) {
  var wynik = [];
  var od = 0;
  var wzor = /\r\n?|[\n\x7f\b\x15\x04\x03]/g; // ([\b] is Backspace)
  for (var z = wzor.exec(dane); z !== null; z = wzor.exec(dane)) {
    if (z.index > od) wynik.push({ wstaw: dane.substring(od, z.index) });
    wynik.push(sterujace[z[0].charAt(0)]);
    od = wzor.lastIndex;
  }
  if (od < dane.length) wynik.push({ wstaw: dane.substring(od) });
  return wynik;
}

// Text is taken at most KAWALEK UTF-16 units a turn of the page: a longer paste in pieces, the
// next once the last one's echo is parsed, so that the page answers between them. (In pieces of
// 64 Ki units, a list of a million numbers took 2.7 times as long to reach the screen as in
// pieces of 256 Ki, and in pieces of 1 Mi about half as long: docs/performance.md.)
export var KAWALEK = 1 << 20;

// Where the first piece of `tekst` of at most `ile` units ends: never between the halves of a
// pair, nor between a CR and its LF, which together end one line. 0 where no character fits.
export function koniecKawalka(tekst, ile) {
  if (tekst.length <= ile) return tekst.length;
  var k = ile;
  var przed = tekst.charCodeAt(k - 1);
  if (przed >= 0xd800 && przed <= 0xdbff || przed === 13 && tekst.charCodeAt(k) === 10) k--;
  return Math.max(0, k);
}

// One lesson's console over `terminal` (xterm.js's, or a headless one: write, cols, rows and
// buffer.active are used) and its output queue (KonsolaWyjscie.nowaKolejka). Typed text and
// keys are taken in order, as from a terminal's input queue: what is typed before the program's
// first read waits for it, so that its echo follows the prompt, as at a console's line input,
// and what is typed during a long paste waits behind the paste. Ctrl+C drops all that waits and
// acts at once. `przerwano()` is called on Ctrl+C, `poZmianie()` (optional) after every edit of
// the line, and once it is delivered.
export function nowaKonsola(terminal, kolejka, przerwano, poZmianie) {
  var linia = Linia.nowa();
  var rysunek = Linia.nowyRysunek();
  var rysowana = null; // the line that `rysunek` shows, once it is drawn
  var gotowe = []; // the delivered lines' bytes not yet read; null for the end of input
  var czekajacy = null; // a read waiting for them: {ile, oddaj}
  var czytal = false; // the program has read, or waits to
  var czekajace = []; // typed text ({tekst}, not yet split) and keys not yet taken, in order
  var wstrzymane = false; // the taking waits for the last piece's echo
  var skonczona = false;
  var zamkniete = false; // the end of input delivered
  var koduj = new TextEncoder();

  function ekran() {
    var b = terminal.buffer.active;
    return { kolumny: terminal.cols, wiersze: terminal.rows, kursorX: b.cursorX, kursorY: b.cursorY, bufor: b };
  }

  // The terminal made `kolumny` by `wiersze`, its scrollback `historia` rows (unchanged where
  // not given): larger before the resize, for the rows that a narrower width wraps the old ones
  // into, smaller after it, once a wider one has joined them.
  function zmienWymiary(kolumny, wiersze, historia) {
    if (historia > terminal.options.scrollback) terminal.options.scrollback = historia;
    terminal.resize(kolumny, wiersze);
    if (historia < terminal.options.scrollback) terminal.options.scrollback = historia;
  }

  // The rows below the cursor's dropped, and the screen filled again from the scrollback, as a
  // terminal shows it where nothing was written below the cursor: a resize to the cursor's row
  // at the screen's foot and back. (xterm.js itself drops only the rows below the cursor that a
  // lower screen has no room for, and fills a higher one with blank rows while any are there.)
  function bezWierszyPonizej() {
    var b = terminal.buffer.active;
    if (b.length === b.baseY + b.cursorY + 1) return;
    var wiersze = terminal.rows;
    terminal.resize(terminal.cols, b.cursorY + 1);
    terminal.resize(terminal.cols, wiersze);
  }

  // The line is drawn in its turn, as it stands by then: edits made before it coalesce.
  function zaplanujRysowanie() {
    var ta = linia;
    if (ta.zaplanowana) return;
    ta.zaplanowana = true;
    kolejka.dopisz(function () {
      ta.zaplanowana = false;
      rysowana = ta;
      return Linia.narysuj(ta, rysunek, ekran());
    });
  }

  // Answers a waiting read from the delivered lines: at most its count of bytes, or none at
  // the end of input, which a read takes once, as from a terminal after Ctrl-D.
  function obsluzCzekajacego() {
    if (czekajacy === null || gotowe.length === 0) return;
    var c = czekajacy;
    czekajacy = null;
    var pierwszy = gotowe[0];
    if (pierwszy === null) {
      gotowe.shift();
      c.oddaj(new Uint8Array(0));
    } else if (pierwszy.length <= c.ile) {
      gotowe.shift();
      c.oddaj(pierwszy);
    } else {
      gotowe[0] = pierwszy.subarray(c.ile);
      c.oddaj(pierwszy.subarray(0, c.ile));
    }
  }

  // ENTER: the line goes to the program with a line feed, its echo ends the row. Ctrl-D: the
  // line goes without one, and at an empty line the end of input does.
  function zakonczLinie(zLiniaNowa) {
    var tekst = linia.tekst;
    Linia.edycja.naKoniec(linia);
    zaplanujRysowanie();
    kolejka.dopisz(function () {
      rysunek = Linia.nowyRysunek();
      rysowana = null;
      return zLiniaNowa ? '\n' : '';
    });
    linia = Linia.nowa();
    if (!zLiniaNowa && tekst === '') zamkniete = true;
    gotowe.push(zLiniaNowa ? koduj.encode(tekst + '\n') : tekst === '' ? null : koduj.encode(tekst));
    obsluzCzekajacego();
  }

  function wykonajTeraz(dzialanie) {
    if (skonczona) return;
    zmien(dzialanie);
    if (poZmianie) poZmianie();
  }

  function zmien(dzialanie) {
    if (dzialanie.wstaw !== undefined) {
      Linia.edycja.wstaw(linia, dzialanie.wstaw);
    } else if (dzialanie.ustaw !== undefined) {
      Linia.zmien(linia, dzialanie.ustaw, dzialanie.kursor);
    } else if (dzialanie === 'enter') {
      zakonczLinie(true);
      return;
    } else if (dzialanie === 'koniecWejscia') {
      zakonczLinie(false);
      return;
    } else if (dzialanie === 'przerwij') {
      skonczona = true; // what still waits is never taken
      Linia.edycja.naKoniec(linia);
      zaplanujRysowanie();
      kolejka.dopisz('^C\n');
      czekajacy = null; // the program's read is never answered
      przerwano();
      return;
    } else {
      Linia.edycja[dzialanie](linia);
    }
    zaplanujRysowanie();
  }

  // Takes what waits, once the program has read: keys whole, text split at its controls, at
  // most KAWALEK units of it in this turn. The rest waits until the echo of what was taken is
  // parsed, then for a turn of the page, in which a key can come.
  function wezCzekajace() {
    var zostalo = KAWALEK;
    while (czytal && !wstrzymane && !skonczona && czekajace.length > 0) {
      var rzecz = czekajace[0];
      if (rzecz.tekst === undefined) {
        czekajace.shift();
        wykonajTeraz(rzecz);
        continue;
      }
      var tekst = rzecz.tekst;
      var koniec = koniecKawalka(tekst, zostalo);
      if (koniec === 0) {
        wstrzymane = true;
        kolejka.dopisz(function () {
          setTimeout(function () { wstrzymane = false; wezCzekajace(); }, 0);
        });
        return;
      }
      if (koniec < tekst.length) rzecz.tekst = tekst.slice(koniec);
      else czekajace.shift();
      zostalo -= koniec;
      podzielTekst(tekst.slice(0, koniec)).forEach(wykonajTeraz);
    }
  }

  // Ctrl+C drops what waits and acts at once (before the program's first read, at it).
  function wykonaj(dzialanie) {
    if (dzialanie === 'przerwij') {
      czekajace = [];
      wstrzymane = false;
    }
    czekajace.push(dzialanie);
    wezCzekajace();
  }

  return {
    // An edit by name (see dzialanieKlawisza), 'enter', 'koniecWejscia' or 'przerwij'.
    wykonaj: wykonaj,
    // Typed or pasted text, of any length.
    tekst: function (dane) {
      if (dane === '') return;
      czekajace.push({ tekst: dane });
      wezCzekajace();
    },
    // The line becomes `tekst` with the cursor at `kursor`, as a text field holds it.
    ustaw: function (tekst, kursor) { wykonaj({ ustaw: tekst, kursor: kursor }); },
    // The line as it will be delivered, and its cursor.
    linia: function () { return { tekst: linia.tekst, kursor: linia.kursor }; },
    // The program's output, in its turn.
    pisz: function (bajty) { kolejka.dopisz(bajty); },
    // A read of at most `ile` bytes, answered through `oddaj(bajty)` once a line is there.
    czytaj: function (ile, oddaj) {
      if (skonczona) return;
      czekajacy = { ile: ile, oddaj: oddaj };
      if (!czytal) {
        czytal = true;
        wezCzekajace();
        if (skonczona) return;
      }
      obsluzCzekajacego();
    },
    // The terminal resized in the output's turn, to `kolumny` by `wiersze`, with `historia` rows
    // of scrollback where given, showing what a terminal of that size shows that was given the
    // same text. xterm.js rewraps its rows itself, but the rows of the line that the cursor is
    // on, the prompt's and the echo's, it leaves as they are, cut at a narrower width: that line
    // is written anew, what stands before the echo from the buffer, and the echo from the line.
    // Where the line's first row is above the screen, where no cursor move reaches, the
    // terminal is reset and given again all its rows before it. A new height alone, with the
    // cursor on the echo's last row, but not held at a full row's end (a resize moves it back a
    // column), is xterm.js's to make.
    zmienRozmiar: function (kolumny, wiersze, historia) {
      var przedEchem = null; // for the line written anew at its first row
      kolejka.dopisz(function () {
        if (kolumny === terminal.cols && wiersze === terminal.rows) return '';
        var ponizej = rysunek.start !== null && rysunek.gdzie.w !== rysunek.koniec.w;
        var naKoncuWiersza = terminal.buffer.active.cursorX >= terminal.cols;
        if (kolumny === terminal.cols && !ponizej && !naKoncuWiersza) {
          bezWierszyPonizej();
          zmienWymiary(kolumny, wiersze, historia);
          return '';
        }
        var echo = Linia.poczatekEcha(rysunek, ekran());
        var b = terminal.buffer.active;
        var przed = echo.y < 0 ? '' : Linia.zapisWierszy(b, Linia.pierwszyWiersz(b, echo.y), echo.y, echo.x);
        zmienWymiary(kolumny, wiersze, historia);
        rysunek = Linia.nowyRysunek();
        if (rysowana !== null) {
          rysowana.zmianaOd = 0;
          rysowana.dopisek = null;
        }
        b = terminal.buffer.active;
        var kursor = b.baseY + b.cursorY;
        var od = Linia.pierwszyWiersz(b, kursor);
        if (od < b.baseY) return '\x1bc' + Linia.zapisWierszy(b, 0, od, 0) + przed;
        przedEchem = przed;
        return (kursor > od ? '\x1b[' + (kursor - od) + 'A' : '') + '\r'; // to the line's first row
      });
      kolejka.dopisz(function () {
        if (przedEchem === null) return '';
        bezWierszyPonizej();
        return '\x1b[J' + przedEchem;
      });
      kolejka.dopisz(function () {
        return rysowana === null ? '' : Linia.narysuj(rysowana, rysunek, ekran());
      });
    },
    // Whether the end of input has been delivered (Ctrl-D at an empty line).
    wejscieZamkniete: function () { return zamkniete; },
    // The lesson has ended: what is typed from now on does nothing.
    zakoncz: function () { skonczona = true; czekajacy = null; czekajace = []; },
  };
}
