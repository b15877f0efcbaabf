// The step buttons, the pace, the stop after each pass, the trace line by line and the
// projector's mode.
import { el } from '../strona/dom.js';

var widok = null;
var mozna = { wstecz: false, graj: false, naprzod: false }; // what the step buttons may do now

// A step button that cannot act now stays in the Tab order, marked aria-disabled and greyed, and
// its press does nothing: disabled, it would drop the focus to the document (Firefox), as a press
// of "Na początek" or of "Krok wstecz" at the first step did.
function przycisk(id, co, dzialanie) {
  el(id).addEventListener('click', function () { if (mozna[co]) dzialanie(); });
}

function ustawienia() {
  widok.ustaw(Number(el('kroki-tempo').value), el('kroki-przebiegami').checked, el('cwiczenie-czekaj').checked);
}

export default {
  podlacz: function (l) {
    widok = l;
    przycisk('kroki-start', 'wstecz', function () { widok.idzDo(0); });
    przycisk('kroki-wstecz', 'wstecz', function () { widok.przesun(-1); });
    przycisk('kroki-naprzod', 'naprzod', function () { widok.przesun(1); });
    przycisk('kroki-graj', 'graj', function () { widok.graj(); });
    el('kroki-tempo').addEventListener('change', ustawienia);
    el('kroki-przebiegami').addEventListener('change', ustawienia);
    el('cwiczenie-czekaj').addEventListener('change', ustawienia);
    el('kroki-wiersze').addEventListener('change', function () { widok.ustawWiersze(el('kroki-wiersze').checked); });
    el('kroki-rzutnik').addEventListener('change', function () { widok.ustawRzutnik(el('kroki-rzutnik').checked); });
    ustawienia();
  },
  narysuj: function (w) {
    mozna = w.mozna;
    [['kroki-start', 'wstecz'], ['kroki-wstecz', 'wstecz'], ['kroki-graj', 'graj'], ['kroki-naprzod', 'naprzod']]
      .forEach(function (p) { el(p[0]).setAttribute('aria-disabled', String(!w.mozna[p[1]])); });
    // A toggle of one name, pressed while it plays, which a screen reader says as a state; its
    // symbol, for the eyes, says what a press does now (the pause as two bars, U+275A, which
    // common fonts have, where U+23F8 showed as a missing glyph).
    el('kroki-graj').firstChild.textContent = w.gra ? '\u275a\u275a ' : '▶ ';
    el('kroki-graj').setAttribute('aria-pressed', String(w.gra));
    el('kroki-wiersze').checked = w.wiersze; // the exercise goes step by step
    el('kroki-wiersze').disabled = w.cwiczenie !== null;
    el('kroki-rzutnik').checked = w.rzutnik;
  },
};
