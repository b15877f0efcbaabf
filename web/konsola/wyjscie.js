// What goes out of the console: into the terminal a piece at a time with flow control, and into
// the screen readers' log a line at a time, without colours.
import { ile } from '../lekcja/polski.js';


// The terminal's queue. xterm.js drops what it is given beyond about 50 MB not yet parsed, so
// it gets at most `porcja` units (bytes, or UTF-16 units of a string) at a time, the next
// when those are parsed: `pisz(dane, gotowe)` writes and calls `gotowe` once they are. The
// queue holds byte arrays, strings and functions: a function runs once everything before it
// is parsed, and what it returns (a string, or nothing) is written in its place.
var KAWALEK_TEKSTU = 1 << 16;

export function nowaKolejka(pisz, porcja) {
  var kolejka = [];
  var glowa = 0; // the first waiting item
  var wToku = 0; // given to the terminal and not yet parsed

  function oddaj(dane) {
    wToku += dane.length;
    pisz(dane, function () {
      wToku -= dane.length;
      pompuj();
    });
  }

  function pompuj() {
    while (glowa < kolejka.length && wToku < porcja) {
      var rzecz = kolejka[glowa];
      if (typeof rzecz === 'function') {
        if (wToku > 0) return; // runs when the last write's callback comes
        glowa++;
        var wynik = rzecz();
        if (typeof wynik === 'string' && wynik !== '') {
          if (wynik.length > KAWALEK_TEKSTU) kolejka.splice(glowa, 0, wynik.slice(KAWALEK_TEKSTU)); // next
          oddaj(wynik.slice(0, KAWALEK_TEKSTU));
        }
        continue;
      }
      // Text (the echo of a line, a pasted one too) in pieces of 64 Ki units, which xterm.js
      // parses in turn, giving the page back between them: it parses one piece whole, so a
      // long line's echo in one would hold the page for all of it. The program's output,
      // bytes, in pieces of `porcja`.
      var najwiecej = typeof rzecz === 'string' ? Math.min(porcja, KAWALEK_TEKSTU) : porcja;
      if (rzecz.length > najwiecej) {
        // A Uint8Array may split inside a UTF-8 sequence: xterm.js decodes bytes as a stream.
        kolejka[glowa] = rzecz.slice(najwiecej);
        rzecz = rzecz.slice(0, najwiecej);
      } else {
        glowa++;
      }
      oddaj(rzecz);
    }
    if (glowa === kolejka.length) { kolejka = []; glowa = 0; }
  }

  return {
    dopisz: function (rzecz) {
      if (typeof rzecz !== 'function' && rzecz.length === 0) return;
      kolejka.push(rzecz);
      pompuj();
    },
    // Drops what waits; what is in flight is still parsed before anything added next.
    wyczysc: function () {
      kolejka = [];
      glowa = 0;
    },
  };
}

// The lesson for a screen reader: the program's output decoded and its colours dropped, the
// lines since the last call of domknij() (made at each of the program's reads, and at its end),
// the unfinished one (a prompt) with them, handed together to `wypisz(linie)`: a screen reader
// announces them once and in order, where lines added one by one in a burst were dropped or
// reordered. A line is cut after `najdluzszy` characters, with a note of how many were left to
// the screen: a pasted list of a million numbers stays on the screen alone.
export function nowyLog(wypisz, najdluzszy) {
  var dekoder = new TextDecoder();
  var wiersz = '';
  var pominiete = 0;
  var zebrane = [];

  function zakonczWiersz() {
    var tekst = wiersz.replace(/\x1b\[[0-9;]*[A-Za-z]/g, '');
    var reszta = pominiete + Math.max(0, tekst.length - najdluzszy);
    tekst = tekst.slice(0, najdluzszy).trim();
    wiersz = '';
    pominiete = 0;
    if (tekst === '') return;
    if (reszta > 0) {
      tekst += ' … (pozostałe około ' + ile(reszta, 'znak', 'znaki', 'znaków') +
               ' tego wiersza widać tylko na ekranie)';
    }
    zebrane.push(tekst);
  }

  function domknij() {
    zakonczWiersz();
    if (zebrane.length === 0) return;
    var linie = zebrane;
    zebrane = [];
    wypisz(linie);
  }

  return {
    dodaj: function (bajty) {
      var tekst = dekoder.decode(bajty, { stream: true });
      for (var od = 0; ;) {
        var koniec = tekst.indexOf('\n', od);
        var kawalek = koniec < 0 ? tekst.slice(od) : tekst.slice(od, koniec);
        var miejsce = 2 * najdluzszy - wiersz.length; // colours included
        if (miejsce > 0) wiersz += kawalek.slice(0, miejsce);
        pominiete += Math.max(0, kawalek.length - Math.max(0, miejsce));
        if (koniec < 0) return;
        zakonczWiersz();
        od = koniec + 1;
      }
    },
    domknij: domknij,
  };
}
