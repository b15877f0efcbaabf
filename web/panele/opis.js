// The section of the steps: shown once a lesson has sorted, with the sentence that introduces the
// sort (which says "poniżej" of the code where the code stands below the board, and speaks of no
// arrow keys on a touch screen); the board and
// the code only where the steps are shown. Where the board or its step buttons do not fit on the
// screen under the terminal (a phone), a link under the terminal leads to them.
import { naEkran } from '../lekcja/narracja.js';
import { el } from '../strona/dom.js';
import * as Dotyk from '../strona/dotyk.js';

var opis = ''; // the sentence of the sort on show

// Measured without the link, which takes room above them; on a touch screen, whose step buttons
// are a bar at the screen's foot, the first row of boxes above that bar.
function odnosnik() {
  var link = el('do-krokow');
  link.hidden = true;
  if (el('kroki').hidden || el('kroki-widok').hidden) return;
  if (Dotyk.aktywny) {
    var rzad = el('kroki-plansza').querySelector('.rzad');
    link.hidden = rzad === null || rzad.getBoundingClientRect().bottom <= el('pasek-krokow').getBoundingClientRect().top;
    return;
  }
  var dol = Math.max(el('kroki-plansza').getBoundingClientRect().bottom, el('kroki-naprzod').getBoundingClientRect().bottom);
  link.hidden = dol <= window.innerHeight;
}

// The sentence, as the layout has placed the code: beside the board, or below it.
function zdanie() {
  var ponizej = !el('kod').hidden &&
    el('kod').getBoundingClientRect().top >= el('kroki-widok').getBoundingClientRect().bottom - 1;
  el('kroki-opis').textContent = naEkran(opis, ponizej, Dotyk.aktywny);
}

export default {
  podlacz: function () {
    window.addEventListener('scroll', odnosnik, { passive: true });
    el('do-krokow').addEventListener('click', function (z) {
      z.preventDefault();
      el('kroki').scrollIntoView({ block: 'start' });
      el('kroki-plansza').focus({ preventScroll: true });
    });
  },
  pokaz: function (w) {
    opis = w.opis;
    el('kroki-widok').hidden = w.stan === null;
    el('kod').hidden = w.stan === null;
    el('kroki').hidden = false;
    zdanie();
  },
  wyczysc: function () {
    el('kroki').hidden = true;
    el('do-krokow').hidden = true;
  },
  czcionka: function () {
    if (!el('kroki').hidden) zdanie();
    odnosnik();
  },
};
