// The exercise "Sprawdź się": its button, the question or the grade (which a screen reader hears
// from the view's live region), the hint, the score so far, and the same list again at the end.
import { el, fokusSlyszyOgloszenia } from '../strona/dom.js';

var widok = null;

export default {
  podlacz: function (l) {
    widok = l;
    el('cwiczenie-przycisk').addEventListener('click', function () { widok.cwiczenie(); });
    el('cwiczenie-znowu').addEventListener('click', function () { widok.zacznijCwiczenie(); });
    el('cwiczenie-dalej').addEventListener('click', function () { widok.przesun(1); });
  },
  narysuj: function (w) {
    var cw = w.cwiczenie;
    el('cwiczenie').hidden = cw === null;
    var przycisk = el('cwiczenie-przycisk'); // its symbol, hidden from screen readers, then its name
    przycisk.firstChild.hidden = cw !== null;
    przycisk.lastChild.textContent = cw === null ? 'Sprawdź się' : 'Zakończ ćwiczenie';
    if (cw === null) return;
    el('cwiczenie-pytanie').textContent = cw.zdanie;
    el('cwiczenie-wskazowka').hidden = !cw.otwarte;
    el('cwiczenie-wynik').textContent = cw.wynik;
    el('cwiczenie-znowu').hidden = !cw.koniec;
    el('cwiczenie-dalej').hidden = !cw.czeka;
    // At the end, a button for each pass answered wrongly plays it again.
    if (w.powod === 'koniecCwiczenia' || w.powod === 'pytanie') {
      el('cwiczenie-bledne').replaceChildren.apply(el('cwiczenie-bledne'), cw.bledne.map(function (b) {
        var p = document.createElement('button');
        p.type = 'button';
        p.textContent = b.nazwa + ': zobacz jeszcze raz';
        p.addEventListener('click', function () { widok.powtorz(b.numer); });
        return p;
      }));
      el('cwiczenie-bledne-napis').hidden = cw.bledne.length === 0;
    }
    // At the score, the focus goes to "Spróbuj jeszcze raz", but from the board, whose
    // description says the score where the focus is.
    if (w.powod === 'koniecCwiczenia' && !fokusSlyszyOgloszenia()) {
      el('cwiczenie-znowu').focus({ preventScroll: true });
    }
  },
};
