// Writes the lesson's page, one self-contained file, from its template (web/szablon_strony.html):
// xterm.js and its styles, the program's WebAssembly as base64 (compiled by the page while it
// loads), the program's JavaScript (emcc's), its worker's glue and the page's side of the
// worker, and the page's own scripts, one after another in their order, each put in place of
// its @...@ mark.
// usage: node sklej_strone.cjs SZABLON XTERM_JS XTERM_CSS PROGRAM_JS PROGRAM_WASM WATEK_JS PROCES_JS WYNIK SKRYPT...
'use strict';
const fs = require('fs');

const [szablon, xtermJs, xtermCss, programJs, programWasm, watekJs, procesJs, wynik, ...skrypty] = process.argv.slice(2);
const czytaj = (plik) => fs.readFileSync(plik, 'utf8');
const wstawki = {
  '@XTERM_CSS@': czytaj(xtermCss),
  '@XTERM_JS@': czytaj(xtermJs),
  '@PROGRAM_WASM@': fs.readFileSync(programWasm).toString('base64'),
  '@PROGRAM_JS@': czytaj(programJs),
  '@WATEK_JS@': czytaj(watekJs),
  '@PROCES_JS@': czytaj(procesJs),
  '@SKRYPTY_STRONY@': skrypty.map((s) => czytaj(s) + '\n').join(''),
};
let strona = czytaj(szablon);
for (const [znak, tresc] of Object.entries(wstawki)) {
  // Inside a <script> the text "</script" would end it early.
  if (znak !== '@XTERM_CSS@' && /<\/script/i.test(tresc)) throw new Error(`${znak} holds "</script"`);
  const czesci = strona.split(znak);
  if (czesci.length !== 2) throw new Error(`the template has no single ${znak}`);
  strona = czesci.join(tresc);
}
fs.writeFileSync(wynik, strona);
