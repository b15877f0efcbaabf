// The words under the board: the counts so far, the step's sentence and the counter of steps and
// passes. A screen reader hears the sentence from the view's live region (ogloszenia.js). On a
// touch screen the sentence's place, in the bar at the screen's foot, shows the exercise's
// question or grade while the exercise leads.
import { zliczenia } from '../lekcja/narracja.js';
import * as Dotyk from '../strona/dotyk.js';
import { el } from '../strona/dom.js';

export default {
  narysuj: function (w) {
    var stan = w.stan;
    var cw = w.cwiczenie;
    var zdanie = stan === null ? '' : cw !== null && !cw.koniec && Dotyk.aktywny ? cw.zdanie : stan.zdanie;
    if (el('kroki-zdanie').textContent !== zdanie) el('kroki-zdanie').textContent = zdanie;
    el('kroki-licznik').textContent = w.licznik;
    el('kroki-zliczenia').textContent = stan === null ? '' : zliczenia(stan);
  },
};
