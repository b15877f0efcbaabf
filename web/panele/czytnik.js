// The view's words for a screen reader: what Mowa says of each change, in the view's one live
// region, which sits outside the view's section so that it is a live region before the view shows.
var Czytnik = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };

  return Panele.dodaj({
    narysuj: function (w) {
      var tekst = Mowa.ogloszenie(w);
      if (tekst === null) return;
      // The same words again (a step back and forth between equal sentences) are a change too.
      var ogloszenia = el('ogloszenia');
      ogloszenia.textContent = ogloszenia.textContent === tekst ? tekst + '\u00a0' : tekst;
    },
    wyczysc: function () { el('ogloszenia').textContent = ''; },
  });
})();
