// The board: the learner's list as rows of boxes, the state on show drawn as the program's own
// insertion sort left the list; in the exercise, the places where the key may land.
import * as Mowa from '../lekcja/mowa.js';
import * as Wymowa from '../lekcja/wymowa.js';
import { zMinusem } from '../lekcja/polski.js';
import { el } from '../strona/dom.js';
import * as Dotyk from '../strona/dotyk.js';

var plansza = null;
var odstep = 0; // the boxes' gap, in pixels, as the page's styles set it (--odstep-pudelek)
var widok = null;
var ostatni = null; // the snapshot last drawn

// An attribute set where it differs.
function atrybut(element, nazwa, wartosc) {
  if (element.getAttribute(nazwa) !== wartosc) element.setAttribute(nazwa, wartosc);
}

// What the board says for the snapshot `w`: its name, where the pupil is (which Orca says as the
// board takes the focus and at "where am I", not as it changes), and its description, the view's
// last announcement, which Orca says at once while the board has the focus (ogloszenia.js then
// leaves the live region silent), and as the board takes it. The description is the board's own
// attribute: Chromium told of a new text in an element that aria-describedby names only where
// the board changed otherwise too.
function opisz(w) {
  atrybut(plansza, 'aria-label', Mowa.nazwaPlanszy(w));
  var tekst = Mowa.ogloszenie(w);
  if (tekst !== null) atrybut(plansza, 'aria-description', tekst);
}

// A box: its bar where `zSlupkiem` (its height is the state's, set as it is drawn), the number,
// and "nr", where the number stood in the learner's list.
function pudelko(wartosc, skad, zSlupkiem) {
  var p = document.createElement('div');
  p.className = 'pudelko';
  if (zSlupkiem) {
    var slupek = document.createElement('div');
    slupek.className = 'slupek';
    p.append(slupek);
  }
  var w = document.createElement('div');
  w.className = 'wartosc';
  w.textContent = zMinusem(wartosc);
  var i = document.createElement('div');
  i.className = 'indeks';
  i.textContent = 'nr ' + (skad + 1);
  p.append(w, i);
  return p;
}

// The width of a box for list `t`'s longest number and its last "nr", at the board's type, as
// drawn: any box of `t` fits it.
function najwezszePudelko(t) {
  var najdluzsza = t.reduce(function (a, v) { return String(v).length > String(a).length ? v : a; });
  var p = pudelko(najdluzsza, t.length - 1, false);
  p.style.position = 'absolute';
  p.style.visibility = 'hidden';
  plansza.append(p);
  var szerokosc = p.getBoundingClientRect().width;
  p.remove();
  return szerokosc;
}

// A part's bar under `ile` boxes of a row, `szerokosc` pixels a box with its key's place: it
// spans exactly them, and names its part where the words fit.
function pasek(klasa, nazwa, ile, szerokosc) {
  var s = document.createElement('div');
  s.className = 'pasek ' + klasa;
  s.style.width = (ile * szerokosc + (ile - 1) * odstep) + 'px';
  s.title = nazwa;
  var napis = document.createElement('span');
  napis.textContent = nazwa;
  s.append(napis);
  return s;
}

// Room of `szerokosc` pixels: for the key's place where no place is asked, or a row's gutter.
function odstepKlucza(szerokosc) {
  var o = document.createElement('div');
  o.className = 'odstep-klucza';
  o.style.width = szerokosc + 'px';
  return o;
}

// A place of `szerokosc` pixels under a box for the pointers at it: "i", "j", or both.
function wskaznik(tekst, szerokosc) {
  var w = document.createElement('div');
  w.className = 'wskaznik';
  w.style.width = szerokosc + 'px';
  w.textContent = tekst;
  return w;
}

// Marks the button `b` of place `m` as the exercise's `cw` has it: chosen or not, and the one
// Tab reaches, the chosen one, or the first while none is.
function oznaczMiejsce(b, cw, m) {
  b.classList.toggle('wybrane', m === cw.wybrane);
  b.tabIndex = m === (cw.wybrane < 0 ? 0 : cw.wybrane) ? 0 : -1;
}

