// How long a step of the view takes to reach the screen in Chromium: "Krok naprzód" clicked, to
// the task after the next frame, 40 steps of a list of 20 numbers at 1366 × 657, the CPU slowed
// by Chromium's throttling (a school's slow computer). Prints the median and the worst; asserts
// nothing.
// usage: NODE_PATH=build-web/npm/node_modules node benchmarks/krok.cjs build-web/sortowanie.html [SLOWDOWN]
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { otworzPrzegladarke } = require('../tests/web/sterowniki.cjs');

async function main() {
  const [strona, spowolnienie = '4'] = process.argv.slice(2);
  const p = await otworzPrzegladarke('chromium');
  try {
    await p.rozmiar(1366, 657);
    await p.otworz(pathToFileURL(path.resolve(strona)).href);
    await new Promise((r) => setTimeout(r, 800));
    await p.kliknij('#terminal');
    await p.wpisz('57 12 93 45 8 71 36 99 24 63 5 82 17 50 39 76 28 91 14 67\r');
    for (let i = 0; i < 200 && !(await p.ocen(() => window.lekcja.widok() !== null)); i++) {
      await new Promise((r) => setTimeout(r, 50));
    }
    await new Promise((r) => setTimeout(r, 800));
    const cdp = await p.karta.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(spowolnienie) });
    const czasy = await p.ocen(async () => {
      const wyniki = [];
      for (let k = 0; k < 40; k++) {
        const od = performance.now();
        document.getElementById('kroki-naprzod').click();
        await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
        wyniki.push(performance.now() - od);
      }
      return wyniki;
    });
    czasy.sort((a, b) => a - b);
    console.log(`CPU slowed ×${spowolnienie}: a step to the screen, median ${czasy[20].toFixed(0)} ms, worst ${czasy[39].toFixed(0)} ms (40 steps)`);
  } finally {
    await p.zamknij();
  }
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
