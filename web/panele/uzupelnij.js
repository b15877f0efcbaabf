// The exercise "Uzupełnij kod", in place of the code panel while it runs: the sort's code with
// gaps, each a labelled text field, in the form and at the level chosen; "Sprawdź" (or Enter in a
// field); the verdict with its sentence (which a screen reader hears from the view's live
// region); and, for a wrong answer, the failing list run by the pupil's version and by the
// program side by side, a step at a time, from the first step where they part.
import { rodzaj } from '#kod-sortowania';
import * as Luki from '../lekcja/luki.js';
import * as Wymowa from '../lekcja/wymowa.js';
import { zMinusem } from '../lekcja/polski.js';
import { el } from '../strona/dom.js';
import './uzupelnij.css';

var widok = null;
var narysowane = null; // the form and level whose fields are drawn: "pseudokod 1"
var pola = {}; // the fields, by gap

function utworz(znacznik, wlasciwosci, dzieci) {
  var e = document.createElement(znacznik);
  Object.keys(wlasciwosci || {}).forEach(function (k) {
    if (k === 'klasa') e.className = wlasciwosci[k];
    else if (k === 'tekst') e.textContent = wlasciwosci[k];
    else e.setAttribute(k, wlasciwosci[k]);
  });
  (dzieci || []).forEach(function (d) { e.append(d); });
  return e;
}

function wybor(id, etykieta, opcje) {
  var lista = utworz('select', { id: id }, opcje.map(function (o) { return utworz('option', { value: o[0], tekst: o[1] }); }));
  return [utworz('label', { for: id, tekst: etykieta }), lista];
}

var sekcja = utworz('section', { id: 'uzupelnij', 'aria-labelledby': 'uzupelnij-naglowek', hidden: '' }, [
  utworz('h3', { id: 'uzupelnij-naglowek', tekst: 'Uzupełnij kod' }),
  utworz('div', { klasa: 'sterowanie' }, [].concat(
    wybor('uzupelnij-poziom', 'Poziom:', Luki.poziomy.map(function (p, k) { return [String(k + 1), (k + 1) + ': ' + p.nazwa]; })),
    wybor('uzupelnij-zapis', 'Zapis:', [['pseudokod', 'pseudokod'], ['cpp', 'C++'], ['podrecznik', 'pseudokod z podręcznika']]))),
  utworz('p', { klasa: 'wskazowka', tekst: 'Wpisz w puste pola brakujące fragmenty algorytmu. Tab przechodzi do następnego ' +
    'pola, Enter sprawdza. Strona wykona Twoją wersję na liście z lekcji i na sześciu innych i porówna ją z programem.' }),
  utworz('form', { id: 'uzupelnij-formularz', autocomplete: 'off' }, [
    utworz('div', { id: 'uzupelnij-kod', role: 'group', 'aria-label': 'Kod z lukami' }),
    utworz('button', { type: 'submit', id: 'uzupelnij-sprawdz', tekst: 'Sprawdź' }),
  ]),
  utworz('p', { id: 'uzupelnij-wynik', hidden: '' }, [utworz('strong', { id: 'uzupelnij-werdykt' }), ' ', utworz('span', { id: 'uzupelnij-zdanie' })]),
  // The arrows step both runs here too (data-strzalki: the page's keys, web/strona/strona.js).
  utworz('div', { id: 'uzupelnij-obok', 'data-strzalki': '', hidden: '' }, [
    utworz('h4', { id: 'uzupelnij-obok-naglowek' }),
    utworz('div', { klasa: 'obok' }, [
      utworz('div', { klasa: 'przebieg-obok', id: 'uzupelnij-twoj' }),
      utworz('div', { klasa: 'przebieg-obok', id: 'uzupelnij-programu' }),
    ]),
    utworz('p', { id: 'uzupelnij-obok-zdanie' }),
    utworz('div', { klasa: 'sterowanie', role: 'toolbar', 'aria-label': 'Kroki obu wersji' }, [
      utworz('button', { type: 'button', id: 'uzupelnij-wstecz' }, [utworz('span', { 'aria-hidden': 'true', tekst: '◀ ' }), 'Krok wstecz']),
      utworz('span', { id: 'uzupelnij-licznik' }),
      utworz('button', { type: 'button', id: 'uzupelnij-naprzod' }, ['Krok naprzód', utworz('span', { 'aria-hidden': 'true', tekst: ' ▶' })]),
    ]),
  ]),
]);

