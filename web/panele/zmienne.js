// The variables beside the code: i, j and klucz as the program holds them after the line or step
// on show, empty where one does not exist, the one just changed marked; and t[j] at a comparison.
import { zMinusem } from '../lekcja/polski.js';
import { el } from '../strona/dom.js';

var nazwy = ['i', 'j', 'klucz', 'tj'];

export default {
  narysuj: function (w) {
    var z = w.stan === null ? { i: null, j: null, klucz: null, tj: null } : w.stan.zmienne;
    nazwy.forEach(function (nazwa) {
      var komorka = el('zmienna-' + nazwa);
      var zmieniona = w.zmienione.indexOf(nazwa) >= 0;
      komorka.textContent = z[nazwa] === null ? '' : zMinusem(z[nazwa]);
      komorka.classList.toggle('zmieniona', zmieniona);
      if (zmieniona) komorka.append(Object.assign(document.createElement('span'), { className: 'dla-czytnika', textContent: ' (zmieniona)' }));
    });
  },
};
