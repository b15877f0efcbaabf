// The section of the steps: shown once a lesson has sorted, with the sentence that introduces the
// sort; the board and the code only where the steps are shown. Where the board or its step
// buttons do not fit on the screen under the terminal (a phone), a link under the terminal leads
// to them.
import { el } from '../strona/dom.js';

// Measured without the link, which takes room above them.
function odnosnik() {
  var link = el('do-krokow');
  link.hidden = true;
  if (el('kroki').hidden || el('kroki-widok').hidden) return;
  var dol = Math.max(el('kroki-plansza').getBoundingClientRect().bottom, el('kroki-naprzod').getBoundingClientRect().bottom);
  link.hidden = dol <= window.innerHeight;
}

window.addEventListener('scroll', odnosnik, { passive: true });
el('do-krokow').addEventListener('click', function (z) {
  z.preventDefault();
  el('kroki').scrollIntoView({ block: 'start' });
  el('kroki-plansza').focus({ preventScroll: true });
});

export default {
  pokaz: function (w) {
    el('kroki-opis').textContent = w.opis;
    el('kroki-widok').hidden = w.stan === null;
    el('kod').hidden = w.stan === null;
    el('kroki').hidden = false;
  },
  wyczysc: function () {
    el('kroki').hidden = true;
    el('do-krokow').hidden = true;
  },
  czcionka: odnosnik,
};
