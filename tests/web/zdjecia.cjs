// Takes the pictures of the page in docs/ anew from a built page, in Chromium, at the windows
// their captions give: the view at 1366 × 657 (docs/klasa.png), the exercise at 1300 × 900
// (docs/cwiczenie.png), the trace line by line at 1366 × 657 (docs/slad.png) and the worksheet's
// first page (docs/karta-pracy.png, printed to PDF, drawn by pdftoppm). Run it whenever the
// view changes, and look at the pictures before committing them.
// usage: NODE_PATH=build-web/npm/node_modules node tests/web/zdjecia.cjs build-web/sortowanie.html [DOCS]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { pathToFileURL } = require('url');
const { otworzPrzegladarke } = require('./sterowniki.cjs');

const [strona, katalog = path.join(__dirname, '../../docs')] = process.argv.slice(2);
const czekaj = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const p = await otworzPrzegladarke('chromium');
  // A lesson of `lista` at `szer` × `wys`, its view on show.
  const lekcja = async (lista, szer, wys) => {
    await p.rozmiar(szer, wys);
    await p.otworz(pathToFileURL(path.resolve(strona)).href);
    await czekaj(500);
    await p.kliknij('#terminal');
    await p.wpisz(lista + '\r');
    for (let i = 0; i < 200 && !(await p.ocen(() => window.lekcja.widok() !== null)); i++) await czekaj(50);
    await czekaj(800);
  };
  // The element `selektor` alone, with 6 pixels above and below for what its edge cuts, as it
  // stands in the page once the page has stopped scrolling.
  const element = async (selektor, plik) => {
    await czekaj(300);
    const r = await p.ocen((s) => {
      const g = document.querySelector(s).getBoundingClientRect();
      return { x: g.left + scrollX, y: g.top + scrollY - 6, width: g.width, height: g.height + 12 };
    }, selektor);
    await p.karta.screenshot({ path: path.join(katalog, plik), clip: r });
  };
  try {
    // The view six steps in: the key 8 compared with 5, beside the sorted list in the terminal.
    await lekcja('5 3 8 1 9 2', 1366, 657);
    await p.ocen(() => window.lekcja.przejdz(6));
    await czekaj(500);
    await p.zrzut(path.join(katalog, 'klasa.png'));

    // The exercise on 5 2 4 6 1 3 at pass 4, two of three answered right, the place before 5 chosen.
    await lekcja('5 2 4 6 1 3', 1300, 900);
    await p.kliknij('#cwiczenie-przycisk');
    for (const miejsce of [0, 0, 3]) { // the second wrong: 4 goes behind 2
      await p.ocen((m) => window.lekcja.odpowiedz(m), miejsce);
      for (let i = 0; i < 20 && (await p.ocen(() => window.lekcja.widok().cwiczenie.pytanie)) === null; i++) {
        await p.ocen(() => window.lekcja.przejdz(1));
      }
    }
    await p.ocen(() => document.getElementById('kroki-plansza').focus());
    for (let i = 0; i < 3; i++) await p.klawisz('ArrowRight');
    await p.ocen(() => document.getElementById('kroki').scrollIntoView());
    await czekaj(500);
    await element('#kroki .uklad-krokow', 'cwiczenie.png');

    // Line by line on 5 2 4 6 1 3: the comparison of the key 1 with 5 in pass 4.
    await lekcja('5 2 4 6 1 3', 1366, 657);
    await p.kliknij('#kroki-wiersze');
    const stan = await p.ocen(() => {
      for (let k = 0; k < 200; k++) {
        const w = window.lekcja.widok();
        if (w.zmienne.klucz === 1 && w.zmienne.j === 2 && /break/.test(w.linia || '')) return w.krok;
        window.lekcja.przejdz(1);
      }
      return null;
    });
    if (stan === null) throw new Error('no comparison of the key 1 with 5');
    await p.ocen(() => document.getElementById('kroki').scrollIntoView());
    await czekaj(500);
    await element('#kroki .uklad-krokow', 'slad.png');

    // The worksheet's first page.
    await lekcja('5 2 4 6 1 3', 1300, 900);
    await p.ocen(() => document.body.classList.add('drukuj-karte'));
    const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'karta-')), 'karta.pdf');
    await p.karta.pdf({ path: pdf, preferCSSPageSize: true });
    execFileSync('pdftoppm', ['-png', '-r', '80', '-f', '1', '-l', '1', '-singlefile', pdf, path.join(katalog, 'karta-pracy')]);
  } finally {
    await p.zamknij();
  }
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
