// The view's words for a screen reader: what Mowa says of each change, in the view's one live
// region, which sits outside the view's section so that it is a live region before the view shows.
var Czytnik = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var plansza = el('kroki-plansza');
  var wstep = null; // the timer of the view's introduction

  // The board's description: the counter, the counts and the lit line of code, as drawn. It is
  // not changed under the focus, where Orca says a new description at once, after every step's
  // sentence: it is heard as the board takes the focus.
  function opisz() {
    el('kroki-plansza-opis').textContent = ['kroki-licznik', 'kroki-zliczenia', 'kod-opis']
      .map(function (id) { return el(id).textContent; }).filter(Boolean).join('. ');
  }
  plansza.addEventListener('focusout', opisz);

  function powiedz(tekst) {
    // A paragraph of its own, in place of the last, as the log adds its own: a screen reader
    // takes the same words again as new.
    var akapit = document.createElement('p');
    akapit.textContent = tekst;
    el('ogloszenia').replaceChildren(akapit);
  }

  return Panele.dodaj({
    narysuj: function (w) {
      if (!plansza.contains(document.activeElement)) opisz();
      var tekst = Mowa.ogloszenie(w);
      if (tekst === null) return;
      clearTimeout(wstep);
      // The view shows as the program's last lines reach the log: its introduction follows them
      // a moment later, which Orca otherwise said first once in two lessons.
      if (w.powod === 'pokaz') {
        wstep = setTimeout(function () { powiedz(tekst); }, 500);
        return;
      }
      powiedz(tekst);
    },
    wyczysc: function () {
      clearTimeout(wstep);
      el('ogloszenia').textContent = '';
    },
  });
})();
