// The check that the page's benchmarks poll: whether `tekst` is in the terminal's rows around its
// cursor. Only those rows are read: reading all 9,001 rows each 10 ms would cost the page a tenth
// of its time. It runs in the page, so it refers to nothing outside itself.
'use strict';
module.exports = function przyKursorze(tekst) {
  const b = window.terminal && window.terminal.buffer.active;
  if (!b) return false;
  const kursor = b.baseY + b.cursorY;
  for (let y = kursor; y >= Math.max(0, kursor - 3); y--) {
    if (b.getLine(y).translateToString(true).includes(tekst)) return true;
  }
  return false;
};
