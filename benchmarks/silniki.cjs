// A learner's first long lesson in each of the three engines: a fresh browser for each run, the
// page loaded, 100,000 shuffled numbers pasted; the time from the paste to the final prompt, and
// the sort's own as the page's sort reports it. Through the browser tests' drivers (WebKitGTK
// under Xvfb, as there). Prints each run; asserts nothing.
// usage: NODE_PATH=build-web/npm/node_modules xvfb-run -a node benchmarks/silniki.cjs build-web/sortowanie.html [RUNS [ENGINE...]]
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { otworzPrzegladarke } = require('../tests/web/sterowniki.cjs');
const przyKursorze = require('./przy_kursorze.cjs');

const [strona, ile = '3', ...wybrane] = process.argv.slice(2);
const silniki = wybrane.length > 0 ? wybrane : ['chromium', 'firefox', 'webkit'];

async function main() {
  for (const silnik of silniki) {
    const wyniki = [];
    for (let i = 0; i < Number(ile); i++) {
      const p = await otworzPrzegladarke(silnik);
      await p.otworz(pathToFileURL(path.resolve(strona)).href);
      const czekaj = async (tekst) => {
        while (!(await p.ocen(przyKursorze, tekst))) await new Promise((r) => setTimeout(r, 50));
      };
      await czekaj('oddzielonych spacją:');
      // The line is made in the page (the benchmark's shuffle) and pasted as a paste event;
      // Firefox empties a script's paste event, so there the terminal's own paste call.
      await p.ocen(() => {
        const liczby = Array.from({ length: 100000 }, (_, k) => k * 7 - 350000);
        let x = 852;
        for (let k = liczby.length - 1; k > 0; k--) {
          x = (x * 1103515245 + 12345) % 2147483648;
          const j = x % (k + 1);
          [liczby[k], liczby[j]] = [liczby[j], liczby[k]];
        }
        const tekst = liczby.join(' ') + '\n';
        window.odWklejenia = performance.now();
        const schowek = new DataTransfer();
        schowek.setData('text/plain', tekst);
        const z = new ClipboardEvent('paste', { clipboardData: schowek, bubbles: true, cancelable: true });
        if (z.clipboardData && z.clipboardData.getData('text/plain') === tekst) window.terminal.textarea.dispatchEvent(z);
        else window.terminal.paste(tekst);
      });
      await czekaj('aby zakończyć...');
      wyniki.push(await p.ocen(() => `${Math.round(performance.now() - window.odWklejenia)} ms, ` +
        `the sort ${Math.round(window.lekcja.sortowanie().milisekundy)} ms`));
      await p.zamknij();
    }
    console.log(`${silnik}: ${wyniki.join('; ')}`);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
