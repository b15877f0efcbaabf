// The touch field: on a touch screen the learner types into a plain text field, where a phone's
// keyboard composes words as in any form, and each change goes into the line as typed.
var Dotyk = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var pole = el('wpis');
  var aktywny = typeof matchMedia === 'function' && matchMedia('(pointer: coarse)').matches;
  var konsola = null; // gives the running lesson's console
  var trwa = null; // whether a lesson runs

  function zPola() {
    if (!trwa()) return;
    konsola().ustaw(pole.value, pole.selectionStart === null ? pole.value.length : pole.selectionStart);
  }

  return {
    aktywny: aktywny,
    // On a touch screen, shows the field in place of the terminal's own typing: `dajKonsole()`
    // gives the running lesson's console, `czyTrwa()` whether one runs.
    podlacz: function (terminal, dajKonsole, czyTrwa) {
      konsola = dajKonsole;
      trwa = czyTrwa;
      if (!aktywny) return;
      el('pole-dotykowe').hidden = false;
      document.body.classList.add('dotyk'); // the page's layout for a touch screen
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
    },
    // The field takes the focus and shows the line with its cursor, after a key that came to
    // the page.
    doLinii: function () {
      pole.focus();
      var l = konsola().linia();
      pole.value = l.tekst;
      pole.setSelectionRange(l.kursor, l.kursor);
    },
    wyczysc: function () { pole.value = ''; },
  };
})();
