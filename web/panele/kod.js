// The code panel: the sort's own lines (made from src/numbers/sortowanie.hpp as the page is
// built) with their numbers in the file, each function under its name, the observer's calls set
// apart; or the same sort in a Polish pseudocode (Pseudokod). In both, the line that the state on
// show has just run is lit; in the projector's mode only the rows around it show.
import { kod } from '#kod-sortowania';
import * as Pseudokod from '../lekcja/pseudokod.js';
import { el } from '../strona/dom.js';

var wierszeKodu = []; // the program's lines, as kod.linie lists them
var wierszePseudokodu = []; // the pseudocode's

function wiersz(numer, tekst, klasa) {
  var w = document.createElement('div');
  w.className = 'wiersz' + (klasa ? ' ' + klasa : '');
  var n = document.createElement('span');
  n.className = 'numer';
  n.textContent = numer;
  var kodWiersza = document.createElement('code');
  kodWiersza.textContent = tekst;
  w.append(n, kodWiersza);
  return w;
}

function zapal(wiersze, ktory) {
  wiersze.forEach(function (w, i) {
    w.classList.toggle('biezacy', i === ktory);
    if (i === ktory) w.setAttribute('aria-current', 'step');
    else w.removeAttribute('aria-current');
  });
}

// In the projector's mode the code shows only the rows around the lit line, NA_RZUTNIKU of them,
// each whole: no box to scroll, no row cut at its edges.
var NA_RZUTNIKU = 9;
function okno(pudlo, rzutnik) {
  var rzedy = Array.from(pudlo.children);
  var lit = rzedy.findIndex(function (r) { return r.classList.contains('biezacy'); });
  var od = Math.max(0, Math.min(rzedy.length - NA_RZUTNIKU, lit - Math.floor(NA_RZUTNIKU / 2)));
  rzedy.forEach(function (r, i) { r.hidden = rzutnik && (i < od || i >= od + NA_RZUTNIKU); });
}

export default {
  podlacz: function (widok) {
    kod.linie.forEach(function (linia, i) {
      kod.funkcje.forEach(function (f) {
        if (f.od !== i) return;
        var nazwa = document.createElement('div');
        nazwa.className = 'funkcja';
        nazwa.textContent = f.nazwa + ':';
        el('kod-linie').append(nazwa);
      });
      var w = wiersz(String(linia.numer), linia.tekst.slice(kod.wciecie), linia.obserwator ? 'obserwator' : '');
      el('kod-linie').append(w);
      wierszeKodu.push(w);
    });
    Pseudokod.linie.forEach(function (linia) {
      var w = wiersz('', '    '.repeat(linia.wciecie) + linia.tekst, linia.wciecie === 0 ? 'naglowek-pseudokodu' : '');
      el('kod-pseudo').append(w);
      wierszePseudokodu.push(w);
    });
    el('kod-plik').textContent = kod.plik;
    el('kod-pseudokod').addEventListener('change', function () { widok.ustawPseudokod(el('kod-pseudokod').checked); });
  },
  narysuj: function (w) {
    var rola = w.wiersz;
    // None where no steps are shown; in place of it, "Uzupełnij kod" shows the code with its gaps.
    el('kod').hidden = w.stan === null || w.uzupelnianie !== null;
    el('kod-pseudokod').checked = w.pseudokod;
    el('kod-linie').hidden = w.pseudokod;
    el('kod-pseudo').hidden = !w.pseudokod;
    zapal(wierszeKodu, rola === null ? -1 : kod.wiersze[rola]);
    zapal(wierszePseudokodu, rola === null ? -1 : Pseudokod.linie.findIndex(function (l) { return l.wiersz === rola; }));
    okno(el('kod-linie'), w.rzutnik);
    okno(el('kod-pseudo'), w.rzutnik);
  },
};