// The button of place `m` in the exercise: the key lands in front of box m; the arrow keys
// choose. Each box has one through the exercise, shown where the question waits and the key may
// land there, and named after the question's places.
function przyciskMiejsca(m, szerokosc) {
  var b = document.createElement('button');
  b.type = 'button';
  b.className = 'miejsce-klucza';
  b.style.width = szerokosc + 'px';
  b.hidden = true;
  b.textContent = '↓';
  b.addEventListener('click', function () { widok.odpowiedz(m); });
  return b;
}

// The places as the question `cw` on `stan` has them: shown up to the key's own, named, marked.
function miejsca(cw, stan) {
  var pytanie = cw !== null && cw.otwarte;
  uklad.pola.forEach(function (p, m) {
    var b = p.przycisk;
    if (b === null) return;
    var widac = pytanie && m <= stan.przebieg;
    ustaw(b, 'hidden', !widac);
    if (!widac) return;
    ustaw(b, 'ariaLabel', Wymowa.naGlos(cw.miejsca[m]));
    ustaw(b, 'title', cw.miejsca[m]);
    oznaczMiejsce(b, cw, m);
  });
}

// The board as built for the snapshot last drawn: what its shape was made for (`ksztalt`), and
// its elements: a box, its key's place above it and its pointers below, for each number; each
// row's parts and the count of its sorted part; the key's box, moved to the free place.
var uklad = null;

// The board's shape for the snapshot `w`: the list's length and longest number, the board's type
// and width, the exercise (whose places are buttons), the projector's mode. A step, a question
// and an answer within one shape change the board in place: a box's number, "nr", bar, marks
// and the pointers, the key's box moved, the places shown or hidden; no box is made anew, so a
// change costs a handful of changes (and a screen reader a handful of events), not hundreds.
function ksztalt(w, czcionka) {
  var t = w.stan.tablica;
  var najdluzsza = Math.max.apply(null, t.map(function (v) { return String(v).length; }));
  return [t.length, najdluzsza, czcionka, plansza.clientWidth, w.cwiczenie !== null, w.rzutnik].join(' ');
}

