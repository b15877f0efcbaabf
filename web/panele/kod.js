// The code panel: the sort's own lines (made from src/numbers/sortowanie.hpp as the page is
// built) with their numbers in the file, each function under its name, the observer's calls set
// apart; or the same sort in a Polish pseudocode (Pseudokod). In both, the line that the state on
// show has just run is lit.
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

// Where the code is taller than its box (on a projector), the lit line is scrolled to the
// box's middle, inside the box alone.
function naSrodek() {
  ['kod-linie', 'kod-pseudo'].forEach(function (id) {
    var pudlo = el(id);
    var lit = pudlo.querySelector('.biezacy');
    if (lit === null || pudlo.hidden) return;
    var o = lit.getBoundingClientRect().top - pudlo.getBoundingClientRect().top;
    pudlo.scrollTop += o - (pudlo.clientHeight - lit.offsetHeight) / 2;
  });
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
    naSrodek();
  },
  czcionka: naSrodek,
};
