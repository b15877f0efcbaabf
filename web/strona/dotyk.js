// The touch field: on a touch screen the learner types into a plain text field, where a phone's
// keyboard composes words as in any form, and each change goes into the line as typed.
import { el } from './dom.js';

// A touch screen: its field takes the typing, and the page has its layout (the body's class dotyk).
export var aktywny = typeof matchMedia === 'function' && matchMedia('(pointer: coarse)').matches;
var konsola = null; // gives the running lesson's console
var trwa = null; // whether a lesson runs

function zPola() {
  if (!trwa()) return;
  var pole = el('wpis');
  konsola().ustaw(pole.value, pole.selectionStart === null ? pole.value.length : pole.selectionStart);
}

// On a touch screen, shows the field in place of the terminal's own typing: `dajKonsole()`
// gives the running lesson's console, `czyTrwa()` whether one runs.
export function podlacz(terminal, dajKonsole, czyTrwa) {
  konsola = dajKonsole;
  trwa = czyTrwa;
  if (!aktywny) return;
  var pole = el('wpis');
  el('pole-dotykowe').hidden = false;
  document.body.classList.add('dotyk');
  terminal.textarea.addEventListener('focus', function () { pole.focus(); });
  pole.addEventListener('input', zPola);
  pole.addEventListener('keyup', zPola);
  pole.addEventListener('click', zPola);
  el('pole-dotykowe').addEventListener('submit', function (z) {
    z.preventDefault();
    if (!trwa()) return;
    zPola();
    pole.value = '';
    konsola().wykonaj('enter');
  });
}

// The field takes the focus and shows the line with its cursor, after a key that came to the page.
export function doLinii() {
  var pole = el('wpis');
  pole.focus();
  var l = konsola().linia();
  pole.value = l.tekst;
  pole.setSelectionRange(l.kursor, l.kursor);
}

export function wyczysc() { el('wpis').value = ''; }
