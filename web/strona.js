// The page's glue: an xterm.js terminal sized to the window, the console layer (web/konsola/)
// between it and a fresh instance of the program for each lesson, the touch field, the focus,
// the end of a lesson in a pupil's words, and the view of the sort's steps. Tests read
// window.terminal and window.lekcja.
(function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  if (typeof WebAssembly !== 'object') {
    el('status').textContent = 'Ta przeglądarka nie uruchamia programów WebAssembly, więc lekcja ' +
      'nie może się zacząć. Otwórz tę stronę w aktualnej przeglądarce (Chrome, Edge, Firefox, Safari).';
    return;
  }
  // The width the terminal's columns may take: the page's, less its padding, the terminal's and
  // its outline.
  function wolnaSzerokosc() {
    var styl = getComputedStyle(document.body);
    return document.documentElement.clientWidth - parseFloat(styl.paddingLeft) -
           parseFloat(styl.paddingRight) - 2 * 8 /* the terminal's padding */ - 6 /* outline */;
  }
  // The font, a first guess of dopasuj's (below): 120 columns of DejaVu Sans Mono, whose advance
  // is 0.602 of its size, in that width, so that the terminal opens at about the size it keeps
  // and the start spends no time measuring others.
  var terminal = new Terminal({
    cols: 120,
    rows: 30,
    convertEol: true, // a line feed also returns to the first column, as on a console
    scrollback: 9001, // as a Windows console keeps by default: a long lesson can be read back
    fontFamily: '"DejaVu Sans Mono", Consolas, Menlo, monospace',
    fontSize: Math.max(12, Math.min(28, Math.floor(wolnaSzerokosc() / (120 * 0.602)))),
    theme: { background: '#000000', foreground: '#c0c0c0', black: '#000000',
             brightBlack: '#8a8a8a', red: '#ff5f5f' }, // the texts' black background, and a
                                                        // grey and a red that show on it
  });
  terminal.open(el('terminal'));
  window.terminal = terminal;
  performance.mark('terminalOtwarty');
  // The screen's rows are drawn text: a screen reader hears the lesson from the log below,
  // which holds the same texts, and types into the terminal's own text area.
  terminal.element.querySelector('.xterm-rows').setAttribute('aria-hidden', 'true');
  terminal.textarea.setAttribute('aria-label', 'Czarne pole lekcji: tu wpisujesz liczby');

  var kolejka = KonsolaWyjscie.nowaKolejka(function (dane, gotowe) { terminal.write(dane, gotowe); },
                                           1 << 20);
  var konsola = null; // the running lesson's console
  var lekcja = null; // the running lesson's state

  // 120 columns, the texts' width, at the largest font from 12 to 28 pixels that fits them;
  // where even the smallest does not, as many columns as fit, and the rows wrap as on a narrow
  // console. As many rows as fit the window under the terminal's top, with room for what follows
  // it: the sorted list and the end of a lesson show without scrolling. Follows the window and
  // the zoom.
  function dopasuj(glebokosc) {
    // Measured anew after each change: a font's cells do not scale exactly with its size.
    var najwieksza = 28;
    for (var proba = 0; proba < 4; proba++) {
      var ekran = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
      var czcionka = terminal.options.fontSize;
      var kolumna = ekran.width / terminal.cols / czcionka; // a column's width per pixel of font
      var wiersz = ekran.height / terminal.rows; // a row's height, at this font
      if (!(kolumna > 0 && wiersz > 0)) return;
      var wolne = wolnaSzerokosc();
      // A size found too wide stays too wide: the cells' widths are rounded, so the estimate
      // from one size can point back to a larger one.
      if (ekran.width > wolne + 0.5) najwieksza = Math.min(najwieksza, czcionka - 1);
      var nowa = Math.max(12, Math.min(najwieksza, Math.floor(wolne / (120 * kolumna))));
      if (nowa !== czcionka) {
        terminal.options.fontSize = nowa;
        continue;
      }
      var kolumny = Math.max(20, Math.min(120, Math.floor(wolne / (kolumna * nowa))));
      var gora = el('terminal').getBoundingClientRect().top + window.scrollY + 8;
      // Once the sort's steps are shown, the terminal leaves them room: the sorted list and the
      // view's board, sentence and buttons on the screen together.
      var ponizej = 8 + 16 + el('koniec').offsetHeight +
                    (el('pole-dotykowe').hidden ? 0 : el('pole-dotykowe').offsetHeight + 8) +
                    (el('kroki').hidden ? 0 : el('kroki').offsetHeight + 16);
      var rzedy = Math.max(8, Math.floor((window.innerHeight - gora - ponizej) / wiersz));
      if (kolumny === terminal.cols && rzedy === terminal.rows) {
        WidokKrokow.ustawCzcionke(terminal.options.fontSize);
        odnosnikDoKrokow();
        return;
      }
      // In the output's turn, with the line being typed drawn anew at the new size; measured
      // again once it is done.
      konsola.zmienRozmiar(kolumny, rzedy);
      var dalej = (glebokosc || 0) + 1;
      if (dalej < 4) kolejka.dopisz(function () { dopasuj(dalej); });
      return;
    }
  }

  function trwa() { return lekcja !== null && lekcja.status === null; }

  // Where the view of the steps does not fit on the screen with the terminal (a phone), a link
  // under the terminal leads to it.
  function odnosnikDoKrokow() {
    var widok = el('kroki');
    el('do-krokow').hidden = widok.hidden || widok.getBoundingClientRect().bottom <= window.innerHeight;
  }
  el('do-krokow').addEventListener('click', function (z) {
    z.preventDefault();
    el('kroki').scrollIntoView({ block: 'start' });
    el('kroki-plansza').focus({ preventScroll: true });
  });

  // ---- Keys, typed text and pastes, as the console layer takes them.
  terminal.onData(function (dane) {
    if (!trwa()) return;
    konsola.tekst(dane);
    // Text from input events (dictation, or a script) stays in xterm.js's text area, where
    // xterm.js may read it again (a composition's end with no start makes it), and where a long
    // text makes each edit cost its length: cleared once taken, unless a composition uses it.
    if (!skladanie) terminal.textarea.value = '';
  });
  var skladanie = false; // an input method is composing in the text area
  terminal.textarea.addEventListener('compositionstart', function () { skladanie = true; });
  terminal.textarea.addEventListener('compositionend', function () { skladanie = false; });

  // What a key does (KonsolaWejscie.dzialanieKlawisza): an edit, done here, the browser's own,
  // or xterm.js's, whose text comes to onData.
  function obsluzKlawisz(z) {
    var dzialanie = KonsolaWejscie.dzialanieKlawisza(z, terminal.hasSelection(), trwa());
    if (dzialanie === undefined || dzialanie === 'przegladarka') return dzialanie;
    if (!trwa()) return 'przegladarka'; // once the lesson is over, the keys are the page's
    z.preventDefault();
    konsola.wykonaj(dzialanie);
    return dzialanie;
  }
  terminal.attachCustomKeyEventHandler(function (z) {
    if (z.type !== 'keydown') return true;
    return obsluzKlawisz(z) === undefined;
  });

  // ---- The lesson for a screen reader: the program's texts a line at a time in a log.
  function doLogu(tekst) {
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
      'całkowite oddzielone spacjami, np. 5\u00a03\u00a08\u00a01, i naciśnij Enter albo „Wyślij”.';
    terminal.textarea.addEventListener('focus', function () { pole.focus(); });
  }
  function zPola() {
    if (!trwa()) return;
    konsola.ustaw(pole.value, pole.selectionStart === null ? pole.value.length : pole.selectionStart);
  }
  // The field shows the line with its cursor, after a key that came to the page.
  function doPola() {
    var l = konsola.linia();
    pole.value = l.tekst;
    pole.setSelectionRange(l.kursor, l.kursor);
  }
  pole.addEventListener('input', zPola);
  pole.addEventListener('keyup', zPola);
  pole.addEventListener('click', zPola);
  el('pole-dotykowe').addEventListener('submit', function (z) {
    z.preventDefault();
    if (!trwa()) return;
    zPola();
    pole.value = '';
    konsola.wykonaj('enter');
  });

  // Keys typed while nothing that takes them has the focus go to the terminal (or, on a touch
  // screen, to the field, which then holds the line and its cursor); while the terminal lacks
  // the focus, the instruction says plainly where to click.
  document.addEventListener('keydown', function (z) {
    var cel = z.target;
    if (!trwa()) { // the arrows step the view, wherever the focus is but in a field
      var wPolu = cel.closest && cel.closest('input, select, textarea:not(.xterm-helper-textarea)');
      if ((z.key === 'ArrowLeft' || z.key === 'ArrowRight') && !z.defaultPrevented && !wPolu &&
          !z.ctrlKey && !z.metaKey && !z.altKey && WidokKrokow.widac()) {
        z.preventDefault();
        WidokKrokow.przesun(z.key === 'ArrowRight' ? 1 : -1);
      }
      return;
    }
    if (z.ctrlKey || z.metaKey || z.altKey || z.defaultPrevented) return;
    if (cel !== document.body && cel !== document.documentElement && cel.closest &&
        cel.closest('button, input, select, textarea, a, [tabindex]')) return;
    if (z.key.length === 1) {
      z.preventDefault();
      konsola.tekst(z.key);
    } else {
      var dzialanie = obsluzKlawisz(z);
      if (dzialanie === undefined || dzialanie === 'przegladarka') return;
    }
    (dotykowy ? pole : terminal).focus();
    if (dotykowy) doPola();
  });
  terminal.textarea.addEventListener('focus', function () { el('instrukcja').classList.remove('uwaga'); });
  terminal.textarea.addEventListener('blur', function () {
    if (trwa()) el('instrukcja').classList.add('uwaga');
  });

  // ---- The end of a lesson, said in a pupil's words.
  var odNowa = ' Aby zacząć jeszcze raz, kliknij (albo dotknij) „Zacznij od nowa”.';
  function slowaKonca(status) {
    if (status === 0) return 'Gotowe: lekcja dobiegła końca.' + odNowa;
    if (status === 130) return 'Lekcja została przerwana klawiszami Ctrl+C.' + odNowa;
    if (status === 1 && konsola.wejscieZamkniete()) {
      return 'Lekcja skończyła się bez wyniku: wpisywanie zostało zakończone (Ctrl+D), zanim ' +
             'program dostał liczby.' + odNowa;
    }
    if (status === 1) {
      return 'Lekcja skończyła się bez wyniku: programowi zabrakło pamięci na tak długą listę. ' +
             'Spróbuj krótszej.' + odNowa;
    }
    return 'Coś poszło nie tak i program przestał działać.' + odNowa +
           ' (Szczegóły są w konsoli przeglądarki.)';
  }

  // The focus stays where it is: an ENTER pressed just after the end must not start the next
  // lesson; the button is reachable with the mouse, a tap, or Tab.
  function zakonczono(status) {
    lekcja.status = status;
    el('przyklady').hidden = true;
    lekcja.czytnik.domknij();
    konsola.zakoncz();
    el('status').textContent = slowaKonca(status);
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
    el('do-krokow').hidden = true;
    el('przyklady').hidden = false;
    pole.value = '';
    if (konsola !== null) konsola.zakoncz();
    kolejka.wyczysc();
    var obecna = lekcja = { wyjscie: [], status: null, kroki: [], sortowanie: null, czytal: false,
                            czytnik: KonsolaWyjscie.nowyCzytnik(doLogu, 2000) };
    konsola = KonsolaWejscie.nowaKonsola(terminal, kolejka, function () { zakonczono(130); });
    kolejka.dopisz(function () {
      terminal.reset();
      uruchom(obecna);
    });
    // A key whose release went elsewhere (ENTER on the last lesson's end, Tab to the button)
    // would leave xterm.js waiting for it, and deaf to text from input events until the next
    // key: a key's release tells it that none is held.
    terminal.textarea.dispatchEvent(new KeyboardEvent('keyup'));
    terminal.focus();
  }

  function uruchom(obecna) {
    var jej = konsola;
    var modul = {
      pisz: function (bajty) {
        obecna.wyjscie.push(bajty);
        if (obecna !== lekcja) return;
        jej.pisz(bajty);
        obecna.czytnik.dodaj(bajty);
      },
      czytaj: function (ile, oddaj) {
        if (obecna !== lekcja || obecna.status !== null) return; // an interrupted lesson's
        if (!obecna.czytal) performance.mark('pierwszyOdczyt'); // the program at its prompt
        obecna.czytal = true;
        obecna.czytnik.domknij();
        if (obecna.sortowanie !== null && !obecna.widokPokazany) {
          obecna.widokPokazany = true; // the sorted list is written by the time of this read
          el('przyklady').hidden = true; // the list has been read
          pokazKroki(obecna);
          WykresKosztu.dodaj(obecna.sortowanie);
          dopasuj();
        }
        jej.czytaj(ile, oddaj);
      },
      // The steps of the page's sort (web/sortowanie_z_krokami.cpp), and its end: the kinds'
      // names, the longest list it records, and the sorted list's caption come from there.
      krok: function (rodzaj, pozycja, tablica, klucz) {
        obecna.kroki.push({ rodzaj: rodzaj, pozycja: pozycja, tablica: tablica, klucz: klucz });
      },
      posortowano: function (podsumowanie) { obecna.sortowanie = podsumowanie; },
      onAbort: function () { if (obecna === lekcja && obecna.status === null) zakonczono(-1); },
      // The module compiled while the page loaded (the page's first script), instantiated anew
      // for each lesson.
      instantiateWasm: function (importy, gotowe) {
        programStrony.then(function (m) { return WebAssembly.instantiate(m, importy); })
          .then(function (instancja) {
            performance.mark('programUtworzony');
            gotowe(instancja);
          }, function (blad) {
            console.error('The program could not start:', blad);
            modul.onAbort();
          });
        return {};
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

  // The sorted list as the program printed it: the numbers between the last sorted caption and
  // its closing, as the page's sort names them.
  function wydrukowanaLista(obecna) {
    var s = obecna.sortowanie;
    var tekst = new TextDecoder().decode(wszystkieBajty(obecna));
    var od = tekst.lastIndexOf(s.podpis);
    var doKonca = tekst.indexOf(s.zamkniecie, od);
    if (od < 0 || doKonca < 0) return null;
    var lista = tekst.slice(od + s.podpis.length, doKonca);
    return lista === '' ? [] : lista.split(', ').map(Number);
  }

  function pokazKroki(obecna) {
    var s = obecna.sortowanie;
    var wydrukowana = obecna.kroki.length > 0 ? wydrukowanaLista(obecna) : null;
    WidokKrokow.pokaz(obecna.kroki, s, wydrukowana);
  }

  function wszystkieBajty(obecna) {
    var dlugosc = obecna.wyjscie.reduce(function (suma, b) { return suma + b.length; }, 0);
    var wszystko = new Uint8Array(dlugosc);
    var miejsce = 0;
    obecna.wyjscie.forEach(function (b) { wszystko.set(b, miejsce); miejsce += b.length; });
    return wszystko;
  }

  el('od-nowa').addEventListener('click', zacznij);

  // The example lists, while the program waits for the list: each is typed into the line, which
  // it replaces, as if the pupil had cleared the line and typed it; the pupil presses Enter.
  el('przyklady').addEventListener('click', function (z) {
    var rodzaj = z.target.closest('button') && z.target.closest('button').dataset.rodzaj;
    if (!rodzaj || !trwa() || lekcja.sortowanie !== null) return;
    konsola.wykonaj('wyczysc');
    konsola.tekst(PrzykladoweListy.lista(rodzaj));
    (dotykowy ? pole : terminal).focus();
    if (dotykowy) doPola();
  });

  // For tests: the bytes the running lesson's program wrote, and its exit status (null while
  // it runs; 130 after Ctrl+C, -1 after a fault).
  window.lekcja = {
    wyjscie: function () { return wszystkieBajty(lekcja); },
    status: function () { return lekcja.status; },
    // The sort's recorded steps, oldest first: rodzaj, the list after the step (tablica), the
    // key held aside (klucz, or null), and pozycja; none for a list too long to show.
    kroki: function () { return lekcja.kroki; },
    // The page's sort's summary (web/sortowanie_z_krokami.cpp), with the sort's time in
    // milliseconds; null before the sort.
    sortowanie: function () { return lekcja.sortowanie; },
    // The view of the steps: {krok, kroki, linia, porownania, przesuniecia, cwiczenie}, or null
    // while it shows none; and an answer to the exercise's question (see WidokKrokow).
    widok: function () { return WidokKrokow.stan(); },
    odpowiedz: function (miejsce) { return WidokKrokow.odpowiedz(miejsce); },
  };

  zacznij();
  dopasuj();
  window.addEventListener('resize', function () { dopasuj(); });
})();