// The lines of form `z` with a field in place of each gap of `luki`, the other gaps holding the
// program's answers; each field named by its line, the line's gaps as "…".
function narysujKod(z, luki) {
  pola = {};
  var kodLuk = sekcja.querySelector('#uzupelnij-kod');
  kodLuk.replaceChildren.apply(kodLuk, z.linie.map(function (linia) {
    var wiersz = utworz('div', { klasa: 'wiersz' + (linia.wciecie === 0 ? ' naglowek-pseudokodu' : '') });
    var kod = utworz('code', { tekst: '    '.repeat(linia.wciecie) });
    var wLinii = linia.czesci.filter(function (c) { return typeof c !== 'string' && luki.indexOf(c.luka) >= 0; });
    linia.czesci.forEach(function (c) {
      if (typeof c === 'string' || luki.indexOf(c.luka) < 0) {
        kod.append(typeof c === 'string' ? c : z.odpowiedzi[c.luka]);
        return;
      }
      var nazwa = 'luka w wierszu: ' + Wymowa.kodNaGlos(Luki.tekstWiersza(z, linia.wiersz, null, luki));
      if (wLinii.length > 1) nazwa += wLinii[0] === c ? ' (pierwsza luka)' : ' (druga luka)';
      var pole = utworz('input', { type: 'text', klasa: 'luka', 'aria-label': nazwa, spellcheck: 'false', autocapitalize: 'off',
                                   autocorrect: 'off', size: String(Math.max(4, z.odpowiedzi[c.luka].length + 2)), 'data-luka': c.luka });
      pola[c.luka] = pole;
      kod.append(pole);
    });
    wiersz.append(kod);
    return wiersz;
  }));
}

// One run's side of the side-by-side view: its name, the list with the place read or written
// marked, the line run and the variables; `s` null once the run has ended at `koniec`, or stopped
// at `blad` (Wykonanie.wykonaj's).
function narysujPrzebieg(pudlo, kto, s, koniec, z, teksty, blad) {
  var stan = s || koniec;
  var rzad = utworz('div', { klasa: 'rzad-obok' }, stan.tablica.map(function (v, k) {
    var p = utworz('div', { klasa: 'pudelko' }, [utworz('span', { klasa: 'wartosc', tekst: zMinusem(v) }), utworz('span', { klasa: 'indeks', tekst: 't[' + k + ']' })]);
    if (s !== null && s.gdzie === k) p.setAttribute('data-znak', s.wiersz); // a comparison's, a move's or a write's mark
    return p;
  }));
  var wiersz = s === null ? (blad === null ? 'koniec: lista ' + stan.tablica.map(zMinusem).join(', ')
    : blad.rodzaj === 'poza' ? 'zatrzymana: t[' + zMinusem(blad.indeks) + '] jest poza tablicą' : 'zatrzymana: pętla się nie kończyła')
    : Luki.tekstWiersza(z, s.wiersz === rodzaj.porownanie ? z.wiersze[rodzaj.porownanie] : s.wiersz, teksty);
  var zmienne = [['i', stan.i], ['j', stan.j], ['klucz', stan.klucz]].filter(function (p) { return s !== null && p[1] !== null; })
    .map(function (p) { return p[0] + ' = ' + zMinusem(p[1]); }).join(', ');
  pudlo.replaceChildren(utworz('h5', { tekst: kto }), rzad,
                        utworz('p', { klasa: 'wiersz-obok' }, [s === null ? wiersz : utworz('code', { tekst: wiersz })]),
                        utworz('p', { klasa: 'zmienne-obok', tekst: zmienne }));
}

