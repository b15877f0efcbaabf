// The words under the board: the counts so far, the step's sentence (in a live region) and the
// counter of steps and passes.
var Zdanie = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };

  return Panele.dodaj({
    narysuj: function (w) {
      var stan = w.stan;
      // A live region: its text is set only when it changes, so that nothing is read twice.
      var zdanie = stan === null ? '' : stan.zdanie;
      if (el('kroki-zdanie').textContent !== zdanie) el('kroki-zdanie').textContent = zdanie;
      el('kroki-licznik').textContent = w.licznik;
      el('kroki-zliczenia').textContent = stan === null ? ''
        : 'Porównania: ' + stan.porownania + ' · przesunięcia: ' + stan.przesuniecia;
    },
  });
})();