// Builds the board's rows for `w`: as many boxes a row as the board's width holds, all of one
// width: rows keep the reading order, so up to 50 numbers fit a classroom's screen and a phone's
// without scrolling sideways. In the exercise a place for the key precedes each box: a button
// where it may land while a question waits, hidden otherwise, so that the rows keep their boxes
// through the exercise.
function zbuduj(w, czcionka, ksztaltPlanszy) {
  var stan = w.stan;
  var cw = w.cwiczenie;
  var t = stan.tablica;
  plansza.textContent = '';
  plansza.classList.remove('rzedy'); // the boxes measured at the numbers' larger size
  var miejsceKlucza = cw === null ? 0 : Math.max(24, Math.round(1.5 * czcionka));
  var obok = cw === null ? 0 : miejsceKlucza + odstep; // a box's key place and its gap
  // Each row opens with a gutter, where the pointer j stands once it reaches −1.
  var rynna = Math.round(1.2 * czcionka);
  var wolne = plansza.clientWidth - 8 - rynna;
  var szerokosc = Math.ceil(Math.max(2.6 * czcionka, najwezszePudelko(t)));
  // A short list's boxes share the board's width, up to 4 em each (on a projector 8 em), so that
  // a wide window's room beside the code is the board's.
  var rzutnik = w.rzutnik;
  szerokosc = Math.max(szerokosc, Math.min((rzutnik ? 8 : 4) * czcionka, Math.floor(wolne / t.length) - odstep - obok));
  var kolumna = szerokosc + obok;
  var wRzedzie = Math.max(1, Math.floor(wolne / (kolumna + odstep)));
  // Lower bars where the list takes more than one row (on a projector none, and smaller
  // numbers), so that two rows and the step's sentence and buttons fit the window.
  var rzedy = t.length > wRzedzie;
  plansza.classList.toggle('rzedy', rzedy);
  uklad = { ksztalt: ksztaltPlanszy, slupki: !rzedy ? 3 : rzutnik ? 0 : 1.5, kolumna: kolumna, pola: [], rzedy: [],
            rynnaJ: null, klucz: null };
  for (var od = 0; od < t.length; od += wRzedzie) {
    var doKonca = Math.min(t.length, od + wRzedzie);
    var rzadKlucza = document.createElement('div');
    rzadKlucza.className = 'rzad-klucza';
    var rzad = document.createElement('div');
    rzad.className = 'rzad';
    var wskazniki = document.createElement('div');
    wskazniki.className = 'wskazniki';
    var rynnaWskaznika = wskaznik('', rynna);
    if (od === 0) uklad.rynnaJ = rynnaWskaznika;
    wskazniki.append(rynnaWskaznika);
    rzadKlucza.append(odstepKlucza(rynna));
    rzad.append(odstepKlucza(rynna));
    for (var i = od; i < doKonca; i++) {
      var przycisk = cw === null ? null : przyciskMiejsca(i, miejsceKlucza);
      if (cw !== null) {
        rzadKlucza.append(odstepKlucza(miejsceKlucza));
        rzad.append(przycisk);
      }
      var miejsce = document.createElement('div');
      miejsce.className = 'miejsce';
      miejsce.style.width = szerokosc + 'px';
      rzadKlucza.append(miejsce);
      var b = pudelko(t[i], stan.skad[i], w.skala !== null && uklad.slupki > 0);
      b.style.width = szerokosc + 'px';
      rzad.append(b);
      if (cw !== null) wskazniki.append(odstepKlucza(miejsceKlucza));
      var wsk = wskaznik('', szerokosc);
      wskazniki.append(wsk);
      uklad.pola.push({ miejsce: miejsce, pudelko: b, slupek: b.querySelector('.slupek'), wartosc: b.querySelector('.wartosc'),
                        indeks: b.querySelector('.indeks'), wskaznik: wsk, przycisk: przycisk });
    }
    var czesci = document.createElement('div');
    czesci.className = 'czesci';
    czesci.append(odstepKlucza(rynna));
    uklad.rzedy.push({ od: od, doKonca: doKonca, czesci: czesci, posortowanych: -1 });
    plansza.append(rzadKlucza, rzad, wskazniki, czesci);
  }
  var k = pudelko(0, 0, false);
  k.classList.add('klucz');
  k.title = 'klucz';
  uklad.klucz = { pudelko: k, wartosc: k.querySelector('.wartosc'), indeks: k.querySelector('.indeks') };
}

// A text or a style set where it differs, so that a step changes only what it changes.
function ustaw(obiekt, pole, wartosc) {
  if (obiekt[pole] !== wartosc) obiekt[pole] = wartosc;
}