export default {
  element: sekcja,
  miejsce: 'obokKodu',
  podlacz: function (l) {
    widok = l;
    el('uzupelnij-przycisk').addEventListener('click', function () { widok.uzupelnij(); });
    function zmienUstawienia() {
      widok.ustawUzupelnianie(sekcja.querySelector('#uzupelnij-zapis').value, Number(sekcja.querySelector('#uzupelnij-poziom').value));
    }
    sekcja.querySelector('#uzupelnij-poziom').addEventListener('change', zmienUstawienia);
    sekcja.querySelector('#uzupelnij-zapis').addEventListener('change', zmienUstawienia);
    sekcja.querySelector('#uzupelnij-formularz').addEventListener('submit', function (z) {
      z.preventDefault();
      var teksty = {};
      Object.keys(pola).forEach(function (k) { teksty[k] = pola[k].value; });
      widok.sprawdzLuki(teksty);
    });
    sekcja.querySelector('#uzupelnij-wstecz').addEventListener('click', function () { widok.przesun(-1); });
    sekcja.querySelector('#uzupelnij-naprzod').addEventListener('click', function () { widok.przesun(1); });
  },
  narysuj: function (w) {
    var uz = w.uzupelnianie;
    var przycisk = el('uzupelnij-przycisk'); // its symbol, hidden from screen readers, then its name
    przycisk.firstChild.hidden = uz !== null;
    przycisk.lastChild.textContent = uz === null ? 'Uzupełnij kod' : 'Zakończ uzupełnianie';
    sekcja.hidden = uz === null;
    if (uz === null) {
      narysowane = null;
      return;
    }
    var z = Luki.zapisKodu(uz.zapis);
    sekcja.querySelector('#uzupelnij-poziom').value = String(uz.poziom);
    sekcja.querySelector('#uzupelnij-zapis').value = uz.zapis;
    if (narysowane !== uz.zapis + ' ' + uz.poziom) {
      narysowane = uz.zapis + ' ' + uz.poziom;
      narysujKod(z, uz.luki);
    }
    if (w.powod === 'sprawdzenie') {
      // The texts checked, which a test's hook may have given in place of the fields'.
      Object.keys(pola).forEach(function (k) {
        if (Object.prototype.hasOwnProperty.call(uz.teksty, k)) pola[k].value = uz.teksty[k];
        if (uz.wynik.luka === k) pola[k].setAttribute('aria-invalid', 'true');
        else pola[k].removeAttribute('aria-invalid');
      });
    }
    var wynik = sekcja.querySelector('#uzupelnij-wynik');
    wynik.hidden = uz.wynik === null;
    if (uz.wynik !== null) {
      wynik.className = uz.wynik.wynik === 'dobrze' ? 'dobrze' : 'zle';
      sekcja.querySelector('#uzupelnij-werdykt').textContent = uz.wynik.nazwa;
      sekcja.querySelector('#uzupelnij-zdanie').textContent = uz.wynik.zdanie;
    }
    var o = uz.obok;
    sekcja.querySelector('#uzupelnij-obok').hidden = o === null;
    if (o === null) return;
    sekcja.querySelector('#uzupelnij-obok-naglowek').textContent = 'Lista ' + o.lista.map(zMinusem).join(', ') +
      ': Twoja wersja i program krok po kroku';
    narysujPrzebieg(sekcja.querySelector('#uzupelnij-twoj'), 'Twoja wersja', o.twoj, o.koniecTwojej, z, uz.teksty, o.blad);
    narysujPrzebieg(sekcja.querySelector('#uzupelnij-programu'), 'Program', o.programu, o.koniecProgramu, z, {}, null);
    sekcja.querySelector('#uzupelnij-obok-zdanie').textContent = o.zdanie;
    sekcja.querySelector('#uzupelnij-licznik').textContent = 'krok ' + (o.krok + 1) + ' z ' + o.ile;
    sekcja.querySelector('#uzupelnij-wstecz').disabled = !w.mozna.wstecz;
    sekcja.querySelector('#uzupelnij-naprzod').disabled = !w.mozna.naprzod;
  },
};
