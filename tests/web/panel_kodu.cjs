// Prints the code panel of a built page, line by line as Chromium shows it once a lesson has
// sorted "2 1": its line numbers and code.
// usage: node panel_kodu.cjs PAGE.html   (NODE_PATH: the npm packages of web/package-lock.json)
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { otworzPrzegladarke } = require('./sterowniki.cjs');

async function main() {
  const p = await otworzPrzegladarke('chromium');
  try {
    await p.otworz(pathToFileURL(path.resolve(process.argv[2])).href);
    await p.kliknij('#terminal');
    await p.wpisz('2 1\r');
    for (let proba = 0; proba < 200; proba++) {
      if (await p.ocen(() => !document.getElementById('kroki').hidden && !document.getElementById('kod').hidden)) break;
      await new Promise((r) => setTimeout(r, 50));
    }
    const linie = await p.ocen(() => Array.from(document.querySelectorAll('#kod-linie .wiersz'))
      .filter((w) => w.getClientRects().length > 0)
      .map((w) => w.querySelector('.numer').textContent + ' ' + w.querySelector('code').textContent));
    console.log(linie.join('\n'));
  } finally {
    await p.zamknij();
  }
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
