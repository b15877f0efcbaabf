// The view's words for a screen reader: what Mowa says of each change, in the view's one live
// region, which sits outside the view's section so that it is a live region before the view shows;
// but not where the focus is on an element marked data-ogloszenia (the board), whose description
// says the same at once (plansza.js): Orca says a focused element's new description even while a
// flood of events makes it drop a live region's text, and says it once.
import * as Mowa from '../lekcja/mowa.js';
import { el, fokusSlyszyOgloszenia } from '../strona/dom.js';

var wstep = null; // the timer of the view's introduction

// `doPlanszy`: the change takes the focus to the board (a question: plansza.js), whose
// description says it.
function powiedz(tekst, doPlanszy) {
  if (doPlanszy || fokusSlyszyOgloszenia()) return;
  // A paragraph of its own, in place of the last, as the log adds its own: a screen reader
  // takes the same words again as new.
  var akapit = document.createElement('p');
  akapit.textContent = tekst;
  el('ogloszenia').replaceChildren(akapit);
}

export default {
  narysuj: function (w) {
    var tekst = Mowa.ogloszenie(w);
    if (tekst === null) return;
    clearTimeout(wstep);
    // The view shows as the program's last lines reach the log: its introduction follows them
    // a moment later, which Orca otherwise said first once in two lessons.
    if (w.powod === 'pokaz') {
      wstep = setTimeout(function () { powiedz(tekst); }, 500);
      return;
    }
    // Once every panel has drawn the change, and the focus has gone where it goes with it.
    queueMicrotask(function () { powiedz(tekst, w.powod === 'pytanie'); });
  },
  wyczysc: function () {
    clearTimeout(wstep);
    el('ogloszenia').textContent = '';
  },
};
