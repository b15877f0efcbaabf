// The page's glue, and the page's script: an xterm.js terminal, the console layer (web/konsola/)
// between it and the program, run afresh for each lesson as a process of its own
// (web/program/), the touch field, the focus and the keys, a lesson's start and end, and the
// lesson's view of the sort (web/lekcja/), which the panels draw (web/panele/). Tests read
// window.terminal and window.lekcja.
import { Terminal } from '@xterm/xterm';
import '@xterm/xterm/css/xterm.css';
import * as KonsolaWejscie from '../konsola/wejscie.js';
import * as KonsolaWyjscie from '../konsola/wyjscie.js';
import * as Lekcja from '../lekcja/lekcja.js';
import * as Odczyt from '../lekcja/odczyt.js';
import * as Odnosnik from '../lekcja/odnosnik.js';
import * as Przyklady from '../lekcja/przyklady.js';
import * as Teksty from '../lekcja/teksty.js';
import * as Zapis from '../lekcja/zapis.js';
import * as panele from '../panele/index.js';
import * as Proces from '../program/proces.js';
import { el } from './dom.js';
import * as Dotyk from './dotyk.js';
import * as Haki from './haki.js';
import * as PoleLinii from './pole_linii.js';
import * as Uklad from './uklad.js';

// Connects every panel of web/panele/index.js to the lesson's view `widok`, whose every change
// they draw: a panel's own element goes into the region of the view it names. The exports come
// by name, and no panel depends on another's drawing. Returns the call that gives every panel
// the terminal's font size.
function podlaczPanele(widok) {
  var wszystkie = Object.values(panele);
  function kazdemu(nazwa, wartosc) {
    wszystkie.forEach(function (panel) { if (panel[nazwa]) panel[nazwa](wartosc); });
  }
  wszystkie.forEach(function (panel) {
    if (panel.element) document.querySelector('[data-panele="' + panel.miejsce + '"]').append(panel.element);
  });
  kazdemu('podlacz', widok);
  widok.sluchaj(function (w) {
    if (w.powod === 'pokaz') kazdemu('pokaz', w);
    if (w.powod === 'wyczysc') kazdemu('wyczysc', w);
    kazdemu('narysuj', w);
  });
  return function (piksele) { kazdemu('czcionka', piksele); };
}

performance.mark('stronaWczytana');
if (Proces.przygotuj()) zacznijStrone();
else {
  el('status').textContent = 'Ta przeglądarka nie uruchamia programów WebAssembly, więc lekcja ' +
    'nie może się zacząć. Otwórz tę stronę w aktualnej przeglądarce (Chrome, Edge, Firefox, Safari).';
}

