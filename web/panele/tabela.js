// The table of passes under the view, as a textbook prints it: the list before sorting and after
// each pass, the pass's key marked and the sorted part shaded, the pass's comparisons and moves; a
// row clicked shows that pass's end in the view. And the worksheet made from it, for print.
import { zMinusem } from '../lekcja/polski.js';
import * as Przebiegi from '../lekcja/przebiegi.js';
import { el } from '../strona/dom.js';

var widok = null;
var wiersze = []; // the rows shown (Przebiegi.wiersze)

function komorka(nazwa, tekst, klasa) {
  var k = document.createElement(nazwa);
  k.textContent = tekst;
  if (klasa) k.className = klasa;
  return k;
}

// Fills the table `cel` with the rows `rzedy`, for the list's places from `o.od` to before
// `o.doKonca`: a header row (the pass, each place, the counts where `o.liczniki`) and a row a
// pass. `o.wypelnij(numer)` says whether a row's numbers are written in; `o.przyciski`,
// whether a row's name is a button that shows its pass in the view.
function tabela(cel, rzedy, o) {
  var naglowek = document.createElement('tr');
  naglowek.append(komorka('th', 'Stan tablicy'));
  for (var m = o.od; m < o.doKonca; m++) {
    var th = komorka('th', String(m + 1));
    th.prepend(komorka('span', 'miejsce ', 'dla-czytnika'));
    th.setAttribute('aria-label', 'miejsce ' + (m + 1)); // one name, which cell navigation says whole
    naglowek.append(th);
  }
  if (o.liczniki) naglowek.append(komorka('th', 'Porównania'), komorka('th', 'Przesunięcia'));
  naglowek.querySelectorAll('th').forEach(function (t) { t.scope = 'col'; });
  cel.tHead.replaceChildren(naglowek);
  cel.tBodies[0].replaceChildren.apply(cel.tBodies[0], rzedy.map(function (w, numer) {
    var tr = document.createElement('tr');
    var nazwa = komorka('th', o.przyciski ? '' : Przebiegi.nazwa(w));
    nazwa.scope = 'row';
    if (o.przyciski) {
      var b = komorka('button', Przebiegi.nazwa(w));
      b.type = 'button';
      b.addEventListener('click', function () { widok.idzDo(w.stan); });
      nazwa.append(b);
      tr.addEventListener('click', function (z) { if (z.target === tr || z.target.tagName === 'TD') b.click(); });
    }
    tr.append(nazwa);
    var pelny = o.wypelnij(numer);
    for (var i = o.od; i < o.doKonca; i++) {
      var td = komorka('td', pelny ? zMinusem(w.tablica[i]) : '', i < w.posortowanych ? 'posortowana' : '');
      if (pelny && i === w.klucz) {
        td.classList.add('klucz');
        td.append(komorka('span', ' (klucz)', 'dla-czytnika'));
      }
      // The sorted part in words too, not by colour alone; on the screen's table only.
      if (o.przyciski && i < w.posortowanych) td.append(komorka('span', ' (posortowana)', 'dla-czytnika'));
      tr.append(td);
    }
    if (o.liczniki) {
      tr.append(komorka('td', w.porownania === null ? '' : String(w.porownania)),
                komorka('td', w.przesuniecia === null ? '' : String(w.przesuniecia)));
    }
    return tr;
  }));
}

// The worksheet's tables in `cel`, one for each block of places (Przebiegi.kartka); the class's
// worksheets (karty_klasy.js) print theirs so too.
export function tabeleKarty(cel, rzedy, bloki, wypelnij) {
  cel.replaceChildren.apply(cel, bloki.map(function (blok) {
    var t = document.createElement('table');
    t.className = 'przebiegi';
    t.append(document.createElement('thead'), document.createElement('tbody'));
    tabela(t, rzedy, { wypelnij: wypelnij, od: blok[0], doKonca: blok[1] });
    return t;
  }));
}

// The worksheet: the list, the task and an empty grid, then on the next page the answers.
function karta(rzedy) {
  var lista = rzedy[0].tablica;
  var kartka = Przebiegi.kartka(lista);
  el('karta-lista').textContent = lista.map(zMinusem).join(', ');
  el('karta-zadanie').textContent = Przebiegi.zadanie(lista.length);
  tabeleKarty(el('karta-siatka'), rzedy, kartka.bloki, function (numer) { return numer === 0; });
  tabeleKarty(el('karta-odpowiedzi'), rzedy, kartka.bloki, function () { return true; });
  el('karta-uklad').textContent = '@page { size: A4 ' + (kartka.poziomo ? 'landscape' : 'portrait') + '; margin: 14mm; }';
}

// Printing the worksheet: the page prints the worksheet alone until the print is done.
el('karta-przycisk').addEventListener('click', function () {
  document.body.classList.add('drukuj-karte');
  window.print();
});
window.addEventListener('afterprint', function () { document.body.classList.remove('drukuj-karte'); });

export default {
  podlacz: function (l) { widok = l; },
  pokaz: function (w) {
    wiersze = w.przebiegi || [];
    el('przebiegi').hidden = w.przebiegi === null;
    if (w.przebiegi === null) return;
    tabela(el('przebiegi-tabela'), wiersze, { wypelnij: function () { return true; }, przyciski: true, liczniki: true,
                                              od: 0, doKonca: wiersze[0].tablica.length });
    karta(wiersze);
  },
  wyczysc: function () { el('przebiegi').hidden = true; },
  // The row whose list the view shows is marked.
  narysuj: function (w) {
    if (w.przebiegi === null) return;
    Array.from(el('przebiegi-tabela').tBodies[0].rows).forEach(function (tr, i) {
      var biezacy = wiersze[i] !== undefined && wiersze[i].stan === w.naKroku;
      tr.classList.toggle('biezacy', biezacy);
      if (biezacy) tr.setAttribute('aria-current', 'true');
      else tr.removeAttribute('aria-current');
    });
  },
};
