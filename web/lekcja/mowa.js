// What a screen reader is told at a change of the lesson's view, without a DOM: the page puts it
// in one live region, which is the view's only one, so that each thing is said once.
var Mowa = (function () {
  'use strict';

  // The arrows' symbols, which a screen reader reads one by one ("strzałka w lewo strzałka w
  // prawo"), in words.
  function naGlos(tekst) {
    return tekst.replace(/ ← →/g, ' w lewo i w prawo');
  }

  // The announcement for the view's snapshot `w` (Lekcja.nowa's widok()), or null for none: the
  // view's introduction when it shows; each step's sentence, but while the exercise leads,
  // whose grade has said how its pass goes; the exercise's question, its grade with the score
  // so far, and its end. A place chosen is said by the focus, which goes to its button.
  function ogloszenie(w) {
    var cw = w.cwiczenie;
    if (w.powod === 'pokaz') return w.pokazany ? 'Sortowanie krok po kroku. ' + naGlos(w.opis) : null;
    if (w.powod === 'krok') return w.stan === null || (cw !== null && !cw.koniec) ? null : w.stan.zdanie;
    if (cw === null) return null;
    if (w.powod === 'pytanie' || w.powod === 'koniecCwiczenia') return cw.zdanie;
    if (w.powod === 'odpowiedz') return cw.zdanie + ' ' + cw.wynik + '.';
    return null;
  }

  return { ogloszenie: ogloszenie };
})();
if (typeof module !== 'undefined') module.exports = Mowa;
