// The line in xterm.js's text area, as a text field holds it, so that a screen reader reads it
// back ("where am I", the arrows, BackSpace): its text, and the cursor, after every edit.
// Where an input method types (a composition, a key of code 229), xterm.js reads the text area
// itself and takes what is in it: there the text area is empty, as xterm.js expects, until
// xterm.js has read it, and what it took is cleared from it, as before.

// Longer lines are not mirrored: each edit would cost their length (a pasted line of 20 MB).
var NAJDLUZSZA = 10000;

// Mirrors into `terminal`'s text area the line that `linia()` gives ({tekst, kursor}, or null
// where no lesson takes typing). Returns odbij(), which mirrors it now, and wzieto(), for
// xterm.js's text once the console has it.
export function podlacz(terminal, linia) {
  var pole = terminal.textarea;
  var skladanie = false; // an input method is composing
  var czeka = 0; // xterm.js's reads of what an input method typed, yet to come

  function odbij() {
    if (skladanie || czeka > 0) return;
    var l = linia();
    var tekst = l === null || l.tekst.length > NAJDLUZSZA ? '' : l.tekst;
    var kursor = tekst === '' ? 0 : l.kursor;
    if (pole.value !== tekst) pole.value = tekst;
    if (pole.selectionStart !== kursor || pole.selectionEnd !== kursor) pole.setSelectionRange(kursor, kursor);
  }
  // xterm.js reads what an input method typed a turn later (setTimeout 0): these, set after
  // its own, follow its reads.
  function poOdczycie() {
    czeka++;
    setTimeout(function () { czeka--; odbij(); }, 0);
  }

  // Before xterm.js's listeners on the text area (captured at its parent), then after them.
  var rodzic = terminal.element;
  rodzic.addEventListener('compositionstart', function () { skladanie = true; pole.value = ''; }, true);
  rodzic.addEventListener('compositionend', function () { skladanie = false; }, true);
  rodzic.addEventListener('compositionend', poOdczycie);
  rodzic.addEventListener('keydown', function (z) { if (z.keyCode === 229 && !skladanie) pole.value = ''; }, true);
  rodzic.addEventListener('keydown', function (z) { if (z.keyCode === 229 && !skladanie) poOdczycie(); });
  // A key that xterm.js takes without cancelling it (the space) is typed into the text area too,
  // the keys left to the browser (the arrows up and down) move its cursor, and xterm.js empties
  // it as it loses the focus.
  rodzic.addEventListener('input', odbij);
  rodzic.addEventListener('keyup', odbij);
  pole.addEventListener('focus', odbij);
  return {
    odbij: odbij,
    wzieto: function () {
      if (czeka > 0 && !skladanie) pole.value = '';
      else odbij();
    },
  };
}
