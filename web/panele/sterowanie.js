// The step buttons, the pace, the stop after each pass, the trace line by line and the
// projector's mode.
import { el } from '../strona/dom.js';

var widok = null;

function ustawienia() {
  widok.ustaw(Number(el('kroki-tempo').value), el('kroki-przebiegami').checked, el('cwiczenie-czekaj').checked);
}

export default {
  podlacz: function (l) {
    widok = l;
    el('kroki-start').addEventListener('click', function () { widok.idzDo(0); });
    el('kroki-wstecz').addEventListener('click', function () { widok.przesun(-1); });
    el('kroki-naprzod').addEventListener('click', function () { widok.przesun(1); });
    el('kroki-graj').addEventListener('click', function () { widok.graj(); });
    el('kroki-tempo').addEventListener('change', ustawienia);
    el('kroki-przebiegami').addEventListener('change', ustawienia);
    el('cwiczenie-czekaj').addEventListener('change', ustawienia);
    el('kroki-wiersze').addEventListener('change', function () { widok.ustawWiersze(el('kroki-wiersze').checked); });
    el('kroki-rzutnik').addEventListener('change', function () { widok.ustawRzutnik(el('kroki-rzutnik').checked); });
    ustawienia();
  },
  narysuj: function (w) {
    el('kroki-start').disabled = !w.mozna.wstecz;
    el('kroki-wstecz').disabled = !w.mozna.wstecz;
    el('kroki-graj').disabled = !w.mozna.graj;
    el('kroki-naprzod').disabled = !w.mozna.naprzod;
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