// Draws the state on show into the board as built: each box's number, "nr", bar and marks, the
// key's box at its free place, the pointers i and j, each row's parts, and the exercise's places.
function aktualizuj(w) {
  var stan = w.stan;
  var t = stan.tablica;
  var z = stan.zmienne;
  var skala = w.skala;
  uklad.pola.forEach(function (p, i) {
    ustaw(p.wartosc, 'textContent', zMinusem(t[i]));
    ustaw(p.indeks, 'textContent', 'nr ' + (stan.skad[i] + 1));
    // As high as the number, over a visible floor, scaled by the lesson's `skala`, at most
    // `uklad.slupki` em high.
    if (p.slupek !== null) {
      var udzial = skala.rozpietosc === 0 ? 1 : (t[i] - skala.najmniejsza) / skala.rozpietosc;
      ustaw(p.slupek.style, 'height', (0.5 + (uklad.slupki - 0.5) * udzial).toFixed(2) + 'em');
    }
    p.pudelko.classList.toggle('posortowana', i < stan.granica);
    p.pudelko.classList.toggle('nieposortowana', i >= stan.granica);
    p.pudelko.classList.toggle('luka', i === stan.luka);
    if (i === stan.znak) ustaw(p.pudelko.dataset, 'znak', stan.rodzaj); // the step's kind marks its box
    else if (p.pudelko.dataset.znak !== undefined) delete p.pudelko.dataset.znak;
    ustaw(p.wskaznik, 'textContent', [i === z.i ? 'i' : '', i === z.j ? 'j' : ''].join(' ').trim());
  });
  ustaw(uklad.rynnaJ, 'textContent', z.j === -1 ? 'j' : '');
  var k = uklad.klucz;
  if (stan.klucz !== null && stan.luka >= 0) {
    ustaw(k.wartosc, 'textContent', zMinusem(stan.klucz));
    ustaw(k.indeks, 'textContent', 'nr ' + (stan.kluczSkad + 1));
    if (k.pudelko.parentNode !== uklad.pola[stan.luka].miejsce) uklad.pola[stan.luka].miejsce.append(k.pudelko);
  } else if (k.pudelko.parentNode !== null) {
    k.pudelko.remove();
  }
  uklad.rzedy.forEach(function (r) {
    var posortowanych = Math.max(0, Math.min(r.doKonca, stan.granica) - r.od);
    if (posortowanych === r.posortowanych) return;
    r.posortowanych = posortowanych;
    var rynna = r.czesci.firstChild;
    r.czesci.replaceChildren(rynna);
    if (posortowanych > 0) r.czesci.append(pasek('posortowana', 'tablica posortowana', posortowanych, uklad.kolumna));
    if (r.doKonca - r.od > posortowanych) {
      r.czesci.append(pasek('nieposortowana', 'tablica nieposortowana', r.doKonca - r.od - posortowanych, uklad.kolumna));
    }
    // A part's name is shown whole, or not at all where its bar is too short; the legend names it.
    r.czesci.querySelectorAll('.pasek').forEach(function (p) {
      if (p.scrollWidth > p.clientWidth) p.firstChild.hidden = true;
    });
  });
  miejsca(w.cwiczenie, stan);
}

// Draws `w`: in place where the board's shape is the one built, else built anew first.
function narysuj(w) {
  var czcionka = parseFloat(getComputedStyle(plansza).fontSize);
  var k = ksztalt(w, czcionka);
  if (uklad === null || uklad.ksztalt !== k) zbuduj(w, czcionka, k);
  aktualizuj(w);
}

// Scrolls the page as little as brings `konieczne` into the window, below its top and above the
// step bar of a touch screen, and with them each of `dodatkowe` in turn that still fits (on a
// phone a long list's rows may not: the key is what the pupil answers about).
function pokazCaly(konieczne, dodatkowe) {
  var koniec = Dotyk.aktywny ? el('pasek-krokow').getBoundingClientRect().top : window.innerHeight;
  var zakres = function (elementy) {
    var r = elementy.map(function (e) { return e.getBoundingClientRect(); });
    return { gora: Math.min.apply(null, r.map(function (x) { return x.top; })) - 8,
             dol: Math.max.apply(null, r.map(function (x) { return x.bottom; })) + 8 };
  };
  if (konieczne.length === 0) return;
  var widoczne = konieczne;
  dodatkowe.forEach(function (e) {
    var z2 = zakres(widoczne.concat([e]));
    if (z2.dol - z2.gora <= koniec) widoczne = widoczne.concat([e]);
  });
  var z = zakres(widoczne);
  if (z.gora < 0) window.scrollBy(0, z.gora);
  else if (z.dol > koniec) window.scrollBy(0, Math.min(z.dol - koniec, z.gora));
}

function wybrane() { return plansza.querySelector('.miejsce-klucza.wybrane:not([hidden])'); }

