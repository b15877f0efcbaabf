// The page's side of the lesson: an xterm.js terminal fed with flow control, a line editor like
// a console's in front of the program's standard input, and a fresh program instance for each
// lesson. Tests read window.terminal and window.lekcja.
(function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var terminal = new Terminal({
    cols: 120,
    rows: 30,
    convertEol: true, // a line feed also returns to the first column, as on a console
    fontFamily: '"DejaVu Sans Mono", Consolas, Menlo, monospace',
    fontSize: 14,
    theme: { background: '#000000', foreground: '#c0c0c0', black: '#000000',
             brightBlack: '#8a8a8a', red: '#ff5f5f' }, // the texts' black background, and a
                                                        // grey and a red that show on it
  });
  terminal.open(el('terminal'));
  window.terminal = terminal;
  // The screen's rows are drawn text: a screen reader hears the lesson from the log below,
  // which holds the same texts, and types into the terminal's own text area.
  terminal.element.querySelector('.xterm-rows').setAttribute('aria-hidden', 'true');
  terminal.textarea.setAttribute('aria-label', 'Czarne pole lekcji: tu wpisujesz liczby');

  // 120 columns, the texts' width, at the largest font from 12 to 28 pixels that fits them;
  // where even the smallest does not, as many columns as fit, and the rows wrap as on a narrow
  // console. As many rows as fit the window under the terminal's top, with room for what follows
  // it: the sorted list and the end of a lesson show without scrolling. Follows the window and
  // the zoom.
  function dopasuj() {
    // Measured anew after each change: a font's cells do not scale exactly with its size.
    for (var proba = 0; proba < 4; proba++) {
      var ekran = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
      var czcionka = terminal.options.fontSize;
      var kolumna = ekran.width / terminal.cols / czcionka; // a column's width per pixel of font
      var wiersz = ekran.height / terminal.rows; // a row's height, at this font
      if (!(kolumna > 0 && wiersz > 0)) return;
      var styl = getComputedStyle(document.body);
      var wolne = document.documentElement.clientWidth - parseFloat(styl.paddingLeft) -
                  parseFloat(styl.paddingRight) - 2 * 8 /* the terminal's padding */ - 6 /* outline */;
      var nowa = Math.max(12, Math.min(28, Math.floor(wolne / (120 * kolumna))));
      if (ekran.width > wolne + 0.5 && nowa >= czcionka) nowa = Math.max(12, czcionka - 1);
      if (nowa !== czcionka) {
        terminal.options.fontSize = nowa;
        continue;
      }
      var kolumny = Math.max(20, Math.min(120, Math.floor(wolne / (kolumna * nowa))));
      var gora = el('terminal').getBoundingClientRect().top + window.scrollY + 8;
      var ponizej = 8 + 16 + el('koniec').offsetHeight +
                    (el('pole-dotykowe').hidden ? 0 : el('pole-dotykowe').offsetHeight + 8);
      var rzedy = Math.max(8, Math.floor((window.innerHeight - gora - ponizej) / wiersz));
      if (kolumny === terminal.cols && rzedy === terminal.rows) return;
      terminal.resize(kolumny, rzedy);
    }
  }

  // ---- Output, with flow control: xterm.js drops what it is given beyond about 50 MB not yet
  // drawn, so it gets at most a megabyte at a time, the next when that is parsed. The queue
  // holds byte arrays, strings, and functions to run once all before them is on the screen.
  var najwiecejWToku = 1 << 20;
  var kolejka = [];
  var glowa = 0; // the queue's first waiting item
  var wToku = 0; // given to xterm.js and not yet parsed

  function pompuj() {
    while (glowa < kolejka.length && wToku < najwiecejWToku) {
      var rzecz = kolejka[glowa];
      if (typeof rzecz === 'function') {
        if (wToku > 0) return; // runs when the last write's callback comes
        glowa++;
        rzecz();
        continue;
      }
      if (rzecz.length > najwiecejWToku) {
        // A Uint8Array may split inside a UTF-8 sequence: xterm.js decodes bytes as a stream.
        kolejka[glowa] = rzecz.slice(najwiecejWToku);
        rzecz = rzecz.slice(0, najwiecejWToku);
      } else {
        glowa++;
      }
      oddaj(rzecz);
    }
    if (glowa === kolejka.length) { kolejka = []; glowa = 0; }
  }

  function oddaj(dane) {
    wToku += dane.length;
    terminal.write(dane, function () { wToku -= dane.length; pompuj(); });
  }

  function naEkran(rzecz) {
    kolejka.push(rzecz);
    pompuj();
  }

  // ---- The line being typed, as a console's line input edits it: the text, a cursor in it
  // (an index in UTF-16 units), and what the terminal shows of it. The terminal always ends with
  // the line, so the editor redraws it from its first changed character onwards.
  // zmianaOd: where the text has changed since it was drawn (Infinity: nowhere; -1: unknown).
  // dopisek: what was added at its end since it was drawn, where nothing else changed.
  function nowaLinia() {
    return { tekst: '', kursor: 0, zmianaOd: Infinity, dopisek: null, zaplanowana: false };
  }
  var linia = nowaLinia();
  function nowyRysunek() { return { tekst: '', gdzie: null, koniec: null, kolumna: null }; }
  var rysunek = nowyRysunek();

  var znakiSterujace = /[\ud800-\udbff][\udc00-\udfff]|[\x00-\x1f\x7f-\x9f\ud800-\udfff]/g;

  // What the echo draws for `tekst`: control characters as visible stand-ins, in caret notation
  // as a terminal echoes them (Tab as ^I, ESC as ^[, the C1 controls in their 7-bit form, U+009B
  // as ^[[), and a lone surrogate as U+FFFD, as it is encoded for the program.
  function widok(tekst) {
    return tekst.replace(znakiSterujace, function (znak) {
      if (znak.length === 2) return znak;
      var kod = znak.charCodeAt(0);
      if (kod < 0x20) return '^' + String.fromCharCode(kod + 0x40);
      if (kod === 0x7f) return '^?';
      if (kod < 0xa0) return '^[' + String.fromCharCode(kod - 0x40);
      return '\ufffd';
    });
  }

  var zerowe = /[\p{Mn}\p{Me}\p{Cf}]/u;
  // The columns a wide character or a combining mark takes, 2 or 0, by xterm.js's default
  // (Unicode 6) widths; 1 for every other character.
  function szerokoscZnaku(kod) {
    if (kod < 0xa0 || (kod >= 0xd800 && kod <= 0xdfff)) return 1;
    if (zerowe.test(String.fromCodePoint(kod))) return 0;
    if ((kod >= 0x1100 && kod < 0x1160) || kod === 0x2329 || kod === 0x232a ||
        (kod >= 0x2e80 && kod < 0xa4d0 && kod !== 0x303f) || (kod >= 0xac00 && kod < 0xd7a4) ||
        (kod >= 0xf900 && kod < 0xfb00) || (kod >= 0xfe10 && kod < 0xfe1a) ||
        (kod >= 0xfe30 && kod < 0xfe70) || (kod >= 0xff00 && kod < 0xff61) ||
        (kod >= 0xffe0 && kod < 0xffe7) || (kod >= 0x20000 && kod <= 0x2fffd) ||
        (kod >= 0x30000 && kod <= 0x3fffd)) return 2;
    return 1;
  }

  // How many narrow characters stand in for a control character in the echo; 0 for others.
  function dlugoscZastepstwa(kod) {
    if (kod < 0x20 || kod === 0x7f) return 2;
    return kod >= 0x80 && kod < 0xa0 ? 3 : 0;
  }

  var drukowalne = /[\x20-\x7e]+/y;
  // Where the terminal's cursor stands after the echo of tekst[0, koniec): a row counted from
  // the line's first, and a column; a column equal to the width means the row is full and the
  // next character starts the next row. A wide character that does not fit wraps whole.
  function pozycja(tekst, koniec) {
    return pozycjaOd(tekst, 0, koniec, { w: 0, k: rysunek.kolumna });
  }
  // The same from `od`, where the cursor stood at `p`.
  function pozycjaOd(tekst, od, koniec, start) {
    var szerokosc = terminal.cols;
    var p = { w: start.w, k: start.k };
    function naprzod(ile) {
      var razem = p.k + ile;
      if (razem <= szerokosc) p.k = razem;
      else { p.w += Math.floor((razem - 1) / szerokosc); p.k = (razem - 1) % szerokosc + 1; }
    }
    var i = od;
    while (i < koniec) {
      drukowalne.lastIndex = i;
      var ciag = drukowalne.exec(tekst);
      if (ciag !== null) {
        var ile = Math.min(ciag[0].length, koniec - i);
        naprzod(ile);
        i += ile;
        continue;
      }
      var kod = tekst.codePointAt(i);
      var zastepstwo = dlugoscZastepstwa(kod);
      var c = szerokoscZnaku(kod);
      if (zastepstwo > 0) naprzod(zastepstwo);
      else if (c === 1) naprzod(1);
      else if (c === 2 && p.k + 2 > szerokosc) { p.w++; p.k = 2; }
      else p.k += c;
      i += kod > 0xffff ? 2 : 1;
    }
    return p;
  }

  // The sequences that take the cursor from where it stands, `z`, to `na`, from pozycja(); a
  // full row's end stands for the next row's start. Returns them with where the cursor then is.
  function przesun(z, na) {
    var szerokosc = terminal.cols;
    var cel = na.k === szerokosc ? { w: na.w + 1, k: 0 } : na;
    if (z.w === cel.w && z.k === cel.k) return { ruch: '', gdzie: z };
    var ruch = '';
    if (cel.w < z.w) ruch += '\x1b[' + (z.w - cel.w) + 'A';
    if (cel.w > z.w) ruch += '\x1b[' + (cel.w - z.w) + 'B';
    return { ruch: ruch + '\x1b[' + (cel.k + 1) + 'G', gdzie: cel };
  }

  function poczatekZnaku(tekst, i) {
    var kod = tekst.charCodeAt(i);
    return i > 0 && kod >= 0xdc00 && kod <= 0xdfff ? i - 1 : i;
  }

  // Brings the screen to `linia`: from the first character that differs from what is drawn
  // (and the base that a combining mark sits on), the rest drawn anew and the old rest erased.
  // Runs in the output's turn, once everything before it is on the screen.
  function narysuj(linia) {
    linia.zaplanowana = false;
    if (rysunek.kolumna === null) {
      rysunek.kolumna = terminal.buffer.active.cursorX;
      rysunek.gdzie = { w: 0, k: rysunek.kolumna };
      rysunek.koniec = rysunek.gdzie;
    }
    var stary = rysunek.tekst;
    var nowy = linia.tekst;
    var dopisek = linia.dopisek;
    linia.dopisek = null;
    if (dopisek !== null && dopisek.length === nowy.length - stary.length &&
        szerokoscZnaku(dopisek.codePointAt(0)) > 0 && !/^[\udc00-\udfff]/.test(dopisek)) {
      // Typing and pasting at the end, the common case: only what is added is looked at (the
      // long line itself is a rope of pieces, which indexing would copy whole each time).
      var naKoncu = rysunek.koniec;
      var echo = widok(dopisek);
      rysunek.tekst = nowy;
      linia.zmianaOd = Infinity;
      rysunek.koniec = pozycjaOd(dopisek, 0, dopisek.length, naKoncu);
      var doKonca = przesun(rysunek.gdzie, naKoncu);
      rysunek.gdzie = rysunek.koniec;
      naEkran(doKonca.ruch + echo);
      if (linia.kursor === nowy.length) return;
      stary = nowy; // the cursor is moved below
    }
    var krotszy = Math.min(stary.length, nowy.length);
    var d = Math.min(linia.zmianaOd, krotszy);
    if (linia.zmianaOd < 0) { // changed somewhere: found by comparing
      d = 0;
      while (d < krotszy && stary.charCodeAt(d) === nowy.charCodeAt(d)) d++;
    }
    linia.zmianaOd = Infinity;
    d = poczatekZnaku(nowy, d);
    while (d > 0 && ((d < nowy.length && szerokoscZnaku(nowy.codePointAt(d)) === 0) ||
                     (d < stary.length && szerokoscZnaku(stary.codePointAt(d)) === 0))) {
      d = poczatekZnaku(nowy, d - 1);
    }
    var wyjscie = '';
    var ruch;
    if (d < stary.length || d < nowy.length) {
      // A change that starts at the drawn end starts where the cursor's end position is known.
      var odD = d === stary.length ? rysunek.koniec : pozycja(nowy, d);
      ruch = przesun(rysunek.gdzie, odD);
      wyjscie += ruch.ruch;
      if (d < stary.length) wyjscie += '\x1b[J'; // the old rest, to the screen's end
      wyjscie += widok(nowy.slice(d));
      rysunek.tekst = nowy;
      // A full last row leaves the cursor on it.
      rysunek.koniec = rysunek.gdzie = pozycjaOd(nowy, d, nowy.length, odD);
    }
    var kursor = linia.kursor === nowy.length ? rysunek.koniec : pozycja(nowy, linia.kursor);
    if (linia.kursor === nowy.length && kursor.k === terminal.cols && nowy !== '' &&
        (kursor.w !== rysunek.gdzie.w || kursor.k !== rysunek.gdzie.k)) {
      // The end of a full row is reached by writing its last character again: the row below
      // may not exist yet.
      var ostatni = poczatekZnaku(nowy, nowy.length - 1);
      ruch = przesun(rysunek.gdzie, pozycja(nowy, ostatni));
      wyjscie += ruch.ruch + widok(nowy.slice(ostatni));
      rysunek.gdzie = kursor;
    } else if (linia.kursor < nowy.length || kursor.w !== rysunek.gdzie.w ||
               kursor.k !== rysunek.gdzie.k) {
      ruch = przesun(rysunek.gdzie, kursor);
      wyjscie += ruch.ruch;
      rysunek.gdzie = ruch.gdzie;
    }
    if (wyjscie !== '') naEkran(wyjscie);
  }

  // The line is drawn in its turn, as it stands by then: edits made before it coalesce.
  function zaplanujRysowanie() {
    var ta = linia;
    if (ta.zaplanowana) return;
    ta.zaplanowana = true;
    naEkran(function () { narysuj(ta); });
  }

  // The line becomes `tekst`, changed from `od` on (unknown where it is left out), or only by
  // `dopisek` added at its end.
  function zmienLinie(tekst, kursor, od, dopisek) {
    if (tekst !== linia.tekst) {
      linia.zmianaOd = od === undefined ? -1 : Math.min(linia.zmianaOd, od);
      linia.dopisek = dopisek === undefined ? null : dopisek;
    }
    linia.tekst = tekst;
    linia.kursor = kursor;
    zaplanujRysowanie();
  }

  var grafemy = typeof Intl !== 'undefined' && Intl.Segmenter ? new Intl.Segmenter() : null;
  // The start of the character (a grapheme: a letter with its marks, or one code point where
  // the browser cannot tell graphemes) that ends at `i`, or the end of the one that starts there.
  function znakPrzed(tekst, i) {
    if (i === 0) return 0;
    if (grafemy === null) return poczatekZnaku(tekst, i - 1);
    var od = Math.max(0, i - 64);
    var poczatek = i - 1;
    for (var s of grafemy.segment(tekst.slice(od, i))) poczatek = od + s.index;
    return poczatek;
  }
  function znakPo(tekst, i) {
    if (i >= tekst.length) return tekst.length;
    if (grafemy === null) return i + (tekst.codePointAt(i) > 0xffff ? 2 : 1);
    for (var s of grafemy.segment(tekst.slice(i, i + 64))) return i + s.segment.length;
    return tekst.length;
  }

  function wstaw(tekst) {
    if (tekst === '') return;
    var t = linia.tekst;
    var k = linia.kursor;
    var dopisek = k === t.length && (linia.zaplanowana ? linia.dopisek !== null : true)
      ? (linia.dopisek || '') + tekst : null;
    zmienLinie(k === t.length ? t + tekst : t.slice(0, k) + tekst + t.slice(k), k + tekst.length, k,
               dopisek === null ? undefined : dopisek);
  }
  var edycja = {
    usunPrzed: function () {
      var od = znakPrzed(linia.tekst, linia.kursor);
      zmienLinie(linia.tekst.slice(0, od) + linia.tekst.slice(linia.kursor), od, od);
    },
    usunPod: function () {
      var doKonca = znakPo(linia.tekst, linia.kursor);
      zmienLinie(linia.tekst.slice(0, linia.kursor) + linia.tekst.slice(doKonca), linia.kursor,
                 linia.kursor);
    },
    wLewo: function () { zmienLinie(linia.tekst, znakPrzed(linia.tekst, linia.kursor)); },
    wPrawo: function () { zmienLinie(linia.tekst, znakPo(linia.tekst, linia.kursor)); },
    naPoczatek: function () { zmienLinie(linia.tekst, 0); },
    naKoniec: function () { zmienLinie(linia.tekst, linia.tekst.length); },
    wyczysc: function () { zmienLinie('', 0, 0); },
  };

  // ENTER: the line goes to the program with a line feed, its echo ends the row. Ctrl-D: the
  // line goes without one, and at an empty line the end of input does.
  function zakonczLinie(zLiniaNowa) {
    var tekst = linia.tekst;
    // What input events typed into xterm.js's text area stays there, as after a line xterm.js
    // would clear it itself: a megabyte in it would slow every redraw of the page.
    terminal.textarea.value = '';
    linia.kursor = tekst.length;
    zaplanujRysowanie();
    if (zLiniaNowa) naEkran('\n');
    naEkran(function () { rysunek = nowyRysunek(); });
    linia = nowaLinia();
    if (zLiniaNowa) dostarcz(tekst + '\n');
    else dostarcz(tekst === '' ? null : tekst);
  }

  // ---- The program's standard input: the delivered lines, and a read waiting for them.
  var koduj = new TextEncoder();
  var lekcja; // the running lesson's state; a new one for each lesson

  // Sends the bytes of `wiersz` to the program, or the end of input where it is null.
  function dostarcz(wiersz) {
    lekcja.gotowe.push(wiersz === null ? null : koduj.encode(wiersz));
    obsluzCzekajacego();
  }

  // Answers a waiting read from the delivered lines: at most its count of bytes, or none at the
  // end of input, which a read takes once, as from a terminal after Ctrl-D.
  function obsluzCzekajacego() {
    var czekajacy = lekcja.czekajacy;
    if (czekajacy === null || lekcja.gotowe.length === 0) return;
    lekcja.czekajacy = null;
    var pierwszy = lekcja.gotowe[0];
    if (pierwszy === null) {
      lekcja.gotowe.shift();
      czekajacy.oddaj(new Uint8Array(0));
    } else if (pierwszy.length <= czekajacy.ile) {
      lekcja.gotowe.shift();
      czekajacy.oddaj(pierwszy);
    } else {
      lekcja.gotowe[0] = pierwszy.subarray(czekajacy.ile);
      czekajacy.oddaj(pierwszy.subarray(0, czekajacy.ile));
    }
  }

  function trwa() { return lekcja.status === null; }

  // Ctrl+C with nothing selected, as on a console: the program is stopped where it waits, and
  // the lesson ends with the status a shell reports for an interrupt.
  function przerwij() {
    naEkran('^C\n');
    lekcja.czekajacy = null; // the program's read is never answered, and the instance is dropped
    zakonczono(130);
  }

  // Typed and pasted text: a line end delivers the line, the editing controls edit it (DEL and
  // Backspace take back a character, Ctrl-U clears, Ctrl-D ends the input, Ctrl-C interrupts),
  // and every other character, ESC and the rest of the controls included, goes into the line.
  terminal.onData(function (dane) {
    if (!trwa()) return;
    var poczatekKawalka = 0;
    for (var i = 0; i < dane.length && trwa(); i++) {
      var znak = dane.charAt(i);
      if ('\r\n\x7f\b\x15\x04\x03'.indexOf(znak) < 0) continue;
      wstaw(dane.substring(poczatekKawalka, i));
      poczatekKawalka = i + 1;
      if (znak === '\r' || znak === '\n') {
        if (znak === '\r' && dane.charAt(i + 1) === '\n') poczatekKawalka = ++i + 1;
        zakonczLinie(true);
      } else if (znak === '\x7f' || znak === '\b') {
        edycja.usunPrzed();
      } else if (znak === '\x15') {
        edycja.wyczysc();
      } else if (znak === '\x04') {
        zakonczLinie(false);
      } else {
        przerwij();
      }
    }
    if (trwa()) wstaw(dane.substring(poczatekKawalka));
    // Text from input events (dictation, or a script) stays in xterm.js's text area, and a text
    // area edited at the end of a long text costs its length each time: cleared once it grows,
    // unless a composition is using it.
    if (terminal.textarea.value.length > 4096 && !skladanie) terminal.textarea.value = '';
  });
  var skladanie = false; // an input method is composing in the text area
  terminal.textarea.addEventListener('compositionstart', function () { skladanie = true; });
  terminal.textarea.addEventListener('compositionend', function () { skladanie = false; });

  // What a key does, before xterm.js turns it into a sequence: the editing keys edit the line,
  // Up, Down, the F-keys and the like do nothing, copying and pasting are the browser's, and
  // everything else (characters, compositions) is xterm.js's, whose text comes to onData.
  var przegladarki = 'przegladarka';
  function dzialanieKlawisza(z) {
    if (z.isComposing || z.keyCode === 229) return undefined;
    var klawisz = z.key.length === 1 ? z.key.toLowerCase() : z.key;
    if (z.metaKey && (klawisz === 'c' || klawisz === 'v')) return przegladarki;
    if (z.ctrlKey && !z.altKey && !z.metaKey) {
      if (klawisz === 'c') return terminal.hasSelection() || z.shiftKey ? przegladarki : przerwij;
      if (klawisz === 'v') return przegladarki;
      if (klawisz === 'u') return edycja.wyczysc;
      if (klawisz === 'd') return function () { zakonczLinie(false); };
      return przegladarki;
    }
    if (klawisz === 'Insert' && z.shiftKey) return przegladarki;
    switch (klawisz) {
    case 'Enter': return function () { zakonczLinie(true); };
    case 'Backspace': return edycja.usunPrzed;
    case 'Delete': return edycja.usunPod;
    case 'ArrowLeft': return edycja.wLewo;
    case 'ArrowRight': return edycja.wPrawo;
    case 'Home': return edycja.naPoczatek;
    case 'End': return edycja.naKoniec;
    case 'Escape': return edycja.wyczysc;
    case 'Tab': return z.shiftKey || !trwa() ? przegladarki : undefined; // Shift+Tab leaves
    case 'Dead': case 'Process': case 'Unidentified': case 'AltGraph': case 'Shift':
    case 'Control': case 'Alt': case 'Meta': case 'CapsLock':
      return undefined;
    }
    return klawisz.length > 1 && !/^[\ud800-\udbff]/.test(klawisz) ? przegladarki : undefined;
  }

  terminal.attachCustomKeyEventHandler(function (z) {
    if (z.type !== 'keydown') return true;
    var dzialanie = dzialanieKlawisza(z);
    if (dzialanie === undefined) return true;
    if (dzialanie !== przegladarki) {
      z.preventDefault();
      if (trwa()) dzialanie();
    }
    return false;
  });

  // ---- The lesson for a screen reader: the program's texts, without their colours, a line at
  // a time in a log, and the unfinished line (the prompt) once the program waits. A line is cut
  // after 2,000 characters: a pasted list of a million numbers stays on the screen alone.
  var najdluzszyWierszCzytnika = 2000;
  var czytnik;
  function nowyCzytnik() {
    return { dekoder: new TextDecoder(), wiersz: '', pominiete: 0 };
  }
  function doCzytnika(bajty) {
    var tekst = czytnik.dekoder.decode(bajty, { stream: true });
    for (var od = 0; ;) {
      var koniec = tekst.indexOf('\n', od);
      var kawalek = koniec < 0 ? tekst.slice(od) : tekst.slice(od, koniec);
      var miejsce = 2 * najdluzszyWierszCzytnika - czytnik.wiersz.length; // colours included
      if (miejsce > 0) czytnik.wiersz += kawalek.slice(0, miejsce);
      czytnik.pominiete += Math.max(0, kawalek.length - Math.max(0, miejsce));
      if (koniec < 0) return;
      wypiszDoCzytnika();
      od = koniec + 1;
    }
  }
  function wypiszDoCzytnika() {
    var tekst = czytnik.wiersz.replace(/\x1b\[[0-9;]*[A-Za-z]/g, '');
    var pominiete = czytnik.pominiete + Math.max(0, tekst.length - najdluzszyWierszCzytnika);
    tekst = tekst.slice(0, najdluzszyWierszCzytnika).trim();
    czytnik.wiersz = '';
    czytnik.pominiete = 0;
    if (tekst === '') return;
    if (pominiete > 0) tekst += ' … (dalsze znaki wiersza, około ' + pominiete.toLocaleString('pl-PL') + ', są tylko na ekranie)';
    var akapit = document.createElement('p');
    akapit.textContent = tekst;
    el('przebieg').append(akapit);
  }

  // ---- On a touch screen the learner types into a plain text field: a phone's keyboard
  // composes words there as in any form, and each change goes into the line as typed.
  var pole = el('wpis');
  var dotykowy = typeof matchMedia === 'function' && matchMedia('(pointer: coarse)').matches;
  if (dotykowy) {
    el('pole-dotykowe').hidden = false;
    el('instrukcja').textContent = 'Dotknij pola „Twoje liczby” pod czarnym polem, wpisz liczby ' +
      'całkowite oddzielone spacjami, np. 5 3 8 1, i naciśnij Enter albo „Wyślij”.';
    terminal.textarea.addEventListener('focus', function () { pole.focus(); });
  }
  function zPola() {
    if (!trwa()) return;
    var kursor = pole.selectionStart === null ? pole.value.length : pole.selectionStart;
    zmienLinie(pole.value, kursor);
  }
  pole.addEventListener('input', zPola);
  pole.addEventListener('keyup', zPola);
  pole.addEventListener('click', zPola);
  el('pole-dotykowe').addEventListener('submit', function (z) {
    z.preventDefault();
    if (!trwa()) return;
    zPola();
    pole.value = '';
    zakonczLinie(true);
  });

  // Keys typed while nothing that takes them has the focus go to the terminal; while it lacks
  // the focus, the instruction says plainly where to click.
  document.addEventListener('keydown', function (z) {
    var cel = z.target;
    if (!trwa() || z.ctrlKey || z.metaKey || z.altKey || z.defaultPrevented) return;
    if (cel !== document.body && cel !== document.documentElement && cel.closest &&
        cel.closest('button, input, select, textarea, a, [tabindex]')) return;
    var dzialanie = z.key.length === 1 ? function () { wstaw(z.key); } : dzialanieKlawisza(z);
    if (typeof dzialanie !== 'function') return;
    z.preventDefault();
    (dotykowy ? pole : terminal).focus();
    dzialanie();
    if (dotykowy) pole.value = linia.tekst; // the field's next change must not drop the key
  });
  terminal.textarea.addEventListener('focus', function () { el('instrukcja').classList.remove('uwaga'); });
  terminal.textarea.addEventListener('blur', function () {
    if (trwa()) el('instrukcja').classList.add('uwaga');
  });

  // ---- The end of a lesson, said in a pupil's words.
  var slowaKonca = {
    0: 'Gotowe: lekcja dobiegła końca. Aby zacząć jeszcze raz, naciśnij „Zacznij od nowa”.',
    1: 'Lekcja skończyła się bez wyniku: zabrakło danych (Ctrl+D kończy wpisywanie) albo ' +
       'pamięci. Aby spróbować jeszcze raz, naciśnij „Zacznij od nowa”.',
    130: 'Lekcja została przerwana (Ctrl+C). Aby zacząć jeszcze raz, naciśnij „Zacznij od nowa”.',
  };
  var slowaBledu = 'Coś poszło nie tak i program przestał działać. Aby zacząć jeszcze raz, ' +
                   'naciśnij „Zacznij od nowa”. (Szczegóły są w konsoli przeglądarki.)';

  // The focus stays where it is: an ENTER pressed just after the end must not start the next
  // lesson; the button is reachable with the mouse, a tap, or Tab.
  function zakonczono(status) {
    lekcja.status = status;
    wypiszDoCzytnika();
    el('status').textContent = slowaKonca[status] || slowaBledu;
    el('od-nowa').hidden = false;
    el('instrukcja').classList.remove('uwaga');
  }

  // Starts a lesson in a fresh instance of the program: it keeps no state between runs. What the
  // last lesson still had for the screen is dropped; the terminal is cleared once what it was
  // given is drawn.
  function zacznij() {
    el('status').textContent = '';
    el('od-nowa').hidden = true;
    el('przebieg').textContent = '';
    WidokKrokow.wyczysc();
    pole.value = '';
    czytnik = nowyCzytnik();
    kolejka = [];
    glowa = 0;
    linia = nowaLinia();
    var obecna = lekcja = { gotowe: [], czekajacy: null, wyjscie: [], status: null, kroki: [],
                            sortowanie: null };
    naEkran(function () {
      terminal.reset();
      rysunek = nowyRysunek();
      uruchom(obecna);
    });
    // A key whose release went elsewhere (ENTER on the last lesson's end, Tab to the button)
    // would leave xterm.js waiting for it, and deaf to text from input events until the next
    // key: a key's release tells it that none is held.
    terminal.textarea.dispatchEvent(new KeyboardEvent('keyup'));
    terminal.focus();
  }

  function uruchom(obecna) {
    var modul = {
      pisz: function (bajty) {
        obecna.wyjscie.push(bajty);
        if (obecna !== lekcja) return;
        naEkran(bajty);
        doCzytnika(bajty);
      },
      czytaj: function (ile, oddaj) {
        if (obecna !== lekcja || obecna.status !== null) return; // an interrupted lesson's
        wypiszDoCzytnika();
        if (obecna.sortowanie !== null && !obecna.widokPokazany) {
          obecna.widokPokazany = true; // the sorted list is written by the time of this read
          pokazKroki(obecna);
        }
        obecna.czekajacy = { ile: ile, oddaj: oddaj };
        obsluzCzekajacego();
      },
      // The steps of the page's sort (web/sortowanie_z_krokami.cpp), and its end.
      krok: function (rodzaj, pozycja, tablica, klucz) {
        obecna.kroki.push({ rodzaj: rodzajeKrokow[rodzaj], pozycja: pozycja, tablica: tablica,
                            klucz: klucz });
      },
      posortowano: function (dlugosc, porownania, przesuniecia) {
        obecna.sortowanie = { dlugosc: dlugosc, porownania: porownania, przesuniecia: przesuniecia };
      },
    };
    Sortowanie(modul)
      .then(function (program) { return program.ccall('main', 'number', [], [], { async: true }); })
      .then(function (status) {
        if (obecna === lekcja && obecna.status === null) zakonczono(status);
      }, function (blad) {
        console.error('The program stopped with an error:', blad);
        if (obecna === lekcja && obecna.status === null) zakonczono(-1);
      });
  }

  var rodzajeKrokow = ['klucz', 'porownanie', 'przesuniecie', 'wstawienie'];

  // The sorted list as the program printed it: the numbers after the last sorted caption.
  function wydrukowanaLista(obecna) {
    var tekst = new TextDecoder().decode(wszystkieBajty(obecna));
    var podpis = 'Dane posortowane przez wstawianie: \x1b[1;32;40m';
    var od = tekst.lastIndexOf(podpis);
    var doKonca = tekst.indexOf('\x1b[0m', od);
    if (od < 0 || doKonca < 0) return null;
    var lista = tekst.slice(od + podpis.length, doKonca);
    return lista === '' ? [] : lista.split(', ').map(Number);
  }

  function pokazKroki(obecna) {
    var s = obecna.sortowanie;
    var wydrukowana = obecna.kroki.length > 0 ? wydrukowanaLista(obecna) : null;
    WidokKrokow.pokaz(obecna.kroki, s.dlugosc, s.porownania, s.przesuniecia, wydrukowana);
  }

  function wszystkieBajty(obecna) {
    var dlugosc = obecna.wyjscie.reduce(function (suma, b) { return suma + b.length; }, 0);
    var wszystko = new Uint8Array(dlugosc);
    var miejsce = 0;
    obecna.wyjscie.forEach(function (b) { wszystko.set(b, miejsce); miejsce += b.length; });
    return wszystko;
  }

  el('od-nowa').addEventListener('click', zacznij);

  // For tests: the bytes the running lesson's program wrote, and its exit status (null while
  // it runs; 130 after Ctrl+C, -1 after a fault).
  window.lekcja = {
    wyjscie: function () { return wszystkieBajty(lekcja); },
    status: function () { return lekcja.status; },
    // The sort's recorded steps, oldest first: rodzaj, the list after the step (tablica), the
    // key held aside (klucz, or null), and pozycja; none for a list too long to show.
    kroki: function () { return lekcja.kroki; },
  };

  zacznij();
  dopasuj();
  window.addEventListener('resize', dopasuj);
})();
