// The code panel: the sort's own lines (KodSortowania, made from src/numbers/sortowanie.hpp as the
// page is built) with their numbers in the file, each function under its name, the observer's
// calls set apart, and the line of the step on show lit.
var Kod = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var wiersze = []; // the panel's lines, as KodSortowania lists them

  KodSortowania.linie.forEach(function (linia, i) {
    KodSortowania.funkcje.forEach(function (f) {
      if (f.od !== i) return;
      var nazwa = document.createElement('div');
      nazwa.className = 'funkcja';
      nazwa.textContent = f.nazwa + ':';
      el('kod-linie').append(nazwa);
    });
    var w = document.createElement('div');
    w.className = 'wiersz' + (linia.obserwator ? ' obserwator' : '');
    var numer = document.createElement('span');
    numer.className = 'numer';
    numer.textContent = String(linia.numer);
    var kod = document.createElement('code');
    kod.textContent = linia.tekst.slice(KodSortowania.wciecie);
    w.append(numer, kod);
    el('kod-linie').append(w);
    wiersze.push(w);
  });
  el('kod-plik').textContent = KodSortowania.plik;

  return Panele.dodaj({
    narysuj: function (w) {
      var lit = w.stan === null || w.stan.rodzaj === null ? -1 : KodSortowania.kroki[w.stan.rodzaj];
      wiersze.forEach(function (wiersz, i) {
        wiersz.classList.toggle('biezacy', i === lit);
        if (i === lit) wiersz.setAttribute('aria-current', 'step');
        else wiersz.removeAttribute('aria-current');
      });
    },
  });
})();
