// The code panel: the sort's own lines (KodSortowania, made from src/numbers/sortowanie.hpp as the
// page is built) with their numbers in the file, each function under its name, the observer's
// calls set apart; or the same sort in a Polish pseudocode (Pseudokod). In both, the line that
// the state on show has just run is lit.
var Kod = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var wierszeKodu = []; // the program's lines, as KodSortowania lists them
  var wierszePseudokodu = []; // the pseudocode's

  function wiersz(numer, tekst, klasa) {
    var w = document.createElement('div');
    w.className = 'wiersz' + (klasa ? ' ' + klasa : '');
    var n = document.createElement('span');
    n.className = 'numer';
    n.textContent = numer;
    var kod = document.createElement('code');
    kod.textContent = tekst;
    w.append(n, kod);
    return w;
  }

  KodSortowania.linie.forEach(function (linia, i) {
    KodSortowania.funkcje.forEach(function (f) {
      if (f.od !== i) return;
      var nazwa = document.createElement('div');
      nazwa.className = 'funkcja';
      nazwa.textContent = f.nazwa + ':';
      el('kod-linie').append(nazwa);
    });
    var w = wiersz(String(linia.numer), linia.tekst.slice(KodSortowania.wciecie), linia.obserwator ? 'obserwator' : '');
    el('kod-linie').append(w);
    wierszeKodu.push(w);
  });
  Pseudokod.linie.forEach(function (linia) {
    var w = wiersz('', '    '.repeat(linia.wciecie) + linia.tekst, linia.wciecie === 0 ? 'naglowek-pseudokodu' : '');
    el('kod-pseudo').append(w);
    wierszePseudokodu.push(w);
  });
  el('kod-plik').textContent = KodSortowania.plik;

  function zapal(wiersze, ktory) {
    wiersze.forEach(function (w, i) {
      w.classList.toggle('biezacy', i === ktory);
      if (i === ktory) w.setAttribute('aria-current', 'step');
      else w.removeAttribute('aria-current');
    });
  }

  // The board's description names the lit line, of the code or the pseudocode on show.
  function opisz() {
    var pseudo = el('kod-pseudokod').checked;
    var lit = el(pseudo ? 'kod-pseudo' : 'kod-linie').querySelector('.biezacy code');
    el('kod-opis').textContent = lit === null ? ''
      : 'Podświetlony wiersz ' + (pseudo ? 'pseudokodu' : 'kodu') + ': ' + lit.textContent.trim();
  }

  function pokazPseudokod() {
    var pseudo = el('kod-pseudokod').checked;
    el('kod-linie').hidden = pseudo;
    el('kod-pseudo').hidden = !pseudo;
    opisz();
    naSrodek();
  }
  el('kod-pseudokod').addEventListener('change', pokazPseudokod);
  pokazPseudokod();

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

  return Panele.dodaj({
    narysuj: function (w) {
      var rola = w.wiersz;
      zapal(wierszeKodu, rola === null ? -1 : KodSortowania.wiersze[rola]);
      zapal(wierszePseudokodu, rola === null ? -1 : Pseudokod.linie.findIndex(function (l) { return l.wiersz === rola; }));
      opisz();
      naSrodek();
    },
    czcionka: naSrodek,
  });
})();