// The page once it can run the program: the terminal, the panels and the first lesson.
function zacznijStrone() {
  var terminal = new Terminal({
    cols: 120,
    rows: 30,
    convertEol: true, // a line feed also returns to the first column, as on a console
    scrollback: 9001, // as a Windows console keeps by default: a long lesson can be read back
    fontFamily: '"DejaVu Sans Mono", Consolas, Menlo, monospace',
    fontSize: Uklad.pierwszaCzcionka(el('terminal')),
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
  terminal.textarea.setAttribute('aria-label', 'Pole lekcji: tu wpisujesz liczby');

  var kolejka = KonsolaWyjscie.nowaKolejka(function (dane, gotowe) { terminal.write(dane, gotowe); },
                                           1 << 20);
  var konsola = null; // the running lesson's console
  // The running lesson: its record (Zapis), its exit status (null while it runs), whether the
  // program has read, whether its sort is on show, and its screen readers' log.
  var biezaca = null;
  var widok = Lekcja.nowa({ ustaw: setTimeout.bind(window), anuluj: clearTimeout.bind(window) });
  // The projector's mode is the page's layout: its class on the body before the panels draw, the
  // page fitted to it after.
  widok.sluchaj(function (w) { if (w.powod === 'rzutnik') document.body.classList.toggle('rzutnik', w.rzutnik); });
  var rysujPanele = podlaczPanele(widok);
  widok.sluchaj(function (w) {
    if (w.powod === 'krok' && w.stan !== null) Uklad.przewinDoWidoku();
    if (w.powod === 'rzutnik') Uklad.pokazWidok();
  });
  Uklad.podlacz(terminal, function () { return konsola; }, kolejka, function () {
    return biezaca !== null && biezaca.pokazana ? biezaca.zapis.sortowanie().podpis : null;
  }, rysujPanele);

  function trwa() { return biezaca !== null && biezaca.status === null; }

  // ---- Typed text and pastes, as the console layer takes them. xterm.js's text area holds the
  // line, for screen readers (web/pole_linii.js).
  var poleLinii = PoleLinii.podlacz(terminal, function () { return trwa() ? konsola.linia() : null; });
  function wpisz(dane) {
    if (!trwa()) return;
    konsola.tekst(dane);
    poleLinii.wzieto();
    setTimeout(poleLinii.odbij, 0); // xterm.js empties the text area once it has passed a paste on
  }
  terminal.onData(wpisz);
  // A paste the page takes itself, before xterm.js: the browser would also put the text into the
  // text area, which for a list of a million numbers holds the page for over a second, and
  // xterm.js would pass it on only after going through all of it. The console takes it in pieces.
  terminal.element.addEventListener('paste', function (z) {
    z.preventDefault();
    z.stopPropagation();
    if (!z.clipboardData) return;
    terminal.clearSelection();
    terminal.scrollToBottom(); // as xterm.js does for what is typed
    wpisz(z.clipboardData.getData('text/plain'));
  }, true);

  // The line's place of typing gets the focus: the terminal, or on a touch screen the field.
  Dotyk.podlacz(terminal, function () { return konsola; }, trwa);
  function doLinii() {
    if (Dotyk.aktywny) Dotyk.doLinii();
    else terminal.focus();
  }

  // ---- The keys, all decided here. What a key does in the line (KonsolaWejscie.dzialanieKlawisza):
  // an edit, done here, the browser's own, or xterm.js's, whose text comes to onData.
  function obsluzKlawisz(z) {
    // Once the view shows, the arrows step it, from the terminal too, as the instruction says.
    if ((z.key === 'ArrowLeft' || z.key === 'ArrowRight') && !z.ctrlKey && !z.metaKey && !z.altKey &&
        !z.shiftKey && widok.widok().stan !== null) {
      z.preventDefault();
      widok.przesun(z.key === 'ArrowRight' ? 1 : -1);
      return 'widok';
    }
    var dzialanie = KonsolaWejscie.dzialanieKlawisza(z, terminal.hasSelection());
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
  // The arrows step the view where it shows: inside the element marked data-strzalki (but on
  // its list of speeds), and once the lesson is over wherever the focus is but in a field. Other
  // keys typed while nothing that takes them has the focus go to the line.
  document.addEventListener('keydown', function (z) {
    var cel = z.target;
    var wPolu = cel.closest && cel.closest('input, select, textarea:not(.xterm-helper-textarea)');
    var wWidoku = cel.closest && cel.closest('[data-strzalki]') && cel.tagName !== 'SELECT';
    var strzalka = z.key === 'ArrowLeft' || z.key === 'ArrowRight';
    if (z.ctrlKey || z.metaKey || z.altKey || z.defaultPrevented) return;
    if (strzalka && widok.widok().stan !== null && (wWidoku || (!trwa() && !wPolu))) {
      z.preventDefault();
      widok.przesun(z.key === 'ArrowRight' ? 1 : -1);
      return;
    }
    if (!trwa()) return;
    if (cel !== document.body && cel !== document.documentElement && cel.closest &&
        cel.closest('button, input, select, textarea, a, [tabindex]')) return;
    if (z.key.length === 1) {
      z.preventDefault();
      konsola.tekst(z.key);
    } else {
      var dzialanie = obsluzKlawisz(z);
      if (dzialanie === undefined || dzialanie === 'przegladarka' || dzialanie === 'widok') return;
    }
    doLinii();
  });
  // The instruction over the terminal says what to do now.
  function instrukcja(faza) {
    el('instrukcja').textContent = Teksty.instrukcja(faza, Dotyk.aktywny, widok.widok().stan !== null);
  }

  // ---- The lesson for a screen reader: the program's texts in a log, the lines written
  // between two reads added at once, as one paragraph of lines, so that they are announced
  // together, after the log's name said once (Orca says it before each element added).
  function doLogu(linie) {
    var akapit = document.createElement('p');
    linie.forEach(function (tekst, i) {
      if (i > 0) akapit.append(document.createElement('br'));
      akapit.append(tekst);
    });
    el('zapis-lekcji').append(akapit);
  }

  // ---- A lesson's end. The focus stays where it is: an ENTER pressed just after the end must
  // not start the next lesson; the button is reachable with the mouse, a tap, or Tab.
  function zakonczono(status) {
    biezaca.status = status;
    biezaca.proces.zakoncz(); // after Ctrl+C, at once, even mid-sort
    el('postep').hidden = true;
    el('przyklady').hidden = true;
    biezaca.log.domknij();
    konsola.zakoncz();
    el('status').textContent = Teksty.slowaKonca(status, konsola.wejscieZamkniete());
    poleLinii.odbij(); // empty: nothing more is typed
    el('od-nowa').hidden = false;
    instrukcja('koniec');
    Uklad.dopasuj(); // room for the end's words
  }

  // One list for the class by a link (#lista=5,2,4,6,1,3, web/lekcja/odnosnik.js): typed into the
  // first lesson's line, waiting for the pupil's Enter, and its tasks started once it is sorted.
  var zLinku = Odnosnik.czytaj(location.hash);
  var listaZLinku = null;
  function wpiszZLinku() {
    if (zLinku === null) return;
    if (zLinku.lista) {
      konsola.tekst(zLinku.lista.join(' '));
      // The touch field, which gives the line its text at "Wyślij", holds it too.
      if (Dotyk.aktywny) el('wpis').value = zLinku.lista.join(' ');
    }
    el('instrukcja').textContent = Odnosnik.instrukcja(zLinku, Dotyk.aktywny, el('instrukcja').textContent);
    listaZLinku = zLinku.lista || null;
    zLinku = null; // the first lesson's alone
  }

  // Starts a lesson in a fresh instance of the program: it keeps no state between runs. What the
  // last lesson still had for the screen is dropped; the terminal is cleared once what it was
  // given is drawn.
  function zacznij() {
    el('status').textContent = '';
    el('od-nowa').hidden = true;
    el('zapis-lekcji').textContent = '';
    widok.wyczysc();
    el('przyklady').hidden = false;
    Dotyk.wyczysc();
    if (konsola !== null) konsola.zakoncz();
    if (biezaca !== null) biezaca.proces.zakoncz();
    kolejka.wyczysc();
    // A browser driven by a test or a benchmark keeps every byte for window.lekcja.wyjscie().
    // `przerwanie` is where the program stopped reading its line, once found (przerwanieLinii).
    var obecna = biezaca = { zapis: Zapis.nowy(navigator.webdriver === true),
                             status: null, czytal: false, pokazana: false, wejscie: [], przerwanie: undefined,
                             proces: { zakoncz: function () {} }, log: KonsolaWyjscie.nowyLog(doLogu, 2000) };
    konsola = KonsolaWejscie.nowaKonsola(terminal, kolejka, function () { zakonczono(130); }, poleLinii.odbij);
    poleLinii.odbij();
    kolejka.dopisz(function () {
      terminal.reset();
      uruchom(obecna);
    });
    // A key whose release went elsewhere (ENTER on the last lesson's end, Tab to the button)
    // would leave xterm.js waiting for it, and deaf to text from input events until the next
    // key: a key's release tells it that none is held.
    terminal.textarea.dispatchEvent(new KeyboardEvent('keyup'));
    terminal.focus();
    instrukcja('wpisz');
    wpiszZLinku();
    Uklad.dopasuj();
  }

  // Where the program stopped reading the line it took its numbers from (Odczyt.przerwanie),
  // found once: for a long sort at its first progress, while the program sorts, so that the
  // view opens without going through the line again (4 ms for 100,000 numbers).
  function przerwanieLinii(obecna) {
    if (obecna.przerwanie === undefined) obecna.przerwanie = Odczyt.przerwanie(Odczyt.ostatniaLinia(obecna.wejscie));
    return obecna.przerwanie;
  }

  // Once the program reads after its sort, the sorted list is written: the view shows the sort,
  // its steps checked against the printed list.
  function pokazSortowanie(obecna) {
    var zapis = obecna.zapis;
    obecna.pokazana = true;
    el('przyklady').hidden = true; // the list has been read
    widok.pokaz(zapis.kroki(), zapis.sortowanie(), zapis.kroki().length > 0 ? zapis.wydrukowana() : null,
                przerwanieLinii(obecna));
    if (listaZLinku !== null && zapis.kroki().length > 0 && zapis.kroki()[0].tablica.join(',') === listaZLinku.join(',')) {
      widok.zacznijZadania();
    }
    listaZLinku = null;
    instrukcja('kroki');
    kolejka.dopisz(function () { Uklad.pokazWidok(); }); // once the sorted list is drawn
  }

  // The lesson's program, whose output and reads go to the lesson while it is the running one:
  // in a process of its own (Proces), or on the page's thread.
  function uruchom(obecna) {
    var jej = konsola;
    obecna.proces = Proces.uruchom({
      pisz: function (bajty) {
        obecna.zapis.pisz(bajty);
        if (obecna !== biezaca) return;
        jej.pisz(bajty);
        obecna.log.dodaj(bajty);
      },
      czytaj: function (ile, oddaj) {
        if (obecna !== biezaca || obecna.status !== null) return; // an interrupted lesson's
        if (!obecna.czytal) performance.mark('pierwszyOdczyt'); // the program at its prompt
        obecna.czytal = true;
        obecna.log.domknij();
        if (obecna.zapis.sortowanie() !== null && !obecna.pokazana) pokazSortowanie(obecna);
        jej.czytaj(ile, function (bajty) {
          if (obecna.zapis.sortowanie() === null) obecna.wejscie.push(bajty); // the lines before the sort
          oddaj(bajty);
        });
      },
      // Once what came before is drawn, for the worker's flow control.
      poNarysowaniu: function (f) { if (obecna === biezaca) kolejka.dopisz(function () { f(); }); },
      krok: obecna.zapis.krok,
      postep: function (m) {
        if (obecna !== biezaca) return;
        if (el('postep').hidden) {
          el('przyklady').hidden = true; // the list has been read
          instrukcja('sortuje');
          przerwanieLinii(obecna);
        }
        el('postep').textContent = Teksty.postep(m);
        el('postep').hidden = false;
      },
      posortowano: function (s) {
        el('postep').hidden = true;
        obecna.zapis.posortowano(s);
      },
      koniec: function (status) { if (obecna === biezaca && obecna.status === null) zakonczono(status); },
    });
  }

  el('od-nowa').addEventListener('click', zacznij);

  // The example lists, while the program waits for the list: each is typed into the line, which
  // it replaces, as if the pupil had cleared the line and typed it; the pupil presses Enter.
  el('przyklady').addEventListener('click', function (z) {
    var rodzaj = z.target.closest('button') && z.target.closest('button').dataset.rodzaj;
    if (!rodzaj || !trwa() || biezaca.zapis.sortowanie() !== null) return;
    konsola.wykonaj('wyczysc');
    konsola.tekst(Przyklady.lista(rodzaj));
    doLinii();
  });

  // For tests and benchmarks (haki.js).
  window.lekcja = Haki.nowe(function () { return biezaca; }, widok);

  zacznij();
}
