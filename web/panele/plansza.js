// The board: the learner's list as rows of boxes, the state on show drawn as the program's own
// insertion sort left the list; in the exercise, the places where the key may land.
import * as Mowa from '../lekcja/mowa.js';
import { zMinusem } from '../lekcja/polski.js';
import { el } from '../strona/dom.js';
import * as Dotyk from '../strona/dotyk.js';

var plansza = null;
var odstep = 0; // the boxes' gap, in pixels, as the page's styles set it (--odstep-pudelek)
var widok = null;
var ostatni = null; // the snapshot last drawn

// The board's description, for the snapshot `w`: the counter, the counts and the lit line of
// code. It is not changed under the focus, where Orca says a new description at once, after
// every step's sentence: it is heard as the board takes the focus.
function opisz(w) {
  el('kroki-plansza-opis').textContent = Mowa.opisPlanszy(w);
}

// A box: its bar (as high as the number, over a visible floor, scaled by `skala`, at most
// `wysokosc` em high; none at 0), the number, and "nr", where the number stood in the
// learner's list.
function pudelko(wartosc, skad, skala, wysokosc) {
  var p = document.createElement('div');
  p.className = 'pudelko';
  if (skala !== null && wysokosc > 0) {
    var slupek = document.createElement('div');
    slupek.className = 'slupek';
    var udzial = skala.rozpietosc === 0 ? 1 : (wartosc - skala.najmniejsza) / skala.rozpietosc;
    slupek.style.height = (0.5 + (wysokosc - 0.5) * udzial).toFixed(2) + 'em';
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
  var p = pudelko(najdluzsza, t.length - 1, null, 0);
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

// The button of place `m` in the exercise's question `cw`: the key lands in front of box m; the
// arrow keys choose.
function przyciskMiejsca(cw, m, szerokosc) {
  var b = document.createElement('button');
  b.type = 'button';
  b.className = 'miejsce-klucza';
  oznaczMiejsce(b, cw, m);
  b.style.width = szerokosc + 'px';
  b.setAttribute('aria-label', cw.miejsca[m]);
  b.title = cw.miejsca[m];
  b.textContent = '↓';
  b.addEventListener('click', function () { widok.odpowiedz(m); });
  return b;
}

function narysuj(w) {
  var stan = w.stan;
  var cw = w.cwiczenie;
  var t = stan.tablica;
  plansza.textContent = '';
  // As many boxes a row as the board's width holds, all of one width: rows keep the reading
  // order, so up to 50 numbers fit a classroom's screen and a phone's without scrolling sideways.
  // In the exercise a place for the key precedes each box: a button where it may land while a
  // question waits, room otherwise, so that the rows keep their boxes through the exercise.
  var czcionka = parseFloat(getComputedStyle(plansza).fontSize);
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
  var slupki = !rzedy ? 3 : rzutnik ? 0 : 1.5;
  var z = stan.zmienne;
  var pytanie = cw !== null && cw.otwarte;
  for (var od = 0; od < t.length; od += wRzedzie) {
    var doKonca = Math.min(t.length, od + wRzedzie);
    var rzadKlucza = document.createElement('div');
    rzadKlucza.className = 'rzad-klucza';
    var rzad = document.createElement('div');
    rzad.className = 'rzad';
    var wskazniki = document.createElement('div');
    wskazniki.className = 'wskazniki';
    wskazniki.append(wskaznik(od === 0 && z.j === -1 ? 'j' : '', rynna));
    rzadKlucza.append(odstepKlucza(rynna));
    rzad.append(odstepKlucza(rynna));
    for (var i = od; i < doKonca; i++) {
      if (cw !== null) {
        rzadKlucza.append(odstepKlucza(miejsceKlucza));
        rzad.append(pytanie && i <= stan.przebieg ? przyciskMiejsca(cw, i, miejsceKlucza) : odstepKlucza(miejsceKlucza));
      }
      var miejsce = document.createElement('div');
      miejsce.className = 'miejsce';
      miejsce.style.width = szerokosc + 'px';
      if (i === stan.luka && stan.klucz !== null) {
        var k = pudelko(stan.klucz, stan.kluczSkad, null, 0);
        k.classList.add('klucz');
        k.title = 'klucz';
        miejsce.append(k);
      }
      rzadKlucza.append(miejsce);
      var b = pudelko(t[i], stan.skad[i], w.skala, slupki);
      b.classList.add(i < stan.granica ? 'posortowana' : 'nieposortowana');
      if (i === stan.luka) b.classList.add('luka');
      if (i === stan.znak) b.dataset.znak = stan.rodzaj; // the step's kind marks its box
      b.style.width = szerokosc + 'px';
      rzad.append(b);
      if (cw !== null) wskazniki.append(odstepKlucza(miejsceKlucza));
      wskazniki.append(wskaznik([i === z.i ? 'i' : '', i === z.j ? 'j' : ''].join(' ').trim(), szerokosc));
    }
    var czesci = document.createElement('div');
    czesci.className = 'czesci';
    czesci.append(odstepKlucza(rynna));
    var posortowanych = Math.max(0, Math.min(doKonca, stan.granica) - od);
    if (posortowanych > 0) czesci.append(pasek('posortowana', 'tablica posortowana', posortowanych, kolumna));
    if (doKonca - od > posortowanych) {
      czesci.append(pasek('nieposortowana', 'tablica nieposortowana', doKonca - od - posortowanych, kolumna));
    }
    plansza.append(rzadKlucza, rzad, wskazniki, czesci);
  }
  // A part's name is shown whole, or not at all where its bar is too short; the legend names it.
  plansza.querySelectorAll('.pasek').forEach(function (p) {
    if (p.scrollWidth > p.clientWidth) p.firstChild.hidden = true;
  });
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

function wybrane() { return plansza.querySelector('.miejsce-klucza.wybrane'); }

// Draws `w` anew; the focus stays on the chosen place where it was on a place.
function odswiez(w) {
  var naMiejscu = document.activeElement !== null && document.activeElement.classList.contains('miejsce-klucza');
  narysuj(w);
  var pytanie = w.cwiczenie !== null && w.cwiczenie.otwarte;
  if (naMiejscu && pytanie) (wybrane() || plansza.querySelector('.miejsce-klucza')).focus({ preventScroll: true });
}

export default {
  podlacz: function (l) {
    widok = l;
    plansza = el('kroki-plansza');
    odstep = parseFloat(getComputedStyle(plansza).getPropertyValue('--odstep-pudelek'));
    plansza.addEventListener('focusout', function () { if (ostatni !== null) opisz(ostatni); });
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
    if (!plansza.contains(document.activeElement)) opisz(w);
    if (w.stan === null) {
      plansza.textContent = '';
      return;
    }
    // A place chosen: the buttons as they are, so that the focus moves between them and a
    // screen reader says only the place's name.
    if (w.powod === 'wybor') {
      plansza.querySelectorAll('.miejsce-klucza').forEach(function (b, m) { oznaczMiejsce(b, w.cwiczenie, m); });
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
    // once the places go with the answer. After its description, so that it is the question's.
    if (w.powod === 'pytanie' || w.powod === 'odpowiedz') plansza.focus({ preventScroll: true });
  },
  czcionka: function () { if (ostatni !== null && ostatni.stan !== null) odswiez(ostatni); },
};