// Draws `w`; the focus stays on the chosen place where it was on a place and the question waits,
// and goes to the board, before the places hide, where it does not: never to the document.
function odswiez(w) {
  var naMiejscu = document.activeElement !== null && document.activeElement.classList.contains('miejsce-klucza');
  var pytanie = w.cwiczenie !== null && w.cwiczenie.otwarte;
  if (naMiejscu && !pytanie) plansza.focus({ preventScroll: true });
  narysuj(w);
  if (naMiejscu && pytanie) (wybrane() || plansza.querySelector('.miejsce-klucza')).focus({ preventScroll: true });
}

export default {
  podlacz: function (l) {
    widok = l;
    plansza = el('kroki-plansza');
    odstep = parseFloat(getComputedStyle(plansza).getPropertyValue('--odstep-pudelek'));
    // Home and End on the board go to the first and the last step, outside the exercise.
    plansza.addEventListener('keydown', function (z) {
      if ((z.key !== 'Home' && z.key !== 'End') || ostatni === null || ostatni.stan === null ||
          (ostatni.cwiczenie !== null && !ostatni.cwiczenie.koniec)) return;
      z.preventDefault();
      var cel = z.key === 'Home' ? 0 : ostatni.ostatni;
      if (cel !== ostatni.krok) widok.przesun(cel - ostatni.krok);
    });
    // Enter on the board goes on from a grade that waits for "Dalej".
    plansza.addEventListener('keydown', function (z) {
      if (z.key !== 'Enter' || z.target !== plansza || ostatni === null || ostatni.cwiczenie === null ||
          !ostatni.cwiczenie.czeka) return;
      z.preventDefault();
      widok.przesun(1);
    });
  },
  narysuj: function (w) {
    ostatni = w;
    opisz(w);
    if (w.stan === null) {
      plansza.textContent = '';
      uklad = null;
      return;
    }
    // A place chosen: the buttons as they are, so that the focus moves between them and a
    // screen reader says only the place's name.
    if (w.powod === 'wybor') {
      miejsca(w.cwiczenie, w.stan);
      wybrane().focus();
      return;
    }
    odswiez(w);
    // A step brings the boxes in play into view, as on a phone, where the board is taller than
    // the screen.
    if (w.powod === 'krok' || w.powod === 'pytanie') {
      // At a question, the key and the front place too, where the pupil starts choosing.
      var wszystkie = function (s) { return Array.from(plansza.querySelectorAll(s)); };
      if (w.powod === 'pytanie') pokazCaly(wszystkie('.pudelko.klucz'), wszystkie('.miejsce-klucza').slice(0, 1).concat(wszystkie('.luka')));
      else pokazCaly(wszystkie('[data-znak], .luka, .pudelko.klucz'), []);
    }
    // The focus follows the exercise: to the board at a question, where no place is chosen yet
    // and Enter answers nothing; to the chosen place as the arrows choose (above); to the board
    // once the places go with the answer. After its name and description, so that they are the
    // question's or the grade's.
    if (w.powod !== 'pytanie' && w.powod !== 'odpowiedz') return;
    // From outside the board (the exercise's button) a moment later: Firefox tells a screen
    // reader of the description's change after the focus that comes with it, and Orca said the
    // question twice, with the board's name and again; so the change goes first, unheard.
    // Not where the focus has gone to another element meanwhile (but to the page's body, where
    // the button it was on hid), or the exercise has ended.
    if (plansza.contains(document.activeElement)) {
      plansza.focus({ preventScroll: true });
      return;
    }
    var skad = document.activeElement;
    setTimeout(function () {
      var fokus = document.activeElement;
      if ((fokus === skad || fokus === null || fokus === document.body) &&
          ostatni !== null && ostatni.cwiczenie !== null && !ostatni.cwiczenie.koniec) {
        plansza.focus({ preventScroll: true });
      }
    }, 100);
  },
  // After a layout the board is built anew: its type or width may have changed.
  czcionka: function () {
    uklad = null;
    if (ostatni !== null && ostatni.stan !== null) odswiez(ostatni);
  },
};
